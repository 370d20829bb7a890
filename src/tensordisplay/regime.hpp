// Tectonic regime index Gamma: one scale from 0 to 3 built from the
// vertical principal axis and the stress ratio r0 = (s1 - s2)/(s1 - s3).
// S1 vertical (normal faulting) gives Gamma = 1 - r0 in [0, 1], S2 vertical
// (strike-slip) 1 + r0 in [1, 2], S3 vertical (reverse) 3 - r0 in [2, 3];
// the three bands meet at Gamma 1 (r0 = 0 with S1 or S2 vertical) and 2
// (r0 = 1 with S2 or S3 vertical). The frame shows the bands and how Gamma
// follows r0 in each.
#pragma once
#include "base/fixed_text.hpp"

namespace vuk {

// Gamma of n tensors from their r0 (not tested) and vertical-axis number
// isv. An isv other than 1, 2, 3 gives -0.2 (just below the frame) and a
// warning box naming its position in the arrays (1-based). n < 1 does
// nothing. yreg must not share storage with r0.
void yregime1(float* yreg, const float* r0, const int* isv, int n);

// Axes of the regime frame (block yregframw): annotation initial, final,
// increment and size of the r0 axis (1-4) and of the Gamma axis (5-8),
// digits and sub-ticks of each (9-12) and the two labels (13-14, kept to 5
// and 15 characters). Modes 0, 1 take the caller's values, 2, 3 return the
// stored ones, 4, 5 the defaults (with the head box); even modes then show
// the menu; every mode stores the values.
void srepyregime(float& r0ini, float& r0fin, float& r0inc, TextRef r0lab, int& r0dig, float& r0size, int& r0sub,
                 float& gini, float& gfin, float& ginc, TextRef glab, int& gdig, float& gsize, int& gsub, int mode);

// Draws the frame in the current sub-plot: the band box xl..xm and the r0
// box xm..xr over yb..yt (user units, yb and yt standing for Gamma 0 and 3).
// Flags: top and bottom put r0 axes on the r0 box and "Sv" above and below
// the band box; left a Gamma axis on the band box, right one on the r0 box.
// Text size, alignment and angle are restored.
void repyregime(float xl, float xm, float xr, float yb, float yt, int top, int bottom, int left, int right);

}  // namespace vuk
