// Coordinate changes and vector operators on sets of points and vectors.
// Angles in radians; x north, y east, z down for directions (x towards
// longitude 0, z towards the north pole for geocentric points).
#pragma once

namespace vuk {

// A unit vector whose component along an axis exceeds kNearAxis in size
// lies within 8.1 degrees of that axis. The arc sine or cosine of that
// component loses digits there (its rounding divided by the sine of the
// small angle: 0.02 degree at 0.01 degree from the axis, and under 0.014
// degree the component rounds to +-1), so the angle is taken from the other,
// small components with atan2 instead, which keep their relative precision.
constexpr float kNearAxis = 0.99f;
// A part across the axis of at most kAcrossNoise (2^-21, eight roundings of
// 1; 3e-5 degree) is the rounding noise of products of float frames: such a
// vector lies along the axis.
constexpr float kAcrossNoise = 0x1p-21f;

// Angle pairs (azimuth/longitude a, plunge/latitude p) to unit vectors.
void ll2ccn(float* x, float* y, float* z, const float* a, const float* p, int n);
// Unit vectors back to angle pairs; a vector off unit length is renormalised
// (with a warning when the norm is off by more than 1e-4). The angle p is
// asin(z), or within 8.1 degrees of +-pi/2 the angle of (|(x, y)|, z), so
// that a steep vector keeps its plunge to the last digit; a vector whose
// (x, y) is rounding noise (kAcrossNoise) has p = +-pi/2. (0, 0, z) has a = 0.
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
