// All-tensor pages of the analysis. Sub-plots of the preset page: 16 the
// page header, 3 the fault-slip stereonet, 6, 5, 4 the S1, S2, S3
// stereonets, 7 and 8 the r0 and global-misfit panels of 200 and 201, 13
// the global-misfit line of 205, 20 (205) or 22 (210) the error matrix:
// one cell per datum (y) and tensor (x), coloured by misfit class.
//
// Axes: 3 the fault number, 4 the tensor number, 1 the global misfit (laid
// out from axis 7, the standard angular-error axis), 5 r0. Column 16 of the
// tensor set holds the tensor numbers, the abscissa of the lines.
#include "analysis/all_tensor_pages.hpp"

#include <string>

#include "analysis/result_block.hpp"
#include "analysis/misfit_classes.hpp"
#include "analysis/one_tensor_pages.hpp"
#include "analysis/r0_dependence.hpp"
#include "columns/captions.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/run_info.hpp"
#include "faults/fault_set.hpp"
#include "figures/axes.hpp"
#include "figures/round_ticks.hpp"
#include "geometry/angles.hpp"
#include "histograms/histograms.hpp"
#include "inversion/search_menus.hpp"
#include "inversion/inversion_params.hpp"
#include "plot/plot.hpp"
#include "plotheader/run_info_plot.hpp"
#include "presets/fault_stereonets.hpp"
#include "presets/standard_histograms.hpp"
#include "stereo/axis_symbols.hpp"
#include "stereo/frame.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {

