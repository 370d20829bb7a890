/*
 * Turns r0 and the vertical-axis number of each tensor into the regime index Gamma, keeps the axis
 * settings of the regime frame in the shared block yregframw, and draws that frame. srepyregime
 * fills the block from the caller, from itself or from the defaults, edits it through the axis
 * menu and stores it back; repyregime only reads it. yregime1 does not touch the block. Until
 * srepyregime runs, repyregime draws with the defaults of YRegFramW.
 */
#include "tensordisplay/regime.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "figures/axes.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"

namespace vuk {
namespace {

const Ident kYreg{"yregime1", " 2.1", "2012-06-05"};
const Ident kSrep{"srepyregime", " 1.2", "2024-02-14"};

constexpr float kNoRegime = -0.2f;  // Gamma of a tensor without a vertical axis: under the frame

// The regime frame's two axes.
struct YRegFramW {
    float r0ini = 0, r0fin = 1, r0inc = 1, r0size = 0.5f;
    float gini = -3, gfin = 3, ginc = 2, gsize = 0.5f;
    int r0dig = 1, r0sub = 3, gdig = 0, gsub = 3;
    FText<5> r0lab{"r0"};
    FText<15> glab{"Tectonic regime"};
};
YRegFramW yregframw;

// One axis through the axis description menu; its user range is a copy
// that is dropped.
void edit_axis(const char* title, float& ini, float& fin, float& inc, float& size, TextRef lab, int& dig,
               int& sub) {
    const int u = iocom.IUNITOUT;
    say(u, rule('-', 26));
    say(u, title);
    say(u, rule('-', 26));
    float us1 = ini, us2 = fin;
    FText<30> l;
    l = lab.view();
    m1axis01(us1, us2, ini, fin, inc, size, l, dig, sub);
    // The edited label goes back through lab; the block's fields keep only 5 (r0) or 15 (Gamma)
    // characters of it when srepyregime stores it.
    lab = l.view();
}

}  // namespace

void yregime1(float* yreg, const float* r0, const int* isv, int n) {
    const int u = iocom.IUNITOUT;
    for (int i = 0; i < n; ++i) {
        // With r0 = 0.3: isv 3 gives 2.7, isv 2 gives 1.3, isv 1 gives 0.7, each inside its band.
        switch (isv[i]) {
            case 3: yreg[i] = 3.0f - r0[i]; break;
            case 2: yreg[i] = 1.0f + r0[i]; break;
            case 1: yreg[i] = 1.0f - r0[i]; break;
            // Any other isv, 0 included, is reported and the loop goes on with the next tensor.
            default:
                yreg[i] = kNoRegime;
                warninghead(kYreg);
                say(u, "PB: isv  =", fi(isv[i], 4));
                say(u, "data nb  =", fi(i + 1, 4));
                say(u, "==> setting:");
                say(u, "y regime =", ff(yreg[i], 5, 2));
                warningtail00();
        }
    }
}

void srepyregime(float& r0ini, float& r0fin, float& r0inc, TextRef r0lab, int& r0dig, float& r0size, int& r0sub,
                 float& gini, float& gfin, float& ginc, TextRef glab, int& gdig, float& gsize, int& gsub, int mode) {
    YRegFramW& b = yregframw;
    const int u = iocom.IUNITOUT;
    // Modes 4 and 5 read from a default-constructed block, so the stored settings are replaced
    // only by the stores at the end.
    if (mode == 2 || mode == 3 || mode == 4 || mode == 5) {
        YRegFramW src = b;
        if (mode >= 4) {
            submenuhead(kSrep);
            say(u, "INITIALIZING TECTONIC REGIMER FRAME PARAMETERS");
            src = YRegFramW{};
        }
        r0ini = src.r0ini, r0fin = src.r0fin, r0inc = src.r0inc, r0size = src.r0size;
        gini = src.gini, gfin = src.gfin, ginc = src.ginc, gsize = src.gsize;
        r0dig = src.r0dig, r0sub = src.r0sub, gdig = src.gdig, gsub = src.gsub;
        r0lab = src.r0lab.view();
        glab = src.glab.view();
    }
    // Codes other than 99, 100 and 200 just show the menu again.
    if (mode % 2 == 0) {
        for (;;) {
            submenuhead(kSrep);
            say(u, "r0 - Gamma BOX AXIS SET UP");
            say(u, dashline());
            say(u, "Horizontal  r0 axis .......100");
            say(u, "Vertical Gamma axis .......200");
            say(u, dashline());
            say(u, "EXIT .......................99");
            menutail();
            int code = 99, st = 0;
            inintegdef(code, "your choice", 99, st);
            if (code == 99) break;
            if (code == 100) edit_axis(" X = r0 AXIS PARAMETERS", r0ini, r0fin, r0inc, r0size, r0lab, r0dig, r0sub);
            if (code == 200) edit_axis(" Y = gamma AXIS PARAMETERS", gini, gfin, ginc, gsize, glab, gdig, gsub);
        }
    }
    // Reached in every mode, so values taken unchecked in modes 0 and 1 are stored as given.
    b.r0ini = r0ini, b.r0fin = r0fin, b.r0inc = r0inc, b.r0size = r0size;
    b.gini = gini, b.gfin = gfin, b.ginc = ginc, b.gsize = gsize;
    b.r0dig = r0dig, b.r0sub = r0sub, b.gdig = gdig, b.gsub = gsub;
    b.r0lab = r0lab.view();
    b.glab = glab.view();
}

void repyregime(float xl, float xm, float xr, float yb, float yt, int top, int bottom, int left, int right) {
    const YRegFramW& b = yregframw;
    float size0 = 0, angle0 = 0;
    int align0 = 0;
    stextsize(size0, 3);
    stextalign(align0, 3);
    stextangle(angle0, 3);

    // Band boundaries: Gamma 1 and 2 when yb, yt stand for 0 and 3.
    const float d = (yt - yb) / 3.0f;
    // With yb = 0 and yt = 3, as regime_panel passes them, d = 1, g1 = 1 and g2 = 2.
    const float g1 = yb + d, g2 = yt - d;
    const std::string r0lab(b.r0lab.trimmed()), glab(b.glab.trimmed());

    // r0 box: r0 axes on top and bottom, a plain left side, Gamma on the right.
    usbax5(xm, xr, yb, yt, b.r0ini, b.r0fin, b.r0inc, r0lab, b.r0dig, b.r0size, b.r0sub, b.gini, b.gfin, b.ginc,
           glab, b.gdig, b.gsize, b.gsub, 0, top, bottom, 0, right);
    // Gamma against r0 in each band: 3 - r0 (S3), 1 + r0 (S2), 1 - r0 (S1).
    const float zx[4] = {xm, xr, xm, xr};
    // One zig-zag from (xm, yt) to (xr, g2), back to (xm, g1) and on to (xr, yb). With r0 running
    // 0..1 from xm to xr, as in the default r0 axis, the segments follow 3 - r0, 1 + r0 and 1 -
    // r0.
    const float zy[4] = {yt, g2, g1, yb};
    usline(zx, zy, 4);
    usbax5(xl, xm, yb, yt, b.r0ini, b.r0fin, b.r0inc, r0lab, b.r0dig, b.r0size, b.r0sub, b.gini, b.gfin, b.ginc,
           glab, b.gdig, b.gsize, b.gsub, 0, 0, 0, left, 0);
    // The two lines at g2 and g1 split the band box into the three bands.
    const float lx[2] = {xl, xm};
    float ly[2] = {g2, g2};
    usline(lx, ly, 2);
    ly[0] = ly[1] = g1;
    usline(lx, ly, 2);

    // The labels take the r0 axis annotation size (0.5 by default) and no angle.
    float size = b.r0size, angle = 0;
    stextsize(size, 1);
    stextangle(angle, 1);
    // h: 1.6 text heights in user units of this sub-plot.
    const float cx[2] = {0, 0}, cy[2] = {0, 1.6f * size};
    float ux[2], uy[2];
    // Only the difference of the two converted points is used, so the sub-plot's origin drops out
    // and h is a pure height.
    cm2us(ux, uy, cx, cy, 2);
    const float h = uy[1] - uy[0];
    const float xc = 0.5f * (xl + xm);
    int align = -2;
    // regime_panel passes top 1 only for sub-plot 20 and bottom 1 for both of its sub-plots.
    if (top != 0) {
        stextalign(align, 1);
        ustext2(xc, yt + h, "Sv");
    }
    if (bottom != 0) {
        align = -10;
        stextalign(align, 1);
        ustext2(xc, yb - h, "Sv");
    }
    align = -6;
    stextalign(align, 1);
    // Each name sits halfway up its band: S3 in g2..yt, S2 in g1..g2, S1 in yb..g1.
    ustext2(xc, 0.5f * (yt + g2), "S3");
    ustext2(xc, 0.5f * (g1 + g2), "S2");
    ustext2(xc, 0.5f * (yb + g1), "S1");

    // The caller's text size, alignment and angle come back as they were read at the start.
    stextsize(size0, 1);
    stextalign(align0, 1);
    stextangle(angle0, 1);
}

}  // namespace vuk
