// r0 dependence of one tensor on one fault. The tensor keeps its principal
// axes while its stress ratio r runs from 0 to 1 (100 samples); the reduced
// traction on the fault's active plane is then linear in r:
//   F_j(r) = a_j - r b_j,  b_j = SE(3,2) SE(j,2),  a_j = SE(3,1) SE(j,1) + b_j,
// with SE(j,k) = e_j . S_k (e1 slip, e2 in-plane normal to the slip, e3
// downward normal; S1..S3 the principal axes), sigma1 = 1, sigma2 = 1 - r,
// sigma3 = 0. F_3 is the normal stress, (F_1, F_2) the in-plane shear.
// From them: the rake the shear predicts, the s0 at which Coulomb friction
// mu activates the plane, s0 = mu / (tau + mu (1 - sigma_n)) (1.08 when the
// denominator is 0 or the value above 1), and for page kind 1 the shear and
// normal stress, for kind 2 the path of the shear vector and of the plane's
// point in the tensor's Mohr diagram.
#include "analysis/r0_dependence.hpp"

#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "faults/fault_set.hpp"
#include "figures/axes.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "geometry/vectors.hpp"
#include "inversion/search_menus.hpp"
#include "plot/plot.hpp"
#include "presets/fault_stereonets.hpp"
#include "stereo/axis_symbols.hpp"
#include "stereo/frame.hpp"
#include "tensordisplay/mohr.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {

namespace {

const Ident kId{"stt1onfs1", " 3.0", "2018-01-03"};
constexpr int kN = 100;            // samples of r
constexpr float kNoActivation = 1.08f;  // s0 of a plane that s0 <= 1 cannot activate
constexpr int kAxR0 = 5, kAxS0 = 6, kAxRake = 12, kAxFree = 1;
constexpr int kSpFault = 3, kSpAxes = 6, kSpRake = 7, kSpTau = 8, kSpS0 = 10, kSpSigma = 11, kSpShear = 2;

int out() { return iocom.IUNITOUT; }

void refuse(std::string_view name, int id, std::string_view need) { refuse_data_type(kId, name, id, 4, need); }

void corner_label(std::string_view text, int k) {
    FText<15> t;
    t = text;
    int flag = 1;
    srepstereolabel1(t, flag, k, 1);
}

std::string prefix_digits(std::string_view prefix, const FText<9>& t, int n) {
    return std::string(prefix) + std::string(t.view().substr(0, static_cast<std::size_t>(n)));
}

void axes_stereonet(int t, const int* jaz, const int* jpl) {
    SttBlk1& b = sttblk1;
    srepstereo0(7);
    corner_label(sttblk2.FNAMESTT.view(), 6);
    corner_label("S1,S2,S3", 4);
    FText<9> id, r0;
    int n = 0;
    intg2char(id, n, 4, b.ISTT(t, sttcol(b.IVIDSTT)));
    FText<9> lab;
    lab = prefix_digits("ID = ", id, n);
    corner_label(lab.view(), 5);
    real2charf1(r0, n, 2, 4, b.RSTT(t, sttcol(b.IVR0STT)));
    lab = prefix_digits("r0 = ", r0, n);
    corner_label(lab.view(), 3);
    int sp = kSpAxes;
    ssubplot(sp, 1);
    repstereo();
    for (int k = 1; k <= 3; ++k) {
        int down = b.ISYMBSTT(2 * k - 1), up = b.ISYMBSTT(2 * k);
        sdspaxsymb(down, up, 1);
        dspaxfapin(&b.RSTT(t, jaz[k - 1]), &b.RSTT(t, jpl[k - 1]), &b.ISTT(t, sttcol(b.IVIDSTT)), 1);
    }
}

// Box 1 drawn with its right side a plain line: a box of the left column
// faces the Y annotations and title of the box beside it, into which its
// own right-hand annotations ran. Its stored border types are put back.
void draw_box_plain_right() {
    int ix = 0, iy = 0, bl = 0, br = 0, bb = 0, bt = 0, clip = 0, xy0 = 0;
    FText<25> lab;
    s1bx2d(ix, iy, bl, br, bb, bt, clip, xy0, lab, 1, 3);
    int plain = 0;
    s1bx2d(ix, iy, bl, plain, bb, bt, clip, xy0, lab, 1, 1);
    d1bx2d(1);
    s1bx2d(ix, iy, bl, br, bb, bt, clip, xy0, lab, 1, 1);
}

// Box 1 on axes (kAxR0, iy) in sub-plot sp; the y bounds from axis iy, or
// ylo..yhi when given; the box drawn, its right side plain in the left
// column.
void frame_box(int sp, int iy, bool left_column, bool fixed_y = false, float ylo = 0, float yhi = 0) {
    ssubplot(sp, 1);
    int ix = kAxR0;
    s1bx2ax(ix, iy, 1, 1);
    float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    int ixy = 0;
    sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, 3);
    g1axbd(u1, u2, kAxR0);
    if (fixed_y) {
        v1 = ylo, v2 = yhi;
    } else {
        g1axbd(v1, v2, iy);
    }
    ixy = 0;
    sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, 1);
    if (left_column) draw_box_plain_right();
    else d1bx2d(1);
}

