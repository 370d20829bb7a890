// One plan of the graticule's labels (graticule_label_plan.hpp): the order
// of its passes, and the tests and bookkeeping that its edge and in-map
// passes share.
#include "maps/graticule_label_plan.hpp"

#include <cstddef>
#include <vector>

namespace vuk::graticule {

std::vector<std::uint8_t>& EdgeFits::of(bool half, int parallel_side, std::size_t s, int k, std::size_t places) {
    std::vector<std::vector<std::uint8_t>>& edge = known_[half][parallel_side > 0][s];
    if (edge.size() <= static_cast<std::size_t>(k)) edge.resize(static_cast<std::size_t>(k) + 1);
    std::vector<std::uint8_t>& known = edge[static_cast<std::size_t>(k)];
    // Answers found for another number of places belong to another list of
    // them: they are found again rather than read for the wrong places.
    if (known.size() != places) known.assign(places, 0);
    return known;
}

InMapPlaces& PlanCaches::in_map(const Setting& S, LineKind kind, int sign, int k) {
    std::vector<InMapPlaces>& lines = in_map_places[kind][sign > 0];
    if (lines.empty()) lines.resize(static_cast<std::size_t>(kind == kMeridianLine ? S.L.m : S.L.p) + 1);
    return lines[static_cast<std::size_t>(k)];
}

const std::optional<Place>& PlanCaches::ruler_place_of(const Setting& S, std::size_t s, int k, bool rim) {
    std::vector<std::optional<std::optional<Place>>>& edge = ruler_places[rim][s];
    if (edge.empty()) edge.resize(static_cast<std::size_t>(S.L.count(s)) + 1);
    std::optional<std::optional<Place>>& place = edge.at(static_cast<std::size_t>(k));
    if (!place) place = ruler_place(S, s, k, rim);
    return *place;
}

LabelPlan::LabelPlan(const Setting& setting, const Ruler& ruler, PlanCaches& caches, Sides sides,
                     std::array<bool, 2> as_ruler, bool rim_read)
    : S(setting), R(ruler), caches_(caches), L(setting.L), sides_(sides), ruler_(as_ruler), rim_read_(rim_read),
      placed_(setting.room, kPlacedCell) {
    for (std::size_t s = 0; s < 4; ++s) {
        labels[s].assign(static_cast<std::size_t>(L.count(s)) + 1, Label{});
        spots_[s].resize(labels[s].size());
        for (int k = 0; k <= L.count(s); ++k) labels[s][index(k)].value = edge_point(L, s, k).value;
    }
    // The places of every edge label, each taking the first that fits.
    for (const std::size_t s : {kSouth, kNorth})
        if (!S.meridians_meet_at(s))
            for (int k = 0; k <= L.m; ++k) meridian_end(s, k);
    for (int k = 0; k <= L.p; ++k) parallel_ends(k);
    // The thinning, edge by edge: the corners' parallels, the meridians,
    // the inner parallels.
    const std::size_t last = index(L.p);
    std::vector<std::size_t> all, inner;
    for (std::size_t k = 0; k <= index(L.m); ++k) all.push_back(k);
    for (std::size_t k = 1; k < last; ++k) inner.push_back(k);
    for (const std::size_t s : {kEast, kWest}) place(s, {0, last});
    place(kSouth, all);
    place_second(kNorth, kSouth, all);
    place(kEast, inner);
    place_second(kWest, kEast, inner);
    // The lines the thinning left, at either end.
    ends_left(kSouth, kNorth);
    ends_left(kEast, kWest);
    at_edges_ = static_cast<int>(placed_.size());
    // The lines still without a label, inside the map. A ruler's lines are
    // not looked for there: no label there reads as their own (labelled as
    // those of other grids, they are looked for beside the outline alone:
    // inside).
    const auto left = [this](LineKind kind, int k) { return still_to_label(kind, k) && !on_ruler(kind, k); };
    for (int k = 0; k <= L.m; ++k)
        if (left(kMeridianLine, k)) inside(kMeridianLine, k);
    for (int k = 0; k <= L.p; ++k)
        if (left(kParallelLine, k)) inside(kParallelLine, k);
    for (int k = 0; k <= L.m; ++k)
        if (left(kMeridianLine, k)) nearer_inside(kMeridianLine, k);
    for (int k = 0; k <= L.p; ++k)
        if (left(kParallelLine, k)) nearer_inside(kParallelLine, k);
}

int LabelPlan::labelled() const {
    int n = 0;
    for (int k = 0; k <= L.m; ++k) n += S.labelable(kMeridianLine, k) && shown(kMeridianLine, k);
    for (int k = 0; k <= L.p; ++k) n += S.labelable(kParallelLine, k) && shown(kParallelLine, k);
    return n;
}

bool LabelPlan::shown(LineKind kind, int k) const {
    const std::size_t first = kind == kMeridianLine ? kSouth : kEast;
    return labels[first][index(k)].show || labels[first + 1][index(k)].show;
}

bool LabelPlan::fits(const Place& q, LineKind kind, int k, std::size_t s, float margin) const {
    // The tests in the order of their cost on a dense grid, where most
    // places fail: whether its own line is the nearest first.
    if (!q.a.ok) return false;
    const bool on_course = s < 4;
    const float cx = 0.5f * (q.box.x0 + q.box.x1), cy = 0.5f * (q.box.y0 + q.box.y1);
    return S.trace.nearest(on_course ? LabelBox{cx, cy, cx, cy} : q.box, kind, S.line_of(kind, k), S.ones(kind),
                           margin) &&
           S.on_paper_clear(q) && !(on_course && S.converge(s, k, q.box)) &&
           (on_course || !S.namesake_near(q.box, kind, k, margin));
}

void LabelPlan::show(Label& l) {
    l.show = 1;
    placed_.push_back(l.at.box);
}

bool LabelPlan::show_if_free(Label& l, const Place& q) {
    if (!free(q.box)) return false;
    l.at = q;
    l.has = true;
    show(l);
    return true;
}

}  // namespace vuk::graticule
