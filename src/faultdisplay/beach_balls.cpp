// Beach balls of fault-plane solutions. Each ball is a unit lower-hemisphere
// stereonet with the two nodal planes as great circles, the compressional
// quadrants (those holding the T axis, where first motions point away from
// the source) shaded, and the P, B and T axes from each nodal plane.
//
// The shading departs from a plain drawing of the planes because a ball
// without it can be read in two ways; it is drawn first so that the frame,
// the planes and the axis symbols lie on top of it.
//
// P, T: unit pressure and tension axes; a = P - T and b = P + T are normal
// to the two nodal planes (twice e1 and e3 of the fault frame over sqrt 2).
#include "faultdisplay/beach_balls.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/fixed_array.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/run_info.hpp"
#include "faults/fault_frames.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "plotheader/run_info_plot.hpp"
#include "stereo/axis_symbols.hpp"
#include "stereo/frame.hpp"
#include "stereo/great_circles.hpp"
#include "stereo/label_slots.hpp"
#include "stereo/projection.hpp"

namespace vuk {
namespace {

const Ident kId{"fpsbchbll", " 9.0", "2020-11-07"};

constexpr int kPerPage = 20;       // balls on a page: 4 columns of 5
constexpr int kPerColumn = 5;
constexpr float kSpacing = 3.0f;   // centre to centre, in ball radii
constexpr float kLabelY = -1.2f;   // label below the ball, user units
constexpr float kTextCm = 0.4f;    // text height of labels and header
constexpr int kGcPoints = 40;      // points of each nodal-plane circle
constexpr int kShadeColor = 8;     // light grey of the start-up colour table
constexpr int kHalfSteps = 90;     // points of a half circle of the shading

// The menu's settings, kept for the run.
struct BbSettings {
    FText<50> plotfile;
    Arr2<int, 2, 3> IPBTSYMB{};  // (standard, alternate) symbol of P, B, T
    float x0 = 0, y0 = 0;        // page centre of the first ball, cm
    float m11 = 0, m12 = 0, m21 = 0, m22 = 0;  // cm per user unit
    float symbsize = 0;          // axis symbols, cm
};
BbSettings g;

void reset_settings() {
    g.plotfile = "fps_bb.ps";
    const int std[3] = {1, 4, 3}, alt[3] = {-1, -4, -3};  // circle, square, triangle
    for (int k = 1; k <= 3; ++k) {
        g.IPBTSYMB(1, k) = std[k - 1];
        g.IPBTSYMB(2, k) = alt[k - 1];
    }
    g.x0 = 4.0f;
    g.y0 = 4.0f;
    g.m11 = 1.5f;
    g.m12 = 0.0f;
    g.m21 = 0.0f;
    g.m22 = 1.5f;
    g.symbsize = 0.3f;
}

void menu_body(int ld, int n, int irad) {
    const int u = iocom.IUNITOUT;
    const std::string d32 = rule('-', 32);
    say(u, dashline());
    say(u, "SET UP:");
    say(u, d32);
    say(u, "DATA:");
    say(u, "maximum nb of data =", fi(ld, 6));
    say(u, "current nb of data =", fi(n, 6));
    say(u, "angles in radians  :", tf_flag(irad != 1));
    say(u, d32);
    say(u, "PLOT:");
    say(u, "plot file name:", trim(g.plotfile.view().substr(0, 20)));
    say(u, "open plot file  ..............10");
    say(u, "scaling ......................11");
    say(u, "plot attributes ..............12");
    say(u, "close file = end plot ........20");
    say(u, "stereo type..................300");
    say(u, "symbol types ................310");
    say(u, dashline());
    say(u, "RUN = PLOT FPS .............1000");
    say(u, "EXIT .........................99");
    menutail();
}

void scaling(int isubplot) {
    const int u = iocom.IUNITOUT;
    int sp = isubplot;
    ssubplot(sp, 1);
    say(u, "===============================");
    say(u, "SCALING FOR LOWER LEFT STEREO ");
    say(u, "===============================");
    sus2cm1(g.x0, g.y0, g.m11, g.m12, g.m21, g.m22, 2);
}

void axis_symbols() {
    const int u = iocom.IUNITOUT;
    const char* const vexpl[3] = {"choose symbols for P", "choose symbols for B", "choose symbols for T"};
    for (int k = 1; k <= 3; ++k) {
        say(u, rule(':', 43));
        say(u, vexpl[k - 1]);
        say(u, rule(':', 43));
        sdspaxsymb(g.IPBTSYMB(1, k), g.IPBTSYMB(2, k), 200);
    }
}

// ---- Shading of the compressional quadrants.

struct V3 {
    float x, y, z;
};
V3 axis_vector(float az, float pl) {
    return {std::cos(pl) * std::cos(az), std::cos(pl) * std::sin(az), std::sin(pl)};
}
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

struct Ring {
    std::vector<float> x, y;  // projected points, user units
    void add(V3 v) {
        // Points of the horizontal circle may come a rounding above it.
        const float pl = std::asin(std::fmin(1.0f, std::fmax(0.0f, v.z)));
        const float az = std::atan2(v.y, v.x);
        float px = 0, py = 0;
        spron(&px, &py, &az, &pl, 1);
        x.push_back(px);
        y.push_back(py);
    }
    // Twice the signed area (shoelace), for the orientation.
    float area2() const {
        float s = 0;
        const std::size_t n = x.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            s += x[i] * y[j] - x[j] * y[i];
        }
        return s;
    }
};

// Horizontal arc of the primitive from azimuth a0 turning by da (radians),
// steps points after the first, the first point left out.
void rim_arc(Ring& r, float a0, float da, int steps) {
    for (int k = 1; k <= steps; ++k) {
        const float a = a0 + da * static_cast<float>(k) / static_cast<float>(steps);
        r.add({std::cos(a), std::sin(a), 0.0f});
    }
}

// Region {v on the lower hemisphere : v.n < 0} as one closed ring that starts
// on the primitive. Returns 0 for an empty region, 1 for a ring, 2 for the
// whole disc. A plane of horizontal normal magnitude below 1e-6 counts as
// horizontal: its side is the whole disc or nothing.
int half_disc(Ring& r, V3 n) {
    const float h = std::sqrt(n.x * n.x + n.y * n.y);
    if (h < 1e-6f) {
        if (n.z >= 0.0f) return 0;
        r.add({1.0f, 0.0f, 0.0f});
        rim_arc(r, 0.0f, anglerad.twopi, 4 * kHalfSteps - 1);
        return 2;
    }
    const V3 e{-n.y / h, n.x / h, 0.0f};  // strike line of the plane
    V3 dd = cross(n, e);                   // down-dip line, dd.z = |n_h| >= 0
    const float ld = std::sqrt(dd.x * dd.x + dd.y * dd.y + dd.z * dd.z);
    dd = {dd.x / ld, dd.y / ld, dd.z / ld};
    // The plane's trace from e through dd to -e.
    for (int k = 0; k <= 2 * kHalfSteps; ++k) {
        const float t = anglerad.pi * static_cast<float>(k) / static_cast<float>(2 * kHalfSteps);
        const float c = std::cos(t), s = std::sin(t);
        r.add({c * e.x + s * dd.x, c * e.y + s * dd.y, c * e.z + s * dd.z});
    }
    // Back along the primitive through -n_h, the side where v.n < 0.
    const float aend = std::atan2(-e.y, -e.x);
    const float amid = std::atan2(-n.y, -n.x);
    float turn = amid - aend;  // from -e towards -n_h: a quarter turn either way
    if (turn > anglerad.pi) turn -= anglerad.twopi;
    if (turn < -anglerad.pi) turn += anglerad.twopi;
    rim_arc(r, aend, turn > 0.0f ? anglerad.pi : -anglerad.pi, 2 * kHalfSteps - 1);
    return 1;
}

// Reversed ring keeping its first point first.
void reverse_ring(Ring& r) {
    std::reverse(r.x.begin() + 1, r.x.end());
    std::reverse(r.y.begin() + 1, r.y.end());
}

}  // namespace

