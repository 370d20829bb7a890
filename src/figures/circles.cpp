#include "figures/circles.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "figures/curves.hpp"
#include "figures/figure_text.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"

namespace vuk {

using namespace fig;

namespace {
const Ident kArcId{"usacircle", " 2.0", "2016-10-18"};
}  // namespace

void uscircle(float xc, float yc, float radius, int n) {
    usacircle(xc, yc, radius, 0.0f, anglerad.twopi, n);
}

void usacircle(float xc, float yc, float radius, float a0, float a1, int n) {
    const float twopi = anglerad.twopi;
    const float prod = std::fabs(a1 - a0) * static_cast<float>(n);
    const float mr = prod / twopi;
    if (!std::isfinite(mr) || !std::isfinite(xc) || !std::isfinite(yc) || !std::isfinite(radius)) {
        // Angles or centre that are no finite numbers give no points to draw.
        warninghead(kArcId);
        const int u = iocom.IUNITOUT;
        say(u, "a0 =", g12(a0));
        say(u, "a1 =", g12(a1));
        say(u, "n  =", fi(n, 9));
        say(u, "==> CANNOT SAMPLE THE ARC");
        say(u, "==> NOTHING DRAWN");
        warningtail00();
        return;
    }
    // A count beyond the buffer is cut by the point-count setter (with its
    // warning), a negative one reset to 1 (with its error), before either
    // could pass the integer range.
    const int m0 = trunc_int(mr);
    int m = m0 > mp ? mp + 1 : m0;
    scptnp(m, 1);
    float b0 = a0, b1 = a1;
    scptif(b0, b1, 1);
    scptend(101, 1);
    PtBlock& p = ptblock;
    p.pt = p.pti - p.ptd;
    for (p.ip = 1; p.ip <= p.np; ++p.ip) {
        p.pt = p.pt + p.ptd;
        cc2dbuff.XP(p.ip) = xc + radius * std::cos(p.pt);
        cc2dbuff.YP(p.ip) = yc + radius * std::sin(p.pt);
    }
    p.ip = p.np;
    usline(cc2dbuff.XP.at(1), cc2dbuff.YP.at(1), p.np);
}

void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int n) {
    for (int i = 1; i <= n; ++i) {
        const float dx = x2[i - 1] - x1[i - 1];
        const float dy = y2[i - 1] - y1[i - 1];
        const float bx = x1[i - 1] + 0.6f * dx;
        const float by = y1[i - 1] + 0.6f * dy;
        const float px = 0.25f * (-0.6f * dy);
        const float py = 0.25f * (0.6f * dx);
        const float sx[2] = {x1[i - 1], bx}, sy[2] = {y1[i - 1], by};
        usline(sx, sy, 2);
        const float hx[4] = {bx + px, bx - px, x2[i - 1], bx + px};
        const float hy[4] = {by + py, by - py, y2[i - 1], by + py};
        usline(hx, hy, 4);
    }
}

}  // namespace vuk