namespace {

constexpr int kSpHeader = 16, kSpR0 = 7, kSpMisfit = 8, kSpMisfitLine = 13;
constexpr int kSpMatrix205 = 20, kSpMatrix210 = 22;
constexpr int kAxMisfit = 1, kAxFault = 3, kAxTensor = 4, kAxR0 = 5, kAxStdError = 7;
// Axis types of the integer layout: decimal numbers, angles in degrees.
constexpr int kAxTypeCount = 110, kAxTypeDegrees = 210;
constexpr int kTableWidth = 84;  // characters of the table lines after the blank

void subplot(int sp) { ssubplot(sp, 1); }

// Axis iaxis over origin..end (counts), laid out by int2ax2 when `autoax`.
void count_axis(int iaxis, int origin, int end, bool autoax, std::string_view label) {
    StoredAxis a;
    a.get(iaxis);
    if (autoax) {
        int interval = 1;
        int2ax2(origin, end, interval, a.nasubint, a.nlabintk, origin, end, 0, kAxTypeCount);
        a.waud = static_cast<float>(interval);
    }
    a.usa1 = a.wau1 = static_cast<float>(origin);
    a.usa2 = a.wau2 = static_cast<float>(end);
    if (!label.empty()) a.walab = label;
    a.put(iaxis);
}

void reset_axes(const AnalysisVisit& v) {
    const FsxsttAnalyseSet& s = fsxsttanalyseset;
    count_axis(kAxFault, 0, fsblk1.NFS + 1, s.lautoaxfs,
               fsblk1.NPLANFS == 1 ? "Fault & Slip nb" : "Fault Plane Solution nb");
    count_axis(kAxTensor, v.itt1 - 1, v.itt2 + 1, s.lautoaxstt, "");
}

// Box 1 on axes ix (x) and iy (y) in sub-plot sp: user window from their
// bounds, equal scaling off, the box drawn.
void box(int sp, int ix, int iy) {
    subplot(sp);
    s1bx2window(ix, iy);
    d1bx2d(1);
}

void align(int j) { stextalign(j, 1); }

void page_header(int code) {
    subplot(kSpHeader);
    int kept = 0;
    stextalign(kept, 3);
    align(-2);
    scmndinfo(code);
    cmplotruninfo2(10.5f, 28.0f);
    align(-1);
    cmplotdatainfo0("FAULT", fsblk2.TYPFSNAM(fsblk1.ITYPFS).view(), fsblk2.FNAMEFS.view(), fsblk2.TITLEFS.view(),
                    fsblk1.NFS, 2.0f, 28.0f, 0);
    align(-3);
    cmplotdatainfo0("STRESS TENSOR", sttblk2.TYPSTTNAM(sttblk1.ITYPSTT).view(), sttblk2.FNAMESTT.view(),
                    sttblk2.TITLESTT.view(), sttblk1.NSTT, 19.0f, 28.0f, 0);
    align(kept);
}

void frame_label(std::string_view text, int k) {
    FText<15> t;
    t = text;
    int flag = 1;
    srepstereolabel1(t, flag, k, 1);
}

std::string digits(int value, int maxc) {
    FText<10> t;
    int n = 0;
    intg2char(t, n, maxc, value);
    return std::string(t.view().substr(0, static_cast<std::size_t>(n)));
}

// Fault-slip data and the axes of the range's tensors.
void stereonets(const AnalysisVisit& v) {
    const FsxsttAnalyseSet& s = fsxsttanalyseset;
    SttBlk1& b = sttblk1;
    const int plane = s.lbothplanes ? fsblk1.NPLANFS + 10 : v.iplan1;
    fs2stepltc1(s.ISUBPLT(1), plane, s.iplotidfs, s.istereofs, fsxsttparam3.ICOLCODEGLB, 1, fsblk1.NFS);
    srepstereo0(7);
    frame_label(sttblk2.FNAMESTT.view(), 6);
    frame_label(sttblk2.TITLESTT.view(), 5);
    FText<9> count;
    count = "N = " + digits(b.NSTT, 4);
    frame_label(count.view(), 3);
    for (int i = 1; i <= 3; ++i) {
        subplot(s.ISUBPLT(i + 1));
        frame_label(s.PLOTNAM(i + 1).view(), 4);
        repstereo();
    }
    const int jid = sttcol(b.IVIDSTT);
    for (int i = 1; i <= 3; ++i) {
        subplot(s.ISUBPLT(i + 1));
        int down = b.ISYMBSTT(2 * i - 1), up = b.ISYMBSTT(2 * i);
        sdspaxsymb(down, up, 1);
        const float* az = &b.RSTT(v.itt1, v.JAZS(i));
        const float* pl = &b.RSTT(v.itt1, v.JPLS(i));
        if (s.iplotidstt == 1)
            dspaxfapin(az, pl, &b.ISTT(v.itt1, jid), v.nttdisp);
        else
            dspaxfapn(az, pl, v.nttdisp);
    }
}

// Histogram n of the range's values of column col, in sub-plot sp.
void histogram(int n, int col, int sp, const AnalysisVisit& v) {
    hstclear(n);
    hstadd(&sttblk1.RSTT(v.itt1, col), v.nttdisp, n);
    hstcompend(n);
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    ghstsize(xmin, xmax, ymin, ymax, n);
    subplot(sp);
    float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    int ixy = 0;
    sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, 3);
    u1 = xmin, u2 = xmax, v1 = ymin, v2 = ymax, ixy = 0;
    sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, 1);
    hstfrmplt(n);
    hstvalplt(n);
}

// The line through (t, column col of t) for the range, on the current box.
void tensor_line(int col, const AnalysisVisit& v) {
    SttBlk1& b = sttblk1;
    for (int t = v.itt1; t <= v.itt2; ++t) b.RSTT(t, kSttWorkCol) = static_cast<float>(t);
    usline(&b.RSTT(v.itt1, kSttWorkCol), &b.RSTT(v.itt1, col), v.nttdisp);
}

void r0_line(const AnalysisVisit& v) {
    box(kSpR0, kAxTensor, kAxR0);
    tensor_line(v.jr0, v);
}

