// Display menu of the fault-slip data.
#pragma once

namespace vuk {

void fsdisplay(int mode);

}  // namespace vuk
