// Misfit classes of the fault x tensor analysis (class bounds in degrees and
// their colours), the colour codes of the fault-slip data on the analysis
// pages and the s0 of the three friction lines. Owned by fsxsttanalyse,
// which sets the defaults at start-up; read by the analysis pages.
#pragma once
#include "base/fixed_array.hpp"

namespace vuk {

struct FsxsttParam3 {
    int NVALUELEVEL = 4;                           // number n of misfit classes
    Arr1<int, 5, 0> IVALUELEVEL{{7, 4, 6, 3, 8}};  // colour of class k; 0: outside every class
    int ICOLCODEGLB = 1;                           // all-tensor pages: 0 none, 1 by nodal plane
    int ICOLCODEST = 2;                            // one-tensor pages: 0, 1, or 2 by misfit class
    Arr1<float, 5, 0> RVALUELEVEL{{0.0f, 5.0f, 15.0f, 30.0f, 180.001f}};  // class bounds, degrees
    Arr1<float, 3> S0FRICLINE{};                   // s0 of the friction lines (one-tensor pages)
};

extern FsxsttParam3 fsxsttparam3;

// Colour of the misfit class of an error e (degrees): the first class k of
// 1..NVALUELEVEL with e <= RVALUELEVEL(k), provided e >= RVALUELEVEL(0);
// an error below the lowest bound, above the last or not a number takes
// IVALUELEVEL(0). A bound belongs to the lower class.
int misfit_class_color(float e);

}  // namespace vuk
