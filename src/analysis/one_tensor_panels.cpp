// Panels of a one-tensor page: the Mohr panel with the data points, the
// misfit histogram, and the boxes of per-datum quantities against the
// datum's position 1..NFS (RFS work column 10; columns 11 and 12 hold the
// plotted values of planes 1 and 2).
#include "analysis/one_tensor_panels.hpp"

#include <cmath>
#include <string>

#include "analysis/result_block.hpp"
#include "analysis/misfit_classes.hpp"
#include "faults/fault_set.hpp"
#include "figures/axes.hpp"
#include "figures/round_ticks.hpp"
#include "histograms/histograms.hpp"
#include "plot/plot.hpp"
#include "presets/standard_histograms.hpp"
#include "tensordisplay/mohr.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {
namespace {

// Positions 1..NFS go here as the x of every box curve and symbol row.
constexpr int kPosCol = 10;   // RFS column of the datum positions
// Plane p's computed values use column 10 + p; box_cumerror also keeps its running sum in column
// 11.
constexpr int kFirstCol = 11; // RFS column of plane 1's values (12 for plane 2)

// Pointer to datum 1 of tensor t's result k; the callers index it with i-1 for datum i and read
// NFS values.
float* rfsxstt(int t, int k) { return fsxsttblk.RFSXSTT.at(1, t, k); }

// The user window of sub-plot `sub` replaced, its paper rectangle kept.
void set_window(int sub, float x1, float x2, float y1, float y2, int ixy) {
    ssubplot(sub, 1);
    float x0, y0, xl, yl, a, b, c, d;
    int old;
    // Mode 3 reads the sub-plot's paper placement; writing it back with mode 1 changes only the
    // user window x1..x2, y1..y2.
    sus2cm3(x0, y0, xl, yl, a, b, c, d, old, 3);
    sus2cm3(x0, y0, xl, yl, x1, x2, y1, y2, ixy, 1);
}

struct AxisSet {
    float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
    FText<kAxisLabLen> lab;
    int ndig = 0, nsub = 0, nlab = 0;
};

// Mode 3 reads axis k's current settings.
AxisSet get_axis(int k) {
    AxisSet s;
    s1axis1(s.usa1, s.usa2, s.wau1, s.wau2, s.waud, s.walas, s.lab, s.ndig, s.nsub, s.nlab, k, 3);
    return s;
}

// Axis 1 set to user and annotation range u1..u2.
void set_axis1(float u1, float u2, float inc, float size, std::string_view label, int ndig, int nsub, int nlab) {
    FText<kAxisLabLen> lab;
    lab = label;
    float a1 = u1, a2 = u2, w1 = u1, w2 = u2;
    // Both the user range and the annotation range become u1..u2, with inc and size in the places
    // get_axis returns as waud and walas.
    s1axis1(a1, a2, w1, w2, inc, size, lab, ndig, nsub, nlab, 1, 1);
}

void positions() {
    for (int i = 1; i <= fsblk1.NFS; ++i) fsblk1.RFS(i, kPosCol) = static_cast<float>(i);
}

// The curve through the finite points of y against the positions, in runs.
void curve(const float* y) {
    const float* x = fsblk1.RFS.col(kPosCol);
    const int n = fsblk1.NFS;
    int s = 0;
    // Non-finite values split the curve: y = {1, NaN, 2, 3} draws a one-point run at position 1
    // and a line from position 3 to 4.
    while (s < n) {
        while (s < n && !std::isfinite(y[s])) ++s;
        int e = s;
        while (e < n && std::isfinite(y[e])) ++e;
        if (e > s) usline(x + s, y + s, e - s);
        s = e;
    }
}

// One curve per plane shown, each in its plane's colour; y(p) gives the
// values of plane p.
template <typename F>
void plane_curves(const OneTensorArgs& a, F y) {
    // Plane p draws in ICOLORNPFS(p); the line colour returns to ILINECOLOR after the last plane.
    for (int p = a.IPLFIRST; p <= a.IPLLAST; ++p) {
        int c = fsblk1.ICOLORNPFS(p);
        slinecolor(c, 1);
        y(p);
    }
    int c = a.ILINECOLOR;
    slinecolor(c, 1);
}

// Frames, axis labels and fixed windows are set up only here; superposed tensors add their curves
// into the first tensor's frame.
bool first_frame(const OneTensorArgs& a, int t) { return t == a.ISTFIRST || !a.LSUPERPOSE; }

}  // namespace

