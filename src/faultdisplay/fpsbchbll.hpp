// Beach balls of fault-plane solutions: strike, dip and rake of both
// planes, labels, array size, number of data, sub-plot, radians flag.
#pragma once
#include "base/ftext.hpp"

namespace vuk {

void fpsbchbll(float* s1, float* d1, float* r1, float* s2, float* d2, float* r2, TextRef labels, int ld, int n,
               int isubplot, int irad, int mode);

}  // namespace vuk
