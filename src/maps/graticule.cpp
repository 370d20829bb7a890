// The latitude-longitude graticule. With m = int((lonmax - lonmin)/loninc +
// 0.0005) meridian intervals, meridian k lies at lonmax - (lonmax - lonmin)
// k/m (east to west); with p parallel intervals likewise, parallel k at
// latmin + (latmax - latmin) k/p (south to north). The increments only fix
// how many lines there are: the lines spread evenly over the whole range,
// both limits included; the 0.0005 lets a ratio that single precision
// leaves just below a whole number (10.999999) count as that number.
#include "maps/graticule.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "columns/list_read.hpp"
#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "figures/number_labels.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "maps/map_boxes.hpp"
#include "maps/map_pen.hpp"
#include "maps/projected_point.hpp"
#include "maps/projection_limits.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"

namespace vuk {

GridLl gridll;

namespace {

const Ident kSetId{"sllgrid3", " 3.1", "2024-09-09"};
const Ident kDrawId{"drawllgrid", " 2.6", "2024-09-09"};

// Most intervals of one direction and most segments of a line or tick: a
// graticule asking for more is taken as an improper set-up rather than
// flooding the plot file.
constexpr int kMaxCount = 1000;
constexpr float kTickLabelGap = 1.5f;  // labels stand this many tick lengths outside the frame

int out() { return iocom.IUNITOUT; }

// The eleven values in degrees, as the set-up shows them.
struct Values {
    float latmin, latmax, lonmin, lonmax, latinc, loninc;
    int nptline;
    float tick;
    int npttick, type, ndec;
};

Values from_block() {
    const GridLl& g = gridll;
    return {deg(g.GRIDLATMIN), deg(g.GRIDLATMAX), deg(g.GRIDLONGMIN), deg(g.GRIDLONGMAX), deg(g.GRIDLATINC),
            deg(g.GRIDLONGINC), g.GRIDNPTLINE, deg(g.GRIDTICK), g.GRIDNPTTICK, g.GRIDTYPE, g.GRIDNDEC};
}

void to_block(const Values& v) {
    gridll = {rad(v.latmin), rad(v.latmax), rad(v.lonmin), rad(v.lonmax), rad(v.latinc), rad(v.loninc),
              rad(v.tick), v.nptline, v.npttick, v.type, v.ndec};
}

std::string r8(float v) { return ff(v, 8, 3); }

void menu_body(const Values& v) {
    const int u = out();
    say(u, dashline());
    say(u, "LATITUDE-LONGITUDE GRID PARAMETERS");
    say(u, dashline());
    say(u, "latitude min, max and inc .............10");
    say(u, "latitude minimum ......................11", r8(v.latmin));
    say(u, "latitude maximum ......................12", r8(v.latmax));
    say(u, "latitude increment ....................13", r8(v.latinc));
    say(u, "longitude min, max and inc ............20");
    say(u, "longitude minimum .....................21", r8(v.lonmin));
    say(u, "longitude maximum .....................22", r8(v.lonmax));
    say(u, "longitude increment ...................23", r8(v.loninc));
    say(u, "nb of points to draw grid .............31", fi(v.nptline, 6));
    say(u, "nb of points to draw tick .............32", fi(v.npttick, 6));
    say(u, "tic size (degrees) ....................33", r8(v.tick));
    say(u, "nb of decimals ........................34", fi(v.ndec, 6));
    say(u, "grid type .............................40", fi(v.type, 6));
    const int lim = v.nptline / 3 > 2 ? v.nptline / 3 : 2;
    if ((v.type == 2 || v.type == 3) && v.npttick > lim) {
        say(u, dashline());
        say(u, "WARNING: too many points for tick marks ?");
        say(u, dashline());
    }
    say(u, dashline());
    say(u, "EXIT SUBROUTINE .......................99");
}

// The refusal of an increment <= 0, which would leave no interval count.
void increment_refused(float inc) {
    map_error(kSetId, {"increment = " + ff(inc, 8, 3), "increment must be > 0", "==> RETRYING"});
}

// An increment > 0 under a real prompt; after a refusal the question offers
// again the increment held before it, not the refused one.
void ask_increment(float& inc, const char* prompt) {
    const float held = inc;
    for (;;) {
        int st = 0;
        inrealdef(inc, prompt, inc, st);
        if (inc > 0.0f) return;
        increment_refused(inc);
        inc = held;
    }
}

// Minimum, maximum and increment in free format on one request; an
// unreadable answer or an increment <= 0 repeats the request and the read.
void ask_three(const char* request, int blanks, float& lo, float& hi, float& inc) {
    for (;;) {
        say(out(), request);
        wline(out(), std::string(static_cast<std::size_t>(blanks), ' ') + "in degrees");
        float v[3] = {lo, hi, inc};
        const int unit = iocom.IUNITIN;
        const host::ReadStatus st = read_reals(unit, v, 3);
        if (st == host::ReadStatus::eof) dialogue_end(unit);  // asked again at the keyboard
        if (st != host::ReadStatus::ok) continue;
        if (!(v[2] > 0.0f)) {
            increment_refused(v[2]);
            continue;
        }
        lo = v[0];
        hi = v[1];
        inc = v[2];
        return;
    }
}

void menu(Values& v) {
    for (;;) {
        submenuhead(kSetId);
        if (iocom.LWITO(2)) {
            menu_body(v);
            menutail();
        }
        int code = 99, st = 0;
        inintegdef(code, "your choice", 99, st);
        switch (code) {
            case 99: return;
            case 10: ask_three("enter latitude mini, maxi and increment", 30, v.latmin, v.latmax, v.latinc); break;
            case 11: inrealdef(v.latmin, "latitude minimum", v.latmin, st); break;
            case 12: inrealdef(v.latmax, "latitude maximum", v.latmax, st); break;
            case 13: ask_increment(v.latinc, "latitude increment"); break;
            case 20: ask_three("enter longitude mini, maxi and increment", 31, v.lonmin, v.lonmax, v.loninc); break;
            case 21: inrealdef(v.lonmin, "longitude minimum", v.lonmin, st); break;
            case 22: inrealdef(v.lonmax, "longitude maximum", v.lonmax, st); break;
            case 23: ask_increment(v.loninc, "longitude increment"); break;
            case 31: inintegvindef(v.nptline, "nb of pts per grid line", v.nptline, 1, kMaxCount, st); break;
            case 32: inintegvindef(v.npttick, "nb of pts per tick", v.npttick, 1, kMaxCount, st); break;
            case 33: inrealdef(v.tick, "tic size in degrees", v.tick, st); break;
            case 34: inintegvindef(v.ndec, "nb of tick labels decimals", v.ndec, 0, 4, st); break;
            case 40:
                say(out(), "no grid ..........0");
                say(out(), "regular grid .....1");
                say(out(), "ticks out grid ...2");
                say(out(), "ticks in  grid....3");
                inintegvindef(v.type, "your choice", v.type, 0, 3, st);
                break;
            default: break;
        }
    }
}

// Number of intervals of one direction, or -1 when the range and increment
// give none, too many or no number at all.
int intervals(float lo, float hi, float inc) {
    if (!(inc > 0.0f) || !(hi > lo)) return -1;
    const float q = (hi - lo) / inc + 0.0005f;
    return q >= 1.0f && q < static_cast<float>(kMaxCount) + 1.0f ? static_cast<int>(q) : -1;
}

// One line from (lon0, lat0) in n equal steps of (dlon, dlat)/n through the
// pen p (a MapPen drawing or tracing): pen up at the start,
// then pen down at the start again and at every step.
template <class Pen>
void line(Pen& p, float lon0, float lat0, float dlon, float dlat, int n) {
    p.to(lon0, lat0, 0);
    const float fn = static_cast<float>(n);
    for (int j = 0; j <= n; ++j) {
        const float fj = static_cast<float>(j);
        p.to(lon0 + dlon * fj / fn, lat0 + dlat * fj / fn, 1);
    }
}

constexpr double kHalfTurn = 3.14159265358979323846;

// One tick from (lon0, lat0) in n steps (slon, slat) through the pen p. On
// a map cut along the meridian opposite the centre, a tick along a
// parallel that would reach beyond the cut (out from an outer meridian that
// is the cut) stops at it: the pen would otherwise take the rest in from
// the opposite edge.
template <class Pen>
void tick(Pen& p, float lon0, float lat0, float slon, float slat, int n) {
    if (slon != 0.0f && n > 0 && cut_opposite_central_meridian()) {
        const float l0 = llpparam.PLONG1;
        const double d0 = from_central_meridian(lon0, l0);
        const double d1 = d0 + static_cast<double>(slon) * n;
        if (std::fabs(d1) > kHalfTurn) {
            const double edge = d1 > 0.0 ? kHalfTurn : -kHalfTurn;  // the cut on the tick's own side
            slon = static_cast<float>((edge - d0) / n);
            if ((edge - d0) * d1 <= 0.0) return;  // starts on the cut or beyond: nothing to draw
        }
    }
    p.to(lon0, lat0, 0);
    for (int j = 0; j <= n; ++j) {
        const float fj = static_cast<float>(j);
        p.to(lon0 + slon * fj, lat0 + slat * fj, 1);
    }
}

// Where a label stands: a point of the map (user units); ok false when it
// has no projection.
struct Anchor {
    float x = 0, y = 0;
    bool ok = false;
};

Anchor anchor_at(float lon, float lat) {
    Anchor a;
    project_shown(&a.x, &a.y, &lon, &lat, 1);
    a.ok = has_projection(a.x, a.y);
    return a;
}

// A graticule point on the page (cm); ok false when it has no projection.
struct PagePoint {
    float x = 0, y = 0;
    bool ok = false;
};

PagePoint on_page(float lon, float lat) {
    const Anchor a = anchor_at(lon, lat);
    PagePoint q;
    if (!a.ok) return q;
    us2cm(&q.x, &q.y, &a.x, &a.y, 1);
    q.ok = true;
    return q;
}

// True when the segment from a to b meets the box r grown by pad on every
// side (the segment clipped to it, Liang-Barsky).
bool meets(const PagePoint& a, const PagePoint& b, const LabelBox& r, float pad) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(a.x) - (r.x0 - pad), static_cast<double>(r.x1 + pad) - a.x,
                         static_cast<double>(a.y) - (r.y0 - pad), static_cast<double>(r.y1 + pad) - a.y};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;  // parallel to this side and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// The strokes of the graticule on the page (cm), as MapPen draws them
// (broken at points without projection and at the cut of the map), traced
// through a pen whose points come here instead of the plot file. Labels are
// tested against them.
class StrokeTrace {
public:
    // The pen of a new line: its first point starts a stroke.
    MapPen& start() {
        pen_ = MapPen(&StrokeTrace::sink, this);
        return pen_;
    }
    // True when no stroke comes within pad (cm) of the box.
    bool clear(const LabelBox& b, float pad) const {
        for (const Stroke& s : strokes_) {
            if (!labels_near(s.bound, b, pad)) continue;
            for (std::size_t i = 1; i < s.p.size(); ++i)
                if (meets(s.p[i - 1], s.p[i], b, pad)) return false;
        }
        return true;
    }

private:
    static constexpr std::size_t kStrokePoints = 32;  // points of a piece of a stroke
    struct Stroke {
        std::vector<PagePoint> p;
        LabelBox bound;
    };
    static void sink(void* self, float x, float y, bool draw) { static_cast<StrokeTrace*>(self)->at(x, y, draw); }
    // A point of the pen (user units), drawn to from the stroke's last
    // point or starting a stroke.
    void at(float x, float y, bool draw) {
        PagePoint q;
        us2cm(&q.x, &q.y, &x, &y, 1);
        q.ok = true;
        if (draw && strokes_.back().p.size() < kStrokePoints) {
            Stroke& s = strokes_.back();
            s.p.push_back(q);
            s.bound = {std::fmin(s.bound.x0, q.x), std::fmin(s.bound.y0, q.y), std::fmax(s.bound.x1, q.x),
                       std::fmax(s.bound.y1, q.y)};
        } else if (draw) {
            // A long stroke goes on in a piece of its own, from its last
            // point, so that a label is tested against the pieces near it.
            const PagePoint from = strokes_.back().p.back();
            strokes_.push_back({{from, q}, {std::fmin(from.x, q.x), std::fmin(from.y, q.y), std::fmax(from.x, q.x),
                                            std::fmax(from.y, q.y)}});
        } else {
            strokes_.push_back({{q}, {q.x, q.y, q.x, q.y}});
        }
    }
    std::vector<Stroke> strokes_;
    MapPen pen_;
};

// The label of a line: its value in degrees in 9 characters. A line spread
// onto 0 from other limits lies a rounding off it: a value that rounds to
// 0 with the label's decimals is written 0, not -0.0.
FText<9> label_text(float value, int ndec) {
    FText<9> t;
    int nc = 0;
    float v = deg(value);
    if (std::fabs(v) < 0.5f * std::pow(10.0f, static_cast<float>(-ndec))) v = 0.0f;
    real2charf1(t, nc, ndec, 9, v);
    return t;
}

// True when the longitude lon, reached from end, lies across the cut of the
// map in force: its difference from the central meridian, reduced to one
// turn, went back instead of on (it projects onto the opposite edge).
bool across_cut(float end, float lon) {
    if (!cut_opposite_central_meridian()) return false;
    const float l0 = llpparam.PLONG1;
    const float de = from_central_meridian(end, l0), dl = from_central_meridian(lon, l0);
    return lon > end ? dl < de : dl > de;
}

// The anchor of a parallel's label, gap (radians, > 0 east, < 0 west)
// beyond the parallel's end at (end, lat). Where end + gap lies across the
// cut of the map it would put the label just inside the opposite edge: the
// label stands beyond the end's own projection P instead, as far out as the
// gap's stretch of the line runs in from it: 2 P(end) - P(end - gap).
Anchor beyond_end(float end, float lat, float gap) {
    const float lon = end + gap;
    if (!across_cut(end, lon)) return anchor_at(lon, lat);
    const Anchor e = anchor_at(end, lat), in = anchor_at(end - gap, lat);
    if (!e.ok || !in.ok) return {};
    return {2.0f * e.x - in.x, 2.0f * e.y - in.y, true};
}

void align(int a) { stextalign(a, 1); }

// The edges in the order they are drawn.
enum Edge : std::size_t { kSouth, kNorth, kEast, kWest };

bool proper(const GridLl& g, int m, int p) {
    return m >= 1 && p >= 1 && g.GRIDNPTLINE >= 1 && g.GRIDNPTLINE <= kMaxCount && g.GRIDNPTTICK >= 1 &&
           g.GRIDNPTTICK <= kMaxCount && g.GRIDTYPE >= 0 && g.GRIDTYPE <= 3 && g.GRIDNDEC >= 0 && g.GRIDNDEC <= 4 &&
           std::isfinite(g.GRIDTICK);
}

// The lines of the stored graticule: m meridian and p parallel intervals,
// the tick lengths on meridians (in latitude) and on parallels (in
// longitude), each limited to its share of the range, their steps (out
// from the graticule for types 1 and 2, into it for 3), the label gaps, and
// the longitudes where the parallels end on the map, east and west: the
// graticule's limits, or the cut of the map where it lies between them
// (the parallels run on to the map's edges there).
struct Lines {
    const GridLl& g;
    int m = -1, p = -1;
    float dlon = 0, dlat = 0, tklat = 0, tklon = 0, slat = 0, slon = 0, gaplat = 0, gaplon = 0, east = 0, west = 0;
    explicit Lines(const GridLl& grid) : g(grid) {
        m = intervals(g.GRIDLONGMIN, g.GRIDLONGMAX, g.GRIDLONGINC);
        p = intervals(g.GRIDLATMIN, g.GRIDLATMAX, g.GRIDLATINC);
        dlon = g.GRIDLONGMAX - g.GRIDLONGMIN;
        dlat = g.GRIDLATMAX - g.GRIDLATMIN;
        tklat = limited_tick(g.GRIDTICK, dlat);
        tklon = limited_tick(g.GRIDTICK, dlon);
        const float sign = g.GRIDTYPE == 3 ? 1.0f : -1.0f, nt = static_cast<float>(g.GRIDNPTTICK);
        slat = sign * tklat / nt;
        slon = sign * tklon / nt;
        gaplat = kTickLabelGap * tklat;
        gaplon = kTickLabelGap * tklon;
        if (!cut_between(g.GRIDLONGMIN, g.GRIDLONGMAX, east, west)) {
            east = g.GRIDLONGMAX;
            west = g.GRIDLONGMIN;
        }
    }
    bool drawable() const { return proper(g, m, p); }
    float meridian(int k) const { return g.GRIDLONGMAX - dlon * static_cast<float>(k) / static_cast<float>(m); }
    float parallel(int k) const { return g.GRIDLATMIN + dlat * static_cast<float>(k) / static_cast<float>(p); }
    // The number of intervals along edge s: its lines are 0 to that.
    int count(std::size_t s) const { return s <= 1 ? m : p; }
};

// The lines drawn: type 1 every meridian and parallel, types 2 and 3 the
// outer ones only, each from its first sample in n steps of (dlon, dlat).
template <class F>
void each_meridian_line(const Lines& L, F&& f) {
    const GridLl& g = L.g;
    if (g.GRIDTYPE == 1) {
        for (int k = 0; k <= L.m; ++k) f(L.meridian(k), g.GRIDLATMIN, 0.0f, L.dlat);
    } else {
        f(g.GRIDLONGMAX, g.GRIDLATMIN, 0.0f, L.dlat);
        f(g.GRIDLONGMIN, g.GRIDLATMIN, 0.0f, L.dlat);
    }
}

template <class F>
void each_parallel_line(const Lines& L, F&& f) {
    const GridLl& g = L.g;
    if (g.GRIDTYPE == 1) {
        for (int k = 0; k <= L.p; ++k) f(g.GRIDLONGMAX, L.parallel(k), -L.dlon, 0.0f);
    } else {
        f(g.GRIDLONGMAX, g.GRIDLATMIN, -L.dlon, 0.0f);
        f(g.GRIDLONGMAX, g.GRIDLATMAX, -L.dlon, 0.0f);
    }
}

// Line k crosses edge s at (lon, lat), its label's value; its tick goes
// from there in steps (slon, slat).
struct EdgePoint {
    float lon, lat, value, slon, slat;
};

EdgePoint edge_point(const Lines& L, std::size_t s, int k) {
    const GridLl& g = L.g;
    switch (s) {
        case kSouth: return {L.meridian(k), g.GRIDLATMIN, L.meridian(k), 0.0f, L.slat};
        case kNorth: return {L.meridian(k), g.GRIDLATMAX, L.meridian(k), 0.0f, -L.slat};
        case kEast: return {g.GRIDLONGMAX, L.parallel(k), L.parallel(k), -L.slon, 0.0f};
        default: return {g.GRIDLONGMIN, L.parallel(k), L.parallel(k), L.slon, 0.0f};
    }
}

// Every line of the graticule, then every tick, drawn through the pen that
// start(tick) returns for it, and done(pen, tick) after each.
template <class Start, class Done>
void each_stroke(const Lines& L, Start&& start, Done&& done) {
    const int n = L.g.GRIDNPTLINE;
    const auto one = [&](float lon0, float lat0, float dlon, float dlat) {
        MapPen& p = start(false);
        line(p, lon0, lat0, dlon, dlat, n);
        done(p, false);
    };
    each_meridian_line(L, one);
    each_parallel_line(L, one);
    for (const std::size_t s : {kSouth, kNorth, kEast, kWest})
        for (int k = 0; k <= L.count(s); ++k) {
            const EdgePoint e = edge_point(L, s, k);
            MapPen& p = start(true);
            tick(p, e.lon, e.lat, e.slon, e.slat, L.g.GRIDNPTTICK);
            done(p, true);
        }
}

// The strokes of every line and tick of the graticule on the page.
StrokeTrace traced(const Lines& L) {
    StrokeTrace t;
    each_stroke(L, [&t](bool) -> MapPen& { return t.start(); }, [](const MapPen&, bool) {});
    return t;
}

// The anchor of the label of line k on edge s: a meridian's a label gap
// beyond the southern or northern limit, a parallel's a label gap beyond
// its eastern or western end.
Anchor label_anchor(const Lines& L, std::size_t s, int k) {
    switch (s) {
        case kSouth: return anchor_at(L.meridian(k), L.g.GRIDLATMIN - L.gaplat);
        case kNorth: return anchor_at(L.meridian(k), L.g.GRIDLATMAX + L.gaplat);
        case kEast: return beyond_end(L.east, L.parallel(k), L.gaplon);
        default: return beyond_end(L.west, L.parallel(k), -L.gaplon);
    }
}

// Two projected points this close (cm) are one point of the page.
constexpr float kSamePoint = 0.01f;

bool same_point(const PagePoint& a, const PagePoint& b) {
    return a.ok && b.ok && std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint;
}

// Meridians that are drawn as one line: on a map that goes once round the
// globe the western and eastern limits often are. For each meridian the
// earlier one whose line it repeats (compared at the southern and northern
// limits and half-way between), or -1.
std::vector<int> repeated_meridians(const Lines& L) {
    const std::size_t n = static_cast<std::size_t>(L.m) + 1;
    const float mid = 0.5f * (L.g.GRIDLATMIN + L.g.GRIDLATMAX);
    std::vector<std::array<PagePoint, 3>> at(n);
    for (std::size_t k = 0; k < n; ++k) {
        const float lon = L.meridian(static_cast<int>(k));
        at[k] = {on_page(lon, L.g.GRIDLATMIN), on_page(lon, mid), on_page(lon, L.g.GRIDLATMAX)};
    }
    std::vector<int> repeats(n, -1);
    for (std::size_t k = 1; k < n; ++k)
        for (std::size_t j = 0; j < k && repeats[k] < 0; ++j)
            if (same_point(at[j][0], at[k][0]) && same_point(at[j][1], at[k][1]) && same_point(at[j][2], at[k][2]))
                repeats[k] = static_cast<int>(j);
    return repeats;
}

// True when every meridian with a projection meets the parallel `lat` at
// one point of the page (a pole): its meridian labels would all stand on
// each other there.
bool meridians_meet(const Lines& L, float lat) {
    PagePoint first;
    int met = 0;
    for (int k = 0; k <= L.m; ++k) {
        const PagePoint q = on_page(L.meridian(k), lat);
        if (!q.ok) continue;
        if (!first.ok) first = q;
        else if (!same_point(first, q)) return false;
        ++met;
    }
    return met >= 2;
}

// A direction on the page; ok false where the two points that give it are
// one or lack a projection.
struct Dir {
    float x = 0, y = 0;
    bool ok = false;
    Dir operator-() const { return {-x, -y, ok}; }
};

// The unit direction from a to b, and the distance between them.
Dir toward(const PagePoint& a, const PagePoint& b, float* dist = nullptr) {
    if (!a.ok || !b.ok) return {};
    const float dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
    if (dist != nullptr) *dist = d;
    if (!(d > 1.0e-5f)) return {};
    return {dx / d, dy / d, true};
}

// Label boxes are the ink of their digits, as label_box takes it: from
// 0.05 of the text height below the baseline to 0.75 above it.
constexpr float kInk = 0.8f, kBelowBase = 0.05f;

// Half the extent of a box w x hh along the unit direction d.
float half_extent(const Dir& d, float w, float hh) { return 0.5f * (std::fabs(d.x) * w + std::fabs(d.y) * hh); }

// The box of a label w wide in text height h whose centre lies on the ray
// from e along t, the box wholly beyond the line across t at distance g
// from e: a label standing out from the end of a line, whatever the
// line's direction there.
LabelBox beyond(const PagePoint& e, const Dir& t, float g, float w, float h) {
    const float hh = kInk * h, r = g + half_extent(t, w, hh);
    const float cx = e.x + t.x * r, cy = e.y + t.y * r;
    return {cx - 0.5f * w, cy - 0.5f * hh, cx + 0.5f * w, cy + 0.5f * hh};
}

// The box of such a label in the corner at e between two lines that run
// along t and n: beyond the line across t by gt and beyond the line across
// n by gn.
LabelBox cornered(const PagePoint& e, const Dir& t, const Dir& n, float gt, float gn, float w, float h) {
    const float hh = kInk * h, rt = gt + half_extent(t, w, hh), rn = gn + half_extent(n, w, hh);
    const float cx = e.x + t.x * rt + n.x * rn, cy = e.y + t.y * rt + n.y * rn;
    return {cx - 0.5f * w, cy - 0.5f * hh, cx + 0.5f * w, cy + 0.5f * hh};
}

// Where a label is drawn: its anchor (user units) and alignment, and its
// box on the page (cm).
struct Place {
    Anchor a;
    int align = 0;
    LabelBox box{};
};

// The label anchored at a (user units) with the alignment `al`.
Place anchored(const Anchor& a, int al, float w, float h) {
    Place q{a, al, {}};
    if (!a.ok) return q;
    float x, y;
    us2cm(&x, &y, &a.x, &a.y, 1);
    q.box = label_box(x, y, w, h, al);
    return q;
}

// The label drawn in the box b: from the start of its baseline (alignment
// -1, left and bottom, blanks left out).
Place boxed(const LabelBox& b, float h) {
    Place q{{}, -1, b};
    float x = b.x0, y = b.y0 + kBelowBase * h;
    cm2us(&q.a.x, &q.a.y, &x, &y, 1);
    q.a.ok = has_projection(q.a.x, q.a.y);
    return q;
}

// One label: its value, whether it has a place and is shown.
struct Label {
    float value = 0;
    bool has = false;
    Place at;
    char show = 0;
};

// Which labels of a ring of boxes (an edge that goes once round, its last
// label next to its first) are shown: every j-th from the first, with the
// smallest j that keeps the shown ones pad apart, the last shown and the
// first included; the first alone when none is.
std::vector<char> ring_thinned(const std::vector<LabelBox>& box, float pad) {
    const std::size_t n = box.size();
    std::vector<char> shown(n, 0);
    for (std::size_t j = 1; j <= n; ++j) {
        std::vector<std::size_t> pick;
        for (std::size_t i = 0; i < n; i += j) pick.push_back(i);
        bool apart = true;
        for (std::size_t i = 1; i < pick.size() && apart; ++i)
            apart = !labels_near(box[pick[i - 1]], box[pick[i]], pad);
        if (pick.size() > 1) apart = apart && !labels_near(box[pick.back()], box[pick.front()], pad);
        if (!apart) continue;
        for (const std::size_t i : pick) shown[i] = 1;
        return shown;
    }
    return shown;
}

// The gap (a share of the text height) between a label and the lines it
// stands off.
constexpr float kAside = 0.25f;
// Lines nearer to a label than this (cm) strike it: half the widest line
// of the page and the rounding of the plot file.
constexpr float kLineClear = 0.02f;

// The plan of the labels of the four edges: label k of edge s in e[s][k].
// Each label takes the first of its places that no line or tick of the
// graticule strikes; with none it is left out:
// - a meridian's, at the southern or northern limit: a label gap beyond
//   it, centred below or above, else beyond the meridian's end along its
//   own direction there (a conic's or a polar map's curved edge);
// - a parallel's, at its eastern or western end: a label gap beyond it,
//   starting right of it or ending left of it, else beyond the end along
//   the parallel's direction there (where a conic is cut the parallels
//   run steeply), else beside the line of the parallel beyond its end
//   (where the outline of a world map runs on past it), else further out;
// - a parallel whose two ends are one point of the page (it goes once
//   round, as on a polar map): its two labels either side of the meridian
//   there, off the parallel on the side away from the pole, else toward it;
// - a pole (all meridians meet there): one label, beyond the pole in the
//   middle of the widest sector free of the meridians, none where they
//   come from all round (less than a half turn free);
// - the meridians of a graticule whose meridians meet at both limits (a
//   world map from pole to pole): once each, beside the parallel nearest
//   the equator (the southern one of two) on its side toward the equator
//   (south of the equator itself), in the corner east of the meridian,
//   else west of it, else on the parallel's other side; only where also
//   clear of the labels placed before.
// A meridian drawn on the line of an earlier one gets none. Each edge is
// thinned on its own (thinned_labels; an edge whose last meridian repeats
// its first is a ring, whose first and last labels must be apart too);
// then, a third of the text height apart, the labels of the edge parallels
// are placed, then the meridian labels of the southern and northern
// edges, then the inner parallels', then the meridian labels inside the
// map, each left out when it would run into one of another edge placed
// before: at a crowded corner the meridian's label gives way to the edge
// parallel's.
class LabelPlan {
public:
    LabelPlan(const Lines& lines, int ndec)
        : L(lines), ndec_(ndec), trace_(traced(lines)), repeats_(repeated_meridians(lines)) {
        stextsize(h_, 3);
        pad_ = h_ / 3.0f;
        aside_ = kAside * h_;
        meet_[0] = meridians_meet(L, L.g.GRIDLATMIN);
        meet_[1] = meridians_meet(L, L.g.GRIDLATMAX);
        for (std::size_t s = 0; s < 4; ++s) {
            e[s].assign(static_cast<std::size_t>(L.count(s)) + 1, Label{});
            for (int k = 0; k <= L.count(s); ++k) e[s][index(k)].value = edge_point(L, s, k).value;
        }
        for (const std::size_t s : {kSouth, kNorth})
            if (!meet_[s])
                for (int k = 0; k <= L.m; ++k) meridian_end(s, k);
        for (int k = 0; k <= L.p; ++k) parallel_ends(k);
        const std::size_t last = index(L.p);
        std::vector<std::size_t> all, inner;
        for (std::size_t k = 0; k <= index(L.m); ++k) all.push_back(k);
        for (std::size_t k = 1; k < last; ++k) inner.push_back(k);
        for (const std::size_t s : {kEast, kWest}) place(s, {0, last});
        for (const std::size_t s : {kSouth, kNorth}) place(s, all);
        for (const std::size_t s : {kEast, kWest}) place(s, inner);
        if (meet_[0] && meet_[1]) meridians_inside();
    }