// Global misfit against tensor number in sub-plot sp, on axis 1 laid out
// from the range's extremes.
void misfit_line(int sp, const AnalysisVisit& v) {
    const SttBlk1& b = sttblk1;
    float lo = b.RSTT(v.itt1, v.jftm), hi = lo;
    for (int t = v.itt1 + 1; t <= v.itt2; ++t) {
        const float f = b.RSTT(t, v.jftm);
        if (f > hi)
            hi = f;
        else if (f < lo)
            lo = f;
    }
    int origin = static_cast<int>(lo), end = static_cast<int>(hi) + 1;
    int interval = 1, nsub = 1, nlab = 1;
    int2ax2(origin, end, interval, nsub, nlab, origin, end, 0, kAxTypeDegrees);
    StoredAxis std7;
    std7.get(kAxStdError);
    StoredAxis a = std7;
    a.usa1 = a.wau1 = static_cast<float>(origin);
    a.usa2 = a.wau2 = static_cast<float>(end);
    a.waud = static_cast<float>(interval);
    a.nasubint = nsub;
    a.walab = v.setname.view();
    a.put(kAxMisfit);
    box(sp, kAxTensor, kAxMisfit);
    tensor_line(v.jftm, v);
}

// The misfit-class legend and the error matrix in sub-plot sp.
void error_matrix(int sp, const AnalysisVisit& v) {
    const FsxsttParam3& p = fsxsttparam3;
    int linecolor = 0, fillcolor = 0, fillstyle = 0, just = 0;
    slinecolor(linecolor, 3);
    sfillcolor(fillcolor, 3);
    sfillstyle(fillstyle, 3);
    int filled = 1, black = 1;
    sfillstyle(filled, 1);
    slinecolor(black, 1);
    stextalign(just, 3);
    align(-5);

    // Legend: a square per class with its upper bound beside it (cm).
    static const float kSqX[5] = {0.0f, 0.5f, 0.5f, 0.0f, 0.0f};
    static const float kSqY[5] = {0.0f, 0.0f, 0.5f, 0.5f, 0.0f};
    float x[5], y[5];
    for (int k = 1; k <= p.NVALUELEVEL; ++k) {
        const float dy = 25.0f - static_cast<float>(k - 1);
        for (int j = 0; j < 5; ++j) {
            x[j] = kSqX[j] + 18.5f;
            y[j] = kSqY[j] + dy;
        }
        int c = p.IVALUELEVEL(k);
        sfillcolor(c, 1);
        cmpolygon(x, y, 5);
        FText<9> bound;
        int n = 0;
        real2charf1(bound, n, 1, 9, p.RVALUELEVEL(k));
        cmtext2(19.3f, 25.25f - static_cast<float>(k - 1), bound.view().substr(0, static_cast<std::size_t>(n)));
    }
    align(just);
    box(sp, kAxTensor, kAxFault);

    // Cells: the unit square about (t, i), datum i up, tensor t across.
    static const float kCellX[5] = {-0.5f, 0.5f, 0.5f, -0.5f, -0.5f};
    static const float kCellY[5] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f};
    const FsxsttBlk& fx = fsxsttblk;
    int current = -1;
    for (int i = 1; i <= fsblk1.NFS; ++i) {
        for (int t = v.itt1; t <= v.itt2; ++t) {
            for (int j = 0; j < 5; ++j) {
                x[j] = kCellX[j] + static_cast<float>(t);
                y[j] = kCellY[j] + static_cast<float>(i);
            }
            int c = misfit_class_color(fx.RFSXSTT(i, t, fx.KERR));
            if (c != current) {
                sfillcolor(c, 1);
                current = c;
            }
            uspolygon(x, y, 5);
        }
    }
    slinecolor(linecolor, 1);
    sfillcolor(fillcolor, 1);
    sfillstyle(fillstyle, 1);
}

