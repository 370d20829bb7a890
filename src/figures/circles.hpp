// Circles, arcs and arrows in user units of the current sub-plot.
#pragma once

namespace vuk {

// Full circle sampled with n points for the full turn.
void uscircle(float xc, float yc, float radius, int n);
// Arc from angle a0 to a1 (radians), n the points a full turn would have.
// Leaves the running point set to the arc.
void usacircle(float xc, float yc, float radius, float a0, float a1, int n);
// n arrows from (x1(i), y1(i)) to their tips (x2(i), y2(i)), heads drawn as
// triangle outlines.
void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int n);

}  // namespace vuk
