// Fault frames and the conversions between frames, strike, dip and rake,
// slip trend and plunge, and the P, B, T axes of a fault.
//
// s, d, r: strike, dip, rake in radians. North-east-down frame (x north,
// y east, z down); strike in [0, 2pi) with the dip direction at s + pi/2
// (right-hand rule); dip in [0, pi/2]; Aki-Richards rake in (-pi, pi]
// (0 sinistral, pi/2 reverse, -pi/2 normal, pi dextral).
//
// The fault frame of a plane is EG = Rz(s) Rx(d) Rz(-r), a right-handed
// orthonormal 3 x 3 matrix stored by columns:
//   column 1, e1: unit slip vector of the hanging wall relative to the
//                 footwall (cos s cos r + sin s sin r cos d,
//                 sin s cos r - cos s sin r cos d, -sin r sin d);
//   column 2, e2 = e3 x e1: in the plane, perpendicular to the slip;
//   column 3, e3: unit normal pointing down, into the footwall
//                 (sin s sin d, -cos s sin d, cos d).
// Build frames with eu2se123(EG, strike, dip, -rake, n, nmax) and recover
// the angles with se1232eu (geometry/euler.hpp): strike = first angle,
// dip = second, rake = minus the third, reduced by the caller.
//
// Arrays of frames are 3 x 3 x nmax, frame i (1-based) at EG[9(i-1)]. The
// routines below keep no state, touch no data set and return no status; a
// count n below 1 does nothing.
#pragma once

namespace vuk {

// Frames of the auxiliary plane (second nodal plane) of frames EG1: the old
// slip vector becomes the normal, the old normal the slip vector, and the
// middle axis changes sign; when the old slip vector points up (EG1(3,1) < 0)
// both new columns 1 and 3 are negated, so the new normal points down or is
// horizontal and the frame stays right-handed. EG2 may be EG1. Applied twice
// to a frame whose normal points strictly down it gives the frame back.
void p1eg2p2(float* EG2, const float* EG1, int n, int nmax);

// Normal-down rule: each frame of EG1 whose normal points up (EG1(3,3) < 0)
// is written to EG2 with columns 1 and 3 negated (the same fault, blocks
// exchanged). Frames already right are NOT written, so EG2 must be EG1 or
// already hold a copy of it.
void eg2eg3up(float* EG2, const float* EG1, int n, int nmax);

// Trend in [0, 2pi) and plunge (positive down, so a reverse slip plunges
// negative) of the slip vector e1 of n faults given by strike, dip and rake.
// A steep slip keeps its plunge and trend to float accuracy; a slip whose
// horizontal part is rounding noise (kAcrossNoise, geometry/vectors.hpp) is
// vertical, with plunge -+pi/2 and trend 0. Prints nothing. Outputs must not
// share storage with inputs.
void sdr2ap(float* trend, float* plunge, const float* strike, const float* dip, const float* rake, int n);

// Azimuths (in (-pi, pi], from north towards east) and plunges (positive
// down, possibly negative) of the P, B and T axes of one fault, in this
// order: columns of Rz(s) Rx(d) Rz(-r) Ry(a/2 - pi/4). With a = 0,
// P = (e1 + e3)/sqrt 2, B = e2, T = (e3 - e1)/sqrt 2; a turns P towards the
// plane by a/2.
void fsadr2steff(float* AZSR, float* PLSR, float strike, float dip, float rake, float a);

}  // namespace vuk
