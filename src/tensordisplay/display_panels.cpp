// Panels of the tensor display that need no histogram: the stereonets of
// the principal axes, r0 against the tensor number, the axes against a
// coordinate, the regime index, the triangular diagram and the listing.
// Tensor t of the displayed range is row t of the tensor arrays; the work
// columns 16 and 17 of RSTT (x, y) and 4 of ISTT take the plotted values.
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "figures/axes.hpp"
#include "figures/round_ticks.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "stereo/axis_symbols.hpp"
#include "stereo/frame.hpp"
#include "stereo/projection.hpp"
#include "stereo/triangle.hpp"
#include "tensordisplay/display_panels.hpp"
#include "tensordisplay/regime.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk::sttdisp {
namespace {

const Ident kDisp{"sttdisplay", "12.0", "2020-10-19"};

constexpr int kWorkX = 16, kWorkY = 17;  // RSTT work columns of plotted x, y
constexpr float kSqrt3 = 1.7320508f;     // the triangle's side / its height x 2/3 relation

// Column c of RSTT or ISTT from the first displayed row on.
float* rrow(int c) { return sttblk1.RSTT.col(c) + (disp.ittini - 1); }
int* irow(int c) { return sttblk1.ISTT.col(c) + (disp.ittini - 1); }
int* ids() { return irow(sttblk1.JSTTACOL(sttblk1.IVIDSTT)); }

void set_label(std::string_view text, int k) {
    FText<25> t;
    t = text;
    int on = 1;
    srepstereolabel1(t, on, k, 1);
}

// The points of the range, each with its tensor id when ids are drawn.
void draw_points(const float* x, const float* y, int n) {
    if (disp.iplotid == 1) ussymnb(x, y, ids(), n);
    else ussymbol(x, y, n);
}

void set_symbol(int type) { ssymboltype(type, 1); }

}  // namespace

// The sub-plot selected and its user window set to (x1, x2, y1, y2) on its
// stored paper rectangle, scales free.
void fit_subplot(int sub, float x1, float x2, float y1, float y2) {
    ssubplot(sub, 1);
    float x0, y0, xl, yl, a, b, c, d;
    int ixy;
    sus2cm3(x0, y0, xl, yl, a, b, c, d, ixy, 3);
    ixy = 0;
    sus2cm3(x0, y0, xl, yl, x1, x2, y1, y2, ixy, 1);
}

void stereonet_panel(int code) {
    SttBlk1& b = sttblk1;
    const int n = disp.nttdisp;
    static const char* const kName[3] = {"S1", "S2", "S3"};
    static const int kSub[3] = {6, 5, 4};
    srepstereo0(7);
    set_label(sttblk2.FNAMESTT.view(), 6);
    set_label(sttblk2.TITLESTT.view(), 5);
    FText<9> digits;
    int nd = 0;
    intg2char(digits, nd, 9, n);
    set_label("N = " + std::string(digits.view().substr(0, static_cast<std::size_t>(nd))), 3);
    for (int i = 0; i < 3; ++i) {
        int sub = kSub[i];
        ssubplot(sub, 1);
        set_label(kName[i], 4);
        repstereo();
        // Copies: a symbol out of range is reset for this drawing only.
        int down = b.ISYMBSTT(2 * i + 1), up = b.ISYMBSTT(2 * i + 2);
        sdspaxsymb(down, up, 1);
        if (code == 102) {
            float* x = rrow(kWorkX);
            float* y = rrow(kWorkY);
            int* hemi = irow(4);
            spmg2cc(x, y, hemi, b.SGSTT.at(1, 1, disp.ittini), n, i + 1);
            if (disp.iplotid == 1) daxi1(x, y, hemi, ids(), n);
            else dax1(x, y, hemi, n);
        } else {
            const float* az = rrow(disp.JAZS[i]);
            const float* pl = rrow(disp.JPLS[i]);
            if (disp.iplotid == 1) dspaxfapin(az, pl, ids(), n);
            else dspaxfapn(az, pl, n);
        }
    }
}

