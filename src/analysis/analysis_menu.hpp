// The fault-tensor analysis menu (main-menu 300): every stress tensor of a
// range against every fault-slip datum.
#pragma once
#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

// Settings kept for the run; set at start-up (modes 4, 5) and by the menu.
struct FsxsttAnalyseSet {
    FText<50> plotfile{"fsxstt.ps"};
    Arr1<int, 4> ISUBPLT{{3, 6, 5, 4}};  // sub-plots: fault, S1, S2, S3 stereonets
    Arr1<FText<10>, 4> PLOTNAM{{FText<10>{"Faults"}, FText<10>{"S1"}, FText<10>{"S2"}, FText<10>{"S3"}}};
    float fricmu = 0.6f;        // friction coefficient
    float fricphi = 0.0f;       // friction angle, radians (atan of fricmu)
    float fricphideg = 0.0f;    // the same in degrees
    float s0fixed = 0.0f;       // s0 held fixed for the mu that activates a fault
    float s0fract = 0.8f;       // s0 of a new fracture (third friction line)
    int nfricline = 3;          // friction lines in Mohr diagrams, 0..3
    int istereofs = 1;          // 1 great circles and slip, 2 poles, 3 slip, 4 great circles
    int iplotidfs = 1;          // fault ids drawn (0/1)
    int iplotidstt = 1;         // tensor ids drawn (0/1)
    bool lbothplanes = false;   // both nodal planes analysed and drawn
    bool lsuperpose = false;    // successive tensors or pairs on one page
    bool lautoaxstt = true;     // tensor-number axis laid out automatically
    bool lautoaxfs = true;      // fault-number axis laid out automatically
};
extern FsxsttAnalyseSet fsxsttanalyseset;

// The values of one visit of the menu, reset on entry and lost on exit.
struct AnalysisVisit {
    int ntan = 0;               // tensors 1..ntan have current results
    int itt1 = 1, itt2 = 1;     // tensor range
    int nttdisp = 1;            // itt2 - itt1 + 1
    int ifs1 = 1, ifs2 = 1;     // fault-slip range (one-fault pages)
    int ifp2inva = 1;           // plane choice of the inversion parameters
    int iplan1 = 1, iplan2 = 1; // planes analysed by the pages
    // Columns: fault-slip set (RFS, IFS) and tensor set (RSTT, CSTT).
    int jidfs = 1;
    Arr1<int, 2> JAZI{}, JDIP{}, JRAK{};
    Arr1<int, 3> JAZS{}, JPLS{};
    int jtheta = 1, jphi = 1, jpsi = 1, jr0 = 1, jftm = 1, jlabstt = 1;
    // Attributes in force on entry.
    float textsize = 0.0f;
    int fillcolor = 0, textcolor = 0, linecolor = 0;
    // Names of the current inversion set-up, fetched for every command.
    FText<25> setname, errname;
};

// Modes 4 and 5 set the defaults and print the initialisation line; every
// other mode runs one visit of the menu.
void fsxsttanalyse(int mode);

// The incremental computation of a visit: tensors ntan+1..itt2 by the misfit
// engine (mode 4) with their console lines, then ntan = itt2. Nothing when
// itt2 <= ntan.
void fsxstt_compute(AnalysisVisit& v);

}  // namespace vuk
