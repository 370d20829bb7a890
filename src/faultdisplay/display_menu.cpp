// The display menu of the fault-slip data set: its settings, kept for the
// run, the menu, the checks of each display command against the data and
// the plane mode, and the plot-file step before a command draws. What the
// commands draw lives in the other files of this folder.
#include "faultdisplay/display_menu.hpp"

#include <algorithm>
#include <string>

#include "columns/data_status.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/run_info.hpp"
#include "console/yes_no.hpp"
#include "faultdisplay/display_state.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_planes.hpp"
#include "faults/plot_symbols.hpp"
#include "figures/axes.hpp"
#include "histograms/histograms.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "presets/page_settings.hpp"
#include "stereo/frame.hpp"
#include "stereo/label_slots.hpp"
#include "stereo/projection.hpp"

namespace vuk {

// Settings that last across visits of the menu; only reset_settings, called by fsdisplay in modes
// 4 and 5, sets them back to their defaults.
FsDisplaySettings fsdset;
// Range, column numbers and command of the current visit; visit_start refills them on each entry,
// and the drawing blocks read them on every turn.
FsDisplayVisit fsdvis;
const Ident kFsDisplayId{"fsdisplay", "12.0", "2020-10-19"};

namespace {

const Ident& kId = kFsDisplayId;

// Indexed by plane mode minus one, so mode 1 gives the first caption and mode 3 the last.
const char* const kPlaneModeNames[3] = {"ACTIVE PLANE ONLY", "BOTH PLANES TOGETHER", "BOTH PLANES SIDE BY SIDE"};

int out() { return iocom.IUNITOUT; }

// Keeps the numeric mode and its caption in step; m must be 1 to 3, because m - 1 indexes the
// three-entry name table.
void set_plane_mode(int m) {
    fsdset.IPLANEMODE = m;
    fsdset.CPLANEMODE = kPlaneModeNames[m - 1];
}

// The value-initialized struct brings the field defaults of FsDisplaySettings; the plot file name
// and the plane-mode caption are then set explicitly.
void reset_settings() {
    fsdset = FsDisplaySettings{};
    fsdset.PLOTFILEFSD = "fs.ps";
    set_plane_mode(1);
}

// Code of the current data type, which the beach-ball and refusal checks compare against fixed
// type codes.
int type_id() { return fsblk1.IDTYPFS(fsblk1.ITYPFS); }

// ---- Menu.

void status_block() {
    const FsBlk1& b = fsblk1;
    const FsBlk2& t = fsblk2;
    datastatus4("FAULT", t.TYPFSNAM(b.ITYPFS), b.IDTYPFS(b.ITYPFS), t.FNAMEFS, t.TITLEFS, b.NFS, kMaxFs,
                t.VARFSNAM.at(1), b.NVARFS, 11, b.IVAFSTYPE.at(1), b.JFSACOL.at(1), t.RFSCOLNAM.at(1), b.NCOLFS(1),
                13, t.IFSCOLNAM.at(1), b.NCOLFS(2), 4, t.CFSCOLNAM.at(1), b.NCOLFS(3), 1, 0, out(), 1);
}

// Lists only the drawing commands that fit the plane mode and the data. Side-by-side mode (3)
// shows its four commands and returns. Otherwise slip commands appear only when LSLIPFS is set,
// and coordinate commands only when NCCFS is at least 1.
void command_lines() {
    const int u = out();
    const bool slip = fsblk1.LSLIPFS;
    if (fsdset.IPLANEMODE == 3) {
        say(u, "6 stereos 2X(planes,poles,slip) ......100");
        say(u, "FPS beach balls ......................130");
        say(u, "6 histograms 2X(strike,dip,rake) .....300");
        say(u, "4 histograms 2X(slip trend,plunge) ...301");
        return;
    }
    if (slip) {
        say(u, "3 stereos planes,poles,slips .........100");
        say(u, "3 stereos         + 3 histograms:");
        say(u, "planes,poles,slip + strike,dip,rake ..101");
    } else {
        say(u, "2 stereos planes,poles ...............100");
        say(u, "2 stereos    + 2 histograms:");
        say(u, "planes,poles + strike,dip ............101");
    }
    say(u, "1 large stereo + 2 histograms:");
    say(u, "planes         + strike,dip ..........110");
    say(u, "poles          + strike,dip ..........111");
    if (slip) say(u, "slip           + trend,plunge ........112");
    say(u, "1 large stereo planes ................120");
    say(u, "1 large stereo poles .................121");
    if (slip) say(u, "1 large stereo slip ..................122");
    // Outside mode 3, beach balls are offered only with slip, exactly two planes and mode 2. The
    // mode-3 list above offers them without these tests; command_checks still refuses unsuitable
    // data types.
    if (slip && fsblk1.NPLANFS == 2 && fsdset.IPLANEMODE == 2) say(u, "FPS beach balls ......................130");
    if (slip) {
        say(u, "Breddin: (azimuth,rake) ..............200");
        say(u, "Breddin: (azimuth,rake guide) ........201");
        say(u, "3 histograms strike,dip,rake .........300");
        say(u, "2 histograms slip trend,plunge .......301");
        say(u, "5 histograms:");
        say(u, "strike,dip,rake + trend,plunge .......302");
    } else {
        say(u, "2 histograms strike,dip ..............300");
    }
    say(u, "2 histograms bottom strike,dip .......303");
    if (fsblk1.NCCFS >= 1) {
        say(u, "(az,dip,rake) = f(coord) .............400");
        say(u, "coords histograms ....................401");
    }
}

// fsdisplay prints this menu only when iocom.LWITO(2) is set; the codes listed are the ones that
// settings_code and command_checks handle.
void menu_body() {
    const int u = out();
    const FsDisplaySettings& s = fsdset;
    say(u, dashline());
    say(u, "PLOT PARAMETERS");
    say(u, "plot file name :", s.PLOTFILEFSD.trimmed());
    say(u, "Open plot file ........................10");
    say(u, "Modify scale and layout ...............11");
    say(u, "Modify plot attributes ................12");
    say(u, "Modify axes ...........................14");
    say(u, "Close plot file .......................20");
    say(u, dashline());
    say(u, "REPRESENTATION:");
    say(u, "Modify stereo projection ..............31");
    say(u, "Modify histogram ......................32");
    say(u, "Histogram list with plot ..............33", tf_flag(s.LHSTLIST));
    say(u, "Histogram compensation ................34", tf_flag(s.LHSTCOMP));
    if (s.LSTDHST)
        say(u, "Standard histogram  ...................35", tf_flag(true));
    else
        say(u, "Rose ..................................35", tf_flag(true));
    status_block();
    say(u, rule('-', 30));
    say(u, "FAULT PARAMETERS:");
    say(u, "nb of data to display:", fi(fsdvis.NFSPLOT, 6));
    say(u, "Planes to plot:", s.CPLANEMODE.view());
    int plane = 0;
    // simultfs takes argument 10 here and 2 under code 60; plane is a local that is not read
    // afterwards.
    simultfs(plane, 10);
    say(u, "initial fault data ....................51", fi(fsdvis.IFS1, 6));
    say(u, "final   fault data ....................52", fi(fsdvis.IFS2, 6));
    say(u, "Skip great circles plot ...............53", tf_flag(s.LSKIPGC));
    say(u, "color code ............................54", fi(s.ICOLCODEFSD, 6));
    say(u, "Plot fault id .........................56", fi(s.IDFLAGFSD, 3));
    say(u, "Fault & slip symbols ..................58");
    say(u, "Set active fault plane ................60");
    say(u, "Set planes to plot ....................61");
    say(u, "Coord to plot .........................70", fi(s.ICOORDFSD, 3));
    say(u, "azsh1 for (a,r) .......................71", ff(s.AZSH1, 6, 1));
    say(u, dashline());
    say(u, s.CPLANEMODE.view());
    command_lines();
    say(u, dashline());
    say(u, "SCREEN LISTINGS");
    say(u, "List fault parameters ................800");
    say(u, "List histograms values ...............801");
    say(u, dashline());
    say(u, "EXIT ..................................99");
}

// ---- Settings codes.

// With no data the range has no admissible value: the range is kept.
bool range_possible() {
    if (fsblk1.NFS >= 1) return true;
    warninghead(kId);
    say(out(), "No data in the set");
    say(out(), "==> DATA RANGE UNCHANGED");
    warningtail00();
    return false;
}

void histogram_type() {
    const int u = out();
    const std::string d35 = rule('-', 35);
    say(u, d35);
    say(u, "HISTOGRAM PLOT TYPE:");
    say(u, d35);
    say(u, "Standard histogram :", tf_flag(fsdset.LSTDHST));
    say(u, "Rose               :", tf_flag(!fsdset.LSTDHST));
    say(u, d35);
    int st = 0;
    // The current LSTDHST is passed both as the value to read and as its default.
    inlogicdef(fsdset.LSTDHST, "whether to plot histograms (1) or roses (0)", fsdset.LSTDHST, st);
}

void color_code() {
    const int u = out();
    say(u, dashline());
    say(u, "COLOR CODE FOR FAULT SLIP DATA");
    say(u, "current code =", fi(fsdset.ICOLCODEFSD, 6));
    say(u, "no color ................... 0");
    say(u, "color codes nodal plane # .. 1");
    say(u, dashline());
    int st = 0;
    // Only the two codes listed above, 0 and 1, are accepted.
    inintegvindef(fsdset.ICOLCODEFSD, "color code", fsdset.ICOLCODEFSD, 0, 1, st);
}

void plane_mode() {
    const int u = out();
    const std::string d35 = rule('-', 35);
    // With a single plane, the upper bound passed to inintegvindef is 1, so modes 2 and 3 cannot
    // be chosen; with two planes the bounds are 1 to 3.
    const bool two = fsblk1.NPLANFS >= 2;
    say(u, d35);
    say(u, "PLANE TO PLOT:");
    say(u, d35);
    say(u, "Active fault plane only ..........1");
    if (two) {
        say(u, "Both planes together .............2");
        say(u, "Both planes side by side..........3");
    }
    say(u, d35);
    int m = fsdset.IPLANEMODE, st = 0;
    inintegvindef(m, "which planes to plot", fsdset.IPLANEMODE, 1, two ? 3 : 1, st);
    // The answer goes through set_plane_mode so that the caption follows the new number.
    set_plane_mode(m);
}

// Codes that page_settings_code takes end the call first. Codes not listed fall to default and
// change nothing, which lets drawing commands pass through.
void settings_code(int k) {
    FsDisplaySettings& s = fsdset;
    FsDisplayVisit& v = fsdvis;
    const int nfs = fsblk1.NFS;
    if (page_settings_code(k)) return;
    int st = 0;
    switch (k) {
        case 33: inlogicdef(s.LHSTLIST, "whether to print histogram values on screen", s.LHSTLIST, st); break;
        case 34: inlogicdef(s.LHSTCOMP, "whether to compensate dip-plunge histograms", s.LHSTCOMP, st); break;
        case 35: histogram_type(); break;
        case 51:
            if (range_possible()) {
                // The upper bound min(IFS2, NFS) keeps IFS1 at or below IFS2: with IFS2 = 40 and
                // NFS = 100, 1 to 40 is allowed. NFSPLOT is then recounted, so IFS1 = 11 gives 30.
                inintegvindef(v.IFS1, "initial fault data to use", v.IFS1, 1, std::min(v.IFS2, nfs), st);
                v.NFSPLOT = v.IFS2 - v.IFS1 + 1;
            }
            break;
        case 52:
            if (range_possible()) {
                // The lower bound IFS1 keeps the range from being empty, and NFS caps it.
                inintegvindef(v.IFS2, "final fault data to use", v.IFS2, v.IFS1, nfs, st);
                v.NFSPLOT = v.IFS2 - v.IFS1 + 1;
            }
            break;
        case 53:
            say(out(), "N.B. Great circles plots are inadequate");
            say(out(), "     for large amount of data");
            inlogicdef(s.LSKIPGC, "whether to skip great circles plot", s.LSKIPGC, st);
            break;
        case 54: color_code(); break;
        case 56:
            inintegvindef(s.IDFLAGFSD, "whether to plot fault id number (0/1)", s.IDFLAGFSD, 0, 1, st);
            break;
        case 58: sfs(2); break;
        case 60: {
            int plane = 0;
            simultfs(plane, 2);
            break;
        }
        case 61: plane_mode(); break;
        case 70:
            // 0 means unset; the bound NCCFS leaves only 0 when the set has no coordinates.
            inintegvindef(s.ICOORDFSD, "coordinate to use for plot", s.ICOORDFSD, 0, fsblk1.NCCFS, st);
            break;
        case 71: inrealdef(s.AZSH1, "sh1 azimuth", s.AZSH1, st); break;
        default: break;
    }
}

// ---- Command checks: one warning box when the command does not fit.

void command_checks(int k) {
    // Each refusal condition is computed here, and one box reports the first true reason in the
    // order side, noslip, ball, coordinates. The box does not stop fsdisplay from calling the
    // drawing blocks.
    const FsBlk1& b = fsblk1;
    const int u = out();
    // These commands have no side-by-side layout in mode 3; 100, 130, 300 and 301 do.
    const bool side = fsdset.IPLANEMODE == 3 &&
                      fsd_in(k, {101, 110, 111, 112, 120, 121, 122, 200, 201, 302, 303, 400, 401});
    // LADDRAKFS sets have no slip, so the slip plots 112, 122 and 301 are refused.
    const bool noslip = b.LADDRAKFS && fsd_in(k, {112, 122, 301});
    const int id = type_id();
    // Beach balls need slip, more than one plane and type 300, 313, 320 or 323; fsd_beach_balls
    // begins with the same test.
    const bool ball = k == 130 && !(b.LSLIPFS && b.NPLANFS > 1 && fsd_in(id, {300, 313, 320, 323}));
    // Coordinate commands need between one and three coordinates.
    const bool unavailable = fsd_in(k, {400, 401}) && (b.NCCFS < 1 || b.NCCFS > 3);
    // Only 400 needs a chosen coordinate; 401 does not.
    const bool notset = k == 400 && fsdset.ICOORDFSD < 1;
    if (!(side || noslip || ball || unavailable || notset)) return;
    warninghead(kId);
    say(u, fsdset.CPLANEMODE.view());
    say(u, "Command   =", fi(k, 6));
    say(u, "Data name =", fsblk2.TYPFSNAM(b.ITYPFS).view());
    say(u, "Data ID   =", fi(id, 6));
    if (side) {
        say(u, "SIDE BY SIDE PLOT NOT AVALAIBLE");
        say(u, "WITH THIS COMMAND");
        say(u, "==> SKIPPING PLOT");
    } else if (noslip) {
        say(u, "NO SLIP DATA IN THIS DATA TYPE");
        say(u, "==> SKIPPING PLOT");
    } else if (ball) {
        say(u, "BEACH BALL PLOT NOT POSSIBLE");
        say(u, "WITH THIS DATA TYPE");
        say(u, "==> SKIPPING BEACH BALL PLOT");
    } else {
        say(u, "Coord to plot   =", fi(fsdset.ICOORDFSD, 3));
        say(u, "Coord available =", fi(b.NCCFS, 3));
        if (unavailable) {
            say(u, "COORDINATE PLOT NOT POSSIBLE");
            say(u, "WITH THIS DATA TYPE");
        } else {
            say(u, "COORDINATE PLOT NOT POSSIBLE");
            say(u, "IMPROPER COORDINATE SET UP");
            say(u, "NEED TO SET THE COORDINATE TO USE");
        }
        say(u, "==> SKIPPING COORDINATE PLOT");
    }
    warningtail00();
}

// Commands 100, 300 and 301 start a page in every mode, and the others listed only outside mode 3,
// which mirrors the side refusal. For example, 110 in mode 3 starts no page.
bool starts_page(int k) {
    if (fsd_in(k, {100, 300, 301})) return true;
    return fsdset.IPLANEMODE != 3 &&
           fsd_in(k, {101, 110, 111, 112, 120, 121, 122, 200, 201, 302, 303, 400, 401});
}

// Code 20 closes the file. A page-starting command gets a new page if a file is open, and opens
// the file otherwise. Code 10 without a page start calls plinit even when a file is already open.
void plot_file_step(int k) {
    if (k == 20) {
        plend();
    } else if (iocom.LPLOTOPEN && fsdvis.LNEWPAGE) {
        newpage();
    } else if (k == 10 || fsdvis.LNEWPAGE) {
        plinit(fsdset.PLOTFILEFSD, 2);
    }
}

// Entry: the data-type refusal. True when the set can be displayed.
bool displayable() {
    // Sets with slip, or flagged LADDRAKFS, can be displayed; any other set gets a box, and
    // fsdisplay leaves at once.
    const FsBlk1& b = fsblk1;
    if (b.LSLIPFS || b.LADDRAKFS) return true;
    const int u = out();
    warninghead(kId);
    say(u, "Data name =", fsblk2.TYPFSNAM(b.ITYPFS).view());
    say(u, "Data ID   =", fi(type_id(), 3));
    say(u, "CANNOT DISPLAY THIS DATA TYPE");
    say(u, "===> EXITING WITHOUT ACTION");
    warningtail00();
    return false;
}

void visit_start() {
    const FsBlk1& b = fsblk1;
    FsDisplayVisit& v = fsdvis;
    const int u = out();
    // With one plane, modes 2 and 3 fall back to 1 with a note, so no command of this visit
    // assumes a second plane.
    if (b.NPLANFS <= 1 && fsdset.IPLANEMODE > 1) {
        say(u, "Plane to plot index =", fi(fsdset.IPLANEMODE, 3));
        say(u, "Number of planes =", fi(b.NPLANFS, 3));
        set_plane_mode(1);
        say(u, "==> Reset plot index =", fi(fsdset.IPLANEMODE, 3));
    }
    // Variable indices become data-array columns through JFSACOL; at most two planes are mapped.
    v.JIDFS = b.JFSACOL(b.IVIDFS);
    for (int p = 1; p <= b.NPLANFS && p <= 2; ++p) {
        v.JAZI(p) = b.JFSACOL(b.IVAZI(p));
        v.JDIP(p) = b.JFSACOL(b.IVDIP(p));
        v.JRAK(p) = b.JFSACOL(b.IVRAK(p));
    }
    // Clamps the coordinate to those present: 3 with NCCFS = 2 becomes 2, and 0 stays 0.
    if (fsdset.ICOORDFSD > b.NCCFS) fsdset.ICOORDFSD = b.NCCFS;
    // Every visit starts on the whole set.
    v.IFS1 = 1;
    v.IFS2 = b.NFS;
    v.NFSPLOT = b.NFS;
    srepstereo0(5);
    fsd_histogram_titles();
    // w and boxlab only receive outputs of s1bx2d and are not read afterwards.
    int w[8] = {};
    FText<45> boxlab;
    s1bx2d(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], boxlab, 1, 5);
}

}  // namespace