void r0_line_panel() {
    const int n = disp.nttdisp;
    int sub = 9;
    ssubplot(sub, 1);
    float usa1, usa2, wau1, wau2, waud, walas;
    int ndig, nsub, nlab;
    FText<30> lab;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, lab, ndig, nsub, nlab, 4, 3);
    // One empty place before the first and after the last tensor.
    int first = disp.ittini - 1;
    const int last = disp.ittfin + 1;
    if (disp.lautoax) {
        int end = 0, interval = 0;
        int org = first;
        int2ax2(first, end, interval, nsub, nlab, org, last, 0, 100);
        waud = static_cast<float>(interval);
    }
    usa1 = wau1 = static_cast<float>(first);
    usa2 = wau2 = static_cast<float>(last);
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, lab, ndig, nsub, nlab, 4, 1);
    int ax = 4, ay = 5;
    s1bx2ax(ax, ay, 1, 1);
    float x1, x2, y1, y2;
    g1axbd(x1, x2, 4);
    g1axbd(y1, y2, 5);
    fit_subplot(9, x1, x2, y1, y2);
    d1bx2d(1);
    float* x = rrow(kWorkX);
    for (int k = 0; k < n; ++k) x[k] = static_cast<float>(disp.ittini + k);
    usline(x, rrow(disp.JR0), n);
}

void axis_coordinate_panel(int code) {
    SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    const int c = disp.iccplot;
    if (c < 1) {
        warninghead(kDisp);
        say(u, "IMPROPER COORD SET UP");
        say(u, "Coord to plot   =", fi(c, 3));
        say(u, "Coord available =", fi(b.NCCSTT, 3));
        say(u, "NEED TO SET THE COORD TO USE");
        say(u, "===> NO ACTION");
        warningtail00();
        return;
    }
    const int k = code - 220;
    const int n = disp.nttdisp;
    int type0 = 0;
    ssymboltype(type0, 3);
    const int xaxis = 12 + c;  // 13 longitude, 14 latitude, 15 depth
    const std::string sk = "S" + std::to_string(k);
    FText<30> lab;
    lab = sk + " Azimuth";
    s1axlabel(lab, 10, 1);
    lab = sk + " Plunge";
    s1axlabel(lab, 11, 1);
    const float* x = rrow(b.JSTTACOL(b.IVCCSTT(c)));
    const float* az = rrow(disp.JAZS[k - 1]);
    const float* pl = rrow(disp.JPLS[k - 1]);
    int* flip = irow(4);
    if (k == 2) {
        // S2 may point up: drawn as its opposite direction, flagged.
        float* wx = rrow(kWorkX);
        float* wy = rrow(kWorkY);
        for (int t = 0; t < n; ++t) {
            if (pl[t] < 0.0f) {
                const float a = az[t] + anglerad.pi;
                modulr(&wx[t], &a, anglerad.twopi, 1);
                wy[t] = -pl[t];
                flip[t] = 1;
            } else {
                wx[t] = az[t];
                wy[t] = pl[t];
                flip[t] = 0;
            }
        }
        az = wx;
        pl = wy;
    }
    set_symbol(b.ISYMBSTT(2 * k - 1));
    const int subs[2] = {15, 14};
    const int yaxes[2] = {10, 11};
    const float* ys[2] = {az, pl};
    for (int p = 0; p < 2; ++p) {
        int ax = xaxis, ay = yaxes[p];
        s1bx2ax(ax, ay, 1, 1);
        float x1, x2, y1, y2;
        g1axbd(x1, x2, xaxis);
        g1axbd(y1, y2, yaxes[p]);
        fit_subplot(subs[p], x1, x2, y1, y2);
        d1bx2d(1);
        if (k == 2) {
            for (int t = 0; t < n; ++t) {
                set_symbol(b.ISYMBSTT(3 + flip[t]));
                if (disp.iplotid == 1) ussymnb(&x[t], &ys[p][t], &ids()[t], 1);
                else ussymbol(&x[t], &ys[p][t], 1);
            }
        } else {
            draw_points(x, ys[p], n);
        }
    }
    set_symbol(type0);
}

