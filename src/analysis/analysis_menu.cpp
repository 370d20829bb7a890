// The fault-tensor analysis menu: start-up defaults, the checks on entry,
// the set-up of each visit, the settings, the plot step, the incremental
// computation of the fault x tensor results and the hand-over to the pages
// and to the report writer.
//
// The computation is incremental within a visit: tensors 1..ntan have
// current results, and a command that needs results computes only tensors
// ntan+1..itt2 (from tensor 1, not from itt1). A new visit or a change of
// the inversion parameters (code 70) starts again from tensor 1.
//
// Departures from the dialogue as first designed: with an empty fault-slip
// or tensor set the computation and plot codes refuse with the count
// warning and "===> NO ACTION" (the range 1..1 of an empty set would
// analyse and draw a row that holds no datum), and so do codes 52 and 62,
// whose interval is then empty; codes 81, 83 and 85 enforce the intervals
// their prompts show, and a friction angle of 90 degrees gives the (huge,
// positive) tangent of a right angle rather than the negative tangent of
// its float rounding; the menu shows that coefficient as Inf, and one too
// large for 3 decimals with fewer.
#include "analysis/analysis_menu.hpp"

#include <algorithm>
#include <cmath>

#include "analysis/all_tensor_pages.hpp"
#include "analysis/misfit_classes.hpp"
#include "analysis/analysis_report.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/run_info.hpp"
#include "console/yes_no.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_status.hpp"
#include "figures/axes.hpp"
#include "geometry/angles.hpp"
#include "histograms/histograms.hpp"
#include "inversion/search_menus.hpp"
#include "inversion/inversion_params.hpp"
#include "inversion/misfit_engine.hpp"
#include "plot/plot.hpp"
#include "presets/standard_histograms.hpp"
#include "stereo/frame.hpp"
#include "tensordisplay/mohr.hpp"
#include "tensordisplay/stress_axis_symbols.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_status.hpp"

