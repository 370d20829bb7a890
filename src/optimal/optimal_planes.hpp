// Optimal planes from stress tensors (main-menu 155): for every tensor the
// two conjugate (Mohr-Coulomb) or nodal planes it would activate, as one
// datum of a new fault-slip set of two planes that replaces the former one.
#pragma once
#include "optimal/optimal_menu.hpp"

namespace vuk {

// Settings of the menu, kept for the whole run (modes 4 and 5 reset them).
struct Stt2Cps {
    OptimalSettings com;
    float theta = 0.0f;          // pi/4 - phi/2, angle between S1 and the planes
    Arr3<float, 3, 3, 2> ES0{};  // Ry(theta) and its mirror: principal frame to the conjugate planes
    Arr3<float, 3, 3, 2> EQ0{};  // Ry(pi/4) and its mirror: principal frame to the nodal planes
};
extern Stt2Cps stt2cpsset;

// Mode 4 or 5: defaults; any other mode: the menu until 99.
void stt2cps(int mode);

// The computation of codes 100 (conjugate planes, ES0) and 110 (nodal
// planes, EQ0) with its console lines: datum i = 1..n from tensor
// t = first + i - 1, the frame of plane p EG = SG ES0(p) (or EQ0(p)), its
// normal turned down, its strike, dip and rake; the tensor's id, a label and
// its coordinates when the tensors carry three. The fault-slip set (type
// 320, or 323 with coordinates) then holds exactly these n data. last <
// first gives an empty set.
void stt2cps_compute(int code, int first, int last);

}  // namespace vuk
