// Optimal stresses from the fault-slip data.
#pragma once

namespace vuk {

void fs2steff(int mode);

}  // namespace vuk
