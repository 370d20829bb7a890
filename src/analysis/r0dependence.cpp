// r0 dependence of one fault-slip datum under one stress tensor: the
// principal axes kept, the ratio r0 sampled over [0, 1]. The reduced traction
// on the datum's active plane is linear in r0, F_j = a_j - r0 b_j in the
// fault frame (slip, in-plane normal to slip, plane normal), which gives the
// predicted rake, the s0 that activates the plane, and the shear and normal
// stress as curves of r0.
#include <cmath>
#include <string>

#include "analysis/onetensorpages.hpp"
#include "analysis/onetensorpanels.hpp"
#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "faults/fsblk.hpp"
#include "figures/axes.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "geometry/vectors.hpp"
#include "plot/plot.hpp"
#include "presets/fsstereo.hpp"
#include "stereo/frame.hpp"
#include "tensordisplay/mohr.hpp"
#include "tensors/sttblk.hpp"

namespace vuk {
namespace {

// Identity shown by warninghead when refuse turns down a data type.
const Ident kId{"stt1onfs1", " 3.0", "2018-01-03"};
// Number of r0 samples: r0[q] = q / 99 for q = 0..99, so the first and last samples are exactly 0
// and 1.
constexpr int kN = 100;

// Prints a warning block with the data name, its ID in four digits, the requirement and the exit
// notice. The caller returns right after, so a refused call prints nothing else and draws nothing.
void refuse(std::string_view name, int id, std::string_view need) {
    const int u = iocom.IUNITOUT;
    warninghead(kId);
    say(u, "Data name =", name);
    say(u, "Data ID   =", fi(id, 4));
    say(u, "INCORRECT DATA TYPE");
    say(u, need);
    say(u, "===> EXITING WITHOUT ACTION");
    warningtail00();
}

}  // namespace

// Needs fault data with slip and a tensor set with axes and r0. Kinds 1 and 2 also draw the fault
// and tensor stereonets. Every kind draws the rake and s0 boxes, and only kinds 1 and 2 add their
// own panels.
void stt1onfs1(int i, int t, int kind, float mu) {
    const FsBlk1& f = fsblk1;
    SttBlk1& s = sttblk1;
    if (!f.LSLIPFS) {
        refuse(fsblk2.TYPFSNAM(f.ITYPFS).view(), f.IDTYPFS(f.ITYPFS), "NEED FAULT + SLIP DATA");
        return;
    }
    // The active plane index selects both the observed rake column and the fault frame in EGFS, so
    // the rake and the traction refer to the same plane.
    const int p = f.IPLANFS;
    const int jrak = f.JFSACOL(f.IVRAK(p));
    if (!s.LAXSTT) {
        refuse(sttblk2.TYPSTTNAM(s.ITYPSTT).view(), s.IDTYPSTT(s.ITYPSTT), "Si AXIS + R0 REQUIRED");
        return;
    }
    Arr1<int, 3> jazs{}, jpls{};
    for (int k = 1; k <= 3; ++k) {
        jazs(k) = sttcol(s.IVAZSTT(k));
        jpls(k) = sttcol(s.IVPLSTT(k));
    }
    // The tensor's own ratio, used only by the Mohr diagram of kind 2.
    const int jr0 = sttcol(s.IVR0STT);
    const float r0t = s.RSTT(t, jr0);

    if (kind == 1 || kind == 2) {
        // Fault stereonet of datum i alone in sub-plot 3, then the tensor's labelled stereonet
        // with its numbered axes in sub-plot 6.
        fs2stepltc1(3, 0, 1, 1, 0, i, i);
        srepstereo0(7);
        tensor_corner_labels(t, jr0);
        int sub = 6;
        ssubplot(sub, 1);
        repstereo();
        tensor_axes(t, jazs, jpls, true);
    }

    // Direction cosines SE(j,k) = e_j . S_k, then a_j and b_j.
    float et[9], se[9];
    mnntransp(et, f.EGFS.at(1, 1, i, p), 3);
    mnpxmpq(se, et, s.SGSTT.at(1, 1, t), 3, 3, 3);
    // se is stored by columns, so SE(j,k) reads se[(k-1)*3 + (j-1)].
    auto SE = [&](int j, int k) { return se[(k - 1) * 3 + (j - 1)]; };
    float siga[3], sigb[3];
    // With sigma1 = 1, sigma2 = 1 - r, sigma3 = 0, the traction is F_j = SE(3,1)SE(j,1) + (1 -
    // r)SE(3,2)SE(j,2) = a_j - r b_j. Example: SE(3,1) = 0.6 and SE(3,2) = 0.8 give b_3 = 0.64 and
    // a_3 = 0.36 + 0.64 = 1.0, so the normal stress falls from 1.0 at r = 0 to 0.36 at r = 1.
    for (int j = 1; j <= 3; ++j) {
        sigb[j - 1] = SE(3, 2) * SE(j, 2);
        siga[j - 1] = SE(3, 1) * SE(j, 1) + sigb[j - 1];
    }
    const int u = iocom.IUNITOUT;
    say(u, rule('-', 38));
    wline(u, " |i|    ai|    bi|");
    for (int j = 1; j <= 3; ++j)
        wline(u, " |" + fi(j, 1) + "|" + ff(siga[j - 1], 6, 3) + "|" + ff(sigb[j - 1], 6, 3) + "|");
    say(u, rule('-', 38));

    float r0[kN], sigr[3][kN], taur[kN], w[kN], rake[kN], s0[kN];
    const float obs = f.RFS(i, jrak);
    for (int k = 1; k <= kN; ++k) {
        const int q = k - 1;
        r0[q] = static_cast<float>(k - 1) / 99.0f;
        for (int j = 0; j < 3; ++j) sigr[j][q] = siga[j] - r0[q] * sigb[j];
        // Shear magnitude from the slip and in-plane components F1, F2. sigr[2] is the normal
        // stress F3.
        taur[q] = std::sqrt(sigr[0][q] * sigr[0][q] + sigr[1][q] * sigr[1][q]);
    }
    // w is the angle xy2t gives for (F1, F2), one call for all samples. The predicted rake offsets
    // the observed rake by that angle.
    xy2t(w, sigr[0], sigr[1], kN);
    for (int q = 0; q < kN; ++q) {
        rake[q] = obs - w[q];
        // s0 temporarily holds the denominator tau + mu (1 - sn). It is turned into the activating
        // s0 below.
        s0[q] = taur[q] + mu * (1.0f - sigr[2][q]);
    }
    // Brings each predicted rake back within one turn before it is plotted.
    moducr(rake, rake, anglerad.twopi, kN);
    for (int q = 0; q < kN; ++q) {
        // A zero denominator needs zero shear and sn = 1. It and any value above 1 get 1.08, just
        // above the top of the s0 range. Example: mu = 0.6, tau = 0.3, sn = 0.5 give 0.6 / 0.6 =
        // 1.0; tau = 0.2 gives 0.6 / 0.5 = 1.2, stored as 1.08.
        if (s0[q] == 0.0f) {
            s0[q] = 1.08f;
        } else {
            s0[q] = mu / s0[q];
            if (s0[q] > 1.0f) s0[q] = 1.08f;
        }
    }

    // Predicted rake, with the observed rake marked on both sides.
    FText<kAxisLabLen> lab;
    lab = "Rake";
    // The label must be set on axis 12 before box_frame builds the rake box from that axis.
    s1axlabel(lab, 12, 1);
    // Sub-plot 7 with x axis 5 (r0) and y axis 12 (rake).
    box_frame(7, 5, 12, true);
    usline(r0, rake, kN);
    // Mode 3 reads the current symbol type into type0, so it can be put back after the two
    // squares.
    int type0 = 0, type = -4;
    ssymboltype(type0, 3);
    ssymboltype(type, 1);
    // The observed rake at r0 = -0.1 and 1.1, just outside the 0..1 range, gives the level where
    // the curve meets the observation.
    const float xs[2] = {-0.1f, 1.1f}, ys[2] = {obs, obs};
    ussymbol(xs, ys, 2);
    ssymboltype(type0, 1);

    // The s0 box: sub-plot 10, y axis 6, same r0 x axis.
    box_frame(10, 5, 6, true);
    usline(r0, s0, kN);

    if (kind == 1) {
        // The two kind-1 stress boxes differ only in sub-plot, upper bound, label and curve.
        struct Panel {
            int sub;
            float top;
            const char* label;
            const float* y;
        };
        const Panel panels[2] = {{8, 0.5f, "tau_r", taur}, {11, 1.0f, "sn_r", sigr[2]}};
        for (const Panel& pn : panels) {
            int sp = pn.sub;
            ssubplot(sp, 1);
            FText<kAxisLabLen> l;
            l = pn.label;
            float a1 = 0, a2 = pn.top, w1 = 0, w2 = pn.top, inc = 0.05f, size = 0.5f;
            int nd = 1, ns = 5, nl = 2;
            // Axis 1 is redefined for each panel with range 0..top and step 0.05. box_frame then
            // fixes y to the same 0..top.
            s1axis1(a1, a2, w1, w2, inc, size, l, nd, ns, nl, 1, 1);
            box_frame(pn.sub, 5, 1, true, true, 0.0f, pn.top);
            usline(r0, pn.y, kN);
        }
    } else if (kind == 2) {
        int sub = 2;
        ssubplot(sub, 1);
        // Cross of half-length 0.5 through the origin: e1 labelled below, e2 to the right.
        const float hx[2] = {-0.5f, 0.5f}, hy[2] = {0.0f, 0.0f};
        usline(hx, hy, 2);
        usline(hy, hx, 2);
        int j = -10;
        stextalign(j, 1);
        ustext2(0.0f, -1.05f, "e1");
        j = -5;
        stextalign(j, 1);
        ustext2(1.05f, 0.0f, "e2");
        // Triangle from the origin to the doubled shear at r0 = 0, then at r0 = 1, and back. F is
        // linear in r0, so the shear path is the straight edge between those two points. e2 maps
        // to x and -e1 to y.
        const float px[4] = {0.0f, 2.0f * sigr[1][0], 2.0f * sigr[1][kN - 1], 0.0f};
        const float py[4] = {0.0f, -2.0f * sigr[0][0], -2.0f * sigr[0][kN - 1], 0.0f};
        uspolygon(px, py, 4);
        sub = 11;
        ssubplot(sub, 1);
        float x0, y0, xl, yl, a, b, c, d;
        int ixy;
        // Mode 3 reads the sub-plot's paper rectangle. The second call keeps it and sets the
        // window to 0..1 by 0..0.5.
        sus2cm3(x0, y0, xl, yl, a, b, c, d, ixy, 3);
        float x1 = 0, x2 = 1, y1 = 0, y2 = 0.5f;
        ixy = 1;
        sus2cm3(x0, y0, xl, yl, x1, x2, y1, y2, ixy, 1);
        repmohr2(r0t);
        // The plane's point (sn, tau) for each r0 sample, drawn over the Mohr diagram of the
        // tensor's own r0.
        usline(sigr[2], taur, kN);
    }
}

}  // namespace vuk
