// Optimal stress from fault-slip data (main-menu 255): one stress tensor per
// fault-slip datum, its principal axes in a fixed orientation to the fault
// frame of the datum's active plane, the tensors replacing the tensor set.
#pragma once
#include "optimal/optimal_menu.hpp"

namespace vuk {

// Settings of the menu, kept for the whole run (modes 4 and 5 reset them).
struct Fs2Steff {
    OptimalSettings com;
    float r0 = 0.5f;         // stress ratio given to every tensor
    float rotation = 0.0f;   // phi/2 - pi/4, minus the angle theta between S1 and the plane
    Arr1<float, 9> SE{};     // Ry(rotation): fault frame to optimal stress frame
    Arr1<float, 9> QE{};     // Ry(-pi/4): fault frame to P, B, T frame
};
extern Fs2Steff fs2steffset;

// Mode 4 or 5: defaults; any other mode: the menu until 99.
void fs2steff(int mode);

// The computation of codes 100 (optimal stress, M = SE) and 110 (P, B, T,
// M = QE) with its console lines: tensor k = 1..n from datum
// i = first + k - 1, its frame SG = EG(active plane) M normalised so that S1
// and S3 point down, r0, the datum's id, a label, coordinates when the data
// carry three; the tensor set (type 200, or 203 with coordinates) then holds
// exactly these n tensors, every other column of rows 1..n cleared.
// last < first gives an empty set.
void fs2steff_compute(int code, int first, int last);

}  // namespace vuk
