// The drawing of the one-parameter optimisation: per optimised tensor the
// fault-slip data, the S1, S2, S3 axes of the tensor before and after and of
// every trial, and the misfit of the trials against the scanned parameter.
#pragma once
#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

// The settings of the optimisation that the drawing reads (kept for the run).
struct OptimSettings {
    FText<50> plotfile{"sttoptim.ps"};
    int iplot = 1;           // 1: runs open or page the plot file and draw
    int ifid = 1;            // 1: datum ids on the fault-slip stereonet
    int isid = 1;            // exactly 1: ids on the axes before and after
    bool both = false;       // every plane of the data on the fault-slip stereonet
    bool superpose = true;   // the tensors of a run share one page
    Arr1<FText<2>, 3> PLOTNAM{{FText<2>{"S1"}, FText<2>{"S2"}, FText<2>{"S3"}}};
    Arr1<int, 3> ISUBPLT{{6, 2, 5}};
    int initcolor = 4;       // line colour of the tensor before optimisation
    int finalcolor = 2;      // line colour of the optimised tensor
};
extern OptimSettings optimset;

// What one run hands to the drawing: the code, the label, the rows.
struct OptimRun {
    int code = 100;          // 100 r0, 200 theta, 300 phi, 400 psi
    FText<25> label;         // run label (page title)
    FText<25> setname;       // set-up name of the inversion parameters
    int first = 1, last = 1; // tensors optimised
    int nbefore = 0;         // tensors in the set before the run
    int nfinal = 0;          // tensors after the run
    int ntrial = 0;          // trials of each tensor
    int plane = 1;           // displayed plane of the fault-slip stereonet
};

// Start of a visit: stereonet frame defaults, text size and line colour
// kept, text size 0.5 cm.
void optimplot_visit_start();
// Box 1 back to its defaults (after the visit's other settings).
void optimplot_box_reset();
// End of a visit: the kept text size and line colour back.
void optimplot_visit_end();
// Axes of the misfit box for the run's scanned parameter, in sub-plot 13.
void optimplot_axes(const OptimRun& r);
// Before the scan of tensor t: new page and page frame as the flags say.
void optimplot_before(const OptimRun& r, int t);
// After tensor t is stored in row a: its axes, the trials (rows trial1 ..
// trial1 + ntrial - 1) and the curve.
void optimplot_after(const OptimRun& r, int t, int a, int trial1);

}  // namespace vuk