// Computes s0 = mu / (tau + (1 - sn) mu), capped at 1.08 when the denominator is zero or the value
// exceeds 1. With mu 0.6, tau 0.5 and sn 0.5 this gives 0.6 / 0.8 = 0.75; the cap of 1.08 stays
// inside the box's top of 1.1.
float s0_to_activate(float tau, float sn, float mu) {
    const float d = tau + (1.0f - sn) * mu;
    if (d == 0.0f) return 1.08f;
    const float s = mu / d;
    return s > 1.0f ? 1.08f : s;
}

// The sub-plot is always selected, so later drawing goes there even when the frame is skipped.
// When drawing, axes xaxis and yaxis are bound to the box and the window comes from their bounds,
// or from y1..y2 when fixed_y.
void box_frame(int sub, int xaxis, int yaxis, bool draw, bool fixed_y, float y1, float y2) {
    ssubplot(sub, 1);
    if (!draw) return;
    int xa = xaxis, ya = yaxis;
    s1bx2ax(xa, ya, 1, 1);
    float x1, x2;
    g1axbd(x1, x2, xaxis);
    if (!fixed_y) g1axbd(y1, y2, yaxis);
    set_window(sub, x1, x2, y1, y2, 0);
    d1bx2d(1);
}

void onetensor_mohr(const OneTensorArgs& a, int t, int sub) {
    const FsBlk1& f = fsblk1;
    // The window spans 0..1 in sigma_n on x by 0..0.5 in tau on y.
    set_window(sub, 0.0f, 1.0f, 0.0f, 0.5f, 1);
    // The diagram's texts stand at fixed points of its window (the r0 and
    // mu captions 0.04 apart, each s0 label where its line leaves the
    // frame); at the text size in force they fit a diagram of 12 cm per unit
    // of sigma_n, as on the wide box. A smaller diagram (the 6 cm of
    // sub-plot 7) gets its texts in proportion.
    constexpr float kFullScale = 12.0f;  // cm per unit of sigma_n
    float size0 = 0.0f;
    stextsize(size0, 3);
    {
        const float ux[2] = {0.0f, 1.0f}, uy[2] = {0.0f, 0.0f};
        float cx[2], cy[2];
        us2cm(cx, cy, ux, uy, 2);
        // scale is the length in cm of one sigma_n unit, so a 6 cm diagram gets half of size0.
        const float scale = std::hypot(cx[1] - cx[0], cy[1] - cy[0]);
        if (scale < kFullScale) {
            float size = size0 * scale / kFullScale;
            stextsize(size, 1);
        }
    }
    repmohr2(sttblk1.RSTT(t, a.JR0));
    const int n = a.NFRICLINES;
    if (n > 0) {
        Arr1<float, 3>& s0 = fsxsttparam3.S0FRICLINE;
        const float sp = std::sin(a.PHIFRIC);
        // The first friction line has s0 = 2 sin(phi) / (1 + sin(phi)), so a friction angle of 30
        // degrees gives 2 * 0.5 / 1.5 = 0.667. The second and third lines use 1 and S0FRAC, and
        // the values stay in S0FRICLINE.
        s0(1) = 2.0f * sp / (1.0f + sp);
        if (n >= 2) s0(2) = 1.0f;
        if (n >= 3) s0(3) = a.S0FRAC;
        // At most three lines are passed, the size of S0FRICLINE.
        s0line(a.FRICMU, s0.at(1), n < 3 ? n : 3);
    }
    // Text size goes back before the data symbols and ids are drawn, so only the diagram's own
    // texts are scaled.
    stextsize(size0, 1);
    int sym = 0;
    ssymboltype(sym, 1);
    const int nfs = f.NFS;
    const int* ids = f.IFS.col(a.JIDFS);
    const bool withid = a.IFSID == 1;
    const int code = fsxsttparam3.ICOLCODEST;
    // Draws cnt points of plane p starting at datum i0+1, sigma_n on x and tau on y, each with its
    // datum id from column JIDFS when IFSID is 1.
    auto points = [&](int p, int i0, int cnt) {
        const float* x = rfsxstt(t, fsxsttblk.KSIGN(p)) + i0;
        const float* y = rfsxstt(t, fsxsttblk.KTAU(p)) + i0;
        if (withid)
            ussymnb(x, y, ids + i0, cnt);
        else
            ussymbol(x, y, cnt);
    };
    auto colours = [&](int c) {
        int v = c;
        sfillcolor(v, 1);
        slinecolor(v, 1);
        if (withid) stextcolor(v, 1);
    };
    // For uncoloured or empty data, points are drawn in the colours in force and there is nothing
    // to restore.
    if (code == 0 || nfs < 1) {
        for (int p = a.IPLFIRST; p <= a.IPLLAST; ++p) points(p, 0, nfs);
        return;
    }
    if (code == 1) {
        for (int p = a.IPLFIRST; p <= a.IPLLAST; ++p) {
            colours(f.ICOLORNPFS(p));
            points(p, 0, nfs);
        }
    } else {
        // Colour calls are made only when a datum's class colour differs from the previous one;
        // the walk starts from line colour 1.
        int current = 1;
        slinecolor(current, 1);
        for (int p = a.IPLFIRST; p <= a.IPLLAST; ++p) {
            for (int i = 1; i <= nfs; ++i) {
                const int c = f.IFS(i, 3);
                if (c != current) {
                    colours(c);
                    current = c;
                }
                // One point per call, so each datum gets its own class colour.
                points(p, i - 1, 1);
            }
        }
    }
    // Restores the colours the menu passed in.
    int tc = a.ITEXTCOLOR, fc = a.IFILLCOLOR, lc = a.ILINECOLOR;
    if (withid) stextcolor(tc, 1);
    sfillcolor(fc, 1);
    slinecolor(lc, 1);
}

