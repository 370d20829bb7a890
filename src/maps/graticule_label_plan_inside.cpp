// A plan's in-map passes (graticule_label_plan.hpp): each line still
// without a label, beside a line of the other kind that crosses it, on its
// kind's side (inside); then, for those still left, the places found there
// where the label reads as its own by half the gap (nearer_inside).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

#include "maps/graticule_label_plan.hpp"

namespace vuk::graticule {
namespace {

// The gaps (in label gaps) of a label inside the map off its own line and
// off the line beside which it stands, in the order tried: a curved line
// may need a wider gap off the other, and one whose end label stands there
// (outside the map) a gap past that label; a narrow cell a narrower gap
// off its own line.
struct Gaps {
    float own, other;
};
constexpr Gaps kInMapGaps[] = {{1.0f, 1.0f}, {1.0f, 2.0f}, {1.0f, 3.0f}, {0.5f, 1.0f}, {0.5f, 2.0f}, {0.5f, 3.0f}};
// Those of the least and greatest gaps off each line, and the others.
constexpr std::size_t kCornerGaps[] = {0, 2, 3, 5}, kMiddleGaps[] = {1, 4};
static_assert([] {
    for (const Gaps& g : kInMapGaps)
        if (g.own < kInMapGaps[3].own || g.own > kInMapGaps[0].own || g.other < kInMapGaps[0].other ||
            g.other > kInMapGaps[2].other || kInMapGaps[2].own != kInMapGaps[0].own ||
            kInMapGaps[5].own != kInMapGaps[3].own || kInMapGaps[5].other != kInMapGaps[2].other ||
            kInMapGaps[3].other != kInMapGaps[0].other)
            return false;
    return true;
}(), "the corner gaps are the least and greatest of each");

}  // namespace

// True when the box stands on the side `sign` of its line (Sides), as the
// line is drawn there: a meridian from south to north (east is on its
// right), a parallel from east to west (north is on its right); taken both
// against the line as drawn and as the projection lays it out (a line drawn
// with few points runs as chords, off its course between them).
bool LabelPlan::on_side(const LabelBox& b, LineKind kind, int k, int sign) const {
    const int want = -sign;
    const auto takes = [&](int side) { return side == want || side == kBothSides; };
    return takes(S.trace.side(b, kind, S.line_of(kind, k), S.ones(kind), kLineClear)) &&
           takes(S.courses.side(b, kind, S.line_of(kind, k), S.ones(kind), kLineClear));
}

// Line k of its kind labelled inside the map, beside a line of the other
// kind that crosses it (S.across for a meridian, S.along for a parallel;
// for a line that stands closer than its label to lines on both sides,
// only beside the first and last of them, the outline of the grid, where
// its label may stand outside the map, away from the lines beside it): a
// meridian's label on the southern edge's list, moved along the meridian
// away from the equator or towards it; a parallel's on the eastern edge's
// list, moved east or west.
void LabelPlan::inside(LineKind kind, int k) {
    const bool meridian = kind == kMeridianLine;
    Label& l = labels[meridian ? kSouth : kEast][index(k)];
    const int sign = meridian ? sides_.meridian : sides_.parallel;
    InMapPlaces& in_map = caches_.in_map(S, kind, sign, k);
    // Shows the label in the first place found that is free and not off
    // the run-ons at a rim (read by every run-on with every_own).
    const auto first_free = [&](bool every_own) {
        for (std::size_t i = 0;; ++i) {
            if (i == in_map.places.size() && !next_in_map(kind, k, sign, S.width(kind, k), in_map)) return false;
            if (!off_rim_run_ons(kind, k, in_map.places[i], every_own) && show_if_free(l, in_map.places[i]))
                return true;
        }
    };
    // At a rim, first a place that reads as the line's by every run-on,
    // here or among those that read so by half the gap; then the places as
    // ever, read by the line's distance where its own run-on passes beyond
    // a label's reach.
    if (rim_read_) {
        if (first_free(true)) return;
        for (const Place& q : in_map.nearer)
            if (!off_rim_run_ons(kind, k, q, true) && show_if_free(l, q)) return;
    }
    first_free(false);
}

// Adds to `in_map` the next place of the label (w wide) of line k beside a
// line of the other kind, on the side `sign` of its line, that fits and
// stands on that side within the room of the labels, whatever labels are
// placed: the places are tried beside each line r of the other kind in
// turn, each gap, the label moved one way and then the other. The first
// and last lines of a kind, the outline of the grid, take no place among
// the ends of the other kind (Setting::among_run_ons) on their outer side:
// beside the outline, outside the map, such a label stands where those
// lines' labels stand and reads as one of theirs (on the inner side, inside
// the map, it stands among the lines). False when none is left.
bool LabelPlan::next_in_map(LineKind kind, int k, int sign, float w, InMapPlaces& in_map) const {
    const bool meridian = kind == kMeridianLine;
    const bool between = R.between(kind, k), outline = S.outline(kind, k);
    const std::vector<int>& lines =
        meridian ? (between ? S.across_outline : S.across) : (between ? S.along_outline : S.along);
    // True when the side `sign` of the outline line k at its crossing with
    // line r faces away from the next line of its kind: outside the map.
    const auto outside = [&](int r) {
        const int next = k == 0 ? 1 : k - 1;
        const Crossing &c = meridian ? caches_.crossings.at(k, r) : caches_.crossings.at(r, k),
                       &n = meridian ? caches_.crossings.at(next, r) : caches_.crossings.at(r, next);
        const Dir& normal = meridian ? c.east : c.north;
        return !n.at.ok || sign * ((n.at.x - c.at.x) * normal.x + (n.at.y - c.at.y) * normal.y) <= 0.0f;
    };
    constexpr std::size_t kEach = 2 * std::size(kInMapGaps);  // the places beside one line
    const float h = S.h, a = S.off_line;
    while (in_map.next < lines.size() * kEach) {
        const std::size_t at_line = in_map.next / kEach;
        if (in_map.at_line != at_line) {
            in_map.at_line = at_line;
            in_map.free = 0;
            const int r = lines[at_line];
            const Crossing& c = meridian ? caches_.crossings.at(k, r) : caches_.crossings.at(r, k);
            if (c.at.ok && c.east.ok && c.north.ok) {
                // The line's course there, the normal to it and the map's
                // side of it for this kind, and the way the label is moved
                // along it.
                const float lat = L.parallel(meridian ? r : k);
                const Dir along = meridian ? c.north : c.east, normal = meridian ? c.east : c.north;
                const Dir side = sign > 0 ? normal : -normal;
                const Dir v = meridian ? (lat >= 0.0f ? -c.north : c.north) : c.east;
                for (std::size_t i = 0; i < 2; ++i) {
                    // Whether the lines cross too flat for the places of a
                    // way depends on the way alone; they differ by their
                    // gaps alone, and a stroke through the part they all
                    // share strikes them all.
                    const OffLines off(c.at, along, side, normal, i == 0 ? v : -v, w, h);
                    if (!off.ok()) continue;
                    const auto box = [&](std::size_t j) -> const LabelBox& {
                        return in_map.boxes[i][j] = off.box(kInMapGaps[j].own * a, kInMapGaps[j].other * a);
                    };
                    // The part they share, from the places of the least and
                    // the greatest gaps alone: a box's sides move one way
                    // with each gap (the boxes are finite: no NaN).
                    constexpr float kInf = std::numeric_limits<float>::infinity();
                    LabelBox all{-kInf, -kInf, kInf, kInf};
                    for (const std::size_t j : kCornerGaps) {
                        const LabelBox& b = box(j);
                        all = {std::max(all.x0, b.x0), std::max(all.y0, b.y0), std::min(all.x1, b.x1),
                               std::min(all.y1, b.y1)};
                    }
                    if (S.trace.struck(all)) continue;
                    for (const std::size_t j : kMiddleGaps) box(j);
                    for (std::size_t j = 0; j < std::size(kInMapGaps); ++j)
                        if (!S.trace.struck(in_map.boxes[i][j])) in_map.free |= 1u << (2 * j + i);
                }
            }
        }
        // The next place of the line left to try that no stroke strikes.
        const std::uint32_t from = static_cast<std::uint32_t>(in_map.next % kEach);
        const std::uint32_t left = in_map.free >> from << from;
        if (left == 0) {
            in_map.next = (at_line + 1) * kEach;
            continue;
        }
        const int bit = std::countr_zero(left);
        in_map.next = at_line * kEach + static_cast<std::size_t>(bit) + 1;
        const LabelBox& b = in_map.boxes[bit % 2][static_cast<std::size_t>(bit / 2)];
        const Place q = boxed(b, h);
        if (!within(q.box, S.room) || !fits(q, kind, k, 4, S.off_line * kCrowdedOffLine) ||
            !on_side(q.box, kind, k, sign) ||
            (outline && outside(lines[at_line]) && S.among_run_ons(other_kind(kind), q.box)))
            continue;
        if (!fits(q, kind, k)) {
            in_map.nearer.push_back(q);
            continue;
        }
        in_map.places.push_back(q);
        return true;
    }
    return false;
}

// Line k of its kind, which no place beside a line of the other kind
// labelled, in the first of the places found there where its label reads
// as its own by half the gap and that is clear of the labels placed.
void LabelPlan::nearer_inside(LineKind kind, int k) {
    const bool meridian = kind == kMeridianLine;
    Label& l = labels[meridian ? kSouth : kEast][index(k)];
    for (const Place& q : caches_.in_map(S, kind, meridian ? sides_.meridian : sides_.parallel, k).nearer)
        if (!off_rim_run_ons(kind, k, q) && show_if_free(l, q)) return;
}

bool LabelPlan::off_rim_run_ons(LineKind kind, int k, const Place& q, bool every_own) const {
    return rim_read_ && (S.beyond_rim(q.box) || S.on_another_run_on(kind, k, S.ink_of(kind, k, q.box), every_own));
}

}  // namespace vuk::graticule