// The box of frame_box, then the curve (x, y) of the kN samples.
void curve_box(int sp, int iy, const float* x, const float* y, bool left_column, bool fixed_y = false,
               float ylo = 0, float yhi = 0) {
    frame_box(sp, iy, left_column, fixed_y, ylo, yhi);
    usline(x, y, kN);
}

// The curve of n angles y (radians, reduced into (-pi, pi]) against x, in
// the current sub-plot. Two neighbours more than pi apart lie on both sides
// of the wrap at +-pi, not a jump of the angle: a stroke between them would
// cross the whole box, so the curve is broken there (a sample alone between
// two breaks is a path of one point, which leaves no visible ink).
void angle_curve(const float* x, const float* y, int n) {
    const float half_turn = rad(180.0f);
    int first = 0;
    for (int k = 1; k <= n; ++k) {
        if (k < n && !(std::fabs(y[k] - y[k - 1]) > half_turn)) continue;
        usline(x + first, y + first, k - first);
        first = k;
    }
}

// The observed rake (radians) marked by two filled squares on their corners
// (symbol -4, the current size) at r0 = -0.1 and 1.1, just outside both ends
// of the r0 axis (0 to 1) in the rake box's window: the level that the rake
// curve meets where the predicted rake is the observed one. The symbol type
// is put back.
void observed_rake_marks(float rake) {
    int kept = 0, square = -4;
    ssymboltype(kept, 3);
    ssymboltype(square, 1);
    const float sx[2] = {-0.1f, 1.1f}, sy[2] = {rake, rake};
    ussymbol(sx, sy, 2);
    ssymboltype(kept, 1);
}

// Stored axis 1 for the stress boxes of page kind 1 (range 0..top).
void stress_axis(float top, std::string_view label) {
    StoredAxis a;
    a.usa1 = a.wau1 = 0.0f;
    a.usa2 = a.wau2 = top;
    a.waud = 0.05f;
    a.walas = 0.5f;
    a.walab = label;
    a.nawdig = 1, a.nasubint = 5, a.nlabintk = 2;
    a.put(kAxFree);
}

}  // namespace

void r0_dependence(const float* se, float mu, float rake, R0Curves& c) {
    // se: 3 x 3 by columns, se[(j-1) + 3 (k-1)] = e_j . S_k.
    auto SE = [se](int j, int k) { return se[(j - 1) + 3 * (k - 1)]; };
    for (int j = 1; j <= 3; ++j) {
        c.b[j - 1] = SE(3, 2) * SE(j, 2);
        c.a[j - 1] = SE(3, 1) * SE(j, 1) + c.b[j - 1];
    }
    float w[kN], denom[kN];
    for (int k = 1; k <= kN; ++k) {
        const int i = k - 1;
        c.r0[i] = static_cast<float>(k - 1) / 99.0f;
        for (int j = 0; j < 3; ++j) c.sig[j][i] = c.a[j] - c.r0[i] * c.b[j];
        c.tau[i] = std::sqrt(c.sig[0][i] * c.sig[0][i] + c.sig[1][i] * c.sig[1][i]);
        xy2t(&w[i], &c.sig[0][i], &c.sig[1][i], 1);
        c.rake[i] = rake - w[i];
        denom[i] = c.tau[i] + mu * (1.0f - c.sig[2][i]);
    }
    moducr(c.rake, c.rake, rad(360.0f), kN);
    for (int i = 0; i < kN; ++i) {
        // A zero denominator: no s0 activates the plane (shear and the
        // friction term both vanish); a value above 1 cannot be reached.
        if (denom[i] == 0.0f) {
            c.s0[i] = kNoActivation;
            continue;
        }
        const float s = mu / denom[i];
        c.s0[i] = s > 1.0f ? kNoActivation : s;
    }
}