void onetensor_histogram(int t, int sub) {
    // Histogram IHST(5) is rebuilt for each tensor: cleared, filled with the NFS errors and
    // completed, and only then sized for the window.
    int h = vukhisblk.IHST(5);
    hstclear(h);
    hstadd(rfsxstt(t, fsxsttblk.KERR), fsblk1.NFS, h);
    hstcompend(h);
    float x1 = 0, x2 = 1, y1 = 0, y2 = 1;
    ghstsize(x1, x2, y1, y2, h);
    set_window(sub, x1, x2, y1, y2, 0);
    hstfrmplt(h);
    hstvalplt(h);
}

void box_error(const OneTensorArgs& a, int t, int sub) {
    if (fsblk1.NFS < 1) return;
    const bool draw = first_frame(a, t);
    // Axis 7 takes the error name as its label only where a new frame is drawn.
    if (draw) {
        FText<kAxisLabLen> lab;
        lab = a.CERRNAME.view();
        s1axlabel(lab, 7, 1);
    }
    box_frame(sub, 3, 7, draw);
    positions();
    // With both nodal planes, each plane's rake difference is drawn first in its colour; the error
    // curve follows in the restored line colour.
    if (a.LBOTHNP) plane_curves(a, [&](int p) { curve(rfsxstt(t, fsxsttblk.KDRAKE(p))); });
    curve(rfsxstt(t, fsxsttblk.KERR));
}

