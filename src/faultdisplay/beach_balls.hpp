// Beach balls of fault-plane solutions: pages of twenty small stereonets,
// each with both nodal planes, the compressional quadrants shaded and the
// P, B and T axes, under a page header; and the small set-up menu.
#pragma once
#include "base/fixed_text.hpp"

namespace vuk {

// s1, d1, r1 and s2, d2, r2: strike, dip and rake of nodal planes 1 and 2,
// arrays of ld elements (radians, or degrees when irad is 1); labels: ld
// texts of labels.n characters laid end to end. Solutions 1..n are drawn in
// sub-plot isubplot (n must not exceed ld; n <= 0 draws no page). Modes 4
// and 5 reset the settings (5 as at start-up) and touch no array; any other
// mode runs the menu until 99. The arguments are never changed.
void fpsbchbll(const float* s1, const float* d1, const float* r1, const float* s2, const float* d2,
               const float* r2, TextRef labels, int ld, int n, int isubplot, int irad, int mode);

// Shades, in the current sub-plot (a unit stereonet in user units, current
// projection), the compressional quadrants of the fault of strike s, dip d
// and rake r (radians): the lower-hemisphere directions v with
// |v.T| > |v.P|, which hold the T axis. Fill colour fillcolor; the line and
// fill colours are restored. A fault whose P and T axes cannot be built
// (NaN angles) shades nothing.
void bbshade(float s, float d, float r, int fillcolor);

}  // namespace vuk
