// The placement of the graticule's labels: each label takes the first of
// its places that no line or tick of the graticule crosses and that no
// label placed before runs into; with none it is left out.
#include "maps/graticule_labels.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "console/number_format.hpp"
#include "geometry/angles.hpp"
#include "maps/map_pen.hpp"
#include "maps/projected_point.hpp"
#include "maps/projection_limits.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"

namespace vuk::graticule {
namespace {

constexpr double kHalfTurn = 3.14159265358979323846;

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

// The anchor of a label a gap (dlon, dlat) (radians) beyond the end of its
// line at (lon, lat), the line running in from there the opposite way.
// Where that point lies across the cut of the map (it would put the label
// just inside the opposite edge) or beyond the projection's limit (it has
// no position), the label stands beyond the end's own projection P
// instead, along the line's course there, reach times as far out as the
// gap's stretch of the line runs in from it: P(end) + reach (P(end) -
// P(end - gap)).
Anchor beyond_end(float lon, float lat, float dlon, float dlat, float reach) {
    if (!across_cut(lon, lon + dlon)) {
        const Anchor a = anchor_at(lon + dlon, lat + dlat);
        if (a.ok) return a;
    }
    const Anchor e = anchor_at(lon, lat), in = anchor_at(lon - dlon, lat - dlat);
    if (!e.ok || !in.ok) return {};
    return {e.x + reach * (e.x - in.x), e.y + reach * (e.y - in.y), true};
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

// The point of a stretch where the map stops showing it: shown(u) tells
// whether the point at u (0 to 1) along the stretch is shown, shown(1)
// being false; the first of kSteps points with shown(u) from u = 0 on,
// then halving the step before it down to a hair. 1 when no point of the
// stretch is shown.
template <class Shown>
float shown_from(const Shown& shown) {
    constexpr int kSteps = 64, kHalvings = 24;
    float out = 1.0f, in = -1.0f;
    if (shown(0.0f)) return 0.0f;
    out = 0.0f;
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
    const EdgePoint e = edge_point(L, s, k);
    if (L.g.GRIDTYPE == 3 || e.lon != t.lon || e.lat != t.lat) return 0.0f;
    const float n = static_cast<float>(L.g.GRIDNPTTICK), tlon = e.slon * n, tlat = e.slat * n;
    // From the tick's far end back to the line's end, which is shown.
    const float back =
        shown_from([&](float u) { return shown_at(e.lon + (1.0f - u) * tlon, e.lat + (1.0f - u) * tlat, drawn); });
    const Anchor from = anchor_at(e.lon, e.lat);
    const Anchor to = anchor_at(e.lon + (1.0f - back) * tlon, e.lat + (1.0f - back) * tlat);
    return from.ok && to.ok ? user_distance(from, to) : 0.0f;
}

}  // namespace

LineTip line_tip(const Lines& L, std::size_t s, int k, bool drawn) {
    LineTip t = cut_end(L, s, k, drawn);
    // Beyond an end where the gap lies past the limit a label stands out
    // along the line's course. Near the limit the projection may stretch
    // the line without bound (the modified polyconic's lines where a
    // meridian leaves its parallel's circle): the label stands out no
    // further than a gap's stretch runs half-way between the line's ends,
    // but beyond the tick drawn there by half its length, as a label gap
    // stands beyond a whole tick (a Mercator grid to 84 degrees, its ticks
    // running out to the limit at 85, where the projection stretches the
    // lines tenfold).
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

// The anchor of the label of line k on edge s: a label gap beyond the
// line's end there (line_tip), a meridian's below or above it, a
// parallel's east or west of it.
Anchor label_anchor(const Lines& L, std::size_t s, int k) {
    const LineTip t = line_tip(L, s, k);
    return beyond_end(t.lon, t.lat, -t.in_lon, -t.in_lat, t.reach);
}

EdgeLabelRoom edge_label_room(const Lines& L, int ndec) {
    EdgeLabelRoom r;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    r.x0 = r.y0 = kInf, r.x1 = r.y1 = -kInf;
    for (const std::size_t s : {kSouth, kNorth, kEast, kWest})
        for (int k = 0; k <= L.count(s); ++k) {
            const float w = label_width_cm(label_text(edge_point(L, s, k).value, ndec).view());
            r.widest = std::fmax(r.widest, w);
            const Anchor a = label_anchor(L, s, k);
            if (!a.ok) continue;
            r.x0 = std::fmin(r.x0, a.x), r.y0 = std::fmin(r.y0, a.y);
            r.x1 = std::fmax(r.x1, a.x), r.y1 = std::fmax(r.y1, a.y);
            r.widest_anchored = std::fmax(r.widest_anchored, w);
        }
    r.any = r.x0 <= r.x1;
    return r;
}

namespace {

// Two projected points this close (cm) are one point of the page.
constexpr float kSamePoint = 0.01f;

bool same_point(const PagePoint& a, const PagePoint& b) {
    return a.ok && b.ok && std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint;
}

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

// Half the extent of a box w x hh along the unit direction d.
float half_extent(const Dir& d, float w, float hh) { return 0.5f * (std::fabs(d.x) * w + std::fabs(d.y) * hh); }

// The box of a label w wide in text height h whose centre lies on the ray
// from e along t, the box wholly beyond the line across t at distance g
// from e: a label standing out from the end of a line, whatever the
// line's direction there.
LabelBox beyond(const PagePoint& e, const Dir& t, float g, float w, float h) {
    const float r = g + half_extent(t, w, kLabelInk * h);
    return centred_label_box(e.x + t.x * r, e.y + t.y * r, w, h);
}

// The box of such a label in the corner at e between two lines that run
// along t and n: beyond the line across t by gt and beyond the line across
// n by gn.
LabelBox cornered(const PagePoint& e, const Dir& t, const Dir& n, float gt, float gn, float w, float h) {
    const float hh = kLabelInk * h, rt = gt + half_extent(t, w, hh), rn = gn + half_extent(n, w, hh);
    return centred_label_box(e.x + t.x * rt + n.x * rn, e.y + t.y * rt + n.y * rn, w, h);
}

// The box of a label w wide in text height h in the corner at e where its
// own line, along t, crosses another, along r (both taken as straight
// there): off its own line by g1 on the side toward s, off the other by g2
// on the side toward u. False where a side lies along its line or the two
// lines cross at less than some 15 degrees.
bool beside(const PagePoint& e, const Dir& t, const Dir& s, const Dir& r, const Dir& u, float g1, float g2, float w,
            float h, LabelBox& box) {
    constexpr float kAcross = 0.25f;  // the sine of the smallest angles taken
    Dir n{-t.y, t.x, true}, v{-r.y, r.x, true};
    const float ns = n.x * s.x + n.y * s.y, vu = v.x * u.x + v.y * u.y;
    if (std::fabs(ns) < kAcross || std::fabs(vu) < kAcross) return false;
    if (ns < 0.0f) n = -n;
    if (vu < 0.0f) v = -v;
    const float det = n.x * v.y - n.y * v.x;
    if (std::fabs(det) < kAcross) return false;
    // The centre c with c.n = g1 + half extent along n, c.v likewise.
    const float hh = kLabelInk * h, b1 = g1 + half_extent(n, w, hh), b2 = g2 + half_extent(v, w, hh);
    box = centred_label_box(e.x + (b1 * v.y - n.y * b2) / det, e.y + (n.x * b2 - v.x * b1) / det, w, h);
    return true;
}

// True when the box a lies within the box b.
bool within(const LabelBox& a, const LabelBox& b) { return a.x0 >= b.x0 && a.x1 <= b.x1 && a.y0 >= b.y0 && a.y1 <= b.y1; }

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
    float x = b.x0, y = b.y0 + kLabelBelowBase * h;
    cm2us(&q.a.x, &q.a.y, &x, &y, 1);
    q.a.ok = has_projection(q.a.x, q.a.y);
    return q;
}

// The gap (a share of the text height) between a label and the lines it
// stands off; a label's own line comes nearer to it than any other line of
// its kind by this gap at least.
constexpr float kAside = 0.25f;
// The share of that gap by which the line of a label that the thinning of
// its edges left out must come nearer: at a crowded end of an edge the
// lines stand closer than the labels.
constexpr float kCrowdedAside = 0.5f;
// Lines nearer to a label than this (cm) strike it: half the widest line
// of the page and the rounding of the plot file.
constexpr float kLineClear = 0.02f;
// The share of a label gap's step into a line over which its direction
// at the end is taken (a curved line turns over the whole step).
constexpr float kTangentStep = 1.0f / 64.0f;
// A ruler label's centre lies this near (cm) its line's run-on: the
// rounding of the plot file.
constexpr float kOnRunOn = 0.005f;
// Labels keep this far (cm) from the paper's edges.
constexpr float kPaperEdge = 0.25f;
// Lines of a ruler whose directions differ by less than this (radians) run
// alongside (Setting::converge).
constexpr float kRulerAlongside = 1.0e-3f;

// The gaps (in label gaps) of a label inside the map off its own line and
// off the line beside which it stands, in the order tried: a curved line
// may need a wider gap off the other, and one whose end label stands there
// (outside the map) a gap past that label; a narrow cell a narrower gap
// off its own line.
struct Gaps {
    float own, other;
};
constexpr Gaps kBeside[] = {{1.0f, 1.0f}, {1.0f, 2.0f}, {1.0f, 3.0f}, {0.5f, 1.0f}, {0.5f, 2.0f}, {0.5f, 3.0f}};

// The side of their lines on which the labels of one kind stand where they
// stand beside them (not on the line's own course beyond its end):
// meridian labels east (+1) or west (-1) of their meridians, parallel
// labels north (+1) or south (-1) of their parallels.
struct Sides {
    int meridian = 1, parallel = 1;
    // The lines the first edge of a pair left without a label are taken up
    // by the second from its last line back (else from its first).
    bool backward = false;
};

// The end of a line at an edge of the graticule on the page, the unit
// direction in which the line runs out of the graticule there, and the
// length of a label gap's stretch of the line (cm); out not ok where the
// line has no direction there.
struct LineEnd {
    PagePoint at;
    Dir out;
    Dir run_on;  // the line's own direction at the end, which its run-on continues

    float run = 0.0f;
    bool at_limit = false;  // its label gap lies past the projection's limit
};

// What every plan of one graticule shares: its lines, the trace of its
// strokes, the meridians drawn on the line of an earlier one, the limits
// where all meridians meet, the text height and the gaps, and the lines
// beside which labels stand inside the map, nearest the middle first.
struct Setting {
    Setting(const Lines& lines, int nd, const StrokeTrace& tr, const LineCourses& co)
        : L(lines), ndec(nd), trace(tr), course(co), repeats(repeated_meridians(lines)) {
        stextsize(h, 3);
        pad = h / 3.0f;
        aside = kAside * h;
        meet[0] = meridians_meet(L, L.g.GRIDLATMIN);
        meet[1] = meridians_meet(L, L.g.GRIDLATMAX);
        for (std::size_t k = 0; k < repeats.size(); ++k) one.push_back(repeats[k] >= 0 ? repeats[k] : static_cast<int>(k));
        same[kMeridianLine] = SameLines(one);
        for (int k = 0; k <= L.m; ++k) texts[kMeridianLine].emplace_back(label_text(L.meridian(k), ndec).view());
        for (int k = 0; k <= L.p; ++k) texts[kParallelLine].emplace_back(label_text(L.parallel(k), ndec).view());
        for (const std::size_t s : {kSouth, kNorth, kEast, kWest}) {
            for (int k = 0; k <= L.count(s); ++k) ends[s].push_back(end_of(s, k));
            // The ends of the edge by cells (those without a direction
            // never converge).
            end_cells[s] = PlacedLabels(trace.bounds(), kEndCell);
            for (const LineEnd& e : ends[s])
                end_cells[s].push_back(e.out.ok ? LabelBox{e.at.x, e.at.y, e.at.x, e.at.y} : LabelBox{});
        }
        // For each line, the lines of the other kind with its label that
        // are drawn on themselves, in order.
        for (const LineKind kind : {kMeridianLine, kParallelLine}) {
            const LineKind other = kind == kMeridianLine ? kParallelLine : kMeridianLine;
            for (std::size_t j = 0; j < texts[other].size(); ++j)
                if (line_of(other, static_cast<int>(j)) == static_cast<int>(j))
                    namesakes[kind][texts[other][j]].push_back(static_cast<int>(j));
        }
        // The room the map's page leaves its labels: the map itself, and the
        // anchors of the edge labels with a label's width to either side and
        // its height (with the ink below the baseline of a label hung from
        // its anchor) above and below. The page scales the map with equal
        // positive scales: the anchors' extremes are those of the page.
        const EdgeLabelRoom edge = edge_label_room(L, ndec);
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
            if (repeats[static_cast<std::size_t>(k)] < 0) along.push_back(k);
        std::stable_sort(along.begin(), along.end(), [&](int a, int b) {
            return std::fabs(L.meridian(a) - lonmid) < std::fabs(L.meridian(b) - lonmid);
        });
        for (const LineKind kind : {kMeridianLine, kParallelLine}) dense[kind] = closer_than_labels(kind);
        for (const int k : across)
            if (k == 0 || k == L.p) across_outline.push_back(k);
        for (const int k : along)
            if (k == 0 || k == L.m) along_outline.push_back(k);
    }
    // True when the lines of a kind stand closer than their labels wherever
    // they could be labelled: at each edge of theirs, labels centred on
    // every two neighbours' run-on just beyond their ends overlap, and so do
    // labels centred where half of the pairs at least cross the middle line
    // of the other kind (a world map's parallels may spread toward the poles
    // in the middle, as on a Van der Grinten map). No label there can read
    // as its line's own by being nearer to it than to the others.
    bool closer_than_labels(LineKind kind) const {
        const bool meridian = kind == kMeridianLine;
        const int n = meridian ? L.m : L.p;
        // The pairs of neighbours whose boxes (box(k, b) false where line
        // k has none) overlap, and all pairs.
        struct Pairs {
            int near = 0, all = 0;
        };
        const auto pairs = [&](const auto& box) {
            Pairs p;
            bool have = false;
            LabelBox last{}, b{};
            for (int k = 0; k <= n; ++k) {
                if ((meridian ? repeated(k) : pole(k)) || !box(k, b)) continue;
                if (have) p.near += labels_near(last, b, 0.0f), ++p.all;
                last = b, have = true;
            }
            return p;
        };
        const auto width = [&](int k) { return label_width_cm(texts[kind][static_cast<std::size_t>(k)]); };
        const std::size_t edges[2][2] = {{kSouth, kNorth}, {kEast, kWest}};
        for (const std::size_t s : edges[meridian ? 0 : 1]) {
            if (meridian && meet[s]) continue;
            const Pairs at_ends = pairs([&](int k, LabelBox& b) {
                const LineEnd& e = ends[s][static_cast<std::size_t>(k)];
                if (!e.at.ok || !e.out.ok) return false;
                b = beyond(e.at, e.out, aside, width(k), h);
                return true;
            });
            if (at_ends.near < at_ends.all) return false;
        }
        // Lines that converge on an edge may stand apart elsewhere: they
        // stand closer than their labels along the middle line of the other
        // kind too.
        const std::vector<int>& middle = meridian ? across : along;
        if (middle.empty()) return false;
        const int r = middle.front();
        const Pairs mid = pairs([&](int k, LabelBox& b) {
            const PagePoint at = meridian ? crossing(k, r).at : crossing(r, k).at;
            if (!at.ok) return false;
            b = centred_label_box(at.x, at.y, width(k), h);
            return true;
        });
        return mid.all > 0 && 2 * mid.near >= mid.all;
    }
    bool pole(int k) const { return (k == 0 && meet[0]) || (k == L.p && meet[1]); }
    // True when line k of its kind stands closer than its label to lines
    // on both sides: its kind stands closer than its labels, and it is not
    // the first or last line of a kind that does not go once round, which
    // have none beyond them (a label on their outer side reads as theirs).
    bool ruled(LineKind kind, int k) const {
        if (!dense[kind]) return false;
        const bool meridian = kind == kMeridianLine, ring = meridian && repeats.back() == 0;
        return ring || (k != 0 && k != (meridian ? L.m : L.p));
    }
    // Line k at edge s: a meridian at the southern or northern limit, a
    // parallel at its eastern or western end.
    LineEnd end_of(std::size_t s, int k) const {
        const LineTip t = line_tip(L, s, k, true);
        LineEnd e;
        e.at = on_page(t.lon, t.lat);
        e.out = -toward(e.at, on_page(t.lon + t.in_lon, t.lat + t.in_lat), &e.run);
        // Where the projection squeezes the line to nothing at its end (an
        // orthographic rim), its direction over the whole step.
        e.run_on = -toward(e.at, on_page(t.lon + kTangentStep * t.in_lon, t.lat + kTangentStep * t.in_lat));
        if (!e.run_on.ok) e.run_on = e.out;
        e.run *= t.reach;
        e.at_limit = t.past_limit;
        return e;
    }
    // True when the box of a label of line k beyond its end at edge s
    // stands where another line of the edge converges on it: that line,
    // run on straight from its end, comes nearer to line k run on alike
    // and passes through the box (on a Mercator map the meridians run on
    // alongside, and a label wider than their spacing still names the one
    // it is centred on). Lines whose directions differ by less than
    // `alongside` (radians) run alongside: on a ruler, whose neighbours'
    // run-ons pass through every label, the directions of concentric arcs
    // ending on one radius (the parallels of a conic) differ by their
    // rounding alone.
    bool converge(std::size_t s, int k, const LabelBox& b, float alongside = 0.0f) const {
        const LineEnd& e = ends[s][static_cast<std::size_t>(k)];
        if (!e.out.ok) return false;
        const float reach = std::hypot(0.5f * (b.x0 + b.x1) - e.at.x, 0.5f * (b.y0 + b.y1) - e.at.y) +
                            (b.x1 - b.x0) + (b.y1 - b.y0);
        // A line whose run-on meets the box starts within its length of
        // the box: the ends near it.
        return end_cells[s].any_near(b, static_cast<double>(reach) + kLineClear, [&](std::size_t j) {
            const LineEnd& o = ends[s][j];
            if (static_cast<int>(j) == k || !o.out.ok || (s <= kNorth && one[j] == one[static_cast<std::size_t>(k)]))
                return false;
            const float dx = o.at.x - e.at.x, dy = o.at.y - e.at.y, tx = o.out.x - e.out.x, ty = o.out.y - e.out.y;
            if (!(dx * tx + dy * ty < -alongside * std::hypot(dx, dy))) return false;  // running apart or alongside
            const PagePoint far{o.at.x + reach * o.out.x, o.at.y + reach * o.out.y, true};
            return meets(o.at, far, b, kLineClear);
        });
    }
    // True when the ink of a label whose middle stands at (cx, cy) reads as
    // the label of line k beyond its end at edge s: its middle lies on the
    // line's run-on,
    // and every other line of the edge runs on further from it than the
    // lines' width (closer, the eye cannot tell the two apart).
    bool on_run_on(std::size_t s, int k, float cx, float cy) const {
        const LineEnd& e = ends[s][static_cast<std::size_t>(k)];
        const auto across = [&](const LineEnd& o) {
            return std::fabs((cx - o.at.x) * o.run_on.y - (cy - o.at.y) * o.run_on.x);
        };
        if (!e.run_on.ok || !(across(e) <= kOnRunOn)) return false;
        for (std::size_t j = 0; j < ends[s].size(); ++j) {
            const LineEnd& o = ends[s][j];
            if (static_cast<int>(j) == k || !o.run_on.ok || (s <= kNorth && one[j] == one[static_cast<std::size_t>(k)]))
                continue;
            if ((cx - o.at.x) * o.run_on.x + (cy - o.at.y) * o.run_on.y > 0.0f && across(o) < kLineClear) return false;
        }
        return true;
    }
    bool repeated(int k) const { return repeats[static_cast<std::size_t>(k)] >= 0; }
    // The map from the lines of a kind to the ones they are drawn on.
    const SameLines& ones(LineKind kind) const { return same[kind]; }
    // True when a line of the other kind whose label reads the same as that
    // of line k (a meridian and a parallel of one value) comes as near to
    // the box, less margin (cm), as line k itself: a label beside its line
    // there would be read as that line's.
    bool namesake_near(const LabelBox& b, LineKind kind, int k, float margin) const {
        const LineKind other = kind == kMeridianLine ? kParallelLine : kMeridianLine;
        const auto same = namesakes[kind].find(texts[kind][static_cast<std::size_t>(k)]);
        if (same == namesakes[kind].end()) return false;
        const double own = trace.distance(b, kind, line_of(kind, k), ones(kind)) + margin;
        for (const int line : same->second)
            if (trace.distance(b, other, line, ones(other)) < own) return true;
        return false;
    }
    // The line that line k of its kind is drawn on: an earlier meridian
    // whose line it repeats, else itself.
    int line_of(LineKind kind, int k) const { return kind == kMeridianLine ? one[static_cast<std::size_t>(k)] : k; }
    // The lines a plan may label: the meridians not drawn on an earlier
    // one and the parallels that are not a pole.
    int lines() const {
        int n = 0;
        for (int k = 0; k <= L.m; ++k) n += !repeated(k);
        for (int k = 0; k <= L.p; ++k) n += !pole(k);
        return n;
    }
    // The directions of increasing latitude and longitude at (lon, lat):
    // over a tenth of the lines' spacing, east from within the graticule's
    // longitudes and from the side of the map's cut the point lies on.
    // Where a side has no position (a line at the projection's limit), the
    // difference is taken from the point itself.
    Dir north_at(float lon, float lat, const PagePoint* here = nullptr) const {
        const float df = 0.1f * L.dlat / static_cast<float>(L.p), half = 0.5f * static_cast<float>(kHalfTurn);
        const PagePoint at = here != nullptr ? *here : on_page(lon, lat), lo = on_page(lon, std::fmax(lat - df, -half)),
                        hi = on_page(lon, std::fmin(lat + df, half));
        return toward(lo.ok ? lo : at, hi.ok ? hi : at);
    }
    Dir east_at(float lon, float lat, const PagePoint* here = nullptr) const {
        const float dl = 0.1f * L.dlon / static_cast<float>(L.m);
        const PagePoint at = here != nullptr ? *here : on_page(lon, lat);
        const bool back = lon + dl > L.g.GRIDLONGMAX || across_cut(lon, lon + dl);
        const PagePoint w = on_page(lon - dl, lat), e = back ? PagePoint{} : on_page(lon + dl, lat);
        return back || !e.ok ? toward(w.ok ? w : at, at) : toward(at, e);
    }

    // Where meridian k crosses parallel r on the page, and the directions
    // of increasing longitude and latitude there: worked out once, for
    // every plan that labels a line there.
    struct Crossing {
        PagePoint at;
        Dir east, north;
    };
    const Crossing& crossing(int k, int r) const {
        const std::size_t i = static_cast<std::size_t>(r) * (static_cast<std::size_t>(L.m) + 1) + static_cast<std::size_t>(k);
        if (crossings.empty()) crossings.resize((static_cast<std::size_t>(L.m) + 1) * (static_cast<std::size_t>(L.p) + 1));
        std::optional<Crossing>& c = crossings[i];
        if (!c) {
            const float lon = L.meridian(k), lat = L.parallel(r);
            const PagePoint at = on_page(lon, lat);
            c = Crossing{at, east_at(lon, lat, &at), north_at(lon, lat, &at)};
        }
        return *c;
    }
    // The places beside a line of the other kind where the label of a line
    // fits on one side of it, in the order tried, as far as the plans have
    // looked for them (next: the place to try next): every plan with that
    // side takes the first of them free of its labels.
    // Those where it reads as its own by half the gap only go to nearer.
    struct Beside {
        std::vector<Place> places, nearer;
        std::size_t next = 0;
        // The line beside which the places tried last stand, and for each
        // way the label is moved there whether a stroke certainly passes
        // through all its places.
        std::size_t struck_at = static_cast<std::size_t>(-1);
        bool struck[2] = {false, false};
    };
    Beside& beside(LineKind kind, int sign, int k) const {
        std::vector<Beside>& b = besides[kind][sign > 0];
        if (b.empty()) b.resize(static_cast<std::size_t>(kind == kMeridianLine ? L.m : L.p) + 1);
        return b[static_cast<std::size_t>(k)];
    }

    const Lines& L;
    int ndec;
    const StrokeTrace& trace;
    const LineCourses& course;  // the lines in fine steps
    std::vector<int> repeats, one;
    SameLines same[2];  // the meridians drawn on earlier ones; each parallel alone
    std::array<std::vector<std::string>, 2> texts;  // the label of each meridian and parallel
    bool meet[2] = {false, false};
    std::array<std::vector<LineEnd>, 4> ends;
    static constexpr double kEndCell = 0.5;  // cm: the cells of the ends of an edge
    std::array<PlacedLabels, 4> end_cells;
    std::map<std::string, std::vector<int>> namesakes[2];  // [kind][label]: the lines of the other kind
    float h = 0.0f, pad = 0.0f, aside = 0.0f;
    LabelBox room{}, paper{};
    std::vector<int> across, along;
    // Of those, the first and last of each kind: the outline of the grid.
    std::vector<int> across_outline, along_outline;
    // For each kind, whether its lines stand closer than their labels
    // (closer_than_labels): they are labelled as a ruler is, unless labels
    // that read as their own label more of them (plan_labels).
    bool dense[2] = {false, false};
    // What the plans share as they come to it.
    mutable std::vector<std::optional<Crossing>> crossings;
    // Whether the places of each edge label fit (LabelPlan::spot_fits): for
    // place i of the label of line k at edge s two bits from bit 2i, 1 where
    // it fits, 2 where it does not, 0 where no plan has asked yet; by the
    // margin (the gap, half of it) and the side of the parallels' labels,
    // on which the places of a parallel that goes once round depend.
    mutable std::array<std::vector<std::uint16_t>, 4> fitting[2][2];
    mutable std::vector<Beside> besides[2][2];  // [kind][side > 0][line]
};

// The plan of the labels with the sides s: label k of edge s in e[s][k].
// Each label takes the first of its places that no line or tick of the
// graticule strikes and where it reads as its line's own: its line comes
// nearer to it than every other line of its kind by a label gap (a label
// on its line's run-on beyond the end measured from its centre, and none
// there where another line converges on that line within it; a label
// beside its line measured from its edge, and none there where the line
// of the other kind with the same label, a meridian and a parallel of one
// value, comes as near), and on the paper; with none it is left out. A
// line's end is where the projection's limit cuts it short of the edge
// (line_tip), and a place a label gap beyond an end that the limit leaves
// without a position stands out from the end along the line's course, as
// far as a gap's stretch of the line runs in, no further than it runs
// half-way between the line's ends (LineTip::reach):
// - a meridian's, at the southern or northern limit: a label gap beyond
//   it, centred below or above, else beyond the meridian's end along its
//   own direction there (a conic's or a polar map's curved edge);
// - a parallel's, at its eastern or western end: a label gap beyond it,
//   starting right of it or ending left of it, else beyond the end along
//   the parallel's direction there (where a conic is cut the parallels
//   run steeply), else beside the line of the parallel beyond its end,
//   poleward first (where the outline of a world map runs on past it),
//   else further out;
// - a parallel whose two ends are one point of the page (it goes once
//   round, as on a polar map): its two labels either side of the meridian
//   there, off the parallel on the parallels' side;
// - a pole (all meridians meet there): one label, beyond the pole in the
//   middle of the widest sector free of the meridians, none where they
//   come from all round (less than a half turn free).
// A meridian drawn on the line of an earlier one gets none. Each edge is
// thinned on its own (thinned_labels, over the labels free of those placed
// before; an edge whose last meridian repeats its first is a ring, whose
// first and last labels must be apart too); then, a third of the text
// height apart, the labels of the edge parallels are placed at both ends,
// then the meridian labels of the southern and northern edges, then the
// inner parallels' of the eastern and western edges, each left out when it
// would run into one of another edge placed before: at a crowded corner
// the meridian's label gives way to the edge parallel's. The second edge
// of a pair (northern, western) shows instead the lines the first left
// without a label, each where it is clear of those shown before it, when
// that labels more of them than its own thinning. The thinning spaces the
// labels of a whole edge for its most crowded stretch: each line it left
// without a label (the meridians, then the parallels, from the middle of
// the edges outwards) then takes the first of its places at either end,
// first edge first, that is clear of every label shown and where it reads
// as its own by half the gap. Last, each line still without a label is
// labelled inside the map (or beside it, within the room the page leaves
// labels), clear of every label placed: a meridian beside a parallel, on
// the meridians' side and off the parallel toward the equator, else away
// from it; a parallel beside a meridian, on the parallels' side and east
// of the meridian, else west of it; the parallels and meridians nearest
// the middle of the map tried first, the side checked against the line as
// drawn and as the projection lays it out (a line drawn with few points
// runs as chords, off its course between them); the lines that leaves
// without a label then take the first of those places, still clear, where
// they read as their own by half the gap (a meridian of a world map whose
// cells at the equator are just wider than its label). The kinds of
// `rulers`, whose lines stand closer than their labels, are labelled as on
// a ruler, at their ends alone (take); the first and last of their lines,
// which have no neighbour beyond, as the lines of any other grid. Without
// it, a line of a kind that stands closer than its labels is looked for
// inside the map beside the outline of the grid alone (inside).
class LabelPlan {
public:
    LabelPlan(const Setting& setting, Sides sides, std::array<bool, 2> rulers)
        : S(setting), L(setting.L), sides_(sides), rulers_(rulers), placed_(setting.room, kPlacedCell) {
        for (std::size_t s = 0; s < 4; ++s) {
            e[s].assign(static_cast<std::size_t>(L.count(s)) + 1, Label{});
            spots_[s].resize(e[s].size());
            for (int k = 0; k <= L.count(s); ++k) e[s][index(k)].value = edge_point(L, s, k).value;
        }
        for (const std::size_t s : {kSouth, kNorth})
            if (!S.meet[s])
                for (int k = 0; k <= L.m; ++k) meridian_end(s, k);
        for (int k = 0; k <= L.p; ++k) parallel_ends(k);
        const std::size_t last = index(L.p);
        std::vector<std::size_t> all, inner;
        for (std::size_t k = 0; k <= index(L.m); ++k) all.push_back(k);
        for (std::size_t k = 1; k < last; ++k) inner.push_back(k);
        for (const std::size_t s : {kEast, kWest}) place(s, {0, last});
        place(kSouth, all);
        place_second(kNorth, kSouth, all);
        place(kEast, inner);
        place_second(kWest, kEast, inner);
        ends_left(kSouth, kNorth);
        ends_left(kEast, kWest);
        at_edges_ = static_cast<int>(placed_.size());
        // A ruler's lines are not looked for inside the map: no label there
        // reads as their own (labelled as those of other grids, they are
        // looked for beside the outline alone: inside).
        const auto left = [this](LineKind kind, int k) {
            const bool searched = !(rulers_[kind] && S.ruled(kind, k));
            return kind == kMeridianLine ? !S.repeated(k) && !meridian_shown(k) && searched
                                         : !S.pole(k) && !parallel_shown(k) && searched;
        };
        for (int k = 0; k <= L.m; ++k)
            if (left(kMeridianLine, k)) inside(kMeridianLine, k);
        for (int k = 0; k <= L.p; ++k)
            if (left(kParallelLine, k)) inside(kParallelLine, k);
        for (int k = 0; k <= L.m; ++k)
            if (left(kMeridianLine, k)) nearer_inside(kMeridianLine, k);
        for (int k = 0; k <= L.p; ++k)
            if (left(kParallelLine, k)) nearer_inside(kParallelLine, k);
    }

    // The labels at the edges of the graticule.
    int at_edges() const { return at_edges_; }
    // The lines that carry a label.
    int labelled() const {
        int n = 0;
        for (int k = 0; k <= L.m; ++k) n += !S.repeated(k) && meridian_shown(k);
        for (int k = 0; k <= L.p; ++k) n += !S.pole(k) && parallel_shown(k);
        return n;
    }

    std::array<std::vector<Label>, 4> e;

private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k); }
    static LineKind kind_of(std::size_t s) { return s <= kNorth ? kMeridianLine : kParallelLine; }
    float width(const Label& l) const { return label_width_cm(label_text(l.value, S.ndec).view()); }
    bool meridian_shown(int k) const { return e[kSouth][index(k)].show || e[kNorth][index(k)].show; }
    bool parallel_shown(int k) const { return e[kEast][index(k)].show || e[kWest][index(k)].show; }
    // A place where nothing strikes the label and it reads as line k's: a
    // label on its line's course beyond its end at edge s is read by its
    // centre, as the label of the line whose end it is centred on, where no
    // other line converges on that line within it; a label beside its line
    // (s past the edges) by its edge, as the label of the line it stands
    // against.
    bool fits(const Place& q, LineKind kind, int k, std::size_t s = 4) const { return fits(q, kind, k, s, S.aside); }
    bool fits(const Place& q, LineKind kind, int k, std::size_t s, float margin) const {
        if (!q.a.ok || !within(q.box, S.paper) || !S.trace.clear(q.box, kLineClear)) return false;
        const bool on_course = s < 4;
        if (on_course && S.converge(s, k, q.box)) return false;
        const float cx = 0.5f * (q.box.x0 + q.box.x1), cy = 0.5f * (q.box.y0 + q.box.y1);
        return S.trace.nearest(on_course ? LabelBox{cx, cy, cx, cy} : q.box, kind, S.line_of(kind, k),
                               S.ones(kind), margin) &&
               (on_course || !S.namesake_near(q.box, kind, k, margin));
    }
    // True when the box stands on the side `sign` of its line (Sides), as
    // the line is drawn there: a meridian from south to north (east is on
    // its right), a parallel from east to west (north is on its right).
    bool on_side(const LabelBox& b, LineKind kind, int k, int sign) const {
        const int want = -sign;
        const auto takes = [&](int side) { return side == want || side == kBothSides; };
        return takes(S.trace.side(b, kind, S.line_of(kind, k), S.ones(kind), kLineClear)) &&
               takes(S.course.side(b, kind, S.line_of(kind, k), S.ones(kind), kLineClear));
    }
    bool free(const LabelBox& b) const { return !placed_.near(b, S.pad); }
    // A place of a label and whether it stands on its line's course.
    struct Spot {
        Place q;
        bool on_course;
    };
    static Spot course(const Place& q) { return {q, true}; }
    static Spot aside(const Place& q) { return {q, false}; }
    // The first of the places of the label of line k at edge s that fits;
    // all of them are kept for the lines the thinning leaves unlabelled. A
    // line whose kind stands closer than its labels takes a place on the
    // ruler (on_ruler); the first and last lines of such a kind, where the
    // ruler has none, the first place that fits.
    void take(std::size_t s, int k, std::initializer_list<Spot> spots) {
        spots_[s][index(k)].assign(spots.begin(), spots.end());
        Label& l = e[s][index(k)];
        const LineKind kind = s <= kNorth ? kMeridianLine : kParallelLine;
        if (rulers_[kind] && (on_ruler(s, k) || S.ruled(kind, k))) return;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            if (!spot_fits(s, k, i, false)) continue;
            l.at = spots_[s][index(k)][i].q;
            l.has = true;
            return;
        }
    }
    // Whether place i of the label of line k at edge s fits, where its line
    // comes nearer to it than the others by the gap, or by half of it with
    // `half`: found once for every plan.
    bool spot_fits(std::size_t s, int k, std::size_t i, bool half) const {
        std::vector<std::uint16_t>& found = S.fitting[half][sides_.parallel > 0][s];
        if (found.empty()) found.assign(e[s].size(), 0);
        std::uint16_t& f = found[index(k)];
        const unsigned shift = 2u * static_cast<unsigned>(i), known = (f >> shift) & 3u;
        if (known != 0) return known == 1;
        const Spot& p = spots_[s][index(k)][i];
        const LineKind kind = s <= kNorth ? kMeridianLine : kParallelLine;
        const bool yes = fits(p.q, kind, k, p.on_course ? s : 4, half ? S.aside * kCrowdedAside : S.aside);
        f = static_cast<std::uint16_t>(f | (yes ? 1u : 2u) << shift);
        return yes;
    }
    // Where the lines of its kind stand closer than their labels, the
    // label of line k at edge s stands as on a ruler: the ink of its digits
    // centred on the line's run-on beyond its end, a gap out, where nothing
    // strikes it, no other line converges on the line within it and no
    // other line runs on too near to tell the two apart (on_run_on), else
    // further out along the run-on, by steps of the gap up to the label's
    // own extent along it (where the edge curves back, as a world map's
    // outline toward the poles, the ends of the lines beside it stand
    // further out). False where it has no such place.
    bool on_ruler(std::size_t s, int k) {
        Label& l = e[s][index(k)];
        const LineEnd& end = S.ends[s][index(k)];
        if (!end.out.ok || !end.run_on.ok) return false;
        // The ink of the digits as the device draws them, in whole points
        // of text height: the label's width less its glyphs' side blanks.
        const std::string_view text = S.texts[kind_of(s)][index(k)];
        const float h = drawn_text_height_cm(S.h);
        const SideBlanks blank = number_side_blanks_em(text);
        const float w = (number_width_em(text) - blank.left - blank.right) * h;
        const float a = S.aside, gap = std::fmax(end.run, a), along = 2.0f * half_extent(end.run_on, w, kLabelInk * h);
        for (float out = 0.0f; out <= along; out += a) {
            // The labels keep their gap between their inks; the strokes and
            // the paper's edge keep theirs from the whole width.
            const LabelBox ink = beyond(end.at, end.run_on, gap + out, w, h);
            Place q = boxed({ink.x0 - blank.left * h, ink.y0, ink.x1 + blank.right * h, ink.y1}, h);
            const LabelBox whole = q.box;
            q.box = ink;
            // No other line of its kind nearer to the ink's middle than its
            // own by the gap: where the edge curves back (a world map's
            // outline toward the poles) the lines beside it run on past its
            // end. (Where an outline bulges, as an ellipse's sides, the next
            // line's end stands a little nearer than the label's own.)
            const float cx = 0.5f * (ink.x0 + ink.x1), cy = 0.5f * (ink.y0 + ink.y1);
            if (!q.a.ok || !S.on_run_on(s, k, cx, cy) || !within(whole, S.paper) || !S.trace.clear(whole, kLineClear) ||
                S.converge(s, k, whole, kRulerAlongside) ||
                !S.trace.nearest({cx, cy, cx, cy}, kind_of(s), S.line_of(kind_of(s), k), S.ones(kind_of(s)), -a))
                continue;
            l.at = q;
            l.has = true;
            return true;
        }
        return false;
    }
    // Each line that the thinning of its two edges left without a label,
    // from the middle of the edges outwards (the meridians first): its
    // label at the first end of it, first edge first, with a place that
    // fits and is clear of every label shown. Where the lines crowd at one
    // end of the edges (a cylindrical equal-area map's parallels near the
    // poles), the thinning spaced every edge label for the crowded end.
    void ends_left(std::size_t first, std::size_t second) {
        const int n = L.count(first);
        std::vector<int> order;
        for (int k = 0; k <= n; ++k) order.push_back(k);
        std::stable_sort(order.begin(), order.end(),
                         [n](int a, int b) { return std::abs(2 * a - n) < std::abs(2 * b - n); });
        const bool meridians = first <= kNorth;
        const LineKind kind = meridians ? kMeridianLine : kParallelLine;
        for (const int k : order) {
            if (meridians ? S.repeated(k) || meridian_shown(k) : S.pole(k) || parallel_shown(k)) continue;
            if (rulers_[kind] && S.ruled(kind, k)) continue;  // a ruler's lines left out stay so
            for (const std::size_t s : {first, second})
                if (end_clear(s, k)) break;
        }
    }
    // Shows the label of line k at edge s in the first of its places there
    // that fits and is clear of the labels shown; false with none.
    bool end_clear(std::size_t s, int k) {
        const std::vector<Spot>& spots = spots_[s][index(k)];
        for (std::size_t i = 0; i < spots.size(); ++i)
            if (spot_fits(s, k, i, true) && show_if_free(e[s][index(k)], spots[i].q)) return true;
        return false;
    }
    void show(Label& l) {
        l.show = 1;
        placed_.push_back(l.at.box);
    }
    // Label l shown at q when q is clear of the labels shown; false when
    // it is not.
    bool show_if_free(Label& l, const Place& q) {
        if (!free(q.box)) return false;
        l.at = q;
        l.has = true;
        show(l);
        return true;
    }
    // The perpendicular to `along` on the parallels' side at (lon, lat);
    // not ok where north has no direction there.
    Dir parallels_side(const Dir& along, float lon, float lat) const {
        const Dir n = S.north_at(lon, lat);
        if (!n.ok || !along.ok) return {};
        const Dir up{-along.y, along.x, true};
        return (up.x * n.x + up.y * n.y >= 0.0f) == (sides_.parallel > 0) ? up : -up;
    }

