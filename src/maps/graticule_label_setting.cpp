// What every plan of one graticule's labels shares
// (graticule_label_setting.hpp): worked out once, before the plans.
#include "maps/graticule_label_setting.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "maps/map_pen.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"

namespace vuk::graticule {
namespace {

// Within this (radians, 2 seconds of arc) of a pole a latitude set in
// degrees is the pole.
constexpr float kPoleSlack = 1.0e-5f;

// Meridians that are drawn as one line: on a map that goes once round the
// globe the western and eastern limits often are. For each meridian the
// earlier one whose line it repeats (compared at its southern and northern
// ends, where the projection's limit may cut it, and half-way between), or
// -1.
std::vector<int> repeated_meridians(const Lines& L) {
    const std::size_t n = static_cast<std::size_t>(L.m) + 1;
    const float mid = 0.5f * (L.g.GRIDLATMIN + L.g.GRIDLATMAX);
    std::vector<std::array<PagePoint, 3>> at(n);
    for (std::size_t k = 0; k < n; ++k) {
        const float lon = L.meridian(static_cast<int>(k));
        const LineTip south = line_tip(L, kSouth, static_cast<int>(k)), north = line_tip(L, kNorth, static_cast<int>(k));
        at[k] = {on_page(lon, south.lat), on_page(lon, mid), on_page(lon, north.lat)};
    }
    std::vector<int> repeats(n, -1);
    for (std::size_t k = 1; k < n; ++k)
        for (std::size_t j = 0; j < k && repeats[k] < 0; ++j)
            if (same_point(at[j][0], at[k][0]) && same_point(at[j][1], at[k][1]) && same_point(at[j][2], at[k][2]))
                repeats[k] = static_cast<int>(j);
    return repeats;
}

// True when the parallel `lat` is a pole beyond the central angle of an
// azimuthal map: the map puts it on its boundary circle, where every
// meridian crosses the rim in its own place; the pole itself is not drawn.
bool pole_on_rim(const Lines& L, float lat) {
    return std::fabs(lat) >= 0.5f * static_cast<float>(kHalfTurn) - kPoleSlack &&
           beyond_central_angle(L.meridian(0), lat);
}

// Within this (radians, a hundredth of a degree) of an azimuthal map's
// central angle a line that reaches no further in lies on its boundary
// circle: at the rim of a map 20 cm across, a fiftieth of a millimetre.
constexpr float kOnRim = 2.0e-4f;

// True on an azimuthal map with a central angle (5 to 9).
bool rim_map() { return projtype.iproj >= 5 && projtype.iproj <= 9; }

// True when (lon, lat) lies on the boundary circle of such a map, within
// kOnRim.
bool touches_rim(float lon, float lat) {
    if (!rim_map()) return false;
    float alpha, lat_local;
    local_polar(lon, lat, alpha, lat_local);
    return std::fabs(0.5f * static_cast<float>(kHalfTurn) - lat_local - llpparam.PANGLE) <= kOnRim;
}

// True when every meridian with a projection meets the parallel `lat` at
// one point of the page (a pole the map shows): its meridian labels would
// all stand on each other there. A pole on the rim (pole_on_rim) is not
// one: the meridians end where they cross the rim, each apart.
bool meridians_meet(const Lines& L, float lat) {
    if (pole_on_rim(L, lat)) return false;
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

}  // namespace

Place anchored(const Anchor& a, int al, float w, float h) {
    Place q{a, al, {}};
    if (!a.ok) return q;
    float x, y;
    us2cm(&x, &y, &a.x, &a.y, 1);
    q.box = label_box(x, y, w, h, al);
    return q;
}

Place boxed(const LabelBox& b, float h) {
    Place q{{}, -1, b};
    float x = b.x0, y = b.y0 + kLabelBelowBase * h;
    cm2us(&q.a.x, &q.a.y, &x, &y, 1);
    q.a.ok = has_projection(q.a.x, q.a.y);
    return q;
}

Setting::Setting(const Lines& lines, int nd, const StrokeTrace& tr, const LineCourses& co)
    : L(lines), ndec(nd), trace(tr), courses(co), repeats(repeated_meridians(lines)) {
    stextsize(h, 3);
    pad = h / 3.0f;
    off_line = kOffLine * h;
    has_rim_ = rim_map();
    meet_south_ = meridians_meet(L, L.g.GRIDLATMIN);
    meet_north_ = meridians_meet(L, L.g.GRIDLATMAX);
    rim_south_ = pole_on_rim(L, L.g.GRIDLATMIN);
    rim_north_ = pole_on_rim(L, L.g.GRIDLATMAX);
    for (std::size_t k = 0; k < repeats.size(); ++k) one.push_back(repeats[k] >= 0 ? repeats[k] : static_cast<int>(k));
    same[kMeridianLine] = SameLines(one);
    for (int k = 0; k <= L.m; ++k) texts[kMeridianLine].emplace_back(label_text(L.meridian(k), ndec).view());
    for (int k = 0; k <= L.p; ++k) texts[kParallelLine].emplace_back(label_text(L.parallel(k), ndec).view());
    for (const LineKind kind : {kMeridianLine, kParallelLine})
        for (const std::string& t : texts[kind]) widths[kind].push_back(label_width_cm(t));
    // Each end where the limit alone cuts its line: its label's anchor,
    // and on a map with a central angle whether the line is cut at the rim.
    for (const std::size_t s : {kSouth, kNorth, kEast, kWest})
        for (int k = 0; k <= L.count(s); ++k) {
            const LineTip limit = line_tip(L, s, k);
            anchors[s].push_back(label_anchor(limit));
            ends[s].push_back(end_of(s, k, limit));
        }
    // The lines that an azimuthal map puts on its boundary circle: no
    // point of them lies within the central angle, or the line touches the
    // circle from beyond (cut at both ends, the middle of what is left lies
    // on the circle, within a hair: a stretch drawn along the rim itself).
    for (const std::size_t s : {kSouth, kEast}) {
        const LineKind kind = kind_at(s);
        for (std::size_t k = 0; k < ends[s].size(); ++k) {
            const LineEnd &t = ends[s][k], &o = ends[s + 1][k];
            const bool rim =
                t.beyond || (t.at_rim && o.at_rim && touches_rim(0.5f * (t.lon + o.lon), 0.5f * (t.lat + o.lat)));
            on_rim_[kind].push_back(rim);
        }
    }
    // The ends of each edge by cells (those without a direction never
    // converge, those of lines not drawn run on nowhere).
    for (const std::size_t s : {kSouth, kNorth, kEast, kWest}) {
        end_cells[s] = PlacedLabels(trace.bounds(), kEndCell);
        for (const LineEnd& end : ends[s])
            end_cells[s].push_back(end.out.ok && !end.beyond ? LabelBox{end.at.x, end.at.y, end.at.x, end.at.y}
                                                             : LabelBox{});
    }
    rim_cells = PlacedLabels(trace.bounds(), kEndCell);
    for (int k = 0; k <= L.p; ++k) add_rim_ends(k);
    find_rim();
    longest_gap_ = off_line;
    for (const std::vector<LineEnd>& edge : ends)
        for (const LineEnd& end : edge)
            if (end.out.ok) longest_gap_ = std::fmax(longest_gap_, end.run);
    // For each line, the lines of the other kind with its label that are
    // drawn on themselves, in order.
    for (const LineKind kind : {kMeridianLine, kParallelLine}) {
        const LineKind other = other_kind(kind);
        for (std::size_t j = 0; j < texts[other].size(); ++j)
            if (line_of(other, static_cast<int>(j)) == static_cast<int>(j))
                namesakes[kind][texts[other][j]].push_back(static_cast<int>(j));
    }
    // The room the map's page leaves its labels: the map itself, and the
    // anchors of the edge labels with a label's width to either side and
    // its height (with the ink below the baseline of a label hung from its
    // anchor) above and below. The page scales the map with equal positive
    // scales: the anchors' extremes are those of the page.
    const EdgeLabelRoom edge = edge_label_room(L, ndec, anchors);
    const LabelBox map = trace.bounds();
    room = map;
    if (edge.any) {
        float x[2] = {edge.x0, edge.x1}, y[2] = {edge.y0, edge.y1};
        us2cm(x, y, x, y, 2);
        const float tall = (1.0f + kLabelBelowBase) * h;
        room = {std::fmin(x[0] - edge.widest, map.x0), std::fmin(y[0] - tall, map.y0),
                std::fmax(x[1] + edge.widest, map.x1), std::fmax(y[1] + tall, map.y1)};
    }
    // The paper, clear of its edges: every label stands on it, the room
    // within it wherever the map reaches.
    float pw, ph;
    gpagecm(pw, ph);
    paper = {kPaperEdge, kPaperEdge, pw - kPaperEdge, ph - kPaperEdge};
    room = {std::fmax(room.x0, paper.x0), std::fmax(room.y0, paper.y0), std::fmin(room.x1, paper.x1),
            std::fmin(room.y1, paper.y1)};
    // Ties go to the southern parallel and the eastern meridian.
    const float latmid = 0.5f * (L.g.GRIDLATMIN + L.g.GRIDLATMAX);
    for (int k = 0; k <= L.p; ++k)
        if (!pole(k)) across.push_back(k);
    std::stable_sort(across.begin(), across.end(), [&](int a, int b) {
        return std::fabs(L.parallel(a) - latmid) < std::fabs(L.parallel(b) - latmid);
    });
    const float lonmid = 0.5f * (L.g.GRIDLONGMIN + L.g.GRIDLONGMAX);
    for (int k = 0; k <= L.m; ++k)
        if (!repeated(k)) along.push_back(k);
    std::stable_sort(along.begin(), along.end(), [&](int a, int b) {
        return std::fabs(L.meridian(a) - lonmid) < std::fabs(L.meridian(b) - lonmid);
    });
    for (const int k : across)
        if (k == 0 || k == L.p) across_outline.push_back(k);
    for (const int k : along)
        if (k == 0 || k == L.m) along_outline.push_back(k);
}

int Setting::lines() const {
    int n = 0;
    for (int k = 0; k <= L.m; ++k) n += labelable(kMeridianLine, k);
    for (int k = 0; k <= L.p; ++k) n += labelable(kParallelLine, k);
    return n;
}

namespace {

// The share of a label gap's step into a line over which its own direction
// at the end is taken: from the points one and two such steps in, the
// difference 4 (P(d) - P(0)) - (P(2d) - P(0)), whose error shrinks with the
// step squared (a curved line turns over the whole gap). A shorter chord
// turns with the float projection's rounding: near a pole or the rim of a
// hemisphere a chord of a sixty-fourth of the gap turned by a hundredth of
// a radian.
constexpr float kTangentStep = 0.25f;

// The direction out of a line at its end `at`, from its points p1 and p2
// one and two steps in: 3 P(0) + P(2d) - 4 P(d); over the one step where
// the second has no position.
Dir out_of(const PagePoint& at, const PagePoint& p1, const PagePoint& p2) {
    if (at.ok && p1.ok && p2.ok) {
        const Dir d = toward(PagePoint{0.0f, 0.0f, true},
                             PagePoint{3.0f * at.x + p2.x - 4.0f * p1.x, 3.0f * at.y + p2.y - 4.0f * p1.y, true});
        if (d.ok) return d;
    }
    return -toward(at, p1);
}
// A ruler label's middle lies this near (cm) its line's run-on: the
// rounding of the plot file.
constexpr float kOnRunOn = 0.005f;
// Another line's run-on that runs alongside a ruler label's own passes
// further from its middle than the own one by this (cm) at least: a
// quarter of a point (0.0088 cm), by which a reader tells the nearer of
// two run-ons, and the rounding of the plot file. Near a Mollweide map's
// poles the parallels by half a degree end 0.4 points apart, each label on
// its own run-on. One that crosses the own run-on keeps the lines' width
// (kLineClear) from the middle.
constexpr float kRunOnsApart = 0.25f * 2.54f / 72.0f + kOnRunOn;
// Run-ons whose directions differ by less than this (radians) run
// alongside.
constexpr float kRunOnsAlongside = 1.0e-3f;

}  // namespace

LineEnd Setting::end_of(std::size_t s, int k, const LineTip& limit) const {
    const LineTip t = line_tip(L, s, k, true);
    LineEnd end;
    end.lon = t.lon, end.lat = t.lat;
    // On an azimuthal map with a central angle: the line shown nowhere (its
    // end found from the edge inwards lies beyond), or cut where it meets
    // the rim (that end differs from the one the limit alone gives).
    if (rim_map()) {
        end.beyond = beyond_central_angle(t.lon, t.lat);
        end.at_rim = !end.beyond && (t.lon != limit.lon || t.lat != limit.lat);
    }
    end.at = on_page(t.lon, t.lat);
    end.out = -toward(end.at, on_page(t.lon + t.in_lon, t.lat + t.in_lat), &end.run);
    end.run *= t.reach;
    end.at_limit = t.past_limit;
    // Where the projection squeezes the line to nothing at its end (an
    // orthographic rim), or the second step has no position, its direction
    // over the one step or the whole gap.
    const float dlon = kTangentStep * t.in_lon, dlat = kTangentStep * t.in_lat;
    const PagePoint p1 = on_page(t.lon + dlon, t.lat + dlat), p2 = on_page(t.lon + 2.0f * dlon, t.lat + 2.0f * dlat);
    end.run_on = out_of(end.at, p1, p2);
    if (!end.run_on.ok) end.run_on = end.out;
    return end;
}

void Setting::add_rim_ends(int k) {
    const LineEnd &east = ends[kEast][static_cast<std::size_t>(k)], &west = ends[kWest][static_cast<std::size_t>(k)];
    if (!rim_map() || !labelable(kParallelLine, k) || east.at_rim || west.at_rim) return;
    // The parallel sampled between its ends; each stretch beyond the
    // central angle found to a hair at both sides.
    constexpr int kSteps = 128, kHalvings = 24;
    const float lat = L.parallel(k), span = L.west - L.east;
    const auto beyond = [&](float u) { return beyond_central_angle(L.east + u * span, lat); };
    const auto edge = [&](float in, float out) {
        for (int j = 0; j < kHalvings; ++j) {
            const float mid = 0.5f * (in + out);
            (beyond(mid) ? out : in) = mid;
        }
        LineEnd e;
        const float lon = L.east + in * span, step = (out > in ? -1.0f : 1.0f) * std::copysign(L.gaplon, span);
        e.at = on_page(lon, lat);
        e.run_on = out_of(e.at, on_page(lon + kTangentStep * step, lat), on_page(lon + 2.0f * kTangentStep * step, lat));
        e.out = e.run_on;
        e.at_rim = true;
        rim_ends.push_back(e);
        rim_lines.push_back(k);
        rim_cells.push_back(e.run_on.ok ? LabelBox{e.at.x, e.at.y, e.at.x, e.at.y} : LabelBox{});
    };
    bool was = false;
    for (int i = 1; i <= kSteps; ++i) {
        const float u = static_cast<float>(i) / kSteps, prev = static_cast<float>(i - 1) / kSteps;
        const bool now = i < kSteps && beyond(u);
        if (now && !was) edge(prev, u);
        if (!now && was) edge(u, prev);
        was = now;
    }
}

LabelBox Setting::ink_of(LineKind kind, int k, const LabelBox& b) const {
    const SideBlanks blank = number_side_blanks_em(texts[kind][static_cast<std::size_t>(k)]);
    const float shift = 0.5f * (blank.left - blank.right) * drawn_text_height_cm(h);
    return {b.x0 + shift, b.y0, b.x1 + shift, b.y1};
}

bool Setting::on_run_on(std::size_t s, int k, const LabelBox& b) const {
    const LineEnd& end = ends[s][static_cast<std::size_t>(k)];
    const float cx = 0.5f * (b.x0 + b.x1), cy = 0.5f * (b.y0 + b.y1);
    const auto across = [&](const LineEnd& o) {
        return std::fabs((cx - o.at.x) * o.run_on.y - (cy - o.at.y) * o.run_on.x);
    };
    const float own = across(end);
    if (!end.run_on.ok || !(own <= kOnRunOn)) return false;
    // The ends whose run-on may pass that near (every edge's: on the rim of
    // a hemisphere the meridians' ends stand among the parallels').
    const LabelBox c{cx, cy, cx, cy};
    const double reach = std::fmax(2.0 * std::hypot(cx - end.at.x, cy - end.at.y),
                                   3.0 * h + (b.x1 - b.x0) + (b.y1 - b.y0)) +
                         kLineClear;
    const auto passes = [&](const LineEnd& o) {
        return o.run_on.ok && !o.beyond && (cx - o.at.x) * o.run_on.x + (cy - o.at.y) * o.run_on.y > 0.0f &&
               across(o) < (std::fabs(o.run_on.x * end.run_on.y - o.run_on.y * end.run_on.x) < kRunOnsAlongside
                                ? own + kRunOnsApart
                                : kLineClear);
    };
    for (std::size_t e = 0; e < 4; ++e)
        if (end_cells[e].any_near(c, reach, [&](std::size_t j) { return !same_line(s, k, e, j) && passes(ends[e][j]); }))
            return false;
    return !rim_cells.any_near(c, reach, [&](std::size_t j) {
        return !(kind_at(s) == kParallelLine && rim_lines[j] == k) && passes(rim_ends[j]);
    });
}

void Setting::find_rim() {
    // Three of the ends on the rim far apart: any, the one farthest from
    // it, and the one farthest from the chord between them.
    std::vector<PagePoint> on;
    for (const std::vector<LineEnd>& edge : ends)
        for (const LineEnd& end : edge)
            if (end.at_rim && end.at.ok) on.push_back(end.at);
    if (on.size() < 3) return;
    const auto far_from = [&](const auto& measure) {
        return *std::max_element(on.begin(), on.end(),
                                 [&](const PagePoint& a, const PagePoint& b) { return measure(a) < measure(b); });
    };
    const PagePoint a = on.front();
    const PagePoint b = far_from([&](const PagePoint& p) { return std::hypot(p.x - a.x, p.y - a.y); });
    const double ux = b.x - a.x, uy = b.y - a.y;
    const PagePoint c = far_from([&](const PagePoint& p) { return std::fabs((p.x - a.x) * uy - (p.y - a.y) * ux); });
    // The circle through a, b and c.
    const double cx = c.x - a.x, cy = c.y - a.y, d = 2.0 * (ux * cy - uy * cx);
    if (!(std::fabs(d) > 1.0e-6)) return;
    const double b2 = ux * ux + uy * uy, c2 = cx * cx + cy * cy;
    const double ox = (cy * b2 - uy * c2) / d, oy = (ux * c2 - cx * b2) / d;
    rim_x_ = a.x + ox, rim_y_ = a.y + oy, rim_r_ = std::hypot(ox, oy);
}

bool Setting::beyond_rim(const LabelBox& b) const {
    return rim_r_ > 0.0 && std::hypot(0.5 * (b.x0 + b.x1) - rim_x_, 0.5 * (b.y0 + b.y1) - rim_y_) > rim_r_;
}

bool Setting::on_another_run_on(LineKind kind, int k, const LabelBox& b, bool every_own) const {
    if (!has_rim_) return false;
    const float cx = 0.5f * (b.x0 + b.x1), cy = 0.5f * (b.y0 + b.y1);
    const LabelBox c{cx, cy, cx, cy};
    const double reach = 3.0 * h + (b.x1 - b.x0) + (b.y1 - b.y0) + kLineClear;
    // How far the run-on of end o passes from the middle, followed as far
    // as a label may stand beyond its end (infinity before the end or
    // beyond that).
    const auto across = [&](const LineEnd& o) {
        const float along = (cx - o.at.x) * o.run_on.x + (cy - o.at.y) * o.run_on.y;
        if (!o.at.ok || !o.run_on.ok || o.beyond || !(along > 0.0f && along <= reach))
            return std::numeric_limits<float>::infinity();
        return std::fabs((cx - o.at.x) * o.run_on.y - (cy - o.at.y) * o.run_on.x);
    };
    // The ends of edge e that run on: none at a pole where the meridians
    // meet (a meridian run on through it is the one opposite), unless
    // every_own.
    const auto runs_on = [&](std::size_t e) {
        return every_own || !(kind_at(e) == kMeridianLine && meridians_meet_at(e));
    };
    const std::size_t first = kind == kMeridianLine ? kSouth : kEast;
    const bool parallel = kind == kParallelLine;
    // The own line's ends: the label beyond one of them.
    float own = std::numeric_limits<float>::infinity();
    same[kind].each_drawn_on(line_of(kind, k), [&](int j) {
        for (const std::size_t e : {first, first + 1})
            if (runs_on(e) && j >= 0 && static_cast<std::size_t>(j) < ends[e].size())
                own = std::fmin(own, across(ends[e][static_cast<std::size_t>(j)]));
    });
    if (parallel)
        for (std::size_t j = 0; j < rim_ends.size(); ++j)
            if (rim_lines[j] == k) own = std::fmin(own, across(rim_ends[j]));
    // A line of the other kind with the same label (a namesake) is read as
    // the label's own as well: its value is the label's.
    const auto namesake = namesakes[kind].find(texts[kind][static_cast<std::size_t>(k)]);
    const bool named = namesake != namesakes[kind].end();
    const auto is_namesake = [&](std::size_t e, std::size_t j) {
        return named && kind_at(e) != kind &&
               std::find(namesake->second.begin(), namesake->second.end(), static_cast<int>(j)) != namesake->second.end();
    };
    for (std::size_t e = 0; e < 4 && named; ++e)
        if (kind_at(e) != kind && runs_on(e))
            for (const int j : namesake->second)
                if (j >= 0 && static_cast<std::size_t>(j) < ends[e].size())
                    own = std::fmin(own, across(ends[e][static_cast<std::size_t>(j)]));
    // An own run-on further across than a label's reach leaves the label
    // read by its line's distance, as one with no own end behind it (unless
    // every_own): then a run-on within a label gap of its middle. The ends
    // whose run-on passes that near lie within the reach along it and that
    // distance across.
    const float near = (own <= reach || (every_own && std::isfinite(own)) ? own : off_line) + kLineClear;
    const double within = std::hypot(reach, static_cast<double>(near));
    const auto passes = [&](std::size_t e, std::size_t j) {
        return !same_line(first, k, e, j) && !is_namesake(e, j) && across(ends[e][j]) < near;
    };
    const auto rim_passes = [&](std::size_t j) {
        return !(parallel && rim_lines[j] == k) && across(rim_ends[j]) < near;
    };
    for (std::size_t e = 0; e < 4; ++e)
        if (runs_on(e) && end_cells[e].any_near(c, within, [&](std::size_t j) { return passes(e, j); })) return true;
    return rim_cells.any_near(c, within, rim_passes);
}

bool Setting::among_run_ons(LineKind kind, const LabelBox& b) const {
    const float w = b.x1 - b.x0, bh = b.y1 - b.y0, cx = 0.5f * (b.x0 + b.x1), cy = 0.5f * (b.y0 + b.y1);
    // Whether the line from end o in the direction u (its run-on, or the
    // way its edge's labels stand off their anchors), followed a label gap
    // and a text height, passes through the box.
    const auto through = [&](const LineEnd& o, const Dir& u) {
        if (!o.at.ok || !o.run_on.ok || o.beyond) return false;
        const float reach = std::fmax(o.run, off_line) + h;
        return meets(o.at, PagePoint{o.at.x + reach * u.x, o.at.y + reach * u.y, true}, b, kLineClear);
    };
    // The side of that line on which the box's centre stands (1 left, 2
    // right) where it stands beyond the end, however far; else 0.
    const auto side = [&](const LineEnd& o, const Dir& u) {
        if (!o.at.ok || !o.run_on.ok || o.beyond) return 0;
        const float along = (cx - o.at.x) * u.x + (cy - o.at.y) * u.y, across = (cx - o.at.x) * u.y - (cy - o.at.y) * u.x;
        if (!(along > 0.0f)) return 0;
        return across > 0.0f ? 1 : 2;
    };
    const double near = static_cast<double>(longest_gap_ + h + w + bh) + kLineClear;
    const bool meridian = kind == kMeridianLine;
    const int last = meridian ? L.m : L.p;
    std::vector<int> beside;  // the lines whose ends lie near the box
    for (const std::size_t s : meridian ? std::array<std::size_t, 2>{kSouth, kNorth} : std::array<std::size_t, 2>{kEast, kWest}) {
        if (meridian && meridians_meet_at(s)) continue;
        // The way the edge's labels stand off their anchors (anchored).
        const Dir edge = s == kSouth ? Dir{0.0f, -1.0f, true}
                         : s == kNorth ? Dir{0.0f, 1.0f, true}
                         : s == kEast  ? Dir{1.0f, 0.0f, true}
                                       : Dir{-1.0f, 0.0f, true};
        const auto counted = [&](int k) { return k >= 0 && k <= last && !on_rim(kind, k) && (meridian || !pole(k)); };
        // The end of line k when it counts and runs on beyond it, else null.
        const auto end_of = [&](int k) -> const LineEnd* {
            if (!counted(k)) return nullptr;
            const LineEnd& o = ends[s][static_cast<std::size_t>(k)];
            return o.at.ok && o.run_on.ok && !o.beyond ? &o : nullptr;
        };
        beside.clear();
        const bool passes = end_cells[s].any_near(b, near, [&](std::size_t j) {
            const int k = static_cast<int>(j);
            if (!counted(k)) return false;
            beside.push_back(k);
            const LineEnd& o = ends[s][j];
            return through(o, o.run_on) || through(o, edge);
        });
        if (passes) return true;
        // Between two neighbouring lines of the edge, beyond both ends,
        // between their run-ons or the lines from them the way the labels
        // stand off their anchors: one end within a label's reach of the
        // box, the other however far back (a slanting outline).
        for (const int k : beside)
            for (const int k2 : {k - 1, k + 1}) {
                const LineEnd *pk = end_of(k), *pk2 = end_of(k2);
                if (pk == nullptr || pk2 == nullptr) continue;
                const LineEnd &o = *pk, &o2 = *pk2;
                const float reach = std::fmax(o.run, off_line) + h;
                for (const bool on_edge : {false, true}) {
                    const Dir& u = on_edge ? edge : o.run_on;
                    const float along = (cx - o.at.x) * u.x + (cy - o.at.y) * u.y, across = (cx - o.at.x) * u.y - (cy - o.at.y) * u.x;
                    if (along > reach + std::fabs(u.x) * w + std::fabs(u.y) * bh ||
                        std::fabs(across) > reach + 0.5f * (std::fabs(u.y) * w + std::fabs(u.x) * bh))
                        continue;
                    const int at = side(o, u), at2 = side(o2, on_edge ? edge : o2.run_on);
                    if (at != 0 && at2 != 0 && at != at2) return true;
                }
            }
        // Beside the stretch of the edge's ends, however far apart they
        // lie: beyond them, within the reach of the labels there, across
        // from a point between two neighbouring ends, or beyond an end
        // between two others where the stretch bends (outside both of its
        // pieces there). The edge's labels line the whole stretch (every
        // second or third line labelled), and the eye reads a label there
        // as one of theirs; beyond the first and last ends (a corner) it
        // does not.
        // Where the box's centre falls along the piece from end o to end
        // o2 (0 at o, 1 at o2), and whether it stands on the piece's outer
        // side, the one their run-ons take (false where the two ends are
        // one point).
        struct Along {
            double t;
            bool out;
        };
        const auto along_piece = [&](const LineEnd& o, const LineEnd& o2) {
            const double dx = o2.at.x - o.at.x, dy = o2.at.y - o.at.y, len2 = dx * dx + dy * dy;
            const double across = dx * (cy - o.at.y) - dy * (cx - o.at.x);
            const double run = dx * o.run_on.y - dy * o.run_on.x, run2 = dx * o2.run_on.y - dy * o2.run_on.x;
            if (!(len2 > 0.0)) return Along{0.0, false};
            return Along{((cx - o.at.x) * dx + (cy - o.at.y) * dy) / len2, across * run > 0.0 && across * run2 > 0.0};
        };
        for (int k = 0; k <= last; ++k) {
            const LineEnd* o = end_of(k);
            if (o == nullptr) continue;
            const LineEnd *before = end_of(k - 1), *after = end_of(k + 1);
            if (after != nullptr) {
                const Along a = along_piece(*o, *after);
                if (a.out && a.t >= 0.0 && a.t <= 1.0 && segment_gap(o->at, after->at, b) <= near) return true;
            }
            if (before == nullptr || after == nullptr) continue;
            const Along in = along_piece(*before, *o), out = along_piece(*o, *after);
            if (in.out && out.out && in.t > 1.0 && out.t < 0.0 && segment_gap(o->at, o->at, b) <= near) return true;
        }
    }
    return !meridian && rim_cells.any_near(b, near, [&](std::size_t j) { return through(rim_ends[j], rim_ends[j].run_on); });
}

bool Setting::same_line(std::size_t s, int k, std::size_t e, std::size_t j) const {
    const LineKind kind = kind_at(s);
    return kind_at(e) == kind && line_of(kind, static_cast<int>(j)) == line_of(kind, k);
}

bool Setting::converge(std::size_t s, int k, const LabelBox& b, float alongside, bool both_edges) const {
    const LineEnd& end = ends[s][static_cast<std::size_t>(k)];
    if (!end.out.ok) return false;
    // How far the run-ons are followed: beyond the box's centre by its
    // width and height.
    const float run_on = std::hypot(0.5f * (b.x0 + b.x1) - end.at.x, 0.5f * (b.y0 + b.y1) - end.at.y) +
                         (b.x1 - b.x0) + (b.y1 - b.y0);
    // A line whose run-on meets the box starts within its length of the
    // box: the ends near it, and of a parallel those where the others leave
    // a hemisphere's rim between their ends.
    const double near = static_cast<double>(run_on) + kLineClear;
    const auto meets_box = [&](const LineEnd& o) { return converges_on(end, o, b, alongside, run_on, both_edges); };
    const std::size_t other = s == kSouth ? kNorth : s == kNorth ? kSouth : s == kEast ? kWest : kEast;
    // (The meridians' ends at a pole where they meet stand at the pole, not
    // among the others' at the rim.)
    for (const std::size_t e : {s, other})
        if ((e == s || (both_edges && !(kind_at(e) == kMeridianLine && meridians_meet_at(e)))) &&
            end_cells[e].any_near(b, near, [&](std::size_t j) { return !same_line(s, k, e, j) && meets_box(ends[e][j]); }))
            return true;
    return kind_at(s) == kParallelLine &&
           rim_cells.any_near(b, near, [&](std::size_t j) { return rim_lines[j] != k && meets_box(rim_ends[j]); });
}

bool Setting::converges_on(const LineEnd& end, const LineEnd& o, const LabelBox& b, float alongside, float run_on,
                           bool rim) const {
    // At a rim the lines are run on along their own direction at the end,
    // which turns from the way out over a gap's stretch where they curve.
    const Dir &u = rim ? end.run_on : end.out, &v = rim ? o.run_on : o.out;
    if (!v.ok || !u.ok || o.beyond) return false;
    const float dx = o.at.x - end.at.x, dy = o.at.y - end.at.y, tx = v.x - u.x, ty = v.y - u.y;
    if (!(dx * tx + dy * ty < -alongside * std::hypot(dx, dy))) return false;  // running apart or alongside
    const PagePoint far{o.at.x + run_on * v.x, o.at.y + run_on * v.y, true};
    return meets(o.at, far, b, kLineClear);
}

bool Setting::namesake_near(const LabelBox& b, LineKind kind, int k, float margin) const {
    const LineKind other = other_kind(kind);
    const auto namesake = namesakes[kind].find(texts[kind][static_cast<std::size_t>(k)]);
    if (namesake == namesakes[kind].end()) return false;
    const double own = trace.distance(b, kind, line_of(kind, k), ones(kind)) + margin;
    for (const int line : namesake->second)
        if (trace.distance(b, other, line, ones(other)) < own) return true;
    return false;
}

Dir Setting::north_at(float lon, float lat, const PagePoint* here) const {
    const float df = 0.1f * L.dlat / static_cast<float>(L.p), half = 0.5f * static_cast<float>(kHalfTurn);
    const PagePoint at = here != nullptr ? *here : on_page(lon, lat), lo = on_page(lon, std::fmax(lat - df, -half)),
                    hi = on_page(lon, std::fmin(lat + df, half));
    return toward(lo.ok ? lo : at, hi.ok ? hi : at);
}

Dir Setting::east_at(float lon, float lat, const PagePoint* here) const {
    const float dl = 0.1f * L.dlon / static_cast<float>(L.m);
    const PagePoint at = here != nullptr ? *here : on_page(lon, lat);
    const bool back = lon + dl > L.g.GRIDLONGMAX || across_cut(lon, lon + dl);
    const PagePoint east = back ? PagePoint{} : on_page(lon + dl, lat);
    if (!back && east.ok) return toward(at, east);
    const PagePoint west = on_page(lon - dl, lat);  // the way in from the west instead
    return toward(west.ok ? west : at, at);
}

const Crossing& Crossings::at(int k, int r) {
    const Lines& L = S_.L;
    const std::size_t i = static_cast<std::size_t>(r) * (static_cast<std::size_t>(L.m) + 1) + static_cast<std::size_t>(k);
    if (c_.empty()) c_.resize((static_cast<std::size_t>(L.m) + 1) * (static_cast<std::size_t>(L.p) + 1));
    std::optional<Crossing>& c = c_[i];
    if (!c) {
        const float lon = L.meridian(k), lat = L.parallel(r);
        const PagePoint here = on_page(lon, lat);
        c = Crossing{here, S_.east_at(lon, lat, &here), S_.north_at(lon, lat, &here)};
    }
    return *c;
}

}  // namespace vuk::graticule