void bbshade(float s, float d, float r, int fillcolor) {
    float az[3], pl[3];
    fsadr2steff(az, pl, s, d, r, 0.0f);
    const V3 p = axis_vector(az[0], pl[0]), t = axis_vector(az[2], pl[2]);
    if (!std::isfinite(p.x + p.y + p.z + t.x + t.y + t.z)) return;
    // |v.T| > |v.P| <=> (v.a)(v.b) < 0 <=> exactly one of v.a, v.b is negative:
    // the compressional region is the symmetric difference of two half discs,
    // filled as one path of two rings of opposite turning (non-zero winding
    // leaves their overlap empty), joined along the primitive.
    const V3 a{p.x - t.x, p.y - t.y, p.z - t.z}, b{p.x + t.x, p.y + t.y, p.z + t.z};
    Ring ra, rb;
    const int ka = half_disc(ra, a), kb = half_disc(rb, b);
    Ring path;
    if (ka == 0 && kb == 0) return;
    if (ka == 0 || kb == 0) {
        path = ka == 0 ? rb : ra;
    } else {
        if ((ra.area2() > 0.0f) == (rb.area2() > 0.0f)) reverse_ring(rb);
        path = ra;
        path.x.push_back(ra.x[0]);
        path.y.push_back(ra.y[0]);
        const std::size_t nb = rb.x.size();
        // The two rings start on the primitive; a straight bridge between them
        // would be stroked, so it follows the primitive (a circle in the
        // projection plane) there and back.
        Ring bridge;
        const float pa0 = std::atan2(ra.y[0], ra.x[0]), pa1 = std::atan2(rb.y[0], rb.x[0]);
        float turn = pa1 - pa0;
        if (turn > anglerad.pi) turn -= anglerad.twopi;
        if (turn < -anglerad.pi) turn += anglerad.twopi;
        const float rad = std::sqrt(ra.x[0] * ra.x[0] + ra.y[0] * ra.y[0]);
        const int steps = 2 * kHalfSteps;
        for (int k = 1; k < steps; ++k) {
            const float q = pa0 + turn * static_cast<float>(k) / static_cast<float>(steps);
            bridge.x.push_back(rad * std::cos(q));
            bridge.y.push_back(rad * std::sin(q));
        }
        path.x.insert(path.x.end(), bridge.x.begin(), bridge.x.end());
        path.y.insert(path.y.end(), bridge.y.begin(), bridge.y.end());
        for (std::size_t i = 0; i < nb; ++i) {
            path.x.push_back(rb.x[i]);
            path.y.push_back(rb.y[i]);
        }
        path.x.push_back(rb.x[0]);
        path.y.push_back(rb.y[0]);
        path.x.insert(path.x.end(), bridge.x.rbegin(), bridge.x.rend());
        path.y.insert(path.y.end(), bridge.y.rbegin(), bridge.y.rend());
    }
    int line = 0, fill = 0, style = 0;
    slinecolor(line, 3);
    sfillcolor(fill, 3);
    sfillstyle(style, 3);
    int c = fillcolor, one = 1;
    slinecolor(c, 1);
    sfillcolor(c, 1);
    sfillstyle(one, 1);
    uspolygon(path.x.data(), path.y.data(), static_cast<int>(path.x.size()));
    slinecolor(line, 1);
    sfillcolor(fill, 1);
    sfillstyle(style, 1);
}