    void meridian_end(std::size_t s, int k) {
        if (S.repeated(k)) return;
        const LineEnd& end = S.ends[s][index(k)];
        const float w = width(e[s][index(k)]), h = S.h;
        const float gap = std::fmax(end.run, S.aside);  // a meridian that ends flat on the page (cylindrical at a pole)
        const Place past = end.out.ok ? boxed(beyond(end.at, end.out, gap, w, h), h) : Place{};
        const Place anchor = anchored(label_anchor(L, s, k), s == kSouth ? -10 : -2, w, h);
        // Where the limit cuts the tick away, the label stands a gap out
        // from the edge, where an edge parallel's label at the corner may
        // stand: further out along the run-on too, for the lines that the
        // thinning leaves (ends_left; a ruler's own lines step out in
        // on_ruler and are left out there).
        if (!end.at_limit || !end.out.ok || S.ruled(kMeridianLine, k))
            return take(s, k, {course(anchor), course(past)});
        const float a = S.aside;
        take(s, k,
             {course(anchor), course(past), course(boxed(beyond(end.at, end.out, gap + a, w, h), h)),
              course(boxed(beyond(end.at, end.out, gap + 2.0f * a, w, h), h))});
    }

    void parallel_ends(int k) {
        if (S.pole(k)) return pole_label(k);
        const float lat = L.parallel(k), h = S.h, a = S.aside;
        const bool round = same_point(S.ends[kEast][index(k)].at, S.ends[kWest][index(k)].at);
        for (const std::size_t s : {kEast, kWest}) {
            const LineEnd& end = S.ends[s][index(k)];
            const PagePoint& at = end.at;
            const Dir& out = end.out;
            const float w = width(e[s][index(k)]), gap = std::fmax(end.run, a);
            const Place old = anchored(label_anchor(L, s, k), s == kEast ? -5 : -7, w, h);
            if (!out.ok) {
                take(s, k, {course(old)});
                continue;
            }
            if (!round) {
                // Beyond the end and beside the line's course, toward the
                // pole of the parallel's own hemisphere first.
                const Dir up{-out.y, out.x, true}, poleward = (lat >= 0.0f) == (up.y >= 0.0f) ? up : -up;
                const float near = kLineClear + 0.5f * kLabelBelowBase * h;
                take(s, k,
                     {course(old), course(boxed(beyond(at, out, gap, w, h), h)),
                      aside(boxed(cornered(at, out, poleward, gap, near, w, h), h)),
                      aside(boxed(cornered(at, out, -poleward, gap, near, w, h), h)),
                      course(boxed(beyond(at, out, gap + a, w, h), h)),
                      course(boxed(beyond(at, out, gap + 2.0f * a, w, h), h))});
                continue;
            }
            const Dir side = parallels_side(out, s == kEast ? L.east : L.west, lat);
            if (side.ok) {
                // Off the parallel on the parallels' side; near the pole
                // the cells between the meridians are narrow, further off
                // they widen.
                take(s, k,
                     {course(old), aside(boxed(cornered(at, out, side, a, a, w, h), h)),
                      aside(boxed(cornered(at, out, side, a, 2.0f * a, w, h), h)),
                      aside(boxed(cornered(at, out, side, a, 3.0f * a, w, h), h)),
                      aside(boxed(cornered(at, out, side, a, 4.0f * a, w, h), h))});
            }
        }
    }

