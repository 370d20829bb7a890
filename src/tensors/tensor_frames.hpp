// Principal-axis frames of the tensor set and the azimuth and plunge of
// their axes, kept in step in both directions. Tensors i1..i2 (1-based, at
// most 3000) are processed in increasing order; nothing happens when
// i2 < i1. The axis columns are those of the current type (JSTTACOL of
// IVAZSTT / IVPLSTT), radians; frames as described in tensor_set.hpp.
#pragma once

namespace vuk {

// Frame column j = unit vector of (azimuth, plunge) of Sj, j = 1..3, taken
// as they come (no orthogonality test).
void ap2sg2(int i1, int i2);

// Frame columns 1 and 3 from S1 and S3; column 2 = S3 x S1 divided by its
// norm n. S1 and S3 more than ~25.8 degrees from perpendicular (n < 0.9 or
// n > 1.1) give an error box; n = 0 (S1 // S3, or a null axis) resets the
// whole frame to the identity. The S2 angles in RSTT are not written.
void ap132sg(int i1, int i2);

// Azimuth (into [0, 2pi)) and plunge (in [-pi/2, pi/2], negative for an
// upward column) of each frame column; the frame is not changed. A column
// that is not a unit vector is measured after normalisation.
void sg2ap2(int i1, int i2);

}  // namespace vuk