void box_rakediff(const OneTensorArgs& a, int t) {
    if (fsblk1.NFS < 1) return;
    positions();
    FText<kAxisLabLen> xlab0;
    // Mode 3 saves axis 3's label in xlab0; it is put back after the loop.
    s1axlabel(xlab0, 3, 3);
    const bool draw = first_frame(a, t);
    for (int p = a.IPLFIRST; p <= a.IPLLAST; ++p) {
        if (draw) {
            FText<kAxisLabLen> lab;
            // Data with a single plane keep the saved x label.
            lab = fsblk1.NPLANFS > 1 ? (p == 1 ? "First nodal plane nb" : "Second nodal plane nb") : xlab0.view();
            s1axlabel(lab, 3, 1);
            lab = p == 1 ? "P1 Rake Difference (\xA1)" : "P2 Rake Difference (\xA1)";
            s1axlabel(lab, 7, 1);
        }
        // Plane 1 goes to sub-plot 15 and plane 2 to sub-plot 14.
        box_frame(16 - p, 3, 7, draw);
        curve(rfsxstt(t, fsxsttblk.KDRAKE(p)));
    }
    s1axlabel(xlab0, 3, 1);
}

void box_cumerror(int t) {
    const int nfs = fsblk1.NFS;
    if (nfs < 1) return;
    FsBlk1& f = fsblk1;
    const float* err = rfsxstt(t, fsxsttblk.KERR);
    // Column 11 becomes the running sum of the errors: errors 10, 20, 5 give 10, 30, 35.
    f.RFS(1, kPosCol) = 1.0f;
    f.RFS(1, kFirstCol) = err[0];
    for (int i = 2; i <= nfs; ++i) {
        f.RFS(i, kPosCol) = static_cast<float>(i);
        f.RFS(i, kFirstCol) = f.RFS(i - 1, kFirstCol) + err[i - 1];
    }
    int sub = 14;
    ssubplot(sub, 1);
    const float total = f.RFS(nfs, kFirstCol);
    // The y axis top is the next multiple of 30 above the total: 35 gives 30 * (1 + 1) = 60, and
    // exactly 60 gives 90.
    const int e = 30 * (static_cast<int>(total / 30.0f) + 1);
    int orig = 0, end = 0, inc = 0, nsub = 0, nlab = 0;
    int2ax2(orig, end, inc, nsub, nlab, 0, e, 0, 200);
    const AxisSet a7 = get_axis(7);
    set_axis1(static_cast<float>(orig), static_cast<float>(e), static_cast<float>(inc), a7.walas,
              "Cumulative Error (\xA1)", a7.ndig, nsub, a7.nlab);
    // Drawn for every tensor whatever LSUPERPOSE says, with the cumulative sum on axis 1.
    box_frame(14, 3, 1, true);
    curve(f.RFS.col(kFirstCol));
}

void box_s0activate(const OneTensorArgs& a, int t, int sub) {
    if (fsblk1.NFS < 1) return;
    // The lower bound starts at 0.6, falls to the smallest value and is then cut down to tenths: a
    // minimum of 0.47 gives an axis from 0.4 to 1.1.
    float b = 0.6f;
    for (int p = a.IPLFIRST; p <= a.IPLLAST; ++p) {
        const float* tau = rfsxstt(t, fsxsttblk.KTAU(p));
        const float* sn = rfsxstt(t, fsxsttblk.KSIGN(p));
        for (int i = 1; i <= fsblk1.NFS; ++i) {
            const float s = s0_to_activate(tau[i - 1], sn[i - 1], a.FRICMU);
            fsblk1.RFS(i, kFirstCol + p - 1) = s;
            if (s < b) b = s;
        }
    }
    b = std::trunc(10.0f * b) / 10.0f;
    ssubplot(sub, 1);
    const AxisSet a6 = get_axis(6);
    set_axis1(b, 1.1f, a6.waud, a6.walas, "s0 to activate", a6.ndig, a6.nsub, a6.nlab);
    box_frame(sub, 3, 1, true);
    positions();
    plane_curves(a, [&](int p) { curve(fsblk1.RFS.col(kFirstCol + p - 1)); });
}

