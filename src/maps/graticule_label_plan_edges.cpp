// A plan's edge passes (graticule_label_plan.hpp): the places of each
// label beyond its line's end, the first that fits taken (take); each edge
// thinned (place, place_second); the lines the thinning left, at either
// end (ends_left).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

#include "maps/graticule_label_plan.hpp"

namespace vuk::graticule {
// The first of the places of the label of line k at edge s that fits; all
// of them are kept for the lines the thinning leaves unlabelled. A line
// that this plan labels as on a ruler takes its place on the ruler alone
// (ruler_place); the first and last lines of a kind labelled so, where the
// ruler has none, the first place that fits. On a map with a rim, a line
// keeps the places that read as its own by the run-ons.
void LabelPlan::take(std::size_t s, int k, std::initializer_list<Spot> spots) {
    std::vector<Spot>& own = spots_[s][index(k)];
    own.assign(spots.begin(), spots.end());
    Label& l = labels[s][index(k)];
    const LineKind kind = kind_at(s);
    // In a plan that reads its labels by the run-ons at a rim: the rim
    // brings the ends of other lines near, of either kind and from both
    // edges, and the way out of the map puts a label on their run-ons or
    // where they converge: the places that stand so go, before any is
    // taken or kept for the lines the thinning leaves (ends_left). A line
    // between others on a ruler is labelled there alone: its places are
    // never tried.
    if (rim_read_ && !on_ruler(kind, k))
        std::erase_if(own, [&](const Spot& p) {
            return S.on_another_run_on(kind, k, S.ink_of(kind, k, p.q.box)) ||
                   (p.on_course && S.converge(s, k, p.q.box, 0.0f, true));
        });
    // On the rim of a hemisphere whose lines crowd, every line that ends
    // there is labelled as on a ruler, at that end alone: clear of the
    // run-ons of every other line ending there, of either kind. Where the
    // thinning leaves that place, or there is none, it takes one of the
    // places left above that fits, or else its place on its run-on near
    // its end (end_clear).
    const bool rim = S.ends[s][index(k)].at_rim && (ruler_[kMeridianLine] || ruler_[kParallelLine]);
    if (ruler_[kind] || rim) {
        if (const std::optional<Place>& q = caches_.ruler_place_of(S, s, k)) {
            l.at = *q;
            l.has = true;
            return;
        }
        if (R.between(kind, k) || rim) return;
    }
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (!spot_fits(s, k, i, false)) continue;
        l.at = own[i].q;
        l.has = true;
        return;
    }
}

// Whether place i of the label of line k at edge s fits, where its line
// comes nearer to it than the others by the gap, or by half of it with
// `half`: found once for every plan (EdgeFits).
bool LabelPlan::spot_fits(std::size_t s, int k, std::size_t i, bool half) const {
    const std::vector<Spot>& spots = spots_[s][index(k)];
    // Only the places of a parallel that goes once round depend on the
    // parallels' side: every other label's answers are shared by both.
    const bool round = kind_at(s) == kParallelLine && S.goes_round(k);
    std::uint8_t& known = caches_.edge_fits.of(half, round ? sides_.parallel : 1, s, k, spots.size()).at(i);
    if (known != 0) return known == 1;
    const Spot& p = spots[i];
    const bool yes = fits(p.q, kind_at(s), k, p.on_course ? s : 4, half ? S.off_line * kCrowdedOffLine : S.off_line);
    known = yes ? 1 : 2;
    return yes;
}