// The block of tensor t before its r0-dependence page.
void tensor_block(int t, const AnalysisVisit& v) {
    const SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    say(u, std::string(20, '='));
    say(u, "Stress tensor no.", fi(t, 3));
    say(u, std::string(sttblk2.VARSTTNAM(b.IVFTMSTT).view()) + " =", ff(b.RSTT(t, v.jftm), 7, 2));
    say(u, "r0  =", ff(b.RSTT(t, v.jr0), 6, 3));
    say(u, rjust("theta", 6), rjust("phi", 6), rjust("psi", 6));
    say(u, ff(deg(b.RSTT(t, v.jtheta)), 6, 1), ff(deg(b.RSTT(t, v.jphi)), 6, 1), ff(deg(b.RSTT(t, v.jpsi)), 6, 1));
    say(u, "  Si  ", rjust("azimuth", 6), rjust("plunge", 6));
    for (int j = 1; j <= 3; ++j)
        say(u, "  " + fi(j, 2) + "  ", ff(deg(b.RSTT(t, v.JAZS(j))), 6, 1), ff(deg(b.RSTT(t, v.JPLS(j))), 6, 1));
    say(u, std::string(20, '='));
}

// Codes 400 and 401: one page per datum of the fault range and tensor of
// the tensor range (data outside, tensors inside), or all on the page the
// command started when superposing.
void r0_dependence_pages(int code, const AnalysisVisit& v) {
    const FsxsttAnalyseSet& s = fsxsttanalyseset;
    const int u = iocom.IUNITOUT;
    say(u, rule('-', 38));
    for (const char* l : {"                |0|               ", "F = s1 * (1-s0) |0| + s1 * s0 * Fr",
                          "                |1|               ", "                                  ",
                          "     |a1|        |b1|             ", "Fr = |a2| - r0 * |b2|             ",
                          "     |a3|        |b3|             "})
        say(u, l);
    say(u, rule('-', 38));
    scmndinfo(code);
    int kind = code == 400 ? 1 : 2;
    int kept = 0;
    stextalign(kept, 3);
    bool first = true;
    for (int i = v.ifs1; i <= v.ifs2; ++i) {
        for (int t = v.itt1; t <= v.itt2; ++t) {
            if (!first && !s.lsuperpose) newpage();
            tensor_block(t, v);
            subplot(kSpHeader);
            if (first || !s.lsuperpose) {
                align(-2);
                cmplotruninfo2(10.5f, 28.0f);
            }
            align(-1);
            cmplotdatainfo1("FAULT", fsblk2.TYPFSNAM(fsblk1.ITYPFS).view(), fsblk2.FNAMEFS.view(),
                            fsblk2.TITLEFS.view(), i, fsblk1.NFS, 2.0f, 28.0f, 0);
            align(-3);
            cmplotdatainfo1("STRESS TENSOR", sttblk2.TYPSTTNAM(sttblk1.ITYPSTT).view(), sttblk2.FNAMESTT.view(),
                            sttblk2.TITLESTT.view(), t, sttblk1.NSTT, 19.0f, 28.0f, 0);
            int ii = i, tt = t, one = 1, work = 1;
            float mu = s.fricmu;
            stt1onfs1(ii, tt, kind, one, mu, work);
            first = false;
        }
    }
    align(kept);
}