    std::array<std::vector<Label>, 4> e;

private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k); }
    float width(const Label& l) const { return label_width_cm(label_text(l.value, ndec_).view()); }
    bool pole(int k) const { return (k == 0 && meet_[0]) || (k == L.p && meet_[1]); }
    bool clear(const Place& q) const { return q.a.ok && trace_.clear(q.box, kLineClear); }
    bool free(const LabelBox& b) const {
        for (const LabelBox& q : placed_)
            if (labels_near(b, q, pad_)) return false;
        return true;
    }
    // The first of the places clear of the lines.
    void take(Label& l, std::initializer_list<Place> places) const {
        for (const Place& q : places) {
            if (!clear(q)) continue;
            l.at = q;
            l.has = true;
            return;
        }
    }

    void meridian_end(std::size_t s, int k) {
        if (repeats_[index(k)] >= 0) return;
        Label& l = e[s][index(k)];
        const float lat = s == kSouth ? L.g.GRIDLATMIN : L.g.GRIDLATMAX, in = s == kSouth ? L.gaplat : -L.gaplat;
        const float lon = L.meridian(k), w = width(l);
        const PagePoint end = on_page(lon, lat);
        float gap = 0.0f;
        const Dir out = -toward(end, on_page(lon, lat + in), &gap);
        gap = std::fmax(gap, aside_);  // a meridian that ends flat on the page (cylindrical at a pole)
        take(l, {anchored(label_anchor(L, s, k), s == kSouth ? -10 : -2, w, h_),
                 out.ok ? boxed(beyond(end, out, gap, w, h_), h_) : Place{}});
    }

    void parallel_ends(int k) {
        if (pole(k)) return pole_label(k);
        const float lat = L.parallel(k);
        const PagePoint pe = on_page(L.east, lat), pw = on_page(L.west, lat);
        const bool round = same_point(pe, pw);
        for (const std::size_t s : {kEast, kWest}) {
            Label& l = e[s][index(k)];
            const float end = s == kEast ? L.east : L.west, in = s == kEast ? -L.gaplon : L.gaplon, w = width(l);
            const PagePoint at = s == kEast ? pe : pw;
            float gap = 0.0f;
            const Dir out = -toward(at, on_page(end + in, lat), &gap);
            gap = std::fmax(gap, aside_);
            const Place old = anchored(label_anchor(L, s, k), s == kEast ? -5 : -7, w, h_);
            if (!out.ok) {
                take(l, {old});
            } else if (!round) {
                const Dir up{-out.y, out.x, true}, poleward = (lat >= 0.0f) == (up.y >= 0.0f) ? up : -up;
                const float near = kLineClear + 0.5f * kBelowBase * h_;
                take(l, {old, boxed(beyond(at, out, gap, w, h_), h_),
                         boxed(cornered(at, out, poleward, gap, near, w, h_), h_),
                         boxed(cornered(at, out, -poleward, gap, near, w, h_), h_),
                         boxed(beyond(at, out, gap + aside_, w, h_), h_),
                         boxed(beyond(at, out, gap + 2.0f * aside_, w, h_), h_)});
            } else {
                // Off the parallel away from the pole (toward the latitude
                // nearer the equator); near the pole the cells between the
                // meridians are narrow, further off they widen.
                const Dir away = -toward(at, on_page(end, lat + (lat >= 0.0f ? L.gaplat : -L.gaplat)));
                if (!away.ok) continue;
                const float a = aside_;
                take(l, {old, boxed(cornered(at, out, away, a, a, w, h_), h_),
                         boxed(cornered(at, out, away, a, 2.0f * a, w, h_), h_),
                         boxed(cornered(at, out, away, a, 3.0f * a, w, h_), h_),
                         boxed(cornered(at, out, away, a, 4.0f * a, w, h_), h_),
                         boxed(cornered(at, out, -away, a, a, w, h_), h_)});
            }
        }
    }

    // The pole of parallel k: one label, on the eastern edge's list.
    void pole_label(int k) {
        Label& l = e[kEast][index(k)];
        const float lat = L.parallel(k), in = k == 0 ? L.gaplat : -L.gaplat, w = width(l);
        const PagePoint at = on_page(L.meridian(0), lat);
        std::vector<double> angle;  // of the meridians leaving the pole
        for (int j = 0; j <= L.m; ++j) {
            if (repeats_[index(j)] >= 0) continue;
            const Dir to = toward(at, on_page(L.meridian(j), lat + in));
            if (to.ok) angle.push_back(std::atan2(to.y, to.x));
        }
        if (angle.empty()) return;
        std::sort(angle.begin(), angle.end());
        double widest = angle.front() + 2.0 * kHalfTurn - angle.back(), from = angle.back();
        for (std::size_t i = 1; i < angle.size(); ++i)
            if (angle[i] - angle[i - 1] > widest) widest = angle[i] - angle[i - 1], from = angle[i - 1];
        if (widest < kHalfTurn) return;
        const double mid = from + 0.5 * widest;
        const Dir out{static_cast<float>(std::cos(mid)), static_cast<float>(std::sin(mid)), true};
        take(l, {boxed(beyond(at, out, aside_, w, h_), h_), boxed(beyond(at, out, 2.0f * aside_, w, h_), h_),
                 boxed(beyond(at, out, 3.0f * aside_, w, h_), h_)});
    }

    // Shows the labels `which` of edge s that its own thinning keeps and
    // that are free of the labels of the other edges placed before.
    void place(std::size_t s, const std::vector<std::size_t>& which) {
        std::vector<LabelBox> box;
        std::vector<std::size_t> at;
        for (std::size_t k = 0; k < e[s].size(); ++k) {
            if (!e[s][k].has) continue;
            box.push_back(e[s][k].at.box);
            at.push_back(k);
        }
        std::vector<LabelBox> none;
        const bool ring = s <= kNorth && repeats_.back() == 0;
        const std::vector<char> thin = ring ? ring_thinned(box, pad_) : thinned_labels(box, pad_, none);
        std::vector<std::size_t> shown;
        for (const std::size_t k : which) {
            const auto i = std::find(at.begin(), at.end(), k);
            if (i != at.end() && thin[static_cast<std::size_t>(i - at.begin())] && free(e[s][k].at.box))
                shown.push_back(k);
        }
        for (const std::size_t k : shown) {
            e[s][k].show = 1;
            placed_.push_back(e[s][k].at.box);
        }
    }

    // The meridians of a map whose meridians meet at both limits, on the
    // southern edge's list.
    void meridians_inside() {
        int ref = -1;
        for (int k = 0; k <= L.p; ++k)
            if (!pole(k) && (ref < 0 || std::fabs(L.parallel(k)) < std::fabs(L.parallel(ref)))) ref = k;
        if (ref < 0) return;
        const float lat = L.parallel(ref);
        // Steps that give the directions of the lines: a tenth of their
        // spacing.
        const float dl = 0.1f * L.dlon / static_cast<float>(L.m), df = 0.1f * L.dlat / static_cast<float>(L.p);
        for (int k = 0; k <= L.m; ++k) {
            if (repeats_[index(k)] >= 0) continue;
            Label& l = e[kSouth][index(k)];
            const float lon = L.meridian(k), w = width(l);
            const PagePoint at = on_page(lon, lat);
            // East along the parallel, from the side of the map's cut the
            // meridian lies on.
            const Dir east = across_cut(lon, lon + dl) ? toward(on_page(lon - dl, lat), at)
                                                       : toward(at, on_page(lon + dl, lat));
            const Dir north = toward(on_page(lon, lat - df), on_page(lon, lat + df));
            if (!east.ok || !north.ok) continue;
            const Dir v = lat >= 0.0f ? -north : north;  // toward the equator
            // A meridian that leans into the corner may need twice the gap.
            const float a = aside_, b = 2.0f * aside_;
            for (const Place& q : {boxed(cornered(at, east, v, a, a, w, h_), h_),
                                   boxed(cornered(at, east, -v, a, a, w, h_), h_),
                                   boxed(cornered(at, -east, v, a, a, w, h_), h_),
                                   boxed(cornered(at, -east, -v, a, a, w, h_), h_),
                                   boxed(cornered(at, east, v, b, a, w, h_), h_),
                                   boxed(cornered(at, east, -v, b, a, w, h_), h_),
                                   boxed(cornered(at, -east, v, b, a, w, h_), h_),
                                   boxed(cornered(at, -east, -v, b, a, w, h_), h_)}) {
                if (!clear(q) || !free(q.box)) continue;
                l.at = q;
                l.has = true;
                l.show = 1;
                placed_.push_back(q.box);
                break;
            }
        }
    }

    const Lines& L;
    int ndec_;
    StrokeTrace trace_;
    std::vector<int> repeats_;
    bool meet_[2] = {false, false};
    float h_ = 0.0f, pad_ = 0.0f, aside_ = 0.0f;
    std::vector<LabelBox> placed_;
};

}  // namespace

