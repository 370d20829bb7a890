// Coordinate changes and vector operators on sets of points and vectors.
// Angles in radians; x north, y east, z down for directions (x towards
// longitude 0, z towards the north pole for geocentric points).
#pragma once

namespace vuk {

// Angle pairs (azimuth/longitude a, plunge/latitude p) to unit vectors.
void ll2ccn(float* x, float* y, float* z, const float* a, const float* p, int n);
// Unit vectors back to angle pairs; a vector off unit length is renormalised
// (with a warning when the norm is off by more than 1e-4).
void cc2lln(float* a, float* p, const float* x, const float* y, const float* z, int n);
// Angle of the 2-D vector (x, y) in (-pi, pi]; (0, 0) gives pi/2.
void xy2t(float* t, const float* x, const float* y, int n);
// Polar to Cartesian.
void rt2xy(float* x, float* y, const float* r, const float* t, int n);
// Points of frame A into frame B: (xb, yb, zb) = ABMAT (xa, ya, za), ABMAT
// 3 x 3 by columns.
void cca2ccbm(float* xb, float* yb, float* zb, const float* xa, const float* ya, const float* za, int n,
              const float* ABMAT);
// s(k) = column k of UA dot column k of VA (both n x m); s must not be UA or VA.
void scalprodn(float* s, const float* UA, const float* VA, int n, int m);
// s(k) = length of column k of v (n x m).
void vecnorm(float* s, const float* v, int n, int m);
// Column k of WA = column k of UA cross column k of VA (all 3 x n).
void vecprod3d(float* WA, const float* UA, const float* VA, int n);
// 2-D points rotated by angle about (xc, yc), scaled about the origin,
// translated.
void rot2daff(float* xo, float* yo, const float* xi, const float* yi, int n, float xc, float yc, float angle);
void homot02d1(float* xo, float* yo, const float* xi, const float* yi, int n, float f);
void transl2d1(float* xo, float* yo, const float* xi, const float* yi, int n, float dx, float dy);

}  // namespace vuk
