// Services of the tensor set for the random search: random tensors and the
// ranking of tensors by misfit.
#pragma once

namespace vuk {

// Random tensors into rows i1..i2 (1 <= i1, i2 <= nmax; nothing when
// i2 < i1) of the arrays theta, phi, psi, r0 (element 1 at [0]). Per row,
// four draws u1..u4 in [0, 1) of the run's generator, in this order:
//   theta = 2pi u1 in [0, 2pi); phi = acos(1 - u2) in [0, pi/2), so that
//   cos phi (the plunge sine of S1) is uniform in (0, 1]; psi = pi u3 - pi/2
//   in [-pi/2, pi/2); r0 = u4 in [0, 1).
// With the frames of eu2se231 the orientations are uniform: S1 fills the
// lower hemisphere evenly and S2 turns evenly about it.
void sttrand3(float* theta, float* phi, float* psi, float* r0, int nmax, int i1, int i2);

// Ranks rows 1..n by the misfit column ("ftm") and moves the k best, in
// increasing order of misfit, into rows 1..k: the eleven columns theta, phi,
// psi, r0, ftm, azimuth and plunge of S1..S3, and the frames. Ids, labels,
// coordinates and Sh columns stay in place; rows below k are not touched;
// NSTT does not change. Equal misfits need not keep their row order.
// k above n keeps n rows; nothing happens for n < 1 or k < 1; n is at most
// 3000. Scratch: RSTT column 16 and ISTT column 4.
void sttsort(int k, int n);

}  // namespace vuk