void sllgrid3(float& latmin, float& latmax, float& lonmin, float& lonmax, float& latinc, float& loninc,
              int& nptline, float& tick, int& npttick, int& type, int& ndec, int mode) {
    Values v{latmin, latmax, lonmin, lonmax, latinc, loninc, nptline, tick, npttick, type, ndec};
    if (mode == 2 || mode == 3) v = from_block();
    if (mode == 4 || mode == 5) v = {-80.0f, 80.0f, -170.0f, 170.0f, 10.0f, 10.0f, 3, 1.0f, 2, 1, 1};
    if (mode % 2 == 0) menu(v);
    if (mode != 3) to_block(v);
    latmin = v.latmin, latmax = v.latmax, lonmin = v.lonmin, lonmax = v.lonmax, latinc = v.latinc;
    loninc = v.loninc, nptline = v.nptline, tick = v.tick, npttick = v.npttick, type = v.type, ndec = v.ndec;
}

void drawllgrid() {
    const int u = out();
    const GridLl& g = gridll;
    submenuhead(kDrawId);
    if (g.GRIDTYPE == 0) {
        say(u, "NO LAT-LONG GRID");
        menutail();
        return;
    }
    const Lines L(g);
    const int m = L.m, p = L.p;
    if (!L.drawable()) {
        map_error(kDrawId, {"latitude  min, max, inc = " + ff(deg(g.GRIDLATMIN), 8, 3) + " " +
                                ff(deg(g.GRIDLATMAX), 8, 3) + " " + ff(deg(g.GRIDLATINC), 8, 3),
                            "longitude min, max, inc = " + ff(deg(g.GRIDLONGMIN), 8, 3) + " " +
                                ff(deg(g.GRIDLONGMAX), 8, 3) + " " + ff(deg(g.GRIDLONGINC), 8, 3),
                            "nb of points per line, per tick = " + fi(g.GRIDNPTLINE, 6) + fi(g.GRIDNPTTICK, 6),
                            "grid type = " + fi(g.GRIDTYPE, 4), "IMPROPER GRID SET UP", "===> NO ACTION"});
        menutail();
        return;
    }
    const int t = g.GRIDTYPE, ndec = g.GRIDNDEC;
    bool beyond = false;  // a line or tick reached beyond the projection's limit
    const auto draw = [&](float lon0, float lat0, float dlon, float dlat) {
        MapPen pen;
        line(pen, lon0, lat0, dlon, dlat, g.GRIDNPTLINE);
        beyond = beyond || pen.reached_limit();
    };

    say(u, "LAT-LONG GRID TYPE =", fi(t, 4));
    say(u, "nb of meridians =", fi(m + 1, 4));
    each_meridian_line(L, draw);
    const std::array<std::vector<Label>, 4> labels = LabelPlan(L, ndec).e;
    // The ticks and labels of edge s, its labels with the edge's alignment
    // unless placed otherwise; the alignment last set stays in force.
    const int edge_align[4] = {-10, -2, -5, -7};
    const auto edge = [&](std::size_t s) {
        int now = edge_align[s];
        align(now);
        for (int k = 0; k <= L.count(s); ++k) {
            const EdgePoint w = edge_point(L, s, k);
            const Label& l = labels[s][static_cast<std::size_t>(k)];
            MapPen pen;
            tick(pen, w.lon, w.lat, w.slon, w.slat, g.GRIDNPTTICK);
            beyond = beyond || pen.reached_limit();
            if (!l.show || !l.at.a.ok) continue;
            if (l.at.align != now) align(now = l.at.align);
            ustext2(l.at.a.x, l.at.a.y, label_text(w.value, ndec).view());
        }
        if (now != edge_align[s]) align(edge_align[s]);
    };
    edge(kSouth);
    edge(kNorth);

    say(u, "nb of parallels =", fi(p + 1, 4));
    each_parallel_line(L, draw);
    edge(kEast);
    edge(kWest);
    if (beyond)
        map_warning(kDrawId, {"THE GRID REACHES BEYOND WHAT THE PROJECTION CAN SHOW", "LIMIT: " + limit_text(),
                              "==> THE GRID IS DRAWN UP TO THE LIMIT"});
    menutail();
}