    // The pole of parallel k: one label, on the eastern edge's list.
    void pole_label(int k) {
        Label& l = e[kEast][index(k)];
        const float lat = L.parallel(k), in = k == 0 ? L.gaplat : -L.gaplat, w = width(l), h = S.h, a = S.aside;
        const PagePoint at = on_page(L.meridian(0), lat);
        std::vector<double> angle;  // of the meridians leaving the pole
        for (int j = 0; j <= L.m; ++j) {
            if (S.repeated(j)) continue;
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
        for (const float g : {a, 2.0f * a, 3.0f * a}) {
            const Place q = boxed(beyond(at, out, g, w, h), h);
            if (!q.a.ok || !within(q.box, S.paper) || !S.trace.clear(q.box, kLineClear)) continue;
            l.at = q;
            l.has = true;
            return;
        }
    }

    // Shows the labels `which` of edge s that its own thinning keeps, the
    // thinning taken over the labels free of those of the other edges
    // placed before (a corner taken by an edge parallel's label leaves the
    // thinning to start at the next line). With `besides`, an edge placed
    // before, the thinning is taken over the lines that edge left without
    // a label.
    void place(std::size_t s, const std::vector<std::size_t>& which, std::size_t besides = 4) {
        std::vector<LabelBox> box;
        std::vector<std::size_t> at;
        for (std::size_t k = 0; k < e[s].size(); ++k) {
            if (!e[s][k].has || (besides < 4 && e[besides][k].show)) continue;
            box.push_back(e[s][k].at.box);
            at.push_back(k);
        }
        const bool ring = s <= kNorth && S.repeats.back() == 0;
        const std::vector<char> thin =
            thinned_labels(box, S.pad, [this](const LabelBox& b) { return free(b); }, ring);
        std::vector<char> kept(e[s].size(), 0);
        for (std::size_t i = 0; i < at.size(); ++i) kept[at[i]] = thin[i];
        for (const std::size_t k : which)
            if (kept[k]) show(e[s][k]);
    }

    // The labels `which` of edge s, the second of a pair whose first edge
    // was placed before: its own thinning, unless showing instead the lines
    // that the first edge left without a label, each in turn where it is
    // clear of the labels shown before it, labels more of those lines
    // (where the lines stand closer than their labels, as on a ruler, its
    // own thinning over the lines the first edge left without a label).
    void place_second(std::size_t s, std::size_t first, const std::vector<std::size_t>& which) {
        if (rulers_[s <= kNorth ? kMeridianLine : kParallelLine]) return place(s, which, first);  // a ruler
        const std::size_t before = placed_.size();
        std::vector<char> was(e[s].size());
        for (std::size_t k = 0; k < e[s].size(); ++k) was[k] = e[s][k].show;
        const auto undo = [&] {
            placed_.resize(before);
            for (std::size_t k = 0; k < e[s].size(); ++k) e[s][k].show = was[k];
        };
        const auto added = [&] {
            int n = 0;
            for (const std::size_t k : which) n += e[s][k].show && !was[k] && !e[first][k].show;
            return n;
        };
        place(s, which);
        const int thinned = added();
        undo();
        for (std::size_t i = 0; i < which.size(); ++i) {
            const std::size_t k = which[sides_.backward ? which.size() - 1 - i : i];
            Label& l = e[s][k];
            if (l.has && !e[first][k].show && free(l.at.box)) show(l);
        }
        if (added() > thinned) return;
        undo();
        place(s, which);
    }

    // Line k of its kind labelled inside the map, beside a line of the
    // other kind that crosses it (S.across for a meridian, S.along for a
    // parallel; for a line that stands closer than its label to lines on
    // both sides, only beside the first and last of them, the outline of
    // the grid, where its label may stand outside the map, away from the
    // lines beside it): a meridian's label on the southern edge's list, moved
    // along the meridian away from the equator or towards it; a
    // parallel's on the eastern edge's list, moved east or west.
    void inside(LineKind kind, int k) {
        const bool meridian = kind == kMeridianLine;
        Label& l = e[meridian ? kSouth : kEast][index(k)];
        const int sign = meridian ? sides_.meridian : sides_.parallel;
        Setting::Beside& found = S.beside(kind, sign, k);
        for (std::size_t i = 0;; ++i) {
            if (i == found.places.size() && !next_beside(kind, k, sign, width(l), found)) return;
            if (show_if_free(l, found.places[i])) return;
        }
    }
    // Adds to `found` the next place of the label of line k beside a line
    // of the other kind, on the side `sign` of its line, that fits and
    // stands on that side within the room of the labels, whatever labels
    // are placed: the places are tried beside each line r of the other
    // kind in turn, each gap, the label moved one way and then the other.
    // False when none is left.
    bool next_beside(LineKind kind, int k, int sign, float w, Setting::Beside& found) const {
        const bool meridian = kind == kMeridianLine;
        const bool outline = S.ruled(kind, k);
        const std::vector<int>& lines =
            meridian ? (outline ? S.across_outline : S.across) : (outline ? S.along_outline : S.along);
        constexpr std::size_t kEach = 2 * std::size(kBeside);  // the places beside one line
        const float h = S.h, a = S.aside;
        while (found.next < lines.size() * kEach) {
            const std::size_t at_line = found.next / kEach, g = found.next % kEach / 2, way = found.next % 2;
            const int r = lines[at_line];
            const Setting::Crossing& c = meridian ? S.crossing(k, r) : S.crossing(r, k);
            if (!c.at.ok || !c.east.ok || !c.north.ok) {
                found.next = (at_line + 1) * kEach;
                continue;
            }
            ++found.next;
            // The line's course there, the normal to it and the map's side
            // of it for this kind, and the way the label is moved along it.
            const float lat = L.parallel(meridian ? r : k);
            const Dir along = meridian ? c.north : c.east, normal = meridian ? c.east : c.north;
            const Dir side = sign > 0 ? normal : -normal;
            const Dir v = meridian ? (lat >= 0.0f ? -c.north : c.north) : c.east;
            if (found.struck_at != at_line) {
                // The places of one way differ by their gaps alone: a
                // stroke through the part they all share strikes them all.
                found.struck_at = at_line;
                for (std::size_t i = 0; i < 2; ++i) {
                    constexpr float kInf = std::numeric_limits<float>::infinity();
                    LabelBox all{-kInf, -kInf, kInf, kInf}, b;
                    for (const Gaps& gap : kBeside) {
                        if (!beside(c.at, along, side, normal, i == 0 ? v : -v, gap.own * a, gap.other * a, w, h, b)) {
                            all = {kInf, kInf, -kInf, -kInf};
                            break;
                        }
                        all = {std::fmax(all.x0, b.x0), std::fmax(all.y0, b.y0), std::fmin(all.x1, b.x1),
                               std::fmin(all.y1, b.y1)};
                    }
                    found.struck[i] = S.trace.struck(all);
                }
            }
            if (found.struck[0] && found.struck[1]) found.next = (at_line + 1) * kEach;
            if (found.struck[way]) continue;
            const Dir u = way == 0 ? v : -v;
            LabelBox b;
            if (!beside(c.at, along, side, normal, u, kBeside[g].own * a, kBeside[g].other * a, w, h, b) ||
                S.trace.struck(b))
                continue;
            const Place q = boxed(b, h);
            if (!within(q.box, S.room) || !fits(q, kind, k, 4, S.aside * kCrowdedAside) ||
                !on_side(q.box, kind, k, sign))
                continue;
            if (!fits(q, kind, k)) {
                found.nearer.push_back(q);
                continue;
            }
            found.places.push_back(q);
            return true;
        }
        return false;
    }
    // Line k of its kind, which no place beside a line of the other kind
    // labelled, in the first of the places found there where its label
    // reads as its own by half the gap and that is clear of the labels
    // placed.
    void nearer_inside(LineKind kind, int k) {
        const bool meridian = kind == kMeridianLine;
        Label& l = e[meridian ? kSouth : kEast][index(k)];
        for (const Place& q : S.beside(kind, meridian ? sides_.meridian : sides_.parallel, k).nearer)
            if (show_if_free(l, q)) return;
    }

    const Setting& S;
    const Lines& L;
    Sides sides_;
    std::array<bool, 2> rulers_;  // the kinds labelled as on a ruler
    static constexpr double kPlacedCell = 0.5;  // cm: the cells of the labels placed, about a label's width
    PlacedLabels placed_;
    std::array<std::vector<std::vector<Spot>>, 4> spots_;  // the places of each edge label, in the order tried
    int at_edges_ = 0;
};

}  // namespace