void regime_panel(int subplot) {
    const SttBlk1& b = sttblk1;
    const int n = disp.nttdisp;
    fit_subplot(subplot, 0.0f, 3.0f, 0.0f, 3.0f);
    {
        float us1 = 0.5f, us2 = 1.5f, w1 = 0, w2 = 1, wd = 1, ws = 0.5f;
        int dig = 0, sub = 0, lab = 1;
        FText<30> l("data");
        s1axis1(us1, us2, w1, w2, wd, ws, l, dig, sub, lab, 1, 1);
    }
    {
        float us1 = 0, us2 = 3, w1 = -3, w2 = 3, wd = 2, ws = 0.5f;
        int dig = 0, sub = 3, lab = 1;
        FText<30> l("Tectonic regime");
        s1axis1(us1, us2, w1, w2, wd, ws, l, dig, sub, lab, 2, 1);
    }
    int ix = 1, iy = 2, left = 1, right = 0, bottom = 0, top = 0, clip = 0, xy0 = 0;
    FText<25> boxlab("Tectonic regime");
    s1bx2d(ix, iy, left, right, bottom, top, clip, xy0, boxlab, 1, 1);
    d1bx2d(1);
    // The small panel of the stereonet pages (sub-plot 8) sits just below
    // the r0 panel, whose X axis label takes the room above it: its r0 axis
    // and "Sv" are drawn below the boxes only. The full page keeps both.
    repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, subplot == 20 ? 1 : 0, 1, 0, 1);
    float* x = rrow(kWorkX);
    float* g = rrow(kWorkY);
    for (int t = 0; t < n; ++t) x[t] = 1.0f;
    yregime1(g, rrow(disp.JR0), irow(b.JSTTACOL(b.IVSHSTT(2))), n);
    draw_points(x, g, n);
    s1bx2d(ix, iy, left, right, bottom, top, clip, xy0, boxlab, 1, 5);
}

void triangle_panel(int subplot) {
    SttBlk1& b = sttblk1;
    const int n = disp.nttdisp;
    ssubplot(subplot, 1);
    float x0, y0, xl, yl, a1, a2, a3, a4;
    int ixy;
    sus2cm3(x0, y0, xl, yl, a1, a2, a3, a4, ixy, 3);
    // The Z vertex (latitude 90) fixes the size of the triangle.
    float lon = rad(45.0f), lat = anglerad.pi_2, xz, yz;
    frohprojll(&xz, &yz, &lon, &lat, 1);
    const float a = kSqrt3 * yz * 0.5f;
    fit_subplot(subplot, -a, a, -2.0f * a / 3.0f, 4.0f * a / 3.0f);
    frohrep();
    say(iocom.IUNITOUT, "plotting data");
    float* x = rrow(kWorkX);
    float* y = rrow(kWorkY);
    for (int t = 0; t < n; ++t) {
        const int i = disp.ittini + t;
        // Vertices: X = S3 vertical, Y = S1 vertical, Z = S2 vertical.
        float vx = std::abs(b.SGSTT(3, 3, i)), vy = std::abs(b.SGSTT(3, 1, i)), vz = std::abs(b.SGSTT(3, 2, i));
        frohprojxyz(&x[t], &y[t], &vx, &vy, &vz, 1);
    }
    draw_points(x, y, n);
}

void parameter_listing() {
    const SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    const std::string sep = " " + std::string(20, '=');
    wline(u, sep);
    for (int i = disp.ittini; i <= disp.ittfin; ++i) {
        say(u, "Stress tensor no.", fi(i, 6));
        say(u, "r0  =", ff(b.RSTT(i, disp.JR0), 6, 3));
        say(u, " theta", "   phi", "   psi");
        std::string l;
        for (int k = 0; k < 3; ++k) l += " " + ff(deg(b.RSTT(i, disp.JEU[k])), 6, 1);
        wline(u, l);
        say(u, "  Si  ", "azimut", "plunge");
        for (int j = 0; j < 3; ++j)
            wline(u, "   " + fi(j + 1, 2) + "  " + " " + ff(deg(b.RSTT(i, disp.JAZS[j])), 6, 1) + " " +
                         ff(deg(b.RSTT(i, disp.JPLS[j])), 6, 1));
        wline(u, sep);
    }
}

}  // namespace vuk::sttdisp
