// The latitude-longitude graticule: its set-up menu, the drawing of its
// lines, ticks and labels, the trace of its strokes that the labels are
// placed against (graticule_labels), and its extent. The lines lie as
// graticule_lines sets them out: the increments only fix how many lines
// there are, the lines spread evenly over the whole range, both limits
// included; the 0.0005 lets a ratio that single precision leaves just
// below a whole number (10.999999) count as that number.
#include "maps/graticule.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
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
#include "maps/ellipsoid_projections.hpp"
#include "maps/ellipsoids.hpp"
#include "maps/graticule_labels.hpp"
#include "maps/graticule_lines.hpp"
#include "maps/map_boxes.hpp"
#include "maps/map_pen.hpp"
#include "maps/projected_point.hpp"
#include "maps/projection_limits.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"

namespace vuk {

using namespace graticule;

GridLl gridll;

namespace {

const Ident kSetId{"sllgrid3", " 3.1", "2024-09-09"};
const Ident kDrawId{"drawllgrid", " 2.6", "2024-09-09"};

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

// The limits a graticule's lines may lie within, degrees: a latitude names
// a place only between the poles, and a longitude is taken within a turn
// either way of 0, as the central meridian is asked (a map may run round
// the globe twice). Beyond, a float angle no longer tells the place (1e7
// degrees is kept to 0.9 degree), and the pen would follow each line
// through as many turns as it is given.
struct Limits {
    float lo, hi;
    bool refuses(float v) const { return !(v >= lo && v <= hi); }
};
constexpr Limits kLatitudes{-90.0f, 90.0f};
constexpr Limits kLongitudes{-360.0f, 360.0f};

// A latitude or longitude under a real prompt, within its limits.
void ask_limit(float& value, const char* prompt, const Limits& r) {
    int st = 0;
    inrealvindef(value, prompt, value, r.lo, r.hi, st);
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

// Minimum, maximum and increment in free format on one request ("enter "
// and `what`); an unreadable answer (said as the prompts say it), a limit
// outside r (one box naming each such limit, `name` and " minimum" or
// " maximum", with the interval as the prompts give it) or an increment
// <= 0 repeats the request and the read.
void ask_three(const char* what, int blanks, const char* name, const Limits& r, float& lo, float& hi, float& inc) {
    for (;;) {
        say(out(), "enter", what);
        wline(out(), std::string(static_cast<std::size_t>(blanks), ' ') + "in degrees");
        float v[3] = {lo, hi, inc};
        const int unit = iocom.IUNITIN;
        const host::ReadStatus st = read_reals(unit, v, 3);
        if (st == host::ReadStatus::eof) {
            dialogue_end(unit);  // asked again at the keyboard
            continue;
        }
        if (st != host::ReadStatus::ok) {
            unreadable_answer(kSetId, what);
            continue;
        }
        std::vector<std::string> refused;
        for (int i = 0; i < 2; ++i)
            if (r.refuses(v[i])) refused.push_back(std::string(name) + (i == 0 ? " minimum = " : " maximum = ") + g12(v[i]));
        if (!refused.empty()) {
            refused.push_back("outside [" + real_interval(r.lo, r.hi) + "]");
            refused.push_back("==> RETRYING");
            map_error(kSetId, refused);
            continue;
        }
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
            case 10:
                ask_three("latitude mini, maxi and increment", 30, "latitude", kLatitudes, v.latmin, v.latmax,
                          v.latinc);
                break;
            case 11: ask_limit(v.latmin, "latitude minimum", kLatitudes); break;
            case 12: ask_limit(v.latmax, "latitude maximum", kLatitudes); break;
            case 13: ask_increment(v.latinc, "latitude increment"); break;
            case 20:
                ask_three("longitude mini, maxi and increment", 31, "longitude", kLongitudes, v.lonmin,
                          v.lonmax, v.loninc);
                break;
            case 21: ask_limit(v.lonmin, "longitude minimum", kLongitudes); break;
            case 22: ask_limit(v.lonmax, "longitude maximum", kLongitudes); break;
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

void align(int a) { stextalign(a, 1); }

// The lines drawn: type 1 every meridian and parallel, types 2 and 3 the
// outer ones only, line k from its first sample in n steps of (dlon, dlat).
// meridian_line and parallel_line call f for line k alone (nothing for a
// line not drawn), each_meridian_line and each_parallel_line for every one.
// An outline's first meridian stands at the eastern limit, its last at the
// western; its first parallel at the southern, its last at the northern.
template <class F>
void meridian_line(const Lines& L, int k, F&& f) {
    const GridLl& g = L.g;
    if (g.GRIDTYPE == 1) return f(k, L.meridian(k), g.GRIDLATMIN, 0.0f, L.dlat);
    if (k == 0) f(0, g.GRIDLONGMAX, g.GRIDLATMIN, 0.0f, L.dlat);
    if (k == L.m) f(L.m, g.GRIDLONGMIN, g.GRIDLATMIN, 0.0f, L.dlat);
}

template <class F>
void parallel_line(const Lines& L, int k, F&& f) {
    const GridLl& g = L.g;
    if (g.GRIDTYPE == 1) return f(k, g.GRIDLONGMAX, L.parallel(k), -L.dlon, 0.0f);
    if (k == 0) f(0, g.GRIDLONGMAX, g.GRIDLATMIN, -L.dlon, 0.0f);
    if (k == L.p) f(L.p, g.GRIDLONGMAX, g.GRIDLATMAX, -L.dlon, 0.0f);
}

template <class F>
void each_meridian_line(const Lines& L, F&& f) {
    if (L.g.GRIDTYPE == 1) {
        for (int k = 0; k <= L.m; ++k) meridian_line(L, k, f);
    } else {
        meridian_line(L, 0, f);
        if (L.m != 0) meridian_line(L, L.m, f);
    }
}

template <class F>
void each_parallel_line(const Lines& L, F&& f) {
    if (L.g.GRIDTYPE == 1) {
        for (int k = 0; k <= L.p; ++k) parallel_line(L, k, f);
    } else {
        parallel_line(L, 0, f);
        if (L.p != 0) parallel_line(L, L.p, f);
    }
}

// Every line of the graticule, then every tick, drawn through the pen that
// start(kind, k, tick) returns for it: line k of its kind, or a tick that
// marks it.
template <class Start>
void each_stroke(const Lines& L, Start&& start) {
    const int n = L.g.GRIDNPTLINE;
    each_meridian_line(L, [&](int k, float lon0, float lat0, float dlon, float dlat) {
        line(start(kMeridianLine, k, false), lon0, lat0, dlon, dlat, n);
    });
    each_parallel_line(L, [&](int k, float lon0, float lat0, float dlon, float dlat) {
        line(start(kParallelLine, k, false), lon0, lat0, dlon, dlat, n);
    });
    for (const std::size_t s : {kSouth, kNorth, kEast, kWest})
        for (int k = 0; k <= L.count(s); ++k) {
            const EdgePoint e = edge_point(L, s, k);
            tick(start(s <= kNorth ? kMeridianLine : kParallelLine, k, true), e.lon, e.lat, e.slon, e.slat,
                 L.g.GRIDNPTTICK);
        }
}

// A point that a pen gave (user units): a move or a draw, along the
// boundary circle of an azimuthal map or not (MapPen::along_rim).
struct PenPoint {
    float x, y;
    bool draw, rim;
};

// What the pen gave for one stroke of each_stroke: line k of its kind or
// one of its ticks, and whether a point of it lay beyond the projection's
// limit.
struct PenStroke {
    LineKind kind;
    int k;
    bool tick;
    bool limited = false;
    std::vector<PenPoint> p;
};

// The strokes of the graticule as the pen draws them through the projection
// in force, each line and tick followed once: its extent, the trace that its
// labels are placed against and its drawing take the same points.
class PenStrokes {
public:
    explicit PenStrokes(const Lines& L) {
        each_stroke(L, [this](LineKind kind, int k, bool tick) -> MapPen& {
            if (!all_.empty()) all_.back().limited = pen_.reached_limit();
            all_.push_back({kind, k, tick, false, {}});
            return pen_ = MapPen(&PenStrokes::sink, this);
        });
        if (!all_.empty()) all_.back().limited = pen_.reached_limit();
        // each_stroke's order: the meridians, the parallels, then the ticks
        // of each edge.
        std::size_t i = 0;
        for (const LineKind kind : {kMeridianLine, kParallelLine})
            for (; i < all_.size() && !all_[i].tick && all_[i].kind == kind; ++i) lines_[kind].push_back(i);
        for (const std::size_t s : {kSouth, kNorth, kEast, kWest})
            for (int k = 0; k <= L.count(s) && i < all_.size(); ++k) ticks_[s].push_back(i++);
    }
    const std::vector<PenStroke>& all() const { return all_; }
    // The lines of a kind, and the ticks of edge s (one for each line k).
    const std::vector<std::size_t>& lines(LineKind kind) const { return lines_[kind]; }
    const PenStroke& tick(std::size_t s, int k) const { return all_[ticks_[s][static_cast<std::size_t>(k)]]; }

private:
    static void sink(void* self, float x, float y, bool draw) {
        PenStrokes& r = *static_cast<PenStrokes*>(self);
        r.all_.back().p.push_back({x, y, draw, r.pen_.along_rim()});
    }
    std::vector<PenStroke> all_;
    std::vector<std::size_t> lines_[2];
    std::array<std::vector<std::size_t>, 4> ticks_;
    MapPen pen_;
};

// The grid and the projection in force (every block that the pen's points
// depend on), to tell whether strokes kept are still those of the grid.
struct PenState {
    GridLl g = gridll;
    ProjType t = projtype;
    LlOrig o = llorig;
    LlpParam p = llpparam;
    LocalFrame f = localframe;
    Ellipsoid e = ellipsoid;
    ForImwPoly w = forimwpoly;
    bool now() const {
        const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        return same(g, gridll) && same(t, projtype) && same(o, llorig) && same(p, llpparam) && same(f, localframe) &&
               same(e, ellipsoid) && same(w, forimwpoly);
    }
};

// The strokes kept while a GridStrokesKept lives, with the state they were
// followed in.
struct KeptStrokes {
    int keepers = 0;
    std::optional<PenStrokes> strokes;
    PenState state;
} kept;

// The strokes of the grid in force: those kept, where they are still the
// grid's; else followed now, into `own` (and kept, while a keeper lives).
const PenStrokes& pen_strokes(const Lines& L, std::optional<PenStrokes>& own) {
    if (kept.keepers > 0 && kept.strokes && kept.state.now()) return *kept.strokes;
    if (kept.keepers == 0) return own.emplace(L);
    kept.strokes.reset();
    kept.state = PenState{};
    return kept.strokes.emplace(L);
}

// A stroke drawn into the plot file as its pen drew it.
void plot(const PenStroke& s) {
    for (const PenPoint& q : s.p) usplot(q.x, q.y, q.draw ? 1 : 0);
}

// The strokes of every line and tick of the graticule on the page, each
// tick with the line it marks.
StrokeTrace traced(const PenStrokes& strokes) {
    StrokeTrace t;
    for (const PenStroke& s : strokes.all()) {
        t.start(s.kind, s.k, s.tick);
        for (const PenPoint& q : s.p) t.add(q.x, q.y, q.draw, q.rim);
    }
    return t;
}

// The lines of the graticule as the projection lays them out, each in
// steps of at most kCourseStep: a line drawn with few points runs as
// chords, off its course between them, and the side of a label beside it
// is taken against both. Each line is traced when first asked for.
LineCourses course_traced(const Lines& L) {
    return LineCourses([&L](StrokeTrace& t, LineKind kind, int j) {
        constexpr float kCourseStep = 0.25f;  // degrees
        const auto steps = [&L](float range) {
            const float n = std::ceil(deg(range) / kCourseStep);
            return std::max(L.g.GRIDNPTLINE, n < static_cast<float>(kMaxCount) ? static_cast<int>(n) : kMaxCount);
        };
        if (kind == kMeridianLine)
            meridian_line(L, j, [&](int k, float lon0, float lat0, float dlon, float dlat) {
                line(t.start(kMeridianLine, k, false), lon0, lat0, dlon, dlat, steps(L.dlat));
            });
        else
            parallel_line(L, j, [&](int k, float lon0, float lat0, float dlon, float dlat) {
                line(t.start(kParallelLine, k, false), lon0, lat0, dlon, dlat, steps(L.dlon));
            });
    });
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
    std::optional<PenStrokes> own;
    const PenStrokes& strokes = pen_strokes(L, own);
    bool beyond = false;  // a line reached beyond the projection's limit (ticks are cut there silently)
    const auto draw = [&](LineKind kind) {
        for (const std::size_t i : strokes.lines(kind)) {
            plot(strokes.all()[i]);
            beyond = beyond || strokes.all()[i].limited;
        }
    };

    say(u, "LAT-LONG GRID TYPE =", fi(t, 4));
    say(u, "nb of meridians =", fi(m + 1, 4));
    draw(kMeridianLine);
    const std::array<std::vector<Label>, 4> labels = plan_labels(L, ndec, traced(strokes), course_traced(L));
    // The ticks and labels of edge s, its labels with the edge's alignment
    // unless placed otherwise; the alignment last set stays in force.
    const int edge_align[4] = {-10, -2, -5, -7};
    const auto edge = [&](std::size_t s) {
        int now = edge_align[s];
        align(now);
        for (int k = 0; k <= L.count(s); ++k) {
            const EdgePoint w = edge_point(L, s, k);
            const Label& l = labels[s][static_cast<std::size_t>(k)];
            plot(strokes.tick(s, k));
            if (!l.show || !l.at.a.ok) continue;
            if (l.at.align != now) align(now = l.at.align);
            ustext2(l.at.a.x, l.at.a.y, label_text(w.value, ndec).view());
        }
        if (now != edge_align[s]) align(edge_align[s]);
    };
    edge(kSouth);
    edge(kNorth);

    say(u, "nb of parallels =", fi(p + 1, 4));
    draw(kParallelLine);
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
    const auto widen = [](GridBox& b, float x, float y) {
        b.xmin = std::fmin(b.xmin, x);
        b.ymin = std::fmin(b.ymin, y);
        b.xmax = std::fmax(b.xmax, x);
        b.ymax = std::fmax(b.ymax, y);
    };
    std::optional<PenStrokes> own;
    for (const PenStroke& s : pen_strokes(L, own).all())
        for (const PenPoint& q : s.p) widen(s.tick ? ticks : lines, q.x, q.y);
}

GridStrokesKept::GridStrokesKept() { ++kept.keepers; }

GridStrokesKept::~GridStrokesKept() {
    if (--kept.keepers == 0) kept.strokes.reset();
}

bool extrllgridlabels(float& xmin, float& ymin, float& xmax, float& ymax, float& widest) {
    const GridLl& g = gridll;
    const Lines L(g);
    if (g.GRIDTYPE == 0 || !L.drawable()) return false;
    const EdgeLabelRoom r = edge_label_room(L, g.GRIDNDEC);
    if (!r.any) return false;
    xmin = r.x0, ymin = r.y0, xmax = r.x1, ymax = r.y1, widest = r.widest_anchored;
    return true;
}

}  // namespace vuk
