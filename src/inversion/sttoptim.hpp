// One-parameter optimisation of stress tensors.
#pragma once

namespace vuk {

void sttoptim(int mode);

}  // namespace vuk
