// The plot settings codes that the display menus share: page layout (11),
// plot attributes (12), axes (14), stereo projection (31) and histograms (32).
#pragma once

namespace vuk {

// Opens the set-up menu of `code` when it is one of 11, 12, 14, 31, 32 and
// returns true; returns false, doing nothing, for any other code.
bool page_settings_code(int code);

}  // namespace vuk
