// Triangular diagram of three orthogonal axes: projection and frame set-up.
#pragma once

namespace vuk {

void sfrohproj(int& iproj, int mode);
void sfrohrep(int mode);

}  // namespace vuk