void box_r0match(const OneTensorArgs& a, int t, int sub) {
    const int nfs = fsblk1.NFS;
    if (nfs < 1) return;
    const bool draw = first_frame(a, t);
    if (draw) {
        ssubplot(sub, 1);
        const AxisSet a5 = get_axis(5);
        // Axis 1 runs from -0.1 to 1.1 in steps of 0.2, and is set only with a new frame.
        set_axis1(-0.1f, 1.1f, 0.2f, a5.walas, "r0 to match slip", a5.ndig, 2, a5.nlab);
    }
    box_frame(sub, 3, 1, draw);
    float size0 = 0;
    int type0 = 0;
    // Symbol size and type are read with mode 3 so they can be restored at the end.
    ssymbolsize(size0, 3);
    ssymboltype(type0, 3);
    float size = 0.1f;
    ssymbolsize(size, 1);
    int type = -8;
    ssymboltype(type, 1);
    const float r0 = sttblk1.RSTT(t, a.JR0);
    // The tensor's own r0 is drawn as a two-point symbol row of type -8 at height r0, from 0.25
    // (just before datum 1) to just after datum NFS.
    const float xm[2] = {0.25f, static_cast<float>(nfs) + 0.75f}, ym[2] = {r0, r0};
    ussymbol(xm, ym, 2);
    positions();
    for (int p = a.IPLFIRST; p <= a.IPLLAST; ++p) {
        int c = fsblk1.ICOLORNPFS(p);
        slinecolor(c, 1);
        // Plane 1 uses symbol type 3 and the other planes type 4, each in its plane colour.
        type = p == 1 ? 3 : 4;
        ssymboltype(type, 1);
        ussymbol(fsblk1.RFS.col(kPosCol), rfsxstt(t, fsxsttblk.KR0MATCH(p)), nfs);
    }
    int lc = a.ILINECOLOR;
    slinecolor(lc, 1);
    ssymbolsize(size0, 1);
    ssymboltype(type0, 1);
}

void box_muactivate(const OneTensorArgs& a, int t, int sub) {
    if (fsblk1.NFS < 1) return;
    float m = 1.0f;
    for (int p = a.IPLFIRST; p <= a.IPLLAST; ++p) {
        const float* tau = rfsxstt(t, fsxsttblk.KTAU(p));
        const float* sn = rfsxstt(t, fsxsttblk.KSIGN(p));
        for (int i = 1; i <= fsblk1.NFS; ++i) {
            // No friction coefficient activates a plane whose denominator
            // vanishes: the value stays out of the bound and the curve.
            const float v = tau[i - 1] / (1.0f / a.S0FIX + sn[i - 1] - 1.0f);
            // Plane p's value goes to column 10 + p; with S0FIX 0.5, sn 0.4 and tau 0.7 it is 0.7
            // / (2 + 0.4 - 1) = 0.5.
            fsblk1.RFS(i, kFirstCol + p - 1) = v;
            if (std::isfinite(v) && v > m) m = v;
        }
    }
    // The upper bound is at least 1.1: the largest finite value, cut to tenths, plus 0.1, so 1.23
    // gives 1.3 and the starting 1.0 gives 1.1.
    m = (std::trunc(10.0f * m) + 1.0f) / 10.0f;
    ssubplot(sub, 1);
    const AxisSet a5 = get_axis(5);
    set_axis1(0.0f, m, 0.1f, a5.walas, "mu to activate", 1, 2, a5.nlab);
    box_frame(sub, 3, 1, true);
    positions();
    plane_curves(a, [&](int p) { curve(fsblk1.RFS.col(kFirstCol + p - 1)); });
}

void box_rake(const OneTensorArgs& a, int t, int sub) {
    if (fsblk1.NFS < 1) return;
    ssubplot(sub, 1);
    FText<kAxisLabLen> lab;
    lab = "Rake";
    // Axis 12 is labelled and bound as the box's y axis.
    s1axlabel(lab, 12, 1);
    box_frame(sub, 3, 12, true);
    positions();
    // For each plane, the computed rake KPRAKE and the observed rake from RFS column JRAK(p) share
    // the plane's colour.
    plane_curves(a, [&](int p) {
        curve(rfsxstt(t, fsxsttblk.KPRAKE(p)));
        curve(fsblk1.RFS.col(a.JRAK(p)));
    });
}

}  // namespace vuk
