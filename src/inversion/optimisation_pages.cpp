// The pages of the one-parameter optimisation. Sub-plots of the preset
// page: 16 the page header, 3 the fault-slip data, 6, 2, 5 the axes S1, S2,
// S3, 13 the misfit box (x the scanned parameter in radians or as r0, y the
// misfit in degrees). Trials are drawn from their rows in place: one call
// per stereonet and one polyline per tensor, whatever the number of trials.
#include "inversion/optimisation_pages.hpp"

#include <string>

#include "columns/captions.hpp"
#include "faults/fault_set.hpp"
#include "figures/axes.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"
#include "plotheader/run_info_plot.hpp"
#include "presets/fault_stereonets.hpp"
#include "stereo/axis_symbols.hpp"
#include "stereo/frame.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {

OptimSettings optimset;

namespace {

// Sub-plots of the page.
constexpr int kSpHeader = 16, kSpFaults = 3, kSpBox = 13;
// The misfit axis: the standard misfit axis up to 180 degrees.
constexpr int kMisfitAxis = 2, kStdMisfitAxis = 7;
// Trial axes are drawn at a quarter of the symbol size, with these symbols.
constexpr int kTrialStd = 13, kTrialAlt = 14;
constexpr float kTrialScale = 0.25f;
// Symbols of the tensor before (triangle) and after (square) in the box.
constexpr int kSymBefore = 3, kSymAfter = 4;
constexpr float kTextSize = 0.5f;  // cm, during a visit

// Kept at the start of a visit.
float g_textsize = 0.0f;
int g_linecolor = 1;

void subplot(int sp) { ssubplot(sp, 1); }

void color(int c) { slinecolor(c, 1); }

// The column of the scanned parameter.
int x_column(int code) {
    const SttBlk1& b = sttblk1;
    switch (code) {
        case 200: return sttcol(b.IVEUSTT(1));
        case 300: return sttcol(b.IVEUSTT(2));
        case 400: return sttcol(b.IVEUSTT(3));
        default: return sttcol(b.IVR0STT);
    }
}

// Corner label k of the stereonet frame, drawn.
void frame_label(std::string_view text, int k) {
    FText<15> t;
    t = text;
    int flag = 1;
    srepstereolabel1(t, flag, k, 1);
}

// Axis Sk of row i, with its id when ids are asked for.
void draw_axis(int i, int k) {
    SttBlk1& b = sttblk1;
    const float* az = &b.RSTT(i, sttcol(b.IVAZSTT(k)));
    const float* pl = &b.RSTT(i, sttcol(b.IVPLSTT(k)));
    if (optimset.isid == 1)
        dspaxfapin(az, pl, &b.ISTT(i, sttcol(b.IVIDSTT)), 1);
    else
        dspaxfapn(az, pl, 1);
}

void page_frame(const OptimRun& r) {
    const OptimSettings& s = optimset;
    int sp = kSpHeader;
    ssubplot(sp, 1);
    int just = 0;
    stextalign(just, 3);
    int j = -2;
    stextalign(j, 1);
    cmplotruninfo2(10.5f, 28.0f);
    cmtext2(10.5f, 26.5f, r.label.view());
    j = -1;
    stextalign(j, 1);
    cmplotdatainfo0("FAULT", fsblk2.TYPFSNAM(fsblk1.ITYPFS).view(), fsblk2.FNAMEFS.view(), fsblk2.TITLEFS.view(),
                    fsblk1.NFS, 2.0f, 28.0f, 0);
    j = -3;
    stextalign(j, 1);
    cmplotdatainfo0("STRESS TENSOR", sttblk2.TYPSTTNAM(sttblk1.ITYPSTT).view(), sttblk2.FNAMESTT.view(),
                    sttblk2.TITLESTT.view(), r.nbefore, 19.0f, 28.0f, 0);
    stextalign(just, 1);

    const int plane = s.both ? fsblk1.NPLANFS + 10 : r.plane;
    fs2stepltc1(kSpFaults, plane, s.ifid, 1, 0, 1, fsblk1.NFS);

    srepstereo0(7);
    frame_label(sttblk2.FNAMESTT.view(), 6);
    frame_label(sttblk2.TITLESTT.view(), 5);
    for (int k = 1; k <= 3; ++k) {
        subplot(s.ISUBPLT(k));
        frame_label(s.PLOTNAM(k).view(), 4);
        repstereo();
    }
    subplot(kSpBox);
    d1bx2d(1);
}

}  // namespace

