// One-parameter optimisation of stress tensors: main-menu 260.
#pragma once

namespace vuk {

// Mode 4 or 5: the kept settings take their defaults (head box and
// "INITIALIZING PARAMETERS"). Any other mode: one visit of the menu, which
// scans r0, theta, phi or psi of tensors first..last of the set over the
// parameter's whole interval in T equal steps (both ends tried; a single
// trial tries the lower end), and appends per tensor the best trial, or a
// copy of the tensor when no trial is strictly better, with its table on
// the console and, while plotting, its page in "sttoptim.ps". Refused with
// a warning: fault-slip data without slip, tensor types other than 200,
// 202, 203, 250, 252, 253, an empty set.
void sttoptim(int mode);

}  // namespace vuk
