// The program's standard histograms and the block that says which histogram
// serves which quantity.
#pragma once
#include "base/fixed_array.hpp"

namespace vuk {

// Histogram number of each displayed quantity, by position: 1 strike or
// azimuth, 2 dip or plunge, 3 rake, 4 r0, 5 misfit angle, 6 average misfit
// angle, 7 longitude, 8 latitude, 9 depth, 10 the compensated companion of
// 2, 11 plunge (-90..90), 12 the compensated companion of 11. Set once at
// start-up.
struct VukHisBlk {
    Arr1<int, 12> IHST{};
};
extern VukHisBlk vukhisblk;

// Modes 4, 5 define the 12 standard histograms (4 with the histogram menu
// during the reset, then the layout menu); other even modes show the layout
// menu; odd modes other than 5 do nothing.
void svukhst(int mode);

// The frame of histogram nb (hstfrmplt) in preset sub-plot sub, its window
// set: the texts beside its Y axes stay within the sub-plot's room on the
// page (gsubplotroom), so two-column pages keep their columns apart.
void hstfrmplt_in(int& nb, int sub);

}  // namespace vuk
