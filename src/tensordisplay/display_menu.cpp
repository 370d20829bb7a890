// The display menu of the tensor set: settings, the plot file, and for each
// plot code a page with its header and the panels the code asks for.
#include "tensordisplay/display_menu.hpp"

#include <algorithm>
#include <string>

#include "columns/captions.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/run_info.hpp"
#include "console/yes_no.hpp"
#include "figures/axes.hpp"
#include "histograms/histograms.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "plotheader/run_info_plot.hpp"
#include "presets/page_settings.hpp"
#include "stereo/frame.hpp"
#include "stereo/projection.hpp"
#include "stereo/triangle.hpp"
#include "tensordisplay/stress_axis_symbols.hpp"
#include "tensordisplay/display_panels.hpp"
#include "tensordisplay/regime.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_status.hpp"

namespace vuk {
namespace {

using sttdisp::disp;

// Name, version and date printed by the headers and by the entry and exit records of this menu.
const Ident kDisp{"sttdisplay", "12.0", "2020-10-19"};

// Any code from 100 to 700 opens a page and draws its header, even one for which panels draws
// nothing.
bool plot_code(int code) { return code >= 100 && code <= 700; }

void enter() { ssubinfo2(kDisp.name, kDisp.vers, kDisp.date); }
void leave() { ssubexitinfo(kDisp.name, kDisp.vers, kDisp.date); }

void reset() {
    submenuhead(kDisp);
    say(iocom.IUNITOUT, "INITIALIZING STRESS DATA DISPLAY");
    // A default-constructed Display holds the reset values.
    disp = sttdisp::Display{};
    float r0i, r0f, r0d, r0s, gi, gf, gd, gs;
    int r0g, r0n, gg, gn;
    FText<5> rl;
    FText<15> gl;
    // Mode 5 of srepyregime resets the regime frame; the many out-values are scratch and are not
    // used.
    srepyregime(r0i, r0f, r0d, rl, r0g, r0s, r0n, gi, gf, gd, gl, gg, gs, gn, 5);
}

void no_tensor_box() {
    warninghead(kDisp);
    say(iocom.IUNITOUT, "no tensor has been saved");
    warningtail00();
}

// Must follow every change of either bound; e.g. tensors 5 to 12 give 8.
void set_range_count() { disp.nttdisp = disp.ittfin - disp.ittini + 1; }

// The checks and settings of a visit; false when the set cannot be shown.
bool start_visit() {
    const SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    // A set without Euler angles is refused before any column index is taken.
    if (!b.LEUSTT) {
        warninghead(kDisp);
        say(u, "Data name =", sttblk2.TYPSTTNAM(b.ITYPSTT).view());
        say(u, "Data ID   =", fi(b.IDTYPSTT(b.ITYPSTT), 3));
        say(u, "CANNOT DISPLAY THIS DATA TYPE");
        say(u, "===> EXITING WITHOUT ACTION");
        warningtail00();
        return false;
    }
    // Column indices of the azimuth, plunge and Euler angle of axis k+1, read by the panels
    // through disp.
    for (int k = 0; k < 3; ++k) {
        disp.JAZS[k] = b.JSTTACOL(b.IVAZSTT(k + 1));
        disp.JPLS[k] = b.JSTTACOL(b.IVPLSTT(k + 1));
        disp.JEU[k] = b.JSTTACOL(b.IVEUSTT(k + 1));
    }
    // JR0 is set only for sets with LAXSTT, the only ones whose menus offer the r0 panels.
    if (b.LAXSTT) disp.JR0 = b.JSTTACOL(b.IVR0STT);
    // A coordinate number above NCCSTT, left from an earlier set, is cut down to the count of this
    // one.
    disp.iccplot = std::min(disp.iccplot, b.NCCSTT);
    disp.ittini = 1;
    // An empty set still gets ittfin 1, so nttdisp is 1; the loop in sttdisplay refuses drawing
    // codes while NSTT is below 1.
    if (b.NSTT < 1) {
        no_tensor_box();
        disp.ittfin = 1;
    } else {
        disp.ittfin = std::min(b.NSTT, kMaxStt);
    }
    set_range_count();
    // Each visit resets the stereonet with mode 5 and gives the azimuth and plunge histograms the
    // set's title.
    srepstereo0(5);
    sttdisp::title_histograms();
    int ix = 0, iy = 0, l = 0, r = 0, bo = 0, t = 0, clip = 0, xy0 = 0;
    FText<25> boxlab;
    s1bx2d(ix, iy, l, r, bo, t, clip, xy0, boxlab, 1, 5);
    return true;
}

// The plot codes shown depend on the set's flags, matching the guards in panels.
void menu_body() {
    const SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    const std::string d30 = rule('-', 30);
    say(u, d30);
    say(u, "PLOT PARAMETERS:");
    say(u, "plot file name :", disp.fnplot.trimmed());
    say(u, "open plot file  ...........10");
    say(u, "Modify scale and layout ...11");
    say(u, "Modify plot attributes ....12");
    say(u, "Modify axes ...............14");
    say(u, "close file = end plot .....20");
    say(u, d30);
    say(u, "REPRESENTATION:");
    say(u, "Modify stereo projection ..31");
    say(u, "Modify histogram ..........32");
    say(u, "Histogram list with plot ..33", fl(disp.lhstlist, 1));
    say(u, "Triangular projection .....40");
    say(u, "Triangular frame ..........41");
    sttstatus(0, 1);
    say(u, dashline());
    say(u, "STRESS PARAMETERS");
    say(u, "nb of tensors to display:", fi(disp.nttdisp, 6));
    say(u, "initial tensor to display .61", fi(disp.ittini, 6));
    say(u, "final   tensor to display .62", fi(disp.ittfin, 6));
    say(u, "plot stress id ............66", fi(disp.iplotid, 3));
    say(u, "stress axis symbol ........68");
    say(u, "auto scale stress axis ....69", fl(disp.lautoax, 1));
    say(u, "Coord to plot .............70", fi(disp.iccplot, 3));
    say(u, dashline());
    say(u, "PLOT STRESS TENSOR");
    if (b.LAXSTT) {
        say(u, "Si+ r0 + Yreg + Froh .....100");
        say(u, "Si+ r0 + Yreg + Froh cc ..102");
        say(u, "Si+ r0 his + Yreg + Froh..101");
    }
    if (b.LEUSTT) {
        say(u, "Histogram  az,plg Si .....200");
        say(u, "Histogram  az,plg Si cmp .201");
        say(u, "Polar plot az,plg Si .....205");
        say(u, "Polar plot az,plg Si cmp .206");
        say(u, "Histo plg + corr Si ......210");
        say(u, "Polar plg + corr Si ......215");
        if (b.NCCSTT >= 1) {
            say(u, "S1(az,plunge,coord) ......221");
            say(u, "S2(az,plunge,coord) ......222");
            say(u, "S3(az,plunge,coord) ......223");
            say(u, "coords histo .............230");
        }
    }
    if (b.LSHSTT) say(u, "Tectonic regime plot .....600");
    if (b.LEUSTT) say(u, "Frohlich triangles .......700");
    if (b.LAXSTT) say(u, "Parameters screen list ...800");
    say(u, dashline());
    say(u, "EXIT ........................99");
    menutail();
}

// The settings codes; false for any other code.
bool settings(int code) {
    const SttBlk1& b = sttblk1;
    // Codes taken by page_settings_code are handled there before the switch.
    if (page_settings_code(code)) return true;
    int st = 0;
    switch (code) {
        case 33: inlogicdef(disp.lhstlist, "whether to print histogram values on screen", disp.lhstlist, st); break;
        case 40: {
            int iproj = 0;
            sfrohproj(iproj, 2);
            break;
        }
        case 41: sfrohrep(2); break;
        case 61:
            // The upper bound is the final tensor, so the range never inverts; e.g. with ittfin 12
            // the first tensor can go up to 12.
            inintegvindef(disp.ittini, "initial tensor to analyze", disp.ittini, 1, std::min(disp.ittfin, kMaxStt), st);
            set_range_count();
            break;
        case 62:
            // With no tensor no final tensor can be chosen: the interval
            // [1, NSTT] would be empty.
            if (b.NSTT < 1) {
                no_tensor_box();
                say(iocom.IUNITOUT, "===> NO ACTION");
                break;
            }
            // The lower bound ittini keeps the range non-empty; the upper bound is cut to kMaxStt.
            inintegvindef(disp.ittfin, "final tensor to analyze", disp.ittfin, disp.ittini, std::min(b.NSTT, kMaxStt),
                          st);
            set_range_count();
            break;
        case 66:
            inintegvindef(disp.iplotid, "whether to plot stress id number (0/1)", disp.iplotid, 0, 1, st);
            break;
        case 68: sstt(2); break;
        case 69: inlogicdef(disp.lautoax, "whether auto-update axis (0/1)", disp.lautoax, st); break;
        // 0 is accepted, with NCCSTT as the top.
        case 70: inintegvindef(disp.iccplot, "coordinate to use for plot", disp.iccplot, 0, b.NCCSTT, st); break;
        default: return false;
    }
    return true;
}

// Run information and data-set caption on the header frame (sub-plot 16).
void page_header(int code) {
    const SttBlk1& b = sttblk1;
    const SttBlk2& t = sttblk2;
    int sub = 16;
    ssubplot(sub, 1);
    int align0 = 0, align = -3;
    // Saves the alignment (mode 3), then uses -3 for the run information at (19, 28) and -1 for
    // the data caption at (2, 28), restoring it at the end.
    stextalign(align0, 3);
    stextalign(align, 1);
    scmndinfo(code);
    cmplotruninfo2(19.0f, 28.0f);
    align = -1;
    stextalign(align, 1);
    cmplotdatainfo0("STRESS TENSOR", t.TYPSTTNAM(b.ITYPSTT).view(), t.FNAMESTT.view(), t.TITLESTT.view(), b.NSTT,
                    2.0f, 28.0f, 0);
    stextalign(align0, 1);
}

void panels(int code) {
    using namespace sttdisp;
    const SttBlk1& b = sttblk1;
    // Codes 100 to 102 build one combined page: stereonet, r0 panel (histogram for 101, line
    // otherwise), regime in sub-plot 8 and triangle in 7; codes 600 and 700 alone put those in
    // sub-plot 20.
    const bool trio = code >= 100 && code <= 102;
    if (trio && b.LEUSTT) stereonet_panel(code);
    if (code >= 200 && code <= 215 && b.LEUSTT) axis_histogram_pages(code);
    if (trio && b.LAXSTT) {
        if (code == 101) r0_histogram_panel();
        else r0_line_panel();
    }
    if (code >= 221 && code <= 223 && b.LEUSTT) axis_coordinate_panel(code);
    // Only 1 to 3 coordinates, matching the sub-plots 15 to 13 that coordinate_histograms fills.
    if (code == 230 && b.NCCSTT >= 1 && b.NCCSTT <= 3) coordinate_histograms();
    if ((code == 600 || trio) && b.LAXSTT && b.LSHSTT) regime_panel(code == 600 ? 20 : 8);
    if ((code == 700 || trio) && b.LEUSTT) triangle_panel(code == 700 ? 20 : 7);
    if (code == 800 && b.LAXSTT) parameter_listing();
}

}  // namespace

namespace sttdisp {
// Shared settings of the display, read and written by this menu and by the panel code in sttdisp.
Display disp;
}

void sttdisplay(int mode) {
    enter();
    // Reset modes return without checking the set.
    if (mode == 4 || mode == 5) {
        reset();
        leave();
        return;
    }
    if (!start_visit()) {
        leave();
        return;
    }
    for (;;) {
        submenuhead(kDisp);
        // The menu text is printed only when LWITO(2) is set; the choice is read either way.
        if (iocom.LWITO(2)) menu_body();
        int code = 0, st = 0;
        ininteg1(code, "your choice", st);
        // Exit is tested first, then the settings codes, which need neither a plot nor a tensor.
        if (code == 99) break;
        if (settings(code)) continue;
        const bool draws = plot_code(code) || code == 800;
        // An empty set has no row to draw from: the plot codes do nothing.
        if (draws && sttblk1.NSTT < 1) {
            no_tensor_box();
            say(iocom.IUNITOUT, "===> NO ACTION");
            continue;
        }
        // Code 20 ends the plot; code 10 always calls plinit, and a plot code opens the file when
        // none is open or starts a new page in the open one.
        if (code == 20) {
            plend();
        } else {
            if (iocom.LPLOTOPEN && plot_code(code)) newpage();
            else if (code == 10 || plot_code(code)) plinit(disp.fnplot, 2);
        }
        // Code 800 reaches panels without a page header and only lists.
        if (plot_code(code)) page_header(code);
        panels(code);
    }
    leave();
}

}  // namespace vuk
