// The frame of one histogram in the current sub-plot: for plot type 1 a box
// with the X axis (label 5) along the bottom, the Y axis (label 8) on both
// sides and the title (label 6) above; for the rose types 2..9 concentric
// circles (or closed sector outlines when the bins span less than a turn)
// at every Y tick interval, radial ticks at the bin boundaries and up to
// eight labels. The Y tick interval and annotation step are chosen here from
// the Y range and stored. Text angle and justification are restored.
#include <cmath>

#include "figures/axes.hpp"
#include "figures/curves.hpp"
#include "geometry/angles.hpp"
#include "geometry/figures.hpp"
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"
#include "plot/plot.hpp"

namespace vuk {

using namespace hst;

namespace {

const Ident kFrameId{"hstfrmplt", " 7.2", "2019-07-31"};

constexpr float kFullTurn = 359.9f;   // degrees: bins spanning this much make full circles
constexpr int kMaxRoseCircles = 50;   // a Y range far from 0 would otherwise ask for millions

struct YStep {
    float bound;  // R at most
    int tick, perlabel, subint;
};
const YStep kYSteps[] = {
    {5, 1, 1, 1},           {10, 1, 2, 1},          {25, 5, 1, 5},          {50, 5, 2, 5},
    {100, 10, 2, 2},        {250, 50, 1, 5},        {500, 50, 2, 5},        {1000, 100, 2, 2},
    {2500, 500, 1, 5},      {5000, 500, 2, 5},      {10000, 1000, 2, 2},    {25000, 5000, 1, 5},
    {50000, 5000, 2, 5},    {100000, 10000, 2, 2},  {250000, 50000, 1, 5},  {500000, 50000, 2, 5},
};
constexpr YStep kYStepLast{0, 100000, 2, 2};

// The row for R = whole part of (ymax - ymin + 0.0001), compared as a real
// so that no range overflows an integer; R of 0 or less (or NaN) takes the
// first row.
const YStep& ystep(float ymin, float ymax) {
    const float r = std::trunc(ymax - ymin + 0.0001f);
    if (!(r > kYSteps[0].bound)) return kYSteps[0];
    for (const YStep& s : kYSteps)
        if (r <= s.bound) return s;
    return kYStepLast;
}

float* XP() { return cc2dbuff.XP.at(1); }
float* YP() { return cc2dbuff.YP.at(1); }

void line(int np, bool swap) {
    if (swap)
        usline(YP(), XP(), np);
    else
        usline(XP(), YP(), np);
}

void xy_frame(int nb, int ix, const YStep& st) {
    const BlkHst8& h = blkhst8;
    const int n = h.NBINHST0(ix);
    const float x1 = h.XBNDHST0(1, ix), xl = h.XBNDHST0(n + 1, ix);
    const float ymin = h.YMINHST0(nb), ymax = h.YMAXHST0(nb);
    // Tick and label counts are divisors further on: at least 1.
    const int ntic = std::max(1, h.NXTICHST0(ix)), nlab = std::max(1, h.NXLABHST0(ix));
    float th = 0.0f;
    stextsize(th, 3);
    usbax6(x1, xl, ymin, ymax, x1, xl, (h.XBNDHST0(2, ix) - x1) * static_cast<float>(ntic),
           h.LABELHST0(5, nb).view(), 1, th, ntic, nlab, ymin, ymax, static_cast<float>(st.tick),
           h.LABELHST0(8, nb).view(), 0, th, st.subint, std::max(1, st.perlabel), 0, 0, 1, 1, 1);
    if (h.ONLABELHST0(6, nb)) {
        float x = 0.5f * (x1 + xl), y = ymax;
        us2cm(&x, &y, &x, &y, 1);
        y += 0.1f;
        int just = -2;
        stextalign(just, 1);
        cmtext2(x, y, h.LABELHST0(6, nb).view());
    }
}

// The radial tick at boundary b from 1.02 to `outer` times ymax.
void rose_tick(int ix, int b, int type, float ymax, float outer) {
    float t = rad(blkhst8.XBNDHST0(b, ix));
    float c = std::cos(t), s = std::sin(t);
    if (rose_negx(type)) c = -c;
    if (rose_negy(type)) s = -s;
    const float r1 = 1.02f * ymax, r2 = outer * ymax;
    cc2dbuff.XP(1) = r1 * c;
    cc2dbuff.YP(1) = r1 * s;
    cc2dbuff.XP(2) = r2 * c;
    cc2dbuff.YP(2) = r2 * s;
    line(2, rose_swap(type));
}

void rose_frame(int nb, int ix, int tickint, int type) {
    const BlkHst8& h = blkhst8;
    const int n = h.NBINHST0(ix);
    const float x1 = h.XBNDHST0(1, ix), xl = h.XBNDHST0(n + 1, ix);
    const float ymax = h.YMAXHST0(nb);
    const bool swap = rose_swap(type);
    int np = 90;
    scptnp(np, 1);
    np = ptblock.np;
    // Inner circles at T, 2T, .. kT with k = (int(ymax + 0.0001) - 1) / T,
    // then the outer one at ymax.
    const double whole = std::trunc(static_cast<double>(ymax) + 0.0001);
    double kd = std::isnan(whole) ? 0.0 : std::trunc((whole - 1.0) / tickint);
    if (kd > kMaxRoseCircles) kd = kMaxRoseCircles;
    const int k = kd > 0.0 ? static_cast<int>(kd) : 0;
    const bool full = std::fabs(xl - x1) >= kFullTurn;
    float a1 = x1, a2 = xl;
    if (type == 3 || type == 4) {
        a1 = -x1;
        a2 = -xl;
    } else if (type == 7 || type == 8) {
        a1 = 180.0f - x1;
        a2 = 180.0f - xl;
    } else if (type == 6 || type == 9) {
        a1 = 180.0f + x1;
        a2 = 180.0f + xl;
    }
    a1 = rad(a1);
    a2 = rad(a2);
    for (int i = 1; i <= k + 1; ++i) {
        const float r = i <= k ? static_cast<float>(i * tickint) : ymax;
        if (full) {
            circle(XP(), YP(), np, 0.0f, 0.0f, r);
            usline(XP(), YP(), np);
        } else {
            arcirclerad(XP(), YP(), np - 2, 0.0f, 0.0f, r, a1, a2);
            cc2dbuff.XP(np - 1) = 0.0f;
            cc2dbuff.YP(np - 1) = 0.0f;
            cc2dbuff.XP(np) = cc2dbuff.XP(1);
            cc2dbuff.YP(np) = cc2dbuff.YP(1);
            line(np, swap);
        }
    }
    np = 2;
    scptnp(np, 1);
    const int s = std::max(1, h.NXTICHST0(ix));
    const int groups = (n + s - 1) / s;
    for (int j = 0; j < groups; ++j) {
        const int m = 1 + j * s;
        rose_tick(ix, m, type, ymax, 1.08f);
        // The last group's minor ticks stop at the last boundary.
        for (int b = m + 1; b <= m + s - 1 && b <= n + 1; ++b) rose_tick(ix, b, type, ymax, 1.05f);
    }
    rose_tick(ix, n + 1, type, ymax, 1.08f);
    np = 8;
    scptnp(np, 1);
    struct Place {
        float x, y;
        int just;
    };
    const float r = 1.1f * ymax;
    const Place axes[4] = {{r, 0.0f, -5}, {0.0f, r, -2}, {-r, 0.0f, -7}, {0.0f, -r, -10}};
    for (int l = 1; l <= 4; ++l) {
        if (!h.ONLABELHST0(l, nb)) continue;
        int just = axes[l - 1].just;
        stextalign(just, 1);
        ustext2(axes[l - 1].x, axes[l - 1].y, h.LABELHST0(l, nb).view());
    }
    const Place corners[4] = {{0.5f * ymax, -ymax, -5}, {0.5f * ymax, ymax, -5}, {-0.5f * ymax, ymax, -7},
                              {-0.5f * ymax, -ymax, -7}};
    for (int l = 5; l <= 8; ++l) {
        int just = corners[l - 5].just;
        stextalign(just, 1);
        if (h.ONLABELHST0(l, nb)) ustext2(corners[l - 5].x, corners[l - 5].y, head(h.LABELHST0(l, nb), 10));
    }
}

}  // namespace

void hstfrmplt(int& nb) {
    if (!drawing_number(kFrameId, nb)) return;
    BlkHst8& h = blkhst8;
    float angle = 0.0f;
    int just = 0;
    stextangle(angle, 3);
    stextalign(just, 3);
    float zero = 0.0f;
    stextangle(zero, 1);
    const int ix = h.IXHST0(nb);
    const YStep& st = ystep(h.YMINHST0(nb), h.YMAXHST0(nb));
    h.NYTICHST0(nb) = st.tick;
    h.NYLABHST0(nb) = st.perlabel;
    const int type = h.IPLTYPEHST0(nb);
    if (type == 1) {
        xy_frame(nb, ix, st);
    } else if (rose_type(type)) {
        rose_frame(nb, ix, st.tick, type);
    } else {
        const int u = iocom.IUNITOUT;
        warninghead(kFrameId);
        say(u, "plot type =", i3(type));
        outside_line("is outside [", 1, 9);
        say(u, "==> NO ACTION");
        warningtail00();
    }
    stextangle(angle, 1);
    stextalign(just, 1);
}

}  // namespace vuk