namespace {

TextRef label_of(TextRef labels, int j) { return TextRef(labels.p + (j - 1) * labels.n, labels.n); }

void draw_balls(const float* s1, const float* d1, const float* r1, const float* s2, const float* d2,
                const float* r2, TextRef labels, int n, int isubplot, int irad) {
    const int u = iocom.IUNITOUT;
    // Pages of beach balls carry the run information without the command.
    int code = 0;
    swpinfo(code, 3);
    const int keepcode = code;
    if (code % 2 == 0) {
        ++code;
        swpinfo(code, 1);
    }
    float ssize = 0, tsize = 0, tangle = 0;
    int just = 0, fstyle = 0;
    ssymbolsize(ssize, 3);
    stextsize(tsize, 3);
    stextalign(just, 3);
    sfillstyle(fstyle, 3);
    stextangle(tangle, 3);

    int w = 0;
    sfillstyle(w, 5);
    float v = g.symbsize;
    ssymbolsize(v, 1);
    v = kTextCm;
    stextsize(v, 1);
    v = 0.0f;
    stextangle(v, 1);
    int np = kGcPoints;
    sdspgc(np, 1);
    int sp = isubplot;
    ssubplot(sp, 1);

    const int npages = n / kPerPage + (n % kPerPage != 0 ? 1 : 0);
    for (int p = 1; p <= npages; ++p) {
        if (p > 1) newpage();
        const int first = kPerPage * (p - 1) + 1;
        const int last = p == npages ? n : kPerPage * p;
        int j = -2;
        stextalign(j, 1);
        cmplotruninfo2(10.5f, 28.0f);
        j = -1;
        stextalign(j, 1);
        const std::string page = "Page " + std::to_string(p) + "/" + std::to_string(npages);
        const std::string data = "Data " + std::to_string(first) + " -> " + std::to_string(last);
        say(u, "PLOTTING", page);
        say(u, data);
        cmplotcharinfo2(page, 1, 2.0f, 28.0f);
        cmplotcharinfo2(data, 2, 2.0f, 28.0f);
        j = -6;
        stextalign(j, 1);
        for (int i = first; i <= last; ++i) {
            const int m = i - first + 1;
            const int c = (m - 1) / kPerColumn, r = (m - 1) % kPerColumn;
            float x = g.x0 + kSpacing * g.m11 * static_cast<float>(c);
            float y = g.y0 + kSpacing * g.m22 * static_cast<float>(r);
            float a = g.m11, b = g.m12, cc = g.m21, dd = g.m22;
            sus2cm1(x, y, a, b, cc, dd, 1);
            float azr[2] = {s1[i - 1], s2[i - 1]};
            float dipr[2] = {d1[i - 1], d2[i - 1]};
            float rakr[2] = {r1[i - 1], r2[i - 1]};
            if (irad == 1) {
                for (int k = 0; k < 2; ++k) {
                    azr[k] = rad(azr[k]);
                    dipr[k] = rad(dipr[k]);
                    rakr[k] = rad(rakr[k]);
                }
            }
            bbshade(azr[0], dipr[0], rakr[0], kShadeColor);
            repstereo();
            ustext2(0.0f, kLabelY, label_of(labels, i).view());
            dspgcfadn(azr, dipr, 2);
            for (int k = 0; k < 2; ++k) {
                float azsr[3], plsr[3];
                fsadr2steff(azsr, plsr, azr[k], dipr[k], rakr[k], 0.0f);
                for (int ax = 1; ax <= 3; ++ax) {
                    sdspaxsymb(g.IPBTSYMB(1, ax), g.IPBTSYMB(2, ax), 1);
                    dspaxfapn2(&azsr[ax - 1], &plsr[ax - 1], 1);
                }
            }
        }
    }

    code = keepcode;
    swpinfo(code, 1);
    ssymbolsize(ssize, 1);
    stextsize(tsize, 1);
    stextalign(just, 1);
    sfillstyle(fstyle, 1);
    stextangle(tangle, 1);
}

}  // namespace

