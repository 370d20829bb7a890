// Reading menu of fault-slip data files.
#pragma once

namespace vuk {

void fsread0(int mode);

}  // namespace vuk
