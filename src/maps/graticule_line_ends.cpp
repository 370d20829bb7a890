// Where a graticule line ends and where its end label is anchored
// (graticule_line_ends.hpp): the ends found by stepping along the line and
// halving down to a hair, the reach past the projection's limit.
#include "maps/graticule_line_ends.hpp"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>

#include "console/number_format.hpp"
#include "figures/number_labels.hpp"
#include "geometry/angles.hpp"
#include "maps/map_pen.hpp"
#include "maps/projected_point.hpp"
#include "maps/projection_limits.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"

namespace vuk::graticule {

Anchor anchor_at(float lon, float lat) {
    Anchor a;
    project_shown(&a.x, &a.y, &lon, &lat, 1);
    a.ok = has_projection(a.x, a.y);
    return a;
}

PagePoint on_page(float lon, float lat) {
    const Anchor a = anchor_at(lon, lat);
    PagePoint q;
    if (!a.ok) return q;
    us2cm(&q.x, &q.y, &a.x, &a.y, 1);
    q.ok = true;
    return q;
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

namespace {

// The anchor of a label a gap (dlon, dlat) (radians) beyond the end of its
// line at (lon, lat), the line running in from there the opposite way.
// Where that point lies across the cut of the map (it would put the label
// just inside the opposite edge) or beyond the projection's limit (it has
// no position), the label stands beyond the end's own projection P
// instead, along the line's course there: P(end) + reach (P(end) -
// P(end - gap)) (LineTip).
Anchor beyond_end(float lon, float lat, float dlon, float dlat, float reach) {
    if (!across_cut(lon, lon + dlon)) {
        const Anchor a = anchor_at(lon + dlon, lat + dlat);
        if (a.ok) return a;
    }
    const Anchor end = anchor_at(lon, lat), in = anchor_at(lon - dlon, lat - dlat);
    if (!end.ok || !in.ok) return {};
    return {end.x + reach * (end.x - in.x), end.y + reach * (end.y - in.y), true};
}

float user_distance(const Anchor& a, const Anchor& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

FText<9> label_text(float value, int ndec) {
    FText<9> t;
    int nc = 0;
    float v = deg(value);
    if (std::fabs(v) < 0.5f * std::pow(10.0f, static_cast<float>(-ndec))) v = 0.0f;
    real2charf1(t, nc, ndec, 9, v);
    return t;
}

namespace {

// The first point of a stretch that the map shows, from its start on:
// shown(u) tells whether the point at u (0 to 1) along the stretch is
// shown. 0 where the start is; else the first of kSteps points with
// shown(u), the step before it then halved down to a hair; 1 when none of
// those points is shown (a line with no position at all: cut_end).
template <class Shown>
float shown_from(const Shown& shown) {
    constexpr int kSteps = 64, kHalvings = 24;
    if (shown(0.0f)) return 0.0f;
    float out = 0.0f, in = -1.0f;
    for (int j = 1; j <= kSteps && in < 0.0f; ++j) {
        const float u = static_cast<float>(j) / kSteps;
        if (shown(u)) in = u;
        else out = u;
    }
    if (in < 0.0f) return 1.0f;
    for (int j = 0; j < kHalvings; ++j) {
        const float mid = 0.5f * (out + in);
        (shown(mid) ? in : out) = mid;
    }
    return in;
}

// True when (lon, lat) is shown on the map; with `drawn`, a point beyond
// the central angle of an azimuthal map, which the map puts on its
// boundary circle, counts as one without a position.
bool shown_at(float lon, float lat, bool drawn) {
    return anchor_at(lon, lat).ok && !(drawn && beyond_central_angle(lon, lat));
}

// Line k's end at edge s (line_tip), its reach left at 1: where the line
// is first shown from the edge inwards.
LineTip cut_end(const Lines& L, std::size_t s, int k, bool drawn = false) {
    LineTip t;
    float span = 0.0f;  // the line's extent from the end inwards
    switch (s) {
        case kSouth: t = {L.meridian(k), L.g.GRIDLATMIN, 0.0f, L.gaplat}, span = L.dlat; break;
        case kNorth: t = {L.meridian(k), L.g.GRIDLATMAX, 0.0f, -L.gaplat}, span = -L.dlat; break;
        case kEast: t = {L.east, L.parallel(k), -L.gaplon, 0.0f}, span = L.west - L.east; break;
        default: t = {L.west, L.parallel(k), L.gaplon, 0.0f}, span = L.east - L.west; break;
    }
    const bool meridian = s <= kNorth;
    const float in = shown_from([&](float u) {
        return meridian ? shown_at(t.lon, t.lat + u * span, drawn) : shown_at(t.lon + u * span, t.lat, drawn);
    });
    if (in >= 1.0f) return t;  // no point of the line has a position
    (meridian ? t.lat : t.lon) += in * span;
    return t;
}

// The page length (user units) of the tick drawn out of the graticule at
// the end t of line k at edge s, as far as the map shows it (0 where the
// line is cut short of the edge or the tick points into the graticule):
// where the projection's limit cuts the tick, the length up to the cut.
float tick_drawn(const Lines& L, std::size_t s, int k, const LineTip& t, bool drawn) {
    const EdgePoint edge = edge_point(L, s, k);
    if (L.g.GRIDTYPE == 3 || edge.lon != t.lon || edge.lat != t.lat) return 0.0f;
    const float n = static_cast<float>(L.g.GRIDNPTTICK), tlon = edge.slon * n, tlat = edge.slat * n;
    // From the tick's far end back to the line's end, which is shown.
    const float back = shown_from(
        [&](float u) { return shown_at(edge.lon + (1.0f - u) * tlon, edge.lat + (1.0f - u) * tlat, drawn); });
    const Anchor from = anchor_at(edge.lon, edge.lat);
    const Anchor to = anchor_at(edge.lon + (1.0f - back) * tlon, edge.lat + (1.0f - back) * tlat);
    return from.ok && to.ok ? user_distance(from, to) : 0.0f;
}

}  // namespace

LineTip line_tip(const Lines& L, std::size_t s, int k, bool drawn) {
    LineTip t = cut_end(L, s, k, drawn);
    // The reach (LineTip) where the gap lies past the limit. Its bound by
    // the stretch half-way between the ends: the modified polyconic's
    // lines where a meridian leaves its parallel's circle. Its floor by the
    // tick: a Mercator grid to 84 degrees, its ticks running out to the
    // limit at 85, where the projection stretches the lines tenfold.
    if (within_limit(t.lon - t.in_lon, t.lat - t.in_lat)) return t;
    t.past_limit = true;
    const LineTip o = cut_end(L, s ^ 1u, k, drawn);  // the line's other end
    const float mlon = 0.5f * (t.lon + o.lon), mlat = 0.5f * (t.lat + o.lat);
    const Anchor m = anchor_at(mlon, mlat), m_in = anchor_at(mlon + t.in_lon, mlat + t.in_lat);
    const float run = user_distance(anchor_at(t.lon, t.lat), anchor_at(t.lon + t.in_lon, t.lat + t.in_lat));
    if (!(run > 0.0f)) return t;
    if (m.ok && m_in.ok) t.reach = std::fmin(1.0f, user_distance(m, m_in) / run);
    t.reach = std::fmax(t.reach, kTickLabelGap * tick_drawn(L, s, k, t, drawn) / run);
    return t;
}

Anchor label_anchor(const Lines& L, std::size_t s, int k) { return label_anchor(line_tip(L, s, k)); }

Anchor label_anchor(const LineTip& t) { return beyond_end(t.lon, t.lat, -t.in_lon, -t.in_lat, t.reach); }

EdgeAnchors edge_anchors(const Lines& L) {
    EdgeAnchors anchors;
    for (const std::size_t s : {kSouth, kNorth, kEast, kWest})
        for (int k = 0; k <= L.count(s); ++k) anchors[s].push_back(label_anchor(L, s, k));
    return anchors;
}

EdgeLabelRoom edge_label_room(const Lines& L, int ndec) { return edge_label_room(L, ndec, edge_anchors(L)); }

EdgeLabelRoom edge_label_room(const Lines& L, int ndec, const EdgeAnchors& anchors) {
    EdgeLabelRoom r;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    r.x0 = r.y0 = kInf, r.x1 = r.y1 = -kInf;
    for (const std::size_t s : {kSouth, kNorth, kEast, kWest})
        for (int k = 0; k <= L.count(s); ++k) {
            const float w = label_width_cm(label_text(edge_point(L, s, k).value, ndec).view());
            r.widest = std::fmax(r.widest, w);
            const Anchor& a = anchors[s][static_cast<std::size_t>(k)];
            if (!a.ok) continue;
            r.x0 = std::fmin(r.x0, a.x), r.y0 = std::fmin(r.y0, a.y);
            r.x1 = std::fmax(r.x1, a.x), r.y1 = std::fmax(r.y1, a.y);
            r.widest_anchored = std::fmax(r.widest_anchored, w);
        }
    r.any = r.x0 <= r.x1;
    return r;
}

}  // namespace vuk::graticule
