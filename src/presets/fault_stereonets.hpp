// Fault-slip data on stereonets: the planes as great circles with their
// slips, the poles, the slips or the planes alone, of a range of data rows,
// on one sub-plot or spread over several. The caller has opened the plot
// file and started the page; nothing is asked of the user.
#pragma once

namespace vuk {

// plane: < 1 the active plane, > NPLANFS every plane, else that plane.
// idflag 1 writes each datum's id on its symbol. plottype 1 planes and
// slips, 2 poles, 3 slips, 4 planes. colour 1 colours each plane with its
// plane colour. Rows first..last (last = first - 1: the frame alone).
void fs2stepltc1(int subplot, int plane, int idflag, int plottype, int colour, int first, int last);
// The same; colour 2 draws each great circle in the colour index held in
// column classcol (1..4) of the integer columns.
void fs2stepltc2(int subplot, int plane, int idflag, int plottype, int colour, int classcol, int first, int last);
// Frames on the nsub sub-plots of the list; the data all in the first
// (subtype 1), plane p in the p-th (2), or each datum in the sub-plot held
// in column subcol (3).
void fs2stepltc3(const int* subplots, int nsub, int plane, int idflag, int plottype, int colour, int classcol,
                 int subtype, int subcol, int first, int last);

}  // namespace vuk