std::array<std::vector<Label>, 4> plan_labels(const Lines& L, int ndec, const StrokeTrace& trace,
                                              const LineCourses& course) {
    const Setting set(L, ndec, trace, course);
    // The sides tried: meridian labels east of their lines first; parallel
    // labels poleward (toward the pole of the map's middle latitude), but
    // away from the pole on a map whose parallels go once round it (a polar
    // map, where the cells widen away from the pole); the lines left by the
    // first edge of a pair taken up from the first line, then from the
    // last. The first plan that labels every line is taken, else the one
    // that keeps most labels at the edges (where the sides place the
    // labels of a parallel that goes once round) and then labels most
    // lines. Where the lines of a kind stand closer than their labels, the
    // plans label them as on a ruler, unless the plans that label them as
    // the lines of other grids, at their ends and beside the outline of the
    // grid, label more lines.
    int round = 0;
    for (int k = 0; k <= L.p && round == 0; ++k)
        if (!set.pole(k)) round = same_point(on_page(L.east, L.parallel(k)), on_page(L.west, L.parallel(k))) ? 1 : -1;
    const int poleward = L.g.GRIDLATMIN + L.g.GRIDLATMAX >= 0.0f ? 1 : -1, pside = round > 0 ? -poleward : poleward;
    const int all = set.lines();
    struct Best {
        std::array<std::vector<Label>, 4> e;
        int edges = 0, most = 0;
    };
    const auto best_of = [&](std::array<bool, 2> rulers) {
        const LabelPlan first(set, {1, pside, false}, rulers);
        Best b{first.e, first.at_edges(), first.labelled()};
        for (const Sides s : {Sides{1, pside, true}, Sides{1, -pside, false}, Sides{1, -pside, true},
                              Sides{-1, pside, false}, Sides{-1, pside, true}, Sides{-1, -pside, false},
                              Sides{-1, -pside, true}}) {
            if (b.most >= all) break;
            const LabelPlan plan(set, s, rulers);
            const int e = plan.at_edges(), n = plan.labelled();
            if (e < b.edges || (e == b.edges && n <= b.most)) continue;
            b = {plan.e, e, n};
        }
        return b;
    };
    Best best = best_of({set.dense[kMeridianLine], set.dense[kParallelLine]});
    if (set.dense[kMeridianLine] || set.dense[kParallelLine]) {
        Best apart = best_of({false, false});
        if (apart.most > best.most) best = std::move(apart);
    }
    return best.e;
}

}  // namespace vuk::graticule