namespace vuk {

FsxsttAnalyseSet fsxsttanalyseset;
FsxsttParam3 fsxsttparam3;

namespace {

const Ident kId{"fsxsttanaly", "29.0", "2020-11-09"};

// Applied after the entry attributes are saved, and replaced at exit by the text size saved on
// entry.
constexpr float kTextSize = 0.5f;  // cm, during a visit
// Caps itt2 and ifs2 at visit start and bounds codes 51, 52, 61 and 62. For example, 5000 saved
// tensors give itt2 = 3000 and 3000 tensors to display.
constexpr int kMaxRange = 3000;    // tensors and data a range may hold

// Channel for every console line of the menu.
int out() { return iocom.IUNITOUT; }

// The Mohr frame settings handed to its menu (code 33).
struct MohrSetup {
    FText<20> x, y, g;
    int npts = 0, type = 0;
};
// Kept at namespace scope, so the Mohr set-up from code 33 survives between visits; set_defaults
// does not reset it.
MohrSetup g_mohr;

// The friction values that follow from the coefficient (or the angle).
void friction_from_mu(FsxsttAnalyseSet& s) {
    // With the default mu of 0.6, phi = atan(0.6) ≈ 0.540 rad ≈ 30.96 degrees.
    s.fricphi = std::atan(s.fricmu);
    s.fricphideg = deg(s.fricphi);
}

void friction_from_angle(FsxsttAnalyseSet& s) {
    s.fricphi = rad(s.fricphideg);
    // The coefficient is taken from the degree value through tan_deg, not from tan(fricphi), so 90
    // degrees gives a large positive coefficient.
    s.fricmu = tan_deg(s.fricphideg);
}

void set_defaults() {
    FsxsttAnalyseSet& s = fsxsttanalyseset;
    // Resets every field to its declared default before the values that depend on the friction
    // coefficient are derived.
    s = FsxsttAnalyseSet{};
    s.fricmu = 0.6f;
    friction_from_mu(s);
    // sin(atan(0.6)) = 0.6 / sqrt(1.36) ≈ 0.5145, so s0fixed ≈ 1.029 / 1.5145 ≈ 0.680.
    const float sp = std::sin(s.fricphi);
    s.s0fixed = 2.0f * sp / (1.0f + sp);  // s0 of the optimally oriented plane at friction phi
    s.s0fract = 0.8f;
    fsxsttparam3 = FsxsttParam3{};
}

// The warning box of a tensor set without axes and r0.
void refuse_no_axes() {
    refuse_data_type(kId, sttblk2.TYPSTTNAM(sttblk1.ITYPSTT).view(), sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 6,
                     "NEED R0 + AXIS DATA");
}

// The count warning of an empty set, with "===> NO ACTION" when a command
// is refused.
void warn_empty(bool tensors, int n, bool refuse) {
    warninghead(kId);
    if (tensors)
        say(out(), "number of saved tensor =", fi(n, 6));
    else
        say(out(), "number of fault data =", fi(n, 6));
    if (refuse) say(out(), "===> NO ACTION");
    warningtail00();
}

// True (after the count warnings) when either set is empty.
bool refuse_empty() {
    // Both sets are checked with no early return, so a run with both sets empty prints both count
    // warnings.
    bool empty = false;
    if (fsblk1.NFS < 1) {
        warn_empty(false, fsblk1.NFS, true);
        empty = true;
    }
    if (sttblk1.NSTT < 1) {
        warn_empty(true, sttblk1.NSTT, true);
        empty = true;
    }
    return empty;
}

void plane_range(AnalysisVisit& v) {
    // A single plane is analysed only when both-planes display is off and the inversion set-up
    // names plane 1 or 2. Any other choice analyses planes 1..NPLANFS.
    if (!fsxsttanalyseset.lbothplanes && (v.ifp2inva == 1 || v.ifp2inva == 2)) {
        v.iplan1 = v.iplan2 = v.ifp2inva;
    } else {
        v.iplan1 = 1;
        v.iplan2 = fsblk1.NPLANFS;
    }
}

void fetch_inversion(AnalysisVisit& v, int mode) {
    float pct = 0.0f;
    int iftmg = 0, iftm = 0;
    // Only the plane choice is kept from sfsinv4. The other outputs are discarded locals. The
    // plane range is recomputed at once, because it depends on that choice.
    sfsinv4(pct, iftmg, v.ifp2inva, iftm, out(), mode);
    plane_range(v);
}

void fault_columns(AnalysisVisit& v) {
    const FsBlk1& b = fsblk1;
    v.jidfs = b.JFSACOL(b.IVIDFS);
    // Clamped to 1..2 because the per-plane column arrays hold two entries. A set with no planes
    // still fills the plane-1 columns.
    for (int p = 1; p <= std::clamp(b.NPLANFS, 1, 2); ++p) {
        v.JAZI(p) = b.JFSACOL(b.IVAZI(p));
        v.JDIP(p) = b.JFSACOL(b.IVDIP(p));
        v.JRAK(p) = b.JFSACOL(b.IVRAK(p));
    }
}

void tensor_columns(AnalysisVisit& v) {
    const SttBlk1& b = sttblk1;
    for (int j = 1; j <= 3; ++j) {
        v.JAZS(j) = sttcol(b.IVAZSTT(j));
        v.JPLS(j) = sttcol(b.IVPLSTT(j));
    }
    // The three Euler angles, r0, the global-error column and the label column of the tensor set,
    // resolved once per visit.
    v.jtheta = sttcol(b.IVEUSTT(1));
    v.jphi = sttcol(b.IVEUSTT(2));
    v.jpsi = sttcol(b.IVEUSTT(3));
    v.jr0 = sttcol(b.IVR0STT);
    v.jftm = sttcol(b.IVFTMSTT);
    v.jlabstt = sttcol(b.IVLABSTT);
}

void visit_start(AnalysisVisit& v) {
    srepstereo0(5);
    // Applies the same plot-type call to histograms 4, 6 and 5, in that order.
    for (int k : {4, 6, 5}) {
        int type = 1;
        shstplotype(type, vukhisblk.IHST(k), 1);
    }
    int ix = 0, iy = 0, l = 0, r = 0, b = 0, t = 0, clip = 0, xy0 = 0;
    FText<25> lab;
    s1bx2d(ix, iy, l, r, b, t, clip, xy0, lab, 1, 5);
    // The text size, fill colour, text colour and line colour read here are held in the visit. The
    // text size is put back at exit.
    stextsize(v.textsize, 3);
    sfillcolor(v.fillcolor, 3);
    stextcolor(v.textcolor, 3);
    slinecolor(v.linecolor, 3);
    float h = kTextSize;
    stextsize(h, 1);

    // Each visit starts with no current results, so its first computing command runs from tensor
    // 1.
    v.ntan = 0;
    v.itt1 = 1;
    // An empty set still gets the range 1..1 so the menu can show it. The warning here lacks "===>
    // NO ACTION" because nothing is refused yet.
    if (sttblk1.NSTT < 1) {
        warn_empty(true, sttblk1.NSTT, false);
        v.itt2 = 1;
    } else {
        v.itt2 = std::min(sttblk1.NSTT, kMaxRange);
    }
    v.nttdisp = v.itt2 - v.itt1 + 1;
    v.ifs1 = 1;
    if (fsblk1.NFS < 1) {
        warn_empty(false, fsblk1.NFS, false);
        v.ifs2 = 1;
    } else {
        v.ifs2 = std::min(fsblk1.NFS, kMaxRange);
    }
    // The plane choice is read with mode 3 here, and with mode 2 when code 70 is chosen.
    fetch_inversion(v, 3);
}

// Printed only when the console switch LWITO(2) is on. The ranges and counts shown come from the
// visit, the rest from the run settings.
void menu_body(const AnalysisVisit& v) {
    const FsxsttAnalyseSet& s = fsxsttanalyseset;
    const FsxsttParam3& p = fsxsttparam3;
    const int u = out();
    say(u, dashline());
    say(u, "PLOT PARAMETERS");
    say(u, "Plot file name :", s.plotfile.trimmed());
    say(u, "Open plot file  .......................10");
    say(u, "Modify scale and layout ...............11");
    say(u, "Modify plot attributes ................12");
    say(u, "Modify axes ...........................14");
    say(u, "Superpose plots .......................16", fl(s.lsuperpose, 1));
    say(u, "Close file = end plot .................20");
    say(u, dashline());
    say(u, "REPRESENTATION:");
    say(u, "Modify stereo projection ..............31");
    say(u, "Modify histograms .....................32");
    say(u, "Modify Mohr set up ....................33");
    fsstatus(0, 1);
    say(u, dashline());
    say(u, "FAULT DATA PARAMETERS");
    say(u, "For single fault analysis only:");
    say(u, "Initial fault data ....................51", fi(v.ifs1, 6));
    say(u, "Final   fault data ....................52", fi(v.ifs2, 6));
    say(u, "Stereo type ...........................53", fi(s.istereofs, 3));
    say(u, "Color code global plots ...............54", fi(p.ICOLCODEGLB, 6));
    say(u, "Color code plots per st ...............55", fi(p.ICOLCODEST, 6));
    say(u, "Plot fault id .........................56", fi(s.iplotidfs, 3));
    say(u, "Display both nodal planes .............57", fl(s.lbothplanes, 1));
    say(u, "Fault & slip symbols .......58");
    say(u, "Auto scale fault slip axis ............59", fl(s.lautoaxfs, 1));
    sttstatus(0, 1);
    say(u, dashline());
    say(u, "STRESS TENSORS PARAMETERS");
    say(u, "Nb of tensors to display:", fi(v.nttdisp, 6));
    say(u, "Initial tensor to display .............61", fi(v.itt1, 6));
    say(u, "Final   tensor to display .............62", fi(v.itt2, 6));
    say(u, "Plot stress id ........................66", fi(s.iplotidstt, 3));
    say(u, "Stress axis symbol ....................68");
    say(u, "Auto scale stress axis ................69", fl(s.lautoaxstt, 1));
    say(u, dashline());
    say(u, "COMPUTATION PARAMETERS");
    inversion_status_block();
    say(u, "Modify inversion parameters............70");
    say(u, "Friction angle in deg .................81", ff(s.fricphideg, 6, 3));
    say(u, "Friction coefficient ..................82", friction_coefficient_field(s.fricmu));
    say(u, "s0 when fixed (for mu) ................83", ff(s.s0fixed, 6, 3));
    say(u, "Number of friction lines ..............84", fi(s.nfricline, 3));
    // The intermediate s0 is offered only when three friction lines are drawn.
    if (s.nfricline > 2) say(u, "s0 fracture (intermediate) ............85", ff(s.s0fract, 6, 3));
    say(u, dashline());
    say(u, "WRITE RESULTS TO FILE:");
    say(u, "Automatic full output ................100");
    say(u, "Interactive output ...................101");
    say(u, dashline());
    say(u, "PLOTS:(fs = fault slip; st = stress tensor)");
    say(u, "ALL TENSORS + ALL FAULTS");
    say(u, " Stereos fs + st +");
    say(u, "  Globl_err histo + r0 ...............200");
    say(u, "  Globl_err box   + r0 ...............201");
    say(u, " Error(fs,st)");
    say(u, "  Full page ..........................210");
    say(u, "  + Global Error .....................205");
    say(u, "ONE TENSOR  + ALL FAULTS");
    say(u, " Stereos fs + st + Mohr +");
    say(u, "  Error histo ........................300");
    say(u, "  Error box ..........................301");
    say(u, "  Mu activate (fs) ...................340");
    say(u, "  Error box + s0,mu activ ............345");
    say(u, "  Error hst + s0,mu activ ............346");
    say(u, " Stereos fs + st +");
    say(u, "  Error + Cum Error (fs) .............310");
    say(u, "  Error + s0 activ  (fs) .............320");
    say(u, "  Error + r0 match  (fs) .............330");
    say(u, "  Error + rakes     (fs) .............370");
    say(u, " 3 boxes");
    say(u, "  Drake P1 + P2 + Error ..............350");
    say(u, "  r0mtch + s0actv + Error ............351");
    say(u, "  muactiv + rakes + Error ............352");
    say(u, " Stereos fs by error .................360");
    say(u, "ONE FAULT  + ONE TENSOR");
    say(u, " r0 dependence .......................400");
    say(u, " r0 dependence .......................401");
    menu_exit_lines();
}

// The settings codes; false for a code that is not one.
bool settings(int code, AnalysisVisit& v) {
    FsxsttAnalyseSet& s = fsxsttanalyseset;
    FsxsttParam3& p = fsxsttparam3;
    int st = 0;
    switch (code) {
        // These four codes are handled by the menu code shared with other menus.
        case 11: case 12: case 31: case 58: return shared_menu_code(code);
        case 14: snaxis(2); return true;
        case 16: inlogicdef(s.lsuperpose, "superpose plots", s.lsuperpose, st); return true;
        case 32: {
            int iswitch = 1;
            shstall(iswitch, 2);
            return true;
        }
        case 33: srepmohr(g_mohr.x, g_mohr.y, g_mohr.g, g_mohr.npts, g_mohr.type, 2); return true;
        case 51:
            // The upper bound is the current final fault, so ifs1 never passes ifs2.
            inintegvindef(v.ifs1, "initial fault to analyze", v.ifs1, 1, std::min(v.ifs2, kMaxRange), st);
            return true;
        case 52:
            if (fsblk1.NFS < 1) {
                warn_empty(false, fsblk1.NFS, true);
                return true;
            }
            // The lower bound is the initial fault, so the range stays ordered. An empty set is
            // refused first because its interval 1..0 would be empty.
            inintegvindef(v.ifs2, "final fault to analyze", v.ifs2, v.ifs1, std::min(fsblk1.NFS, kMaxRange), st);
            return true;
        case 54: {
            say(out(), dashline());
            say(out(), "COLOR CODE FOR FAULT SLIP DATA");
            say(out(), "      FOR GLOBAL PLOTS");
            say(out(), "current code =", fi(p.ICOLCODEGLB, 6));
            say(out(), "no color ................... 0");
            say(out(), "color codes nodal plane # .. 1");
            say(out(), dashline());
            inintegvindef(p.ICOLCODEGLB, "color code", p.ICOLCODEGLB, 0, 1, st);
            return true;
        }
        case 55: {
            say(out(), dashline());
            say(out(), " COLOR CODE FOR FAULT SLIP DATA");
            say(out(), "FOR PLOTS WITH ONE STRESS TENSOR");
            say(out(), "current code =", fi(p.ICOLCODEST, 6));
            say(out(), "no color ................... 0");
            say(out(), "color codes nodal plane # .. 1");
            say(out(), "color codes misfit error ... 2");
            say(out(), dashline());
            inintegvindef(p.ICOLCODEST, "color code", p.ICOLCODEST, 0, 2, st);
            return true;
        }
        case 56:
            inintegvindef(s.iplotidfs, "whether to plot fault id number (0/1)", s.iplotidfs, 0, 1, st);
            return true;
        case 57:
            inlogicdef(s.lbothplanes, "display both nodal planes", s.lbothplanes, st);
            // Toggling both-planes display changes which planes the pages analyse, so the range is
            // recomputed at once.
            plane_range(v);
            return true;
        case 59: inlogicdef(s.lautoaxfs, "whether auto-update axis (0/1)", s.lautoaxfs, st); return true;
        case 61:
            inintegvindef(v.itt1, "initial tensor to analyze", v.itt1, 1, std::min(v.itt2, kMaxRange), st);
            // nttdisp is kept equal to itt2 - itt1 + 1 after either end of the range changes.
            v.nttdisp = v.itt2 - v.itt1 + 1;
            return true;
        case 62:
            if (sttblk1.NSTT < 1) {
                warn_empty(true, sttblk1.NSTT, true);
                return true;
            }
            inintegvindef(v.itt2, "final tensor to analyze", v.itt2, v.itt1, std::min(sttblk1.NSTT, kMaxRange), st);
            v.nttdisp = v.itt2 - v.itt1 + 1;
            return true;
        case 66:
            inintegvindef(s.iplotidstt, "whether to plot stress id number (0/1)", s.iplotidstt, 0, 1, st);
            return true;
        case 68: sstt(2); return true;
        case 69: inlogicdef(s.lautoaxstt, "whether auto-update axis (0/1)", s.lautoaxstt, st); return true;
        case 70:
            fetch_inversion(v, 2);
            // Results depend on the inversion set-up, so all stored results are treated as stale
            // and the next computing command restarts at tensor 1.
            v.ntan = 0;
            return true;
        case 81:
            inrealvindef(s.fricphideg, "friction angle in degrees in [0,90]", s.fricphideg, 0.0f, 90.0f, st);
            // The angle is the value entered. The radian value and the coefficient follow from it.
            friction_from_angle(s);
            return true;
        case 82:
            // No interval is enforced on the coefficient. A negative entry yields a negative
            // friction angle.
            inrealdef(s.fricmu, "friction coefficient", s.fricmu, st);
            friction_from_mu(s);
            return true;
        case 83: inrealvindef(s.s0fixed, "fixed s0 value in [0,1]", s.s0fixed, 0.0f, 1.0f, st); return true;
        case 84:
            inintegvindef(s.nfricline, "number of friction lines to plot", s.nfricline, 0, 3, st);
            return true;
        case 85: inrealvindef(s.s0fract, "s0 for new fracture in [0,1]", s.s0fract, 0.0f, 1.0f, st); return true;
        // A code outside this list goes on to the computing, drawing and plot-file steps of the
        // main loop.
        default: return false;
    }
}

// Code 53: the list of stereo types, then the prompt.
void stereo_type() {
    FsxsttAnalyseSet& s = fsxsttanalyseset;
    int st = 0;
    say(out(), dashline());
    say(out(), "STEREO TYPE FOR FAULT SLIP DATA");
    say(out(), "current type =", fi(s.istereofs, 6));
    say(out(), "Great circles + Slip........ 1");
    say(out(), "Poles ...................... 2");
    say(out(), "Slip only .................. 3");
    say(out(), "Great circles only ......... 4");
    say(out(), dashline());
    inintegvindef(s.istereofs, "stereo type", s.istereofs, 1, 4, st);
}

// Codes 200..500 draw, and all of them also compute. Codes 501..900 compute without drawing.
// Plot-file codes such as 10 and 20 do neither.
bool draws(int code) { return code >= 200 && code <= 500; }
bool computes(int code) { return code >= 100 && code <= 900; }

}  // namespace

// Maps an error to the colour of the first class whose upper level it does not exceed. With levels
// 0, 10, 20 and NVALUELEVEL = 2, an error of 15 gets class 2. An error of -1, a NaN (the negated
// comparison catches it) or 25 gets IVALUELEVEL(0).
int misfit_class_color(float e) {
    const FsxsttParam3& p = fsxsttparam3;
    if (!(e >= p.RVALUELEVEL(0))) return p.IVALUELEVEL(0);
    for (int k = 1; k <= p.NVALUELEVEL; ++k)
        if (e <= p.RVALUELEVEL(k)) return p.IVALUELEVEL(k);
    return p.IVALUELEVEL(0);
}

void fsxstt_compute(AnalysisVisit& v) {
    // Results already cover the range. Lowering itt2 keeps the results beyond it, and ntan is not
    // lowered.
    if (v.itt2 <= v.ntan) return;
    const int u = out();
    submenuhead(kId);
    say(u, dashline());
    say(u, "COMPUTATION OF");
    say(u, "   Shear and normal stress");
    say(u, "   Angle between shear stress and slip");
    say(u, "   Predicted rake");
    say(u, "   r0 to match rake");
    say(u, "already done up to stress tensor #", fi(v.ntan, 6));
    say(u, "Starting new computation:");
    say(u, "   from stress tensor  #", fi(v.ntan + 1, 6));
    say(u, "   up to stress tensor #", fi(v.itt2, 6));
    // The computation always continues from ntan + 1, even when itt1 lies beyond it. For example,
    // ntan = 10 and itt2 = 25 compute tensors 11..25 and leave ntan = 25.
    sttonfs2(v.ntan + 1, v.itt2, 4);
    v.ntan = v.itt2;
    say(u, "NEW COMPUTATION DONE");
    say(u, dashline());
}

void fsxsttanalyse(int mode) {
    ssubinfo2(kId.name, kId.vers, kId.date);
    // Modes 4 and 5 only reset the run settings. No menu is shown and no data are checked.
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(out(), "INITIALIZING PARAMETERS");
        set_defaults();
        ssubexitinfo(kId.name, kId.vers, kId.date);
        return;
    }
    // Fault-slip data without slip are refused before any visit state is built.
    if (!fsblk1.LSLIPFS) {
        refuse_no_slip(kId, 6);
        ssubexitinfo(kId.name, kId.vers, kId.date);
        return;
    }
    AnalysisVisit v;
    // The fault columns are resolved before the tensor check, but they are used only if the tensor
    // set has axes and r0.
    fault_columns(v);
    if (!sttblk1.LAXSTT) {
        refuse_no_axes();
        ssubexitinfo(kId.name, kId.vers, kId.date);
        return;
    }
    tensor_columns(v);
    visit_start(v);
    for (;;) {
        submenuhead(kId);
        if (iocom.LWITO(2)) menu_body(v);
        int code = 0, st = 0;
        ininteg1(code, "your choice", st);
        if (code == 99) break;
        // Code 53 is not part of settings(), so it is dispatched here and then returns to the
        // menu.
        if (code == 53) {
            stereo_type();
            continue;
        }
        if (settings(code, v)) continue;
        // Codes that compute or draw need data in both sets.
        if ((computes(code) || draws(code)) && refuse_empty()) continue;
        // Every code that reaches this point passes through the plot-file step, including codes
        // the menu does not list. The second argument tells it whether the code draws.
        plot_file_step(code, draws(code), fsxsttanalyseset.plotfile);
        // Plot-file and unlisted codes stop here, before any computation.
        if (!computes(code)) continue;
        // Results are brought up to itt2 before the command, so the pages and the report always
        // see current values for tensors 1..ntan.
        fsxstt_compute(v);
        analysis_command(code, v);
        if (code == 100 || code == 101) {
            // The values are copied into locals because the report writer takes references, so it
            // cannot change the visit's ranges. Option 302 is the writer's default choice.
            int ntan = v.ntan, itt1 = v.itt1, itt2 = v.itt2, ifs1 = v.ifs1, ifs2 = v.ifs2, option = 302;
            // Code 100 passes inter = 1, an odd value, so the writer runs silently with option
            // 302. Code 101 passes 0, which opens the writer's own menu.
            fsxsttwrite(ntan, itt1, itt2, ifs1, ifs2, option, code == 100 ? 1 : 0);
        }
    }
    // The text size saved on entry replaces the visit's fixed size.
    stextsize(v.textsize, 1);
    ssubexitinfo(kId.name, kId.vers, kId.date);
}

}  // namespace vuk
