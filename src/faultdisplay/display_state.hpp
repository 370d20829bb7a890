// Settings and per-visit values of the fault-slip display menu, shared by
// the files that draw its commands. Internal to this folder.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"
#include "console/io.hpp"

namespace vuk {

// Kept for the run; start-up (mode 5) sets the defaults.
struct FsDisplaySettings {
    FText<50> PLOTFILEFSD;  // this menu's plot file, base name of the last opening
    float AZSH1 = 0;        // reference azimuth of the (azimuth, rake) diagrams, degrees as typed
    int IDFLAGFSD = 1;      // 1: draw the ids
    int ICOLCODEFSD = 0;    // 0 no colour, 1 by nodal plane
    int ICOORDFSD = 0;      // coordinate to plot against, 0 not set
    int IPLANEMODE = 1;     // 1 active plane, 2 both together, 3 side by side
    FText<35> CPLANEMODE;
    bool LHSTLIST = false;  // list histograms with each plot
    bool LHSTCOMP = false;  // compensate dip and plunge histograms
    bool LSKIPGC = false;   // leave great circles out of 100 and 101
    bool LSTDHST = true;    // X-Y histograms (else roses)
};

// Set afresh at each visit.
struct FsDisplayVisit {
    int IFS1 = 1, IFS2 = 0, NFSPLOT = 0;      // range of data displayed
    Arr1<int, 2> JAZI{}, JDIP{}, JRAK{};      // RFS columns of strike, dip, rake per plane
    int JIDFS = 1;                            // IFS column of the id
    int ICMD = 0;                             // command of the turn
    bool LNEWPAGE = false;                    // the command starts a page
};

extern FsDisplaySettings fsdset;
extern FsDisplayVisit fsdvis;
extern const Ident kFsDisplayId;

// True when k is one of the codes.
inline bool fsd_in(int k, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), k) != codes.end();
}
// The integer with the digits it needs (at most 9), as texts on the pages show it.
std::string fsd_digits(int v);
// The current sub-plot keeps its frame on the page and gets the user window
// (x1, x2) x (y1, y2), with equal scales off.
void fsd_window(float x1, float x2, float y1, float y2);
// In the current sub-plot: box 1 with stored axes ix (X) and iy (Y), the
// user window spanning their bounds (equal-scale flag kept), drawn.
void fsd_axes_box(int ix, int iy);

// One symbol of the current type at (x, y), user units, with the id written
// on it when the ids are drawn.
void fsd_point(float x, float y, int id);

// The blocks of one turn, after the plot-file step, in their order.
void fsd_histogram_titles();
void fsd_page_header();
void fsd_stereonets();
void fsd_beach_balls();
void fsd_histograms();
void fsd_coordinate_histograms();
void fsd_azimuth_rake();
void fsd_against_coordinate();
void fsd_listings();

}  // namespace vuk