void stt1onfs1(int& ifs, int& itt, int& kind, int& unused1, float& mu, int& unused2) {
    (void)unused1;
    (void)unused2;
    FsBlk1& f = fsblk1;
    SttBlk1& b = sttblk1;
    if (!f.LSLIPFS) {
        refuse(fsblk2.TYPFSNAM(f.ITYPFS).view(), f.IDTYPFS(f.ITYPFS), "NEED FAULT + SLIP DATA");
        return;
    }
    if (!b.LAXSTT) {
        refuse(sttblk2.TYPSTTNAM(b.ITYPSTT).view(), b.IDTYPSTT(b.ITYPSTT), "Si AXIS + R0 REQUIRED");
        return;
    }
    const int p = std::max(f.IPLANFS, 1);
    const int jrak = f.JFSACOL(f.IVRAK(p));
    int jaz[3], jpl[3];
    for (int k = 1; k <= 3; ++k) jaz[k - 1] = sttcol(b.IVAZSTT(k)), jpl[k - 1] = sttcol(b.IVPLSTT(k));
    const int i = ifs, t = itt;

    if (kind == 1 || kind == 2) {
        fs2stepltc1(kSpFault, 0, 1, 1, 0, i, i);
        axes_stereonet(t, jaz, jpl);
    }

    float egt[9], se[9];
    mnntransp(egt, f.EGFS.at(1, 1, i, p), 3);
    mnpxmpq(se, egt, sttframe(t), 3, 3, 3);
    R0Curves c;
    r0_dependence(se, mu, f.RFS(i, jrak), c);

    const int u = out();
    say(u, rule('-', 38));
    say(u, "|i|" + std::string("    ai") + "|" + "    bi" + "|");
    for (int j = 1; j <= 3; ++j)
        say(u, "|" + fi(j, 1) + "|" + ff(c.a[j - 1], 6, 3) + "|" + ff(c.b[j - 1], 6, 3) + "|");
    say(u, rule('-', 38));

    FText<kAxisLabLen> rakelab{"Rake"};
    s1axlabel(rakelab, kAxRake, 1);
    frame_box(kSpRake, kAxRake, true);
    angle_curve(c.r0, c.rake, kN);
    observed_rake_marks(f.RFS(i, jrak));
    curve_box(kSpS0, kAxS0, c.r0, c.s0, false);

    if (kind == 1) {
        stress_axis(0.5f, "tau_r");
        curve_box(kSpTau, kAxFree, c.r0, c.tau, true, true, 0.0f, 0.5f);
        stress_axis(1.0f, "sn_r");
        curve_box(kSpSigma, kAxFree, c.r0, c.sig[2], false, true, 0.0f, 1.0f);
    } else if (kind == 2) {
        int sp = kSpShear;
        ssubplot(sp, 1);
        const float hx[2] = {-0.5f, 0.5f}, hy[2] = {0.0f, 0.0f};
        usline(hx, hy, 2);
        usline(hy, hx, 2);
        int j = -10;
        stextalign(j, 1);
        ustext2(0.0f, -1.05f, "e1");
        j = -5;
        stextalign(j, 1);
        ustext2(1.05f, 0.0f, "e2");
        // e2 to the right, e1 down, the traction at twice its size.
        const float px[4] = {0.0f, 2.0f * c.sig[1][0], 2.0f * c.sig[1][kN - 1], 0.0f};
        const float py[4] = {0.0f, -2.0f * c.sig[0][0], -2.0f * c.sig[0][kN - 1], 0.0f};
        uspolygon(px, py, 4);
        sp = kSpSigma;
        ssubplot(sp, 1);
        float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
        int ixy = 0;
        sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, 3);
        u1 = 0.0f, u2 = 1.0f, v1 = 0.0f, v2 = 0.5f, ixy = 1;
        sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, 1);
        repmohr2(b.RSTT(t, sttcol(b.IVR0STT)));
        usline(c.sig[2], c.tau, kN);
    }
}

}  // namespace vuk
