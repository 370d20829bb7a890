// Stored axes and their menu.
#pragma once

namespace vuk {

// The axes menu (mode 2 starts from the stored axes).
void snaxis(int mode);

}  // namespace vuk
