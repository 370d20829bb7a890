// Synthetic fault-slip data: random orientations of a chosen number of data
// of type 100, 300 or 400 replace the set.
#pragma once

namespace vuk {

// Modes 4 and 5 set the defaults (100 data of type 100, announced) and
// return; every other mode runs the menu (10 number of data, 20 type, 100
// generate, 99 exit). Generation sets the type (fstype mode 1), fills rows
// 1..n with random planes, ids 1..n, frames, and for type 300 the auxiliary
// plane and labels "1".."n"; title "Synthetic", file name "None_Generated".
void fsrangene(int mode);

// Rows i1..i2 (1-based) of the three arrays of dimension nmax receive a
// random strike in [0, 2pi), dip in [0, pi/2) with its cosine uniform (poles
// uniform over the lower hemisphere) and rake in (-pi, pi], radians; three
// draws per row in this order. Other rows untouched; nothing for i2 < i1.
void fsrand3(float* AZA, float* DIPA, float* RAKEA, int nmax, int i1, int i2);

}  // namespace vuk
