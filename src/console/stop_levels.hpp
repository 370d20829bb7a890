// Stop levels closing an error box: 0 recoverable (resume advised),
// 1 unrecoverable (stop advised, the user may go on), 2 fatal.
#pragma once

namespace vuk {

void errortailstop(int level);

}  // namespace vuk