void extrllgrid2(float& xmin, float& ymin, float& xmax, float& ymax, int npts) {
    const GridLl& g = gridll;
    const int n = npts < 2 ? 2 : npts;
    const float fn = static_cast<float>(n - 1);
    const float dlon = g.GRIDLONGMAX - g.GRIDLONGMIN, dlat = g.GRIDLATMAX - g.GRIDLATMIN;
    xmin = ymin = std::numeric_limits<float>::infinity();
    xmax = ymax = -std::numeric_limits<float>::infinity();
    const auto take = [&](float lon, float lat) {
        float x, y;
        project_shown(&x, &y, &lon, &lat, 1);
        if (!has_projection(x, y)) return;
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    };
    take(g.GRIDLONGMIN, g.GRIDLATMIN);
    take(g.GRIDLONGMIN, g.GRIDLATMAX);
    for (int i = 2; i <= n; ++i) {
        const float lon = g.GRIDLONGMIN + dlon * static_cast<float>(i - 1) / fn;
        take(lon, g.GRIDLATMIN);
        take(lon, g.GRIDLATMAX);
    }
    for (int i = 2; i <= n - 1; ++i) {
        const float lat = g.GRIDLATMIN + dlat * static_cast<float>(i - 1) / fn;
        take(g.GRIDLONGMIN, lat);
        take(g.GRIDLONGMAX, lat);
    }
    // A map cut inside the graticule's longitudes has its lines broken
    // there: the cut, on both edges of the map, bounds them too.
    float east, west;
    if (!cut_between(g.GRIDLONGMIN, g.GRIDLONGMAX, east, west)) return;
    for (int i = 1; i <= n; ++i) {
        const float lat = g.GRIDLATMIN + dlat * static_cast<float>(i - 1) / fn;
        take(east, lat);
        take(west, lat);
    }
}

