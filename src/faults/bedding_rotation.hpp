// Rotation of fault-slip data about their bedding: each fault is turned
// about the strike of its own bedding until the bedding is horizontal.
#pragma once

namespace vuk {

// For data 1..n (arrays of dimension nmax, frames 3 x 3 per datum, radians):
// EG2 = R EG1 with R the rotation by minus the bedding dip about the
// horizontal axis of azimuth the bedding strike (AZIST, DIPST; the bedding
// dips towards its strike + pi/2). Rotated frames whose normal points up are
// turned round (eg2eg3up); then the rotated strike in [0, 2pi), dip and rake
// RAK2 in (-pi, pi] are computed from them. The three arrays in the middle
// (the measured strike, dip and rake) are not read. Rows above n untouched;
// nothing for n < 1. No dialogue, no message (a rotated plane that ends
// horizontal gets the angles of the degenerate case of se1232eu).
void stratrotate(float* azi2, float* dip2, float* RAK2, float* EG2, const float* azi1, const float* dip1,
                 const float* rak1, const float* EG1, const float* AZIST, const float* DIPST, int n, int nmax);

}  // namespace vuk