// The arguments of the one-tensor pages: the visit's ranges, columns and
// colours, and the menu's settings.
OneTensorArgs onetensor_args(int code, const AnalysisVisit& v) {
    const FsxsttAnalyseSet& s = fsxsttanalyseset;
    OneTensorArgs a;
    a.ISTFIRST = v.itt1;
    a.ISTLAST = v.itt2;
    a.JTHETA = v.jtheta;
    a.JPHI = v.jphi;
    a.JPSI = v.jpsi;
    a.JR0 = v.jr0;
    a.JFTM = v.jftm;
    a.JAZS = v.JAZS;
    a.JPLS = v.JPLS;
    a.ISTID = s.iplotidstt;
    a.IFSFIRST = v.ifs1;
    a.IFSLAST = v.ifs2;
    a.JRAK = v.JRAK;
    a.JIDFS = v.jidfs;
    a.IPLFIRST = v.iplan1;
    a.IPLLAST = v.iplan2;
    a.IFSID = s.iplotidfs;
    a.LBOTHNP = s.lbothplanes;
    a.ISTEREOTYPE = s.istereofs;
    a.PHIFRIC = s.fricphi;
    a.FRICMU = s.fricmu;
    a.S0FIX = s.s0fixed;
    a.S0FRAC = s.s0fract;
    a.NFRICLINES = s.nfricline;
    a.CERRNAME = v.errname.view();
    a.ILINECOLOR = v.linecolor;
    a.IFILLCOLOR = v.fillcolor;
    a.ITEXTCOLOR = v.textcolor;
    a.LSUPERPOSE = s.lsuperpose;
    a.ICMD = code;
    return a;
}

}  // namespace

void analysis_tensor_table(const AnalysisVisit& v) {
    const SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    const std::string bar = "|";
    say(u, rule('-', kTableWidth));
    say(u, "Stress tensors parameters");
    say(u, "Error type = " + std::string(sttblk2.VARSTTNAM(b.IVFTMSTT).view()));
    say(u, rule('-', kTableWidth));
    std::string h1 = bar + "   " + bar + std::string(8, ' ');
    for (int k = 0; k < 4; ++k) h1 += bar + std::string(6, ' ');
    for (const char* a : {"S1", "S2", "S3"}) h1 += bar + rjust(a, 13);
    say(u, h1 + bar);
    std::string h2 = bar + rjust("#", 3) + bar + rjust("ftm", 8);
    for (const char* a : {"r0", "theta", "phi", "psi", "azimth", "plunge", "azmith", "plunge", "azimth", "plunge"})
        h2 += bar + rjust(a, 6);
    say(u, h2 + bar);
    for (int t = v.itt1; t <= v.itt2; ++t) {
        std::string row = bar + fi(t, 3) + bar + ff(b.RSTT(t, v.jftm), 8, 3) + bar + ff(b.RSTT(t, v.jr0), 6, 3);
        for (int col : {v.jtheta, v.jphi, v.jpsi}) row += bar + ff(deg(b.RSTT(t, col)), 6, 1);
        for (int j = 1; j <= 3; ++j) {
            row += bar + ff(deg(b.RSTT(t, v.JAZS(j))), 6, 1);
            row += bar + ff(deg(b.RSTT(t, v.JPLS(j))), 6, 1);
        }
        say(u, row + bar);
    }
    say(u, rule('-', kTableWidth));
}

void analysis_command(int code, AnalysisVisit& v) {
    if (code < 100 || code > 900) return;
    rfsinv1(v.setname, v.errname);
    if (code < 200) return;
    reset_axes(v);
    const int u = iocom.IUNITOUT;
    (void)u;
    switch (code) {
        case 200:
            page_header(code);
            stereonets(v);
            histogram(vukhisblk.IHST(4), v.jr0, kSpR0, v);
            histogram(vukhisblk.IHST(6), v.jftm, kSpMisfit, v);
            analysis_tensor_table(v);
            break;
        case 201:
            page_header(code);
            stereonets(v);
            r0_line(v);
            misfit_line(kSpMisfit, v);
            analysis_tensor_table(v);
            break;
        case 205:
            page_header(code);
            misfit_line(kSpMisfitLine, v);
            error_matrix(kSpMatrix205, v);
            break;
        case 210:
            page_header(code);
            error_matrix(kSpMatrix210, v);
            analysis_tensor_table(v);
            break;
        case 400:
        case 401: r0_dependence_pages(code, v); break;
        default:
            if (onetensor_option(code)) fsnx1stanalyse2(onetensor_args(code, v));
            break;
    }
}

}  // namespace vuk
