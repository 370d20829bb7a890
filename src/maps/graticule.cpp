// The latitude-longitude graticule. With m = int((lonmax - lonmin)/loninc +
// 0.0005) meridian intervals, meridian k lies at lonmax - (lonmax - lonmin)
// k/m (east to west); with p parallel intervals likewise, parallel k at
// latmin + (latmax - latmin) k/p (south to north). The increments only fix
// how many lines there are: the lines spread evenly over the whole range,
// both limits included; the 0.0005 lets a ratio that single precision
// leaves just below a whole number (10.999999) count as that number.
#include "maps/graticule.hpp"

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

// One line from (lon0, lat0) in n equal steps of (dlon, dlat)/n: pen up at
// the start, then pen down at the start again and at every step.
void line(float lon0, float lat0, float dlon, float dlat, int n) {
    MapPen p;
    p.to(lon0, lat0, 0);
    const float fn = static_cast<float>(n);
    for (int j = 0; j <= n; ++j) {
        const float fj = static_cast<float>(j);
        p.to(lon0 + dlon * fj / fn, lat0 + dlat * fj / fn, 1);
    }
}

// One tick from (lon0, lat0) in n steps (slon, slat). On a map cut along
// the meridian opposite the centre, a tick along a parallel that would
// reach beyond the cut (out from an outer meridian that is the cut) stops
// at it: the pen would otherwise take the rest in from the opposite edge.
void tick(float lon0, float lat0, float slon, float slat, int n) {
    if (slon != 0.0f && n > 0 && cut_opposite_central_meridian()) {
        const float l0 = llpparam.PLONG1;
        const double d0 = from_central_meridian(lon0, l0);
        const double d1 = d0 + static_cast<double>(slon) * n;
        constexpr double kHalfTurn = 3.14159265358979323846;
        if (std::fabs(d1) > kHalfTurn) {
            const double edge = d1 > 0.0 ? kHalfTurn : -kHalfTurn;  // the cut on the tick's own side
            slon = static_cast<float>((edge - d0) / n);
            if ((edge - d0) * d1 <= 0.0) return;  // starts on the cut or beyond: nothing to draw
        }
    }
    MapPen p;
    p.to(lon0, lat0, 0);
    for (int j = 0; j <= n; ++j) {
        const float fj = static_cast<float>(j);
        p.to(lon0 + slon * fj, lat0 + slat * fj, 1);
    }
}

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

// Where a label stands: a point of the map (user units); ok false when it
// has no projection.
struct Anchor {
    float x = 0, y = 0;
    bool ok = false;
};