void extrllgriddrawn(GridBox& lines, GridBox& ticks) {
    lines = ticks = GridBox{};
    const GridLl& g = gridll;
    const Lines L(g);
    if (g.GRIDTYPE == 0 || !L.drawable()) return;
    const auto widen = [](void* box, float x, float y, bool) {
        GridBox& b = *static_cast<GridBox*>(box);
        b.xmin = std::fmin(b.xmin, x);
        b.ymin = std::fmin(b.ymin, y);
        b.xmax = std::fmax(b.xmax, x);
        b.ymax = std::fmax(b.ymax, y);
    };
    MapPen pen;
    each_stroke(
        L, [&](bool tick) -> MapPen& { return pen = MapPen(widen, tick ? &ticks : &lines); },
        [](const MapPen&, bool) {});
}

bool extrllgridlabels(float& xmin, float& ymin, float& xmax, float& ymax, float& widest) {
    const GridLl& g = gridll;
    const Lines L(g);
    if (g.GRIDTYPE == 0 || !L.drawable()) return false;
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0, w = 0.0f;
    for (const std::size_t s : {kSouth, kNorth, kEast, kWest})
        for (int k = 0; k <= (s <= kNorth ? L.m : L.p); ++k) {
            const Anchor a = label_anchor(L, s, k);
            if (!a.ok) continue;
            x0 = std::fmin(x0, a.x);
            x1 = std::fmax(x1, a.x);
            y0 = std::fmin(y0, a.y);
            y1 = std::fmax(y1, a.y);
            const float value = s <= kNorth ? L.meridian(k) : L.parallel(k);
            w = std::fmax(w, label_width_cm(label_text(value, g.GRIDNDEC).view()));
        }
    if (!(x0 <= x1)) return false;
    xmin = x0, ymin = y0, xmax = x1, ymax = y1, widest = w;
    return true;
}

}  // namespace vuk
