// The program's standard histograms.
#pragma once

namespace vuk {

void svukhst(int mode);

}  // namespace vuk