Anchor anchor_at(float lon, float lat) {
    Anchor a;
    projlln(&a.x, &a.y, &lon, &lat, 1);
    a.ok = has_projection(a.x, a.y);
    return a;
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

// The label of a line at the anchor a.
void label(const Anchor& a, float value, int ndec) {
    if (a.ok) ustext2(a.x, a.y, label_text(value, ndec).view());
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
// longitude), each limited to its share of the range, the label gaps, and
// the longitudes where the parallels end on the map, east and west: the
// graticule's limits, or the cut of the map where it lies between them
// (the parallels run on to the map's edges there).
struct Lines {
    const GridLl& g;
    int m = -1, p = -1;
    float dlon = 0, dlat = 0, tklat = 0, tklon = 0, gaplat = 0, gaplon = 0, east = 0, west = 0;
    explicit Lines(const GridLl& grid) : g(grid) {
        m = intervals(g.GRIDLONGMIN, g.GRIDLONGMAX, g.GRIDLONGINC);
        p = intervals(g.GRIDLATMIN, g.GRIDLATMAX, g.GRIDLATINC);
        dlon = g.GRIDLONGMAX - g.GRIDLONGMIN;
        dlat = g.GRIDLATMAX - g.GRIDLATMIN;
        tklat = limited_tick(g.GRIDTICK, dlat);
        tklon = limited_tick(g.GRIDTICK, dlon);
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
};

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

// A graticule point on the page (cm); ok false when it has no projection.
struct PagePoint {
    float x = 0, y = 0;
    bool ok = false;
};

PagePoint on_page(float lon, float lat) {
    PagePoint q;
    float x, y;
    projlln(&x, &y, &lon, &lat, 1);
    if (!has_projection(x, y)) return q;
    us2cm(&q.x, &q.y, &x, &y, 1);
    q.ok = true;
    return q;
}

bool same_point(const PagePoint& a, const PagePoint& b) {
    return a.ok && b.ok && std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint;
}

// The labels of one edge: label k of line k anchored at anchor[k] with the
// alignment `align`, its box on the page and whether it is shown.
struct EdgeLabels {
    int align = 0;
    std::vector<Anchor> anchor;
    std::vector<float> value;
    std::vector<LabelBox> box;
    std::vector<char> show;
};

// Meridians that are drawn as one line: on a map that goes once round the
// globe the western and eastern limits often are. Flags the meridians that
// repeat the line of an earlier one (compared at the southern and northern
// limits and half-way between).
std::vector<char> repeated_meridians(const Lines& L) {
    const std::size_t n = static_cast<std::size_t>(L.m) + 1;
    const float mid = 0.5f * (L.g.GRIDLATMIN + L.g.GRIDLATMAX);
    std::vector<std::array<PagePoint, 3>> at(n);
    for (std::size_t k = 0; k < n; ++k) {
        const float lon = L.meridian(static_cast<int>(k));
        at[k] = {on_page(lon, L.g.GRIDLATMIN), on_page(lon, mid), on_page(lon, L.g.GRIDLATMAX)};
    }
    std::vector<char> repeated(n, 0);
    for (std::size_t k = 1; k < n; ++k)
        for (std::size_t j = 0; j < k && !repeated[k]; ++j)
            repeated[k] = same_point(at[j][0], at[k][0]) && same_point(at[j][1], at[k][1]) &&
                          same_point(at[j][2], at[k][2]);
    return repeated;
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

// Which labels of the four edges are shown. A label without projection,
// the meridian labels of an edge where all meridians meet, and the label
// of a meridian drawn on the line of an earlier one are never shown. Each
// edge is thinned on its own (thinned_labels); then, a third of the text
// height apart, the meridian labels of the southern and northern edges
// are placed, then the labels of the edge parallels on the eastern and
// western edges, then the inner parallels' labels, each left out when it
// would run into one placed before. An edge parallel's label takes the
// place of corner meridian labels in its way whose meridians are labelled
// at their other end too.
void plan_labels(std::array<EdgeLabels, 4>& e, const Lines& L, int ndec) {
    float h = 0.0f;
    stextsize(h, 3);
    const float pad = h / 3.0f;
    const std::vector<char> repeated = repeated_meridians(L);
    const bool meet[2] = {meridians_meet(L, L.g.GRIDLATMIN), meridians_meet(L, L.g.GRIDLATMAX)};
    std::array<std::vector<char>, 4> own;
    for (std::size_t s = 0; s < 4; ++s) {
        EdgeLabels& l = e[s];
        const std::size_t n = l.anchor.size();
        l.box.assign(n, LabelBox{});
        l.show.assign(n, 0);
        std::vector<LabelBox> box;
        std::vector<std::size_t> at;
        for (std::size_t k = 0; k < n; ++k) {
            if (s <= kNorth && (meet[s] || repeated[k])) continue;
            if (!l.anchor[k].ok) continue;
            PagePoint q;
            us2cm(&q.x, &q.y, &l.anchor[k].x, &l.anchor[k].y, 1);
            l.box[k] = label_box(q.x, q.y, label_width_cm(label_text(l.value[k], ndec).view()), h, l.align);
            box.push_back(l.box[k]);
            at.push_back(k);
        }
        std::vector<LabelBox> none;
        const std::vector<char> thin = thinned_labels(box, pad, none);
        own[s].assign(n, 0);
        for (std::size_t i = 0; i < at.size(); ++i) own[s][at[i]] = thin[i];
    }
    struct Placed {
        std::size_t edge, k;
    };
    std::vector<Placed> placed;
    const auto in_way = [&](std::size_t s, std::size_t k) {
        std::vector<std::size_t> w;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& q = placed[i];
            if (labels_near(e[s].box[k], e[q.edge].box[q.k], pad))
                w.push_back(i);
        }
        return w;
    };
    const auto place = [&](std::size_t s, std::size_t k) {
        e[s].show[k] = 1;
        placed.push_back({s, k});
    };
    for (const std::size_t s : {kSouth, kNorth})
        for (std::size_t k = 0; k < e[s].anchor.size(); ++k)
            if (own[s][k] && in_way(s, k).empty()) place(s, k);
    const std::size_t last = static_cast<std::size_t>(L.p);
    for (const std::size_t s : {kEast, kWest})
        for (std::size_t k : {std::size_t{0}, last}) {
            if (!own[s][k]) continue;
            const std::vector<std::size_t> w = in_way(s, k);
            // Each label in the way must be a meridian's whose other end
            // keeps its label (and is not in the way itself).
            bool yield = true;
            for (const std::size_t i : w) {
                const Placed& q = placed[i];
                const std::size_t other = q.edge == kSouth ? kNorth : kSouth;
                bool twin_stays = q.edge <= kNorth && e[other].show[q.k];
                for (const std::size_t j : w) twin_stays = twin_stays && !(placed[j].edge == other && placed[j].k == q.k);
                yield = yield && twin_stays;
            }
            if (!yield) continue;
            for (auto i = w.rbegin(); i != w.rend(); ++i) {
                e[placed[*i].edge].show[placed[*i].k] = 0;
                placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(*i));
            }
            place(s, k);
        }
    for (const std::size_t s : {kEast, kWest})
        for (std::size_t k = 1; k < last; ++k)
            if (own[s][k] && in_way(s, k).empty()) place(s, k);
}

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
    const float dlon = L.dlon, dlat = L.dlat;
    // Ticks point away from the graticule for types 1 and 2, into it for 3.
    const float sign = t == 3 ? 1.0f : -1.0f, nt = static_cast<float>(g.GRIDNPTTICK);
    const float slat = sign * L.tklat / nt, slon = sign * L.tklon / nt;
    const auto meridian = [&](int k) { return L.meridian(k); };
    const auto parallel = [&](int k) { return L.parallel(k); };

    say(u, "LAT-LONG GRID TYPE =", fi(t, 4));
    say(u, "nb of meridians =", fi(m + 1, 4));
    if (t == 1) {
        for (int k = 0; k <= m; ++k) line(meridian(k), g.GRIDLATMIN, 0.0f, dlat, g.GRIDNPTLINE);
    } else {
        line(g.GRIDLONGMAX, g.GRIDLATMIN, 0.0f, dlat, g.GRIDNPTLINE);
        line(g.GRIDLONGMIN, g.GRIDLATMIN, 0.0f, dlat, g.GRIDNPTLINE);
    }
    // The ticks and labels of the four edges: line k crosses edge s at
    // where(s, k) = (lon, lat, value), its tick goes from there in steps
    // (slo, sla); its label stands at label_anchor(L, s, k).
    struct At {
        float lon, lat, value;
    };
    const auto where = [&](std::size_t s, int k) {
        switch (s) {
            case kSouth: return At{meridian(k), g.GRIDLATMIN, meridian(k)};
            case kNorth: return At{meridian(k), g.GRIDLATMAX, meridian(k)};
            case kEast: return At{g.GRIDLONGMAX, parallel(k), parallel(k)};
            default: return At{g.GRIDLONGMIN, parallel(k), parallel(k)};
        }
    };
    const struct {
        int align, n;
        float slo, sla;
    } side[4] = {{-10, m, 0.0f, slat}, {-2, m, 0.0f, -slat}, {-5, p, -slon, 0.0f}, {-7, p, slon, 0.0f}};
    std::array<EdgeLabels, 4> labels;
    for (std::size_t s = 0; s < 4; ++s) {
        EdgeLabels& l = labels[s];
        l.align = side[s].align;
        for (int k = 0; k <= side[s].n; ++k) {
            l.anchor.push_back(label_anchor(L, s, k));
            l.value.push_back(where(s, k).value);
        }
    }
    plan_labels(labels, L, ndec);
    const auto edge = [&](std::size_t s) {
        const EdgeLabels& l = labels[s];
        align(l.align);
        for (int k = 0; k <= side[s].n; ++k) {
            const At w = where(s, k);
            const std::size_t i = static_cast<std::size_t>(k);
            tick(w.lon, w.lat, side[s].slo, side[s].sla, g.GRIDNPTTICK);
            if (l.show[i]) label(l.anchor[i], w.value, ndec);
        }
    };
    edge(kSouth);
    edge(kNorth);

    say(u, "nb of parallels =", fi(p + 1, 4));
    if (t == 1) {
        for (int k = 0; k <= p; ++k) line(g.GRIDLONGMAX, parallel(k), -dlon, 0.0f, g.GRIDNPTLINE);
    } else {
        line(g.GRIDLONGMAX, g.GRIDLATMIN, -dlon, 0.0f, g.GRIDNPTLINE);
        line(g.GRIDLONGMAX, g.GRIDLATMAX, -dlon, 0.0f, g.GRIDNPTLINE);
    }
    edge(kEast);
    edge(kWest);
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
        projlln(&x, &y, &lon, &lat, 1);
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
