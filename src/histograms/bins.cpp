// The bins of one histogram in the current sub-plot, in one of five styles:
// 0 an outline over the tops, 1 an outline back to the base at every
// boundary, 10 one closed polygon, 11 one polygon per bin, 12 one unit cell
// per datum (10..12 filled in the histogram's colour). A point (value on the
// X axis, count) is drawn as it is for an X-Y histogram; for a rose the value
// is an angle in degrees and the count a radius, the outer edge of a bin
// being the chord between its two outer corners. Bars start at count 0; a
// count above the Y maximum is drawn up to it (the frame's top or outer
// circle), since the plot library does not clip and the random search fixes
// its Y range before it knows the counts. The plot library's fill colour is
// restored.
#include <algorithm>

#include "figures/curves.hpp"
#include "geometry/angles.hpp"
#include "geometry/vectors.hpp"
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"
#include "plot/plot.hpp"

namespace vuk {

using namespace hst;

namespace {

const Ident kBinsId{"hstvalplt", " 5.0", "06-10-2009"};

float* XP() { return cc2dbuff.XP.at(1); }
float* YP() { return cc2dbuff.YP.at(1); }

void set_np(int np) { scptnp(np, 1); }

void put(int i, float x, float y) {
    cc2dbuff.XP(i) = x;
    cc2dbuff.YP(i) = y;
}

// Points 1..np of the buffers, (angle in degrees, radius) for a rose, turned
// into page points and drawn as a line or a polygon.
void draw(int np, int type, bool polygon) {
    float* x = XP();
    float* y = YP();
    if (rose_type(type)) {
        deg2rad(x, x, np);
        rt2xy(x, y, y, x, np);  // in place: x := r cos t, y := r sin t
        if (rose_negx(type))
            for (int i = 0; i < np; ++i) x[i] = -x[i];
        if (rose_negy(type))
            for (int i = 0; i < np; ++i) y[i] = -y[i];
        if (rose_swap(type)) std::swap(x, y);
    }
    if (polygon)
        uspolygon(x, y, np);
    else
        usline(x, y, np);
}

// Style 12: c(i) unit cells per bin. For a rose the boundary angles are
// turned by the type first (t + 180, 180 - t or -t), so only the exchange of
// x and y remains. Cells are cut at the top `ytop`.
void cells(int nb, int ix, int type, float ytop) {
    const BlkHst8& h = blkhst8;
    const int n = h.NBINHST0(ix);
    set_np(5);
    const bool rose = rose_type(type);
    for (int i = 1; i <= n; ++i) {
        float t1 = h.XBNDHST0(i, ix), t2 = h.XBNDHST0(i + 1, ix);
        float work[5];
        if (rose) {
            if (type == 6 || type == 9) {
                t1 += 180.0f;
                t2 += 180.0f;
            } else if (type == 7 || type == 8) {
                t1 = 180.0f - t1;
                t2 = 180.0f - t2;
            } else if (type == 3 || type == 4) {
                t1 = -t1;
                t2 = -t2;
            }
            const float deg[5] = {t1, t1, t2, t2, t1};
            deg2rad(work, deg, 5);
        }
        for (int k = 1; k <= h.NYCTHST0(i, nb); ++k) {
            const float lo = static_cast<float>(k - 1);
            if (lo >= ytop) break;  // this and all further cells lie above the frame
            const float hi = std::min(static_cast<float>(k), ytop);
            if (rose) {
                const float r[5] = {lo, hi, hi, lo, lo};
                rt2xy(XP(), YP(), r, work, 5);
                if (rose_swap(type))
                    uspolygon(YP(), XP(), 5);
                else
                    uspolygon(XP(), YP(), 5);
            } else {
                put(1, t1, lo);
                put(2, t1, hi);
                put(3, t2, hi);
                put(4, t2, lo);
                put(5, t1, lo);
                uspolygon(XP(), YP(), 5);
            }
        }
    }
}

void bins(int nb, int ix, int type, int style) {
    const BlkHst8& h = blkhst8;
    const int n = h.NBINHST0(ix);
    auto x = [&](int i) { return h.XBNDHST0(i, ix); };
    const float ytop = h.YMAXHST0(nb);
    // The count of bin i, no higher than the top of the frame.
    auto c = [&](int i) { return std::min(static_cast<float>(h.NYCTHST0(i, nb)), ytop); };
    switch (style) {
        case 0:
        case 10: {
            const int np = 2 * n + 3;
            set_np(np);
            put(1, x(1), 0.0f);
            for (int i = 1; i <= n; ++i) {
                put(2 * i, x(i), c(i));
                put(2 * i + 1, x(i + 1), c(i));
            }
            put(2 * n + 2, x(n + 1), 0.0f);
            put(2 * n + 3, x(1), 0.0f);
            if (style == 0)
                draw(np - 1, type, false);  // the base line is not drawn
            else
                draw(np, type, true);
            break;
        }
        case 1: {
            const int np = 3 * n + 1;
            set_np(np);
            for (int i = 1; i <= n; ++i) {
                put(3 * i - 2, x(i), 0.0f);
                put(3 * i - 1, x(i), c(i));
                put(3 * i, x(i + 1), c(i));
            }
            put(3 * n + 1, x(n + 1), 0.0f);
            draw(np, type, false);
            break;
        }
        case 11:
            set_np(5);
            for (int i = 1; i <= n; ++i) {
                put(1, x(i), 0.0f);
                put(2, x(i), c(i));
                put(3, x(i + 1), c(i));
                put(4, x(i + 1), 0.0f);
                put(5, x(i), 0.0f);
                draw(5, type, true);
            }
            break;
        default: cells(nb, ix, type, ytop); break;
    }
}

}  // namespace

void hstvalplt(int& nb) {
    if (!drawing_number(kBinsId, nb)) return;
    BlkHst8& h = blkhst8;
    const int u = iocom.IUNITOUT;
    const int ix = h.IXHST0(nb);
    int type = h.IPLTYPEHST0(nb);
    if (type < 1 || type > 9) {
        warninghead(kBinsId);
        say(u, "Plot type =", i3(type));
        outside_line("is outside [", 1, 9);
        shstplotype(type, nb, 5);
        say(u, "==> RESET plot type =", i3(h.IPLTYPEHST0(nb)));
        warningtail00();
        type = h.IPLTYPEHST0(nb);
    }
    int style = h.IPLSTYLEHST0(nb);
    if (style < 0 || style > 12 || (style >= 2 && style <= 9)) {
        warninghead(kBinsId);
        say(u, "Plot style =", i3(style));
        say(u, "is outside [", i3(0), ",", i3(1), "]U[", i3(10), ",", i3(12), "]");
        shstplotstyle(style, nb, 5);
        say(u, "==> RESET plot style =", i3(h.IPLSTYLEHST0(nb)));
        warningtail00();
        style = h.IPLSTYLEHST0(nb);
    }
    const bool filled = style >= 10;
    int saved = 0;
    if (filled) {
        sfillcolor(saved, 3);
        sfillcolor(h.IPLFLCOLHST0(nb), 1);  // a correction stays in the store
    }
    bins(nb, ix, type, style);
    if (filled) sfillcolor(saved, 1);
}

}  // namespace vuk
