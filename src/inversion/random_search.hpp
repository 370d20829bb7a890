// Random search of stress tensors: main-menu 250.
#pragma once
#include "base/fixed_text.hpp"

namespace vuk {

// The search's settings, kept for the whole run (defaults from mode 4 or 5).
struct SttRanSearch {
    int nstep = 100;        // histograms redrawn each time the tries reach a multiple (<= 0: only at the end)
    int ntry = 1000;        // tensors to try, nsave..1000000000
    int nsave = 5;          // tensors kept, 1..min(ntry, 3000), 2999 when ntry > 3000
    int iplot = 1;          // 1: draw during the search
    int ifid = 1;           // 1: datum ids on the fault-slip stereonet
    int hststyle = 0;       // plot style of the two histograms during a visit
    FText<50> plotfile{"random.tensor.ps"};
};
extern SttRanSearch sttransearchset;

// Mode 4 or 5: head box, "INITIALIZING RANDOM TENSOR PARAMETERS" and the
// defaults. Any other mode: the search menu until 99. Fault-slip data
// without measured slip are refused with a warning and nothing changes.
void sttransearch(int mode);

// One search with the current settings, inversion parameters and fault-slip
// data (code 100 of the menu, once the plot file is open or paged): the
// batch trace, the new tensor set of type 200 holding the nsave best
// tensors by increasing misfit, the report. Draws only with iplot 1.
void sttransearch_run();

}  // namespace vuk
