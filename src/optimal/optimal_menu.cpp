// Pieces shared by the optimal-stress and the optimal-plane menus.
#include "optimal/optimal_menu.hpp"

#include <cmath>

#include "columns/captions.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "console/run_info.hpp"
#include "faults/fault_set.hpp"
#include "faults/plot_symbols.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"
#include "plotheader/run_info_plot.hpp"
#include "presets/fault_stereonets.hpp"
#include "presets/page_layout.hpp"
#include "stereo/axis_symbols.hpp"
#include "stereo/frame.hpp"
#include "stereo/projection.hpp"
#include "tensordisplay/mohr.hpp"
#include "tensordisplay/stress_axis_symbols.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {
namespace {

// This is the friction coefficient set by optimal_defaults, and friction_from_mu derives the angle
// from it: atan(0.6) is about 0.540 rad, or 30.96 degrees.
constexpr float kDefaultMu = 0.6f;
constexpr float kVisitTextSize = 0.5f;  // cm
constexpr int kSpHeader = 16;           // the whole page, which carries the header
// Places of the header lines on the page, cm.
constexpr float kHeaderY = 28.0f, kRunInfoX = 10.5f, kFaultCaptionX = 2.0f, kTensorCaptionX = 19.0f;

// Each say in this file writes to this unit, and it is read again at each call.
int out() { return iocom.IUNITOUT; }

// This covers codes 100 through 110 inclusive; optimal_page_step draws a page for them only when
// iplot is 1.
bool page_code(int code) { return code >= 100 && code <= 110; }

// Corner label k of the stereonet frame, drawn.
void frame_label(std::string_view text, int k) {
    FText<15> t;
    t = text;
    int flag = 1;
    srepstereolabel1(t, flag, k, 1);
}

// The alignment that stextalign gives in mode 3 is kept in saved and handed back in mode 1 at the
// end, so the three captions' alignments (-2, -1, -3) do not leak into later drawing.
void page_header(int code) {
    int sp = kSpHeader;
    ssubplot(sp, 1);
    int saved = 0;
    stextalign(saved, 3);
    scmndinfo(code);
    int j = -2;
    stextalign(j, 1);
    cmplotruninfo2(kRunInfoX, kHeaderY);
    j = -1;
    stextalign(j, 1);
    cmplotdatainfo0("FAULT", fsblk2.TYPFSNAM(fsblk1.ITYPFS).view(), fsblk2.FNAMEFS.view(), fsblk2.TITLEFS.view(),
                    fsblk1.NFS, kFaultCaptionX, kHeaderY, 0);
    j = -3;
    stextalign(j, 1);
    cmplotdatainfo0("STRESS TENSOR", sttblk2.TYPSTTNAM(sttblk1.ITYPSTT).view(), sttblk2.FNAMESTT.view(),
                    sttblk2.TITLESTT.view(), sttblk1.NSTT, kTensorCaptionX, kHeaderY, 0);
    stextalign(saved, 1);
}

}  // namespace

// It returns false for any other mode so that the caller can skip its setup; it returns true only
// after the head and notice are printed.
bool optimal_init_mode(const Ident& id, int mode) {
    if (mode != 4 && mode != 5) return false;
    submenuhead(id);
    say(out(), "INITIALIZING PARAMETERS");
    return true;
}

void optimal_defaults(OptimalSettings& s) {
    friction_from_mu(s, kDefaultMu);
    s.iplot = 1;
    s.ifid = 1;
    s.isid = 1;
    // Subplots 1 to 6 go to 3, 2, 1, 6, 5, 4. optimal_page draws the three fault nets on the first
    // three and the S1, S2 and S3 axis nets on the last three, so S1 lands on subplot 6.
    const int sub[6] = {3, 2, 1, 6, 5, 4};
    for (int k = 1; k <= 6; ++k) s.ISUBPLT(k) = sub[k - 1];
    s.PLOTNAM(1) = "S1";
    s.PLOTNAM(2) = "S2";
    s.PLOTNAM(3) = "S3";
}

// This keeps mu, phi (rad) and phideg consistent from the coefficient; for example, mu = 1 gives
// phi = pi/4 and phideg = 45.
void friction_from_mu(OptimalSettings& s, float mu) {
    s.mu = mu;
    s.phi = std::atan(mu);
    s.phideg = deg(s.phi);
}

