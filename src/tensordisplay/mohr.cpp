#include "tensordisplay/mohr.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "figures/circles.hpp"
#include "figures/curves.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"

namespace vuk {
namespace {

const Ident kSrep{"srepmohr", " 2.1", "2015-06-01"};
const Ident kS0{"s0line", " 4.0", "2022-07-28"};

constexpr float kTop = 0.53f;     // top edge of the frame (tau); also the end of the tau axis
constexpr float kSnEnd = 1.05f;   // end of the sigma_n axis

struct MohFram {
    int NPTMOHR = 200;
    int IMOHRTYPE = kMohrHalf;
    FText<3> XLABMOHR{"Sn"};
    FText<3> YLABMOHR{"tau"};
    FText<20> GLABMOHR{"Reduced Mohr"};
};
MohFram mohfram;

// "name = x.xx": the value with 2 decimals in at most 4 characters.
std::string caption(const char* name, float v) {
    FText<4> t;
    int n = 0;
    real2charf1(t, n, 2, 4, v);
    return std::string(name) + std::string(t.view().substr(0, static_cast<std::size_t>(n)));
}

// "mu = x.xx" while real2charf1 can write the coefficient in its 4
// characters, else the coefficient as the menus show it: a steep line's
// coefficient then reads without an error box and without the 9999 that
// stands for a number that does not fit.
std::string mu_caption(float mu) {
    if (real2charf1fits(2, 4, mu) || !(mu > 0.0f)) return caption("mu = ", mu);
    const std::string f = friction_coefficient_field(mu);
    return "mu = " + f.substr(f.find_first_not_of(' '));
}

void set_align(int a) { stextalign(a, 1); }
void set_angle(float a) { stextangle(a, 1); }

void menu(TextRef xlab, TextRef ylab, TextRef glab, int npts, int itype) {
    const int u = iocom.IUNITOUT;
    submenuhead(kSrep);
    say(u, dashline());
    say(u, "MOHR FRAME PARAMETERS :");
    say(u, dashline());
    say(u, "nb of points for full circle ..10", fi(npts, 4));
    say(u, "full or half Mohr .............20", fi(itype, 4));
    say(u, "xlabel ..........................", xlab.view());
    say(u, "ylabel ..........................", ylab.view());
    say(u, "general label ...................", glab.view());
    say(u, dashline());
    say(u, "EXIT ..........................99");
    menutail();
}

// The ends of a steep friction line (mu >= kSteepFriction, s != 0) inside
// the frame, into entries 1 and 2 of the curve buffer, whose entry 1 holds
// the line's point at sigma_n = 0. The line tau = mu (sigma_n - c), with
// c = 1 - 1/s where it crosses tau = 0, enters the frame at sigma_n = 0
// when c <= 0, else on tau = 0; it leaves it on the top edge, or at
// sigma_n = 1 when it reaches that first (s above mu / 0.53). False when it
// misses the frame: it passes above the top left corner (tau above the top
// at sigma_n = 0), or s < 0 puts it below tau = 0 over the whole frame.
// The points kept are products of mu with factors below 1, so a
// coefficient near the largest float gives no infinite end.
bool steep_ends(float mu, float s, Cc2dBuff& cb) {
    if (s < 0.0f || cb.YP(1) > kTop) return false;
    if (cb.YP(1) < 0.0f) {  // s > 1: below tau = 0 at sigma_n = 0
        cb.XP(1) = 1.0f - 1.0f / s;
        cb.YP(1) = 0.0f;
    }
    const float xtop = 1.0f + kTop / mu - 1.0f / s;  // where tau reaches the top edge
    if (xtop < 1.0f) {
        cb.XP(2) = xtop;
        cb.YP(2) = kTop;
    } else {
        cb.XP(2) = 1.0f;
        cb.YP(2) = mu / s;
    }
    return true;
}

}  // namespace

void srepmohr(TextRef xlab, TextRef ylab, TextRef glab, int& npts, int& itype, int mode) {
    MohFram& b = mohfram;
    const int u = iocom.IUNITOUT;
    if (mode == 2 || mode == 3 || mode == 4 || mode == 5) {
        MohFram src = b;
        if (mode >= 4) {
            submenuhead(kSrep);
            say(u, "INITIALIZING MOHR FRAME PARAMETERS");
            src = MohFram{};
        }
        xlab = src.XLABMOHR.view();
        ylab = src.YLABMOHR.view();
        glab = src.GLABMOHR.view();
        npts = src.NPTMOHR;
        itype = src.IMOHRTYPE;
    }
    if (mode % 2 == 0) {
        for (;;) {
            menu(xlab, ylab, glab, npts, itype);
            int code = 99, st = 0;
            inintegdef(code, "your choice", 99, st);
            if (code == 99) break;
            if (code == 10) {
                inintegvindef(npts, "nb of pts per curve", npts, 1, 1000, st);
            } else if (code == 20) {
                say(u, " do not draw mohr frame .....0");
                say(u, " full mohr ..................1");
                say(u, " half mohr ..................2");
                inintegvindef(itype, "your choice", itype, 0, 2, st);
            }
        }
    }
    b.XLABMOHR = xlab.view();
    b.YLABMOHR = ylab.view();
    b.GLABMOHR = glab.view();
    b.NPTMOHR = npts;
    b.IMOHRTYPE = itype;
}

void repmohr2(float r0) {
    const MohFram& b = mohfram;
    float angle0 = 0;
    int align0 = 0;
    stextangle(angle0, 3);
    stextalign(align0, 3);
    const bool full = b.IMOHRTYPE == kMohrFull;
    // Type 0 ("do not draw mohr frame") leaves out the axes and their
    // labels; the tensor's circles and caption stay.
    const bool frame = b.IMOHRTYPE != kMohrNoFrame;

    if (frame) {
        const float ax[2] = {0.0f, kSnEnd}, ay[2] = {0.0f, 0.0f};
        usline(ax, ay, 2);
        set_angle(0.0f);
        set_align(-9);
        ustext2(1.03f, -0.02f, b.XLABMOHR.view());
        const float tx[2] = {0.0f, 0.0f}, ty[2] = {full ? -kTop : 0.0f, kTop};
        usline(tx, ty, 2);
        set_angle(90.0f);
        set_align(-3);
        ustext2(-0.03f, 0.455f, b.YLABMOHR.view());
    }

    // Circles: sigma3-sigma2, sigma3-sigma1, sigma2-sigma1.
    const float a1 = full ? anglerad.twopi : anglerad.pi;
    const float c[3] = {0.5f * (1.0f - r0), 0.5f, 1.0f - 0.5f * r0};
    const float r[3] = {0.5f * (1.0f - r0), 0.5f, 0.5f * r0};
    for (int k = 0; k < 3; ++k) usacircle(c[k], 0.0f, r[k], 0.0f, a1, b.NPTMOHR);

    set_angle(0.0f);
    set_align(-5);
    ustext2(0.02f, 0.52f, caption("r0 = ", r0));
    if (frame) {
        set_align(-10);
        ustext2(0.5f, b.IMOHRTYPE == kMohrHalf ? -0.05f : -0.55f, b.GLABMOHR.view());
    }
    stextangle(angle0, 1);
    stextalign(align0, 1);
}

std::string friction_coefficient_field(float mu) {
    constexpr int kWidth = 6, kDecimals = 3;
    constexpr float kRightAngle = 999999.5f;  // first coefficient whose whole number passes the field
    std::string f = ff(mu, kWidth, kDecimals);
    if (f.find('*') == std::string::npos || !(mu > 0.0f)) return f;
    if (mu >= kRightAngle) return ff(std::numeric_limits<float>::infinity(), kWidth, kDecimals);
    for (int d = kDecimals - 1; d >= 1; --d) {
        f = ff(mu, kWidth, d);
        if (f.find('*') == std::string::npos) return f;
    }
    return fi(static_cast<int>(std::lround(mu)), kWidth);
}

void s0line(float mu, const float* s0, int n) {
    const int u = iocom.IUNITOUT;
    int align0 = 0;
    stextalign(align0, 3);
    int np = 3;
    scptnp(np, 1);
    // The points go through the shared curve buffer: caption anchor, then
    // the two ends and the label anchor of each line.
    Cc2dBuff& cb = cc2dbuff;
    cb.XP(1) = 0.02f;
    cb.YP(1) = 0.48f;
    set_align(-5);
    ustext2(cb.XP(1), cb.YP(1), mu_caption(mu));
    set_align(-1);

    // A line starts above the top edge when s0 < k and meets the top edge
    // before sigma_n = 1 when s0 < h.
    const float h = mu / kTop;
    const float k = h / (1.0f + h);
    const bool steep = mu >= kSteepFriction;
    for (int i = 1; i <= n; ++i) {
        const float s = s0[i - 1];
        if (s == 0.0f) {
            warninghead(kS0);
            say(u, "i=", fi(i, 3));
            say(u, "s0(i)=", ff(s, 7, 3));
            say(u, "===> skipping line plot");
            warningtail00();
            continue;
        }
        // An s0 met before is the same line with the same label (at a
        // friction angle of 90 degrees the optimal line's s0 is 1): drawn once.
        if (std::find(s0, s0 + (i - 1), s) != s0 + (i - 1)) continue;
        cb.XP(1) = 0.0f;
        cb.YP(1) = mu * (1.0f / s - 1.0f);  // tau at sigma_n = 0
        if (steep) {
            if (!steep_ends(mu, s, cb)) continue;
        } else if (s < k) {
            cb.XP(2) = 0.1f;
            cb.YP(2) = mu * (1.0f / s - 1.0f + 0.1f);
        } else if (s < h) {
            cb.XP(2) = 1.0f + kTop / mu - 1.0f / s;  // where tau reaches the top edge
            cb.YP(2) = kTop;
        } else {
            cb.XP(2) = 1.0f;
            cb.YP(2) = mu / s;
        }
        usline(cb.XP.at(1), cb.YP.at(1), 2);
        cb.XP(3) = cb.XP(2) + 0.03f;
        cb.YP(3) = cb.YP(2);
        ustext2(cb.XP(3), cb.YP(3), caption("s0 = ", s));
        if (mohfram.IMOHRTYPE == kMohrFull) {
            const float my[2] = {-cb.YP(1), -cb.YP(2)};
            usline(cb.XP.at(1), my, 2);
        }
    }
    stextalign(align0, 1);
}

}  // namespace vuk
