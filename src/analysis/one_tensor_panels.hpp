// Panels of a one-tensor page below its stereonets: the Mohr panel, the
// misfit histogram and the box diagrams of per-datum quantities against the
// datum's position. Each draws tensor t of the page into the sub-plot given.
#pragma once
#include "analysis/one_tensor_pages.hpp"

namespace vuk {

void onetensor_mohr(const OneTensorArgs& a, int t, int sub);
void onetensor_histogram(int t, int sub);
void box_error(const OneTensorArgs& a, int t, int sub);
void box_rakediff(const OneTensorArgs& a, int t);
void box_cumerror(int t);
void box_s0activate(const OneTensorArgs& a, int t, int sub);
void box_r0match(const OneTensorArgs& a, int t, int sub);
void box_muactivate(const OneTensorArgs& a, int t, int sub);
void box_rake(const OneTensorArgs& a, int t, int sub);

// s0 to activate a plane of normalised shear tau and normal stress sn with
// friction mu: mu / (tau + mu (1 - sn)), 1.08 for a zero denominator or a
// value above 1.
float s0_to_activate(float tau, float sn, float mu);

}  // namespace vuk

namespace vuk {

// Sub-plot `sub` selected; unless `draw` is false, box 1 given x axis xaxis
// and y axis yaxis, the window taken from the two stored axes (y from y1 to
// y2 instead when fixed_y) on the sub-plot's paper rectangle, the box drawn.
void box_frame(int sub, int xaxis, int yaxis, bool draw, bool fixed_y = false, float y1 = 0, float y2 = 0);

// The corner labels of the stress-axis stereonet of tensor t (r0 in RSTT
// column r0col), and its three axes on the current sub-plot.
void tensor_corner_labels(int t, int r0col);
void tensor_axes(int t, const Arr1<int, 3>& jazs, const Arr1<int, 3>& jpls, bool numbered);

}  // namespace vuk
