// The placement of the graticule's labels: each label takes the first of
// its places that no line or tick of the graticule crosses and that no
// label placed before runs into; with none it is left out.
#include "maps/graticule_labels.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "console/number_format.hpp"
#include "geometry/angles.hpp"
#include "maps/projected_point.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"

namespace vuk::graticule {
namespace {

constexpr double kHalfTurn = 3.14159265358979323846;

Anchor anchor_at(float lon, float lat) {
    Anchor a;
    projlln(&a.x, &a.y, &lon, &lat, 1);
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

}  // namespace

MapPen& StrokeTrace::start() {
    pen_ = MapPen(&StrokeTrace::sink, this);
    return pen_;
}

bool StrokeTrace::clear(const LabelBox& b, float pad) const {
    for (const Stroke& s : strokes_) {
        if (!labels_near(s.bound, b, pad)) continue;
        for (std::size_t i = 1; i < s.p.size(); ++i)
            if (meets(s.p[i - 1], s.p[i], b, pad)) return false;
    }
    return true;
}

void StrokeTrace::sink(void* self, float x, float y, bool draw) { static_cast<StrokeTrace*>(self)->at(x, y, draw); }

void StrokeTrace::at(float x, float y, bool draw) {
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

FText<9> label_text(float value, int ndec) {
    FText<9> t;
    int nc = 0;
    float v = deg(value);
    if (std::fabs(v) < 0.5f * std::pow(10.0f, static_cast<float>(-ndec))) v = 0.0f;
    real2charf1(t, nc, ndec, 9, v);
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

namespace {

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
    LabelPlan(const Lines& lines, int ndec, const StrokeTrace& trace)
        : L(lines), ndec_(ndec), trace_(trace), repeats_(repeated_meridians(lines)) {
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
                const float near = kLineClear + 0.5f * kLabelBelowBase * h_;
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
        const std::vector<char> thin = thinned_labels(box, pad_, none, ring);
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
    const StrokeTrace& trace_;
    std::vector<int> repeats_;
    bool meet_[2] = {false, false};
    float h_ = 0.0f, pad_ = 0.0f, aside_ = 0.0f;
    std::vector<LabelBox> placed_;
};

}  // namespace

std::array<std::vector<Label>, 4> plan_labels(const Lines& L, int ndec, const StrokeTrace& trace) {
    return LabelPlan(L, ndec, trace).e;
}

}  // namespace vuk::graticule