void LabelPlan::meridian_end(std::size_t s, int k) {
    if (!S.labelable(kMeridianLine, k)) return;
    const LineEnd& end = S.ends[s][index(k)];
    const float w = S.width(kMeridianLine, k), h = S.h;
    const float gap = std::fmax(end.run, S.off_line);  // a meridian that ends flat on the page (cylindrical at a pole)
    const Place past = end.out.ok ? boxed(box_beyond(end.at, end.out, gap, w, h), h) : Place{};
    const Place anchor = anchored(S.anchors[s][index(k)], s == kSouth ? -10 : -2, w, h);
    // Where the limit cuts the tick away, the label stands a gap out from
    // the edge, where an edge parallel's label at the corner may stand:
    // further out along the run-on too, for the lines that the thinning
    // leaves (ends_left). The lines this plan labels as on a ruler step
    // out in ruler_place and are left out there (no plan asks whether
    // these places fit for them); a dense kind labelled as any other
    // grid's steps out here as every line does. The outline meridians (not
    // the first and last where they are one line, on a map that goes once
    // round) step out too: their ends lie at the corners, whose places the
    // edge parallels' labels take, and beside the outline they would stand
    // among the parallels' ends (Setting::among_run_ons).
    if ((!end.at_limit && !S.outline(kMeridianLine, k)) || !end.out.ok || on_ruler(kMeridianLine, k))
        return take(s, k, {spot_on_course(anchor), spot_on_course(past)});
    const float a = S.off_line;
    take(s, k,
         {spot_on_course(anchor), spot_on_course(past),
          spot_on_course(boxed(box_beyond(end.at, end.out, gap + a, w, h), h)),
          spot_on_course(boxed(box_beyond(end.at, end.out, gap + 2.0f * a, w, h), h))});
}

void LabelPlan::parallel_ends(int k) {
    if (S.pole(k)) {
        // A pole that the map does not show carries no label.
        if (S.pole_shown(k)) pole_label(k);
        return;
    }
    if (!S.labelable(kParallelLine, k)) return;
    const float lat = L.parallel(k), h = S.h, a = S.off_line;
    const bool round = S.goes_round(k);
    for (const std::size_t s : {kEast, kWest}) {
        const LineEnd& end = S.ends[s][index(k)];
        const PagePoint& at = end.at;
        const Dir& out = end.out;
        const float w = S.width(kParallelLine, k), gap = std::fmax(end.run, a);
        const Place old = anchored(S.anchors[s][index(k)], s == kEast ? -5 : -7, w, h);
        if (!out.ok) {
            take(s, k, {spot_on_course(old)});
            continue;
        }
        if (!round) {
            // Beyond the end and beside the line's course, toward the pole
            // of the parallel's own hemisphere first.
            const Dir up{-out.y, out.x, true}, poleward = (lat >= 0.0f) == (up.y >= 0.0f) ? up : -up;
            const float near = kLineClear + 0.5f * kLabelBelowBase * h;
            take(s, k,
                 {spot_on_course(old), spot_on_course(boxed(box_beyond(at, out, gap, w, h), h)),
                  spot_beside(boxed(box_cornered(at, out, poleward, gap, near, w, h), h)),
                  spot_beside(boxed(box_cornered(at, out, -poleward, gap, near, w, h), h)),
                  spot_on_course(boxed(box_beyond(at, out, gap + a, w, h), h)),
                  spot_on_course(boxed(box_beyond(at, out, gap + 2.0f * a, w, h), h))});
            continue;
        }
        const Dir side = parallels_side(out, s == kEast ? L.east : L.west, lat);
        if (side.ok) {
            // Off the parallel on the parallels' side; near the pole the
            // cells between the meridians are narrow, further off they
            // widen.
            take(s, k,
                 {spot_on_course(old), spot_beside(boxed(box_cornered(at, out, side, a, a, w, h), h)),
                  spot_beside(boxed(box_cornered(at, out, side, a, 2.0f * a, w, h), h)),
                  spot_beside(boxed(box_cornered(at, out, side, a, 3.0f * a, w, h), h)),
                  spot_beside(boxed(box_cornered(at, out, side, a, 4.0f * a, w, h), h))});
        }
    }
}

// The pole of parallel k: one label, on the eastern edge's list.
void LabelPlan::pole_label(int k) {
    Label& l = labels[kEast][index(k)];
    const float lat = L.parallel(k), in = k == 0 ? L.gaplat : -L.gaplat, w = S.width(kParallelLine, k), h = S.h,
                a = S.off_line;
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
        const Place q = boxed(box_beyond(at, out, g, w, h), h);
        if (!S.on_paper_clear(q)) continue;
        l.at = q;
        l.has = true;
        return;
    }
}

// The perpendicular to `along` on the parallels' side at (lon, lat); not
// ok where north has no direction there.
Dir LabelPlan::parallels_side(const Dir& along, float lon, float lat) const {
    const Dir n = S.north_at(lon, lat);
    if (!n.ok || !along.ok) return {};
    const Dir up{-along.y, along.x, true};
    return (up.x * n.x + up.y * n.y >= 0.0f) == (sides_.parallel > 0) ? up : -up;
}

