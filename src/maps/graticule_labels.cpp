// The plan of the graticule's labels: several plans tried, the best kept.
//
// The map of the passes, in the order they run:
//   Setting (graticule_label_setting): the lines' ends on the page and the
//     labels' anchors (graticule_line_ends), texts, widths, namesakes, the
//     room the page leaves the labels; once for every plan.
//   Ruler (graticule_label_ruler): which kinds stand closer than their
//     labels; once.
//   Each LabelPlan (graticule_label_plan), with its sides and the kinds it
//     labels as a ruler:
//     1. meridian_end, parallel_ends, pole_label: the places of each edge
//        label, the first that fits taken (take; on a ruler ruler_place);
//     2. place: the edge parallels at both ends, a third of the text
//        height apart, each edge thinned on its own (thinned_labels, over
//        the labels free of those placed before; an edge whose last
//        meridian repeats its first is a ring);
//     3. place, place_second: the meridians of the southern edge, then the
//        northern, each left out where it would run into a label of
//        another edge placed before (at a crowded corner the meridian's
//        label gives way to the edge parallel's); the second edge of a
//        pair shows instead the lines the first left without a label,
//        each where it is clear of those shown before it, when that labels
//        more of them than its own thinning;
//     4. the same for the inner parallels of the eastern and western
//        edges;
//     5. ends_left: each line the thinning left, from the middle of the
//        edges outwards, the first of its places at either end, first edge
//        first, clear of every label shown and where it reads as its own
//        by half the gap (graticule_label_plan_edges);
//     6. inside: each line still without a label, inside the map (or
//        beside it, within the room the page leaves labels), clear of every
//        label placed: a meridian beside a parallel, on the meridians' side
//        and off the parallel toward the equator, else away from it; a
//        parallel beside a meridian, on the parallels' side and east of the
//        meridian, else west of it; the parallels and meridians nearest the
//        middle of the map tried first; the outline of the grid not among
//        the ends of the other kind's lines (on a run-on of one of them
//        near its end, or between those of two neighbours), where it would
//        read as their label;
//     7. nearer_inside: the lines that leaves, in the first of those places
//        still clear where they read as their own by half the gap (a
//        meridian of a world map whose cells at the equator are just wider
//        than its label) (graticule_label_plan_inside).
//   A ruler's inner lines are labelled at their ends alone (steps 1-5), not
//   inside the map; without a ruler, a line of a kind that stands closer
//   than its labels is looked for inside the map beside the outline of the
//   grid alone. On an azimuthal map with a central angle the plans read
//   the labels by the lines' run-ons, as a reader takes a label among the
//   ends the rim brings together: no place stands where another line's
//   run-on passes nearer than its own line's (steps 1 and 6), and a line
//   left at step 5 takes its place on its run-on near its end.
// What the plans find once for all (PlanCaches: the crossings of the lines,
// whether each place of an edge label fits, the places inside the map) is
// owned here and passed to each plan.
#include "maps/graticule_labels.hpp"

#include <array>
#include <utility>
#include <vector>

#include "maps/graticule_label_box.hpp"
#include "maps/graticule_label_plan.hpp"
#include "maps/graticule_label_ruler.hpp"
#include "maps/graticule_label_setting.hpp"
#include "maps/graticule_line_ends.hpp"

namespace vuk::graticule {

std::array<std::vector<Label>, 4> plan_labels(const Lines& L, int ndec, const StrokeTrace& trace,
                                              const LineCourses& courses) {
    const Setting set(L, ndec, trace, courses);
    PlanCaches caches(set);
    const Ruler ruler(set, caches.crossings);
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
    // grid, label six sevenths as many lines or more (their labels read as
    // their own by the distance to the lines, not by the run-on alone; the
    // outline lines among the other kind's ends, which the ruler leaves
    // too, go without there).
    int round = 0;
    for (int k = 0; k <= L.p && round == 0; ++k)
        if (!set.pole(k)) round = same_point(on_page(L.east, L.parallel(k)), on_page(L.west, L.parallel(k))) ? 1 : -1;
    const int poleward = L.g.GRIDLATMIN + L.g.GRIDLATMAX >= 0.0f ? 1 : -1, pside = round > 0 ? -poleward : poleward;
    const int all = set.lines();
    struct Best {
        std::array<std::vector<Label>, 4> labels;
        int edges = 0, most = 0;
        Sides sides;
    };
    const auto best_of = [&](std::array<bool, 2> as_ruler, bool rim_read) {
        const Sides one{1, pside, false};
        const LabelPlan first(set, ruler, caches, one, as_ruler, rim_read);
        Best b{first.labels, first.at_edges(), first.labelled(), one};
        for (const Sides s : {Sides{1, pside, true}, Sides{1, -pside, false}, Sides{1, -pside, true},
                              Sides{-1, pside, false}, Sides{-1, pside, true}, Sides{-1, -pside, false},
                              Sides{-1, -pside, true}}) {
            if (b.most >= all) break;
            const LabelPlan plan(set, ruler, caches, s, as_ruler, rim_read);
            const int edges = plan.at_edges(), n = plan.labelled();
            if (edges < b.edges || (edges == b.edges && n <= b.most)) continue;
            b = {plan.labels, edges, n, s};
        }
        return b;
    };
    // On a map with a rim every plan reads its labels by the lines'
    // run-ons there; the plans that label the lines as other grids' are
    // weighed against the ruler as they would stand elsewhere, and the one
    // taken is made again so, with its sides.
    const bool rim = set.has_rim();
    Best best = best_of({ruler.ruled(kMeridianLine), ruler.ruled(kParallelLine)}, rim);
    if (ruler.ruled(kMeridianLine) || ruler.ruled(kParallelLine)) {
        Best apart = best_of({false, false}, false);
        // Labels that read as their own by their lines' distance are
        // preferred unless the ruler labels a sixth more lines.
        if (7 * apart.most >= 6 * best.most) {
            if (!rim) return apart.labels;
            // Read by the run-ons at the rim it may keep fewer: then the
            // ruler's plan, unless this one still labels six sevenths as many.
            const LabelPlan read(set, ruler, caches, apart.sides, {false, false}, true);
            if (7 * read.labelled() >= 6 * best.most) return read.labels;
        }
    }
    return best.labels;
}

}  // namespace vuk::graticule