void fpsbchbll(const float* s1, const float* d1, const float* r1, const float* s2, const float* d2,
               const float* r2, TextRef labels, int ld, int n, int isubplot, int irad, int mode) {
    ssubinfo2(kId.name, kId.vers, kId.date);
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(iocom.IUNITOUT, " INITIALIZING FPS PLOT PARAMETERS");
        reset_settings();
        ssubexitinfo(kId.name, kId.vers, kId.date);
        return;
    }
    // Every ball carries the default frame, whatever was set elsewhere.
    srepstereo0(5);
    for (;;) {
        submenuhead(kId);
        if (iocom.LWITO(2)) menu_body(ld, n, irad);
        int k = 99, st = 0;
        inintegdef(k, "your choice", 99, st);
        if (k == 11) {
            scaling(isubplot);
        } else if (k == 12) {
            splotattributes(0);
        } else if (k == 300) {
            int iproj = 0;
            sspro(iproj, 2);
        } else if (k == 310) {
            axis_symbols();
        }
        if (k == 20) {
            plend();
        } else if (k == 1000 && iocom.LPLOTOPEN) {
            newpage();
        } else if (k == 10 || k == 1000) {
            plinit(g.plotfile, 2);
        } else if (k == 99) {
            break;
        }
        if (k == 1000) draw_balls(s1, d1, r1, s2, d2, r2, labels, n, isubplot, irad);
    }
    ssubexitinfo(kId.name, kId.vers, kId.date);
}

}  // namespace vuk
