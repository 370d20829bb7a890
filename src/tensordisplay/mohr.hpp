// Reduced Mohr diagram of one stress tensor and friction lines over it. In
// the reduced tensor sigma1 = 1, sigma2 = 1 - r0, sigma3 = 0, so the diagram
// is the (sigma_n, tau) plane over sigma_n 0..1 with the three Mohr circles
// through sigma3-sigma2, sigma3-sigma1 and sigma2-sigma1. A friction line of
// coefficient mu and value s0 is tau = mu (sigma_n - 1 + 1/s0): it crosses
// tau = 0 at sigma_n = 1 - 1/s0 and reaches tau = mu/s0 at sigma_n = 1.
#pragma once
#include <string>

#include "base/fixed_text.hpp"

namespace vuk {

// Frame type of the Mohr diagram.
inline constexpr int kMohrNoFrame = 0;  // circles and captions without axes or labels
inline constexpr int kMohrFull = 1;     // full circles, tau from -0.53 to 0.53
inline constexpr int kMohrHalf = 2;     // upper half, tau from 0 to 0.53

// Settings of the diagram (block mohfram): axis labels (3, 3 and 20
// characters kept), points of a full circle and frame type. Modes 2, 3
// return the stored values, 4, 5 the defaults (with the head box; "Sn",
// "tau", "Reduced Mohr", 200, half frame), 0, 1 take the caller's values
// unchecked; even modes then show the menu; every mode stores the values.
void srepmohr(TextRef xlab, TextRef ylab, TextRef glab, int& npts, int& itype, int mode);

// Draws the axes, labels, circles and the caption "r0 = x.xx" of a tensor
// into the current sub-plot, whose window maps sigma_n 0..1 and tau 0..0.5
// with equal scales. r0 is not tested: outside [0, 1] a circle takes a
// negative radius, drawn as the same circle. Text angle and alignment are
// restored.
void repmohr2(float r0);

// Draws the caption "mu = x.xx" and, for each of the n values of s0, the
// friction line of coefficient mu from sigma_n = 0 up to where it leaves the
// frame (tau = 0.53, or sigma_n = 1), labelled "s0 = x.xx"; a line that
// starts above the frame is drawn as a short piece of sigma_n length 0.1.
// A steep line (mu of kSteepFriction or more, a friction angle above 89.4
// degrees) is drawn only inside the frame: from where it enters it (at
// sigma_n = 0, or on tau = 0) to where it leaves it; a line that misses the
// frame is not drawn, nor labelled. At a friction angle of 90 degrees the
// line of s0 = 1 is the tau axis. A coefficient too large for "x.xx" is
// written as friction_coefficient_field writes it ("mu = Inf" at 90
// degrees). An s0 of exactly 0 (a vertical line) is skipped with a warning;
// n <= 0 draws only the caption. The full frame adds each line's mirror
// image. mu is finite. Leaves the running point's number of points at 3;
// restores the alignment.
void s0line(float mu, const float* s0, int n);

// From this friction coefficient on (a friction angle above 89.4 degrees)
// the piece of sigma_n length 0.1 that marks a line starting above the frame
// would rise ten units or more, far off the page (and near 90 degrees beyond
// the plot file's coordinates): such lines are cut at the frame instead.
inline constexpr float kSteepFriction = 100.0f;

// The friction coefficient in the 6 characters of the menus' field: with 3
// decimals while it fits (0.600, 57.290), else with as many decimals as fit
// (114.59 at 89.5 degrees, 5728.4 at 89.99), then as a whole number up to
// 999999; from 999999.5 on, the coefficient of an angle within 0.0001
// degree of 90 (shown as 90.000), it reads "   Inf": the tangent of a right
// angle is infinite, and the float held for it (1.6e16) says nothing more.
// A coefficient that fits with 3 decimals, or is not above 0, reads as ff
// writes it.
std::string friction_coefficient_field(float mu);

}  // namespace vuk