// This is the counterpart that starts from the angle in degrees; for example, 30 gives phi of
// about 0.5236 and mu of about 0.577.
void friction_from_deg(OptimalSettings& s, float d) {
    s.phideg = d;
    s.phi = rad(d);
    s.mu = tan_deg(d);
}

// For phi = 0.5236 (30 degrees), this is 0.7854 - 0.2618 = 0.5236, again 30 degrees.
float optimal_theta(float phi) { return anglerad.pi_4 - 0.5f * phi; }

// Entry (i,j) sits at index (i-1) + 3(j-1). Only these three entries change sign, and the other
// six are left as they are.
void mirror33(float* R) {
    R[2] = -R[2];  // (3,1)
    R[4] = -R[4];  // (2,2)
    R[8] = -R[8];  // (3,3)
}

// lower only changes the case of the first word on two lines; the Plot results line shows the
// current iplot.
void optimal_plot_lines(const OptimalSettings& s, bool lower) {
    const int u = out();
    say(u, dashline());
    say(u, "PLOT PARAMETERS");
    say(u, lower ? "plot file name :" : "Plot file name :", trim(s.plotfile.view()));
    say(u, lower ? "open plot file ........................10" : "Open plot file ........................10");
    say(u, "Modify scaling and layout .............11");
    say(u, "Modify plot attributes ................12");
    say(u, "Plot results ..........................14", fi(s.iplot, 4));
    say(u, "Close file = end plot .................20");
    say(u, dashline());
    say(u, "REPRESENTATION:");
    say(u, "Modify stereo projection ..............31");
}

void optimal_friction_lines(const OptimalSettings& s) {
    const int u = out();
    say(u, dashline());
    say(u, "COMPUTATION PARAMETERS");
    say(u, "friction angle in deg .................81", ff(s.phideg, 6, 3));
    say(u, "friction coefficient ..................82", friction_coefficient_field(s.mu));
}

// The caller supplies the lines for codes 100 and 110, which optimal_visit hands to run.
void optimal_run_lines(std::string_view line100, std::string_view line110) {
    const int u = out();
    say(u, dashline());
    say(u, line100);
    say(u, line110);
    say(u, dashline());
    say(u, "EXIT ..................................99");
    menutail();
}

void optimal_refuse(const Ident& id, std::string_view typname, int typeid_, int w, std::string_view need) {
    const int u = out();
    warninghead(id);
    say(u, "Data name =", typname);
    say(u, "Data ID   =", fi(typeid_, w));
    say(u, "INCORRECT DATA TYPE");
    say(u, need);
    say(u, "===> EXITING WITHOUT ACTION");
    warningtail00();
}

void optimal_report(std::string_view head, std::string_view countline, int count, std::string_view nameline,
                    std::string_view name, std::string_view titleline, std::string_view title) {
    const int u = out();
    say(u, dashline());
    say(u, head);
    say(u, dashline());
    say(u, countline, fi(count, 6));
    say(u, nameline, trim(name));
    say(u, titleline, trim(title));
    menutail();
}

// This returns true for the codes it handles itself and false otherwise, so the caller's action
// takes the rest; the input status st is not checked.
bool optimal_common_code(int code, OptimalSettings& s) {
    int st = 0;
    switch (code) {
        case 11: svukplot(0); break;
        case 12: splotattributes(0); break;
        case 14: inintegvindef(s.iplot, "whether to plot computation results (0/1)", s.iplot, 0, 1, st); break;
        case 31: {
            int iproj = 0;
            sspro(iproj, 2);
            break;
        }
        case 56: inintegvindef(s.ifid, "whether to plot fault id number (0/1)", s.ifid, 0, 1, st); break;
        case 58: sfs(2); break;
        case 66: inintegvindef(s.isid, "whether to plot stress id number (0/1)", s.isid, 0, 1, st); break;
        case 68: sstt(2); break;
        case 81: {
            // The entry is bounded to [0,90] degrees, and then mu and phi are derived again from
            // it.
            float d = s.phideg;
            inrealvindef(d, "friction angle in degrees in [0,90]", s.phideg, 0.0f, 90.0f, st);
            friction_from_deg(s, d);
            break;
        }
        case 82: {
            float mu = s.mu;
            // Unlike the angle, the coefficient entry has no bounds here.
            inrealdef(mu, "friction coefficient", s.mu, st);
            friction_from_mu(s, mu);
            break;
        }
        default: return false;
    }
    return true;
}

