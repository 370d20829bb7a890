// Euler angles (theta, phi, psi) and the frame matrices of faults and stress
// tensors. R(theta, phi, psi) = Rz(theta) Rx(phi) Rz(psi) in the north-east-
// down frame. Frames are 3 x 3 x nmax arrays by columns, frame i starting at
// SE[9(i-1)].
#pragma once

namespace vuk {

// Frame i = R(THETA(i), PHI(i), PSI(i)) (fault frames: strike, dip, -rake).
void eu2se123(float* SE, const float* THETA, const float* PHI, const float* PSI, int n, int nmax);
// Frame i = columns 3, 1, 2 of R (tensor frames: column j is Sj).
void eu2se231(float* SE, const float* THETA, const float* PHI, const float* PSI, int n, int nmax);
// In place: theta into [0, 2pi), phi into [0, pi], psi into (-pi, pi], same
// rotation.
void eu2neu(float* theta, float* phi, float* psi, int n);
// In place: the equivalent triple whose tensor frame has S1 and S3 pointing
// down (phi in [0, pi/2], psi in [-pi/2, pi/2]).
void eu2s13upeu(float* theta, float* phi, float* psi, int n);

// Euler angles back from the frames of eu2se123 / eu2se231: theta and psi
// in (-pi, pi], phi in [0, pi]. A test element drifted beyond +-1 is reset
// to +-1 in SE with a warning or error box. A vertical test column (its
// element within 8 roundings of +-1, and its horizontal part or the
// vertical components of the other two columns rounding noise, at most
// kAcrossNoise long) gives theta 0, phi 0 or pi and the whole turn in psi,
// with no report. Any other column, however steep, keeps its angles to float
// accuracy: phi is taken from the horizontal part when the column is within
// 8.1 degrees of the vertical, psi from the turn of the frame about the
// vertical. An element that is not a number gives zeros and an error box.
void se1232eu(float* THETA, float* PHI, float* PSI, float* SE, int n, int nmax);
void se2312eu(float* THETA, float* PHI, float* PSI, float* SE, int n, int nmax);

// Euler angles (eu2se231 convention) of the tensors whose S1 has azimuth AZ1
// and plunge PL1 and whose S2 has azimuth AZ2 and plunge PL2. PL2 is brought
// into [-pi/2, pi/2] in place, AZ2 moved by pi where needed.
void ap2eu231(float* THETA, float* PHI, float* PSI, const float* AZ1, const float* PL1, float* AZ2, float* PL2,
              int n, int nmax);

}  // namespace vuk