void optimplot_visit_start() {
    srepstereo0(5);
    stextsize(g_textsize, 3);
    slinecolor(g_linecolor, 3);
    float h = kTextSize;
    stextsize(h, 1);
}

void optimplot_box_reset() {
    int ix = 0, iy = 0, l = 0, rgt = 0, bot = 0, top = 0, clip = 0, xy0 = 0;
    FText<25> lab;
    s1bx2d(ix, iy, l, rgt, bot, top, clip, xy0, lab, 1, 5);
}

void optimplot_visit_end() {
    stextsize(g_textsize, 1);
    slinecolor(g_linecolor, 1);
}

void optimplot_axes(const OptimRun& r) {
    int xaxis = 5;
    switch (r.code) {
        case 200: {
            xaxis = 10;
            FText<kAxisLabLen> lab{"Theta"};
            s1axlabel(lab, xaxis, 1);
            break;
        }
        case 300: {
            xaxis = 11;
            FText<kAxisLabLen> lab{"Phi"};
            s1axlabel(lab, xaxis, 1);
            break;
        }
        case 400: {
            StoredAxis a;
            a.get(11);
            a.usa1 = -anglerad.pi_2;
            a.usa2 = anglerad.pi_2;
            a.wau1 = -90.0f;
            a.wau2 = 90.0f;
            a.walab = "Psi";
            xaxis = 1;
            a.put(xaxis);
            break;
        }
        default: break;
    }
    StoredAxis m;
    m.get(kStdMisfitAxis);
    m.usa2 = 180.0f;
    m.wau2 = 180.0f;
    m.walab = r.setname.view();
    m.put(kMisfitAxis);

    subplot(kSpBox);
    s1bx2window(xaxis, kMisfitAxis);
}

void optimplot_before(const OptimRun& r, int t) {
    const OptimSettings& s = optimset;
    if (s.iplot != 1) return;
    if (t != r.first && !s.superpose) newpage();
    if (t == r.first || !s.superpose) page_frame(r);
}

void optimplot_after(const OptimRun& r, int t, int a, int trial1) {
    const OptimSettings& s = optimset;
    if (s.iplot != 1) return;
    SttBlk1& b = sttblk1;
    const int r1 = trial1;
    for (int k = 1; k <= 3; ++k) {
        subplot(s.ISUBPLT(k));
        int s1 = b.ISYMBSTT(2 * k - 1), s2 = b.ISYMBSTT(2 * k);
        sdspaxsymb(s1, s2, 1);
        color(s.initcolor);
        draw_axis(t, k);
        color(s.finalcolor);
        draw_axis(a, k);
        int t1 = kTrialStd, t2 = kTrialAlt;
        sdspaxsymb(t1, t2, 1);
        color(g_linecolor);
        float size = 0.0f;
        ssymbolsize(size, 3);
        float small = kTrialScale * size;
        ssymbolsize(small, 1);
        dspaxfapn(&b.RSTT(r1, sttcol(b.IVAZSTT(k))), &b.RSTT(r1, sttcol(b.IVPLSTT(k))), r.ntrial);
        ssymbolsize(size, 1);
    }
    subplot(kSpBox);
    const int jx = x_column(r.code), jf = sttcol(b.IVFTMSTT);
    int sym = kSymBefore;
    ssymboltype(sym, 1);
    color(s.initcolor);
    ussymbol(&b.RSTT(t, jx), &b.RSTT(t, jf), 1);
    sym = kSymAfter;
    ssymboltype(sym, 1);
    color(s.finalcolor);
    ussymbol(&b.RSTT(a, jx), &b.RSTT(a, jf), 1);
    color(g_linecolor);
    usline(&b.RSTT(r1, jx), &b.RSTT(r1, jf), r.ntrial);
}

}  // namespace vuk