// A trace of the branches: code 20 ends the plot. Code 100 with iplot 1 gives a new page if a plot
// is open, or plinit if none is. Code 10 always reaches plinit, because it is not a page code.
// Code 100 with iplot 0 does nothing.
void optimal_page_step(int code, OptimalSettings& s) {
    const bool draws = page_code(code) && s.iplot == 1;
    if (code == 20)
        plend();
    else if (iocom.LPLOTOPEN && draws)
        newpage();
    else if (code == 10 || draws)
        plinit(s.plotfile, 2);
}

bool range_possible(const Ident& id, int count, std::string_view what) {
    if (count >= 1) return true;
    warninghead(id);
    say(out(), what);
    say(out(), "==> RANGE UNCHANGED");
    warningtail00();
    return false;
}

// intg2char sets n to the number of characters it wrote, and only those are kept.
std::string int_digits(int v, int maxc) {
    FText<12> t;
    int n = 0;
    intg2char(t, n, maxc, v);
    return std::string(t.view().substr(0, static_cast<std::size_t>(n)));
}

// The header and the fault nets come first. Then, for each axis j, the net carries PLOTNAM(j) and
// the symbols ISYMBSTT(2j-1) for down and ISYMBSTT(2j) for up.
void optimal_page(int code, const OptimalSettings& s, int fsfirst, int fslast, int sttfirst, int ntens) {
    SttBlk1& b = sttblk1;
    page_header(code);
    for (int j = 1; j <= 3; ++j) fs2stepltc1(s.ISUBPLT(j), 0, s.ifid, j, 0, fsfirst, fslast);

    srepstereo0(7);
    frame_label(sttblk2.FNAMESTT.view(), 6);
    frame_label(sttblk2.TITLESTT.view(), 5);
    frame_label("N = " + int_digits(ntens, 9), 3);
    const int jid = sttcol(b.IVIDSTT);
    for (int j = 1; j <= 3; ++j) {
        int sp = s.ISUBPLT(j + 3);
        ssubplot(sp, 1);
        frame_label(s.PLOTNAM(j).view(), 4);
        repstereo();
        int down = b.ISYMBSTT(2 * j - 1), up = b.ISYMBSTT(2 * j);
        sdspaxsymb(down, up, 1);
        // With no tensors, the labelled net and its symbols are still drawn, and only the axis
        // points are skipped.
        if (ntens < 1) continue;
        // The ntens azimuths and plunges are read onward from the address of row sttfirst in the
        // axis's column.
        const float* az = &b.RSTT(sttfirst, sttcol(b.IVAZSTT(j)));
        const float* pl = &b.RSTT(sttfirst, sttcol(b.IVPLSTT(j)));
        if (s.isid == 1)
            dspaxfapin(az, pl, &b.ISTT(sttfirst, jid), ntens);
        else
            dspaxfapn(az, pl, ntens);
    }
}

// The constructor reports entry and the destructor reports exit, so a scoped RunLevel reports both
// however its scope is left.
RunLevel::RunLevel(const Ident& id) : id_(id) { ssubinfo2(id.name, id.vers, id.date); }
RunLevel::~RunLevel() { ssubexitinfo(id_.name, id_.vers, id_.date); }

void optimal_visit(const Ident& id, OptimalSettings& s, const std::function<void()>& body,
                   const std::function<void(int)>& action, const std::function<void(int)>& run) {
    // The text size is set to 0.5 cm for the whole menu and restored only after code 99 leaves the
    // loop.
    float saved = 0.0f;
    stextsize(saved, 3);
    float h = kVisitTextSize;
    stextsize(h, 1);
    srepstereo0(5);
    for (;;) {
        submenuhead(id);
        if (iocom.LWITO(2)) body();
        int code = 0, st = 0;
        ininteg1(code, "your choice", st);
        // action receives every code that optimal_common_code does not handle, and also 81 and 82
        // after they are handled.
        if (!optimal_common_code(code, s) || code == 81 || code == 82) action(code);
        // The page is opened or advanced before run draws on it, and also for code 99 before the
        // loop ends.
        optimal_page_step(code, s);
        if (code == 99) break;
        // Only 100 and 110 reach run, though codes 101 to 109 still open or advance a page.
        if (code == 100 || code == 110) run(code);
    }
    stextsize(saved, 1);
}

}  // namespace vuk
