// One plan of the graticule's labels: the sides on which labels stand
// beside their lines (Sides) and the kinds labelled as a ruler, and the
// passes that place each label by them, at the edges
// (graticule_label_plan_edges.cpp) and inside the map
// (graticule_label_plan_inside.cpp). The plans of one graticule share its
// Setting, its Ruler and what they find once for all (PlanCaches, owned by
// plan_labels).
//
// Each label takes the first of its places that no line or tick of the
// graticule strikes, that is on the paper and where it reads as its line's
// own: its line comes nearer to it than every other line of its kind by a
// label gap (a label on its line's run-on beyond the end measured from its
// centre, and none there where another line converges on that line within
// it; a label beside its line measured from its edge, and none there where
// the line of the other kind with the same label, a meridian and a
// parallel of one value, comes as near); with none it is left out. The
// places of a label at the edges (line_tip for the end, LineTip::reach
// past the limit):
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
//   come from all round (less than a half turn free);
// - on an azimuthal map with a central angle, each of those where no other
//   line's run-on passes its middle nearer than its own line's, and last
//   the line's place on its run-on near the end (ruler_place).
// A meridian drawn on the line of an earlier one gets none.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "maps/graticule_label_ruler.hpp"
#include "maps/graticule_label_setting.hpp"
#include "maps/graticule_labels.hpp"

namespace vuk::graticule {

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

// Whether the places of each edge label fit (LabelPlan::spot_fits), for
// each margin (the gap, half of it) and side of the parallels' labels: a
// label's places depend on nothing of a plan but the parallels' side, and
// only for a parallel that goes once round (labelled off it on the
// parallels' side: LabelPlan::parallels_side), so every plan (with that
// side, for such a parallel) finds the same answers; the others are stored
// under side 1. Per place 1 where it fits, 2 where it does not, 0
// where no plan has asked yet.
class EdgeFits {
public:
    // The answers for the `places` places of the label of line k at edge
    // s; asked with another number of places than before, they are found
    // again (all 0), never read for places they were not found for.
    std::vector<std::uint8_t>& of(bool half, int parallel_side, std::size_t s, int k, std::size_t places);

private:
    std::array<std::vector<std::vector<std::uint8_t>>, 4> known_[2][2];  // [half][side > 0][edge][line]
};

// The places beside a line of the other kind where the label of a line
// fits on one side of it, in the order tried, as far as the plans have
// looked for them (next: the place to try next): every plan with that side
// takes the first of them free of its labels. Those where it reads as its
// own by half the gap only go to nearer.
struct InMapPlaces {
    std::vector<Place> places, nearer;
    std::size_t next = 0;
    // The line beside which the places tried last stand, the boxes of
    // those places, way by way and gap by gap, and which of them no stroke
    // certainly passes through (bit 2 gap + way; none where the lines
    // cross too flat for them: box_off_lines).
    std::size_t at_line = static_cast<std::size_t>(-1);
    std::array<LabelBox, 6> boxes[2];
    std::uint32_t free = 0;
};

// What the plans of one graticule find as they come to it, once for all.
struct PlanCaches {
    explicit PlanCaches(const Setting& S) : crossings(S) {}
    InMapPlaces& in_map(const Setting& S, LineKind kind, int sign, int k);
    // The place of the label of line k at edge s on a ruler (ruler_place),
    // near its end at a hemisphere's rim (`rim`) or not, which depends on
    // nothing else of a plan.
    const std::optional<Place>& ruler_place_of(const Setting& S, std::size_t s, int k, bool rim = false);
    Crossings crossings;
    EdgeFits edge_fits;
    std::vector<InMapPlaces> in_map_places[2][2];  // [kind][side > 0][line]
    std::array<std::vector<std::optional<std::optional<Place>>>, 4> ruler_places[2];  // [rim][edge][line], once found
};

// The plan of the labels with the sides `sides`, labelling the kinds of
// `ruler` as a ruler, and with `rim_read` reading them by the run-ons of
// the lines' ends at a rim: label k of edge s in labels[s][k].
class LabelPlan {
public:
    LabelPlan(const Setting& setting, const Ruler& ruler, PlanCaches& caches, Sides sides,
              std::array<bool, 2> as_ruler, bool rim_read = false);

