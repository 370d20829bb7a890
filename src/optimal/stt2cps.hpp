// Optimal planes from the stress tensors.
#pragma once

namespace vuk {

void stt2cps(int mode);

}  // namespace vuk