// Modes 4 and 5 only reset the settings. Otherwise, after the data-type check and the visit start,
// each turn reads a code, applies settings, reports refusals, decides the page, runs the plot-file
// step and calls every drawing block.
void fsdisplay(int mode) {
    ssubinfo2(kId.name, kId.vers, kId.date);
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(out(), "INITIALIZING FAULT DATA DISPLAY");
        reset_settings();
        ssubexitinfo(kId.name, kId.vers, kId.date);
        return;
    }
    if (!displayable()) {
        ssubexitinfo(kId.name, kId.vers, kId.date);
        return;
    }
    visit_start();
    for (;;) {
        submenuhead(kId);
        if (iocom.LWITO(2)) menu_body();
        menutail();
        int k = 0, st = 0;
        ininteg1(k, "your choice", st);
        // The command is stored before the blocks run, because each block reads fsdvis.ICMD to
        // decide whether to draw.
        fsdvis.ICMD = k;
        settings_code(k);
        command_checks(k);
        // LNEWPAGE must be set before plot_file_step, which uses it to choose between newpage and
        // plinit.
        fsdvis.LNEWPAGE = starts_page(k);
        plot_file_step(k);
        if (fsdvis.LNEWPAGE) fsd_page_header();
        fsd_stereonets();
        fsd_beach_balls();
        fsd_histograms();
        fsd_coordinate_histograms();
        fsd_azimuth_rake();
        fsd_against_coordinate();
        fsd_listings();
        // The exit test comes after the blocks, so code 99 still passes through settings, checks
        // and drawing calls before leaving.
        if (k == 99) break;
    }
    ssubexitinfo(kId.name, kId.vers, kId.date);
}

}  // namespace vuk
