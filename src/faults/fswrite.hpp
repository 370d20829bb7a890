// Writing of the fault-slip set to files.
#pragma once

namespace vuk {

void fswrite0(int mode);

}  // namespace vuk