// Shows the labels `which` of edge s that its own thinning keeps, the
// thinning taken over the labels free of those of the other edges placed
// before (a corner taken by an edge parallel's label leaves the thinning to
// start at the next line). With `after_edge`, an edge placed before, the
// thinning is taken over the lines that edge left without a label.
void LabelPlan::place(std::size_t s, const std::vector<std::size_t>& which, std::size_t after_edge) {
    std::vector<LabelBox> box;
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k < labels[s].size(); ++k) {
        if (!labels[s][k].has || (after_edge < 4 && labels[after_edge][k].show)) continue;
        box.push_back(labels[s][k].at.box);
        at.push_back(k);
    }
    const bool ring = s <= kNorth && S.repeats.back() == 0;
    const std::vector<char> thin = thinned_labels(box, S.pad, [this](const LabelBox& b) { return free(b); }, ring);
    std::vector<char> survives(labels[s].size(), 0);
    for (std::size_t i = 0; i < at.size(); ++i) survives[at[i]] = thin[i];
    for (const std::size_t k : which)
        if (survives[k]) show(labels[s][k]);
}

// The labels `which` of edge s, the second of a pair whose first edge was
// placed before: its own thinning, unless showing instead the lines that
// the first edge left without a label, each in turn where it is clear of
// the labels shown before it, labels more of those lines (on a ruler, its
// own thinning over the lines the first edge left without a label).
void LabelPlan::place_second(std::size_t s, std::size_t first, const std::vector<std::size_t>& which) {
    if (ruler_[kind_at(s)]) return place(s, which, first);
    const std::size_t before = placed_.size();
    std::vector<char> was(labels[s].size());
    for (std::size_t k = 0; k < labels[s].size(); ++k) was[k] = labels[s][k].show;
    const auto undo = [&] {
        placed_.resize(before);
        for (std::size_t k = 0; k < labels[s].size(); ++k) labels[s][k].show = was[k];
    };
    const auto added = [&] {
        int n = 0;
        for (const std::size_t k : which) n += labels[s][k].show && !was[k] && !labels[first][k].show;
        return n;
    };
    place(s, which);
    const int thinned = added();
    undo();
    for (std::size_t i = 0; i < which.size(); ++i) {
        const std::size_t k = which[sides_.backward ? which.size() - 1 - i : i];
        Label& l = labels[s][k];
        if (l.has && !labels[first][k].show && free(l.at.box)) show(l);
    }
    if (added() > thinned) return;
    undo();
    place(s, which);
}

// Each line that the thinning of its two edges left without a label, from
// the middle of the edges outwards (the meridians first): its label at the
// first end of it, first edge first, with a place that fits and is clear of
// every label shown. Where the lines crowd at one end of the edges (a
// cylindrical equal-area map's parallels near the poles), the thinning
// spaced every edge label for the crowded end. A ruler's lines left out
// stay so.
void LabelPlan::ends_left(std::size_t first, std::size_t second) {
    const int n = L.count(first);
    std::vector<int> order;
    for (int k = 0; k <= n; ++k) order.push_back(k);
    std::stable_sort(order.begin(), order.end(),
                     [n](int a, int b) { return std::abs(2 * a - n) < std::abs(2 * b - n); });
    const LineKind kind = kind_at(first);
    for (const int k : order) {
        if (!still_to_label(kind, k) || on_ruler(kind, k)) continue;
        for (const std::size_t s : {first, second})
            if (end_clear(s, k)) break;
    }
}

// Shows the label of line k at edge s in the first of its places there
// that fits and is clear of the labels shown (on a map with a rim, where
// none is, its place on its run-on near its end); false with none.
bool LabelPlan::end_clear(std::size_t s, int k) {
    const std::vector<Spot>& spots = spots_[s][index(k)];
    Label& l = labels[s][index(k)];
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (spot_fits(s, k, i, true) && show_if_free(l, spots[i].q)) return true;
    if (!rim_read_) return false;
    const std::optional<Place>& q = caches_.ruler_place_of(S, s, k, true);
    return q && show_if_free(l, *q);
}

}  // namespace vuk::graticule