    // The labels at the edges of the graticule.
    int at_edges() const { return at_edges_; }
    // The lines that carry a label.
    int labelled() const;

    std::array<std::vector<Label>, 4> labels;

private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k); }
    bool shown(LineKind kind, int k) const;
    // True when line k is one that this plan labels as on a ruler, at its
    // ends alone: a line between two others of a kind it labels so.
    bool on_ruler(LineKind kind, int k) const { return ruler_[kind] && R.between(kind, k); }
    // True when this plan reads its labels by the run-ons at a rim and the
    // place q inside the map of a label of line k stands beyond the rim,
    // where no line is drawn, or where another line's run-on passes nearer
    // than its own line's (Setting::on_another_run_on): the places found
    // for every plan are tried without those. With `every_own`, read by
    // every run-on (Setting::on_another_run_on).
    bool off_rim_run_ons(LineKind kind, int k, const Place& q, bool every_own = false) const;
    // True when line k may carry a label and has none shown yet.
    bool still_to_label(LineKind kind, int k) const { return S.labelable(kind, k) && !shown(kind, k); }
    // A place where nothing strikes the label and it reads as line k's: a
    // label on its line's course beyond its end at edge s is read by its
    // centre, as the label of the line whose end it is centred on, where no
    // other line converges on that line within it; a label beside its line
    // (s past the edges) by its edge, as the label of the line it stands
    // against; its line nearer than the others by margin (the gap).
    bool fits(const Place& q, LineKind kind, int k, std::size_t s = 4) const { return fits(q, kind, k, s, S.off_line); }
    bool fits(const Place& q, LineKind kind, int k, std::size_t s, float margin) const;
    bool free(const LabelBox& b) const { return !placed_.near(b, S.pad); }
    void show(Label& l);
    // Label l shown at q when q is clear of the labels shown; false when
    // it is not.
    bool show_if_free(Label& l, const Place& q);

    // The edge passes (graticule_label_plan_edges.cpp).
    static Spot spot_on_course(const Place& q) { return {q, true}; }
    static Spot spot_beside(const Place& q) { return {q, false}; }
    void take(std::size_t s, int k, std::initializer_list<Spot> spots);
    bool spot_fits(std::size_t s, int k, std::size_t i, bool half) const;
    void meridian_end(std::size_t s, int k);
    void parallel_ends(int k);
    void pole_label(int k);
    Dir parallels_side(const Dir& along, float lon, float lat) const;
    void place(std::size_t s, const std::vector<std::size_t>& which, std::size_t after_edge = 4);
    void place_second(std::size_t s, std::size_t first, const std::vector<std::size_t>& which);
    void ends_left(std::size_t first, std::size_t second);
    bool end_clear(std::size_t s, int k);

    // The in-map passes (graticule_label_plan_inside.cpp).
    bool on_side(const LabelBox& b, LineKind kind, int k, int sign) const;
    void inside(LineKind kind, int k);
    bool next_in_map(LineKind kind, int k, int sign, float w, InMapPlaces& in_map) const;
    void nearer_inside(LineKind kind, int k);

    const Setting& S;
    const Ruler& R;
    PlanCaches& caches_;
    const Lines& L;
    Sides sides_;
    std::array<bool, 2> ruler_;  // the kinds labelled as on a ruler
    // The labels read by the run-ons of the lines' ends on a map with a
    // rim: the places that read as another line's there go
    // (Setting::on_another_run_on).
    bool rim_read_;
    static constexpr double kPlacedCell = 0.5;  // cm: the cells of the labels placed, about a label's width
    PlacedLabels placed_;
    std::array<std::vector<std::vector<Spot>>, 4> spots_;  // the places of each edge label, in the order tried
    int at_edges_ = 0;
};

}  // namespace vuk::graticule
