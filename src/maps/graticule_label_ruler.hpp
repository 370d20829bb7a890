// The ruler: where the lines of a kind stand closer than their labels
// wherever they could be labelled (a ruled kind), no label can read as its
// line's own by being nearer to it than to the others. A plan may then
// label that kind as a ruler is labelled: each line at its ends alone,
// centred on its run-on (ruler_place), where other lines' run-ons may run
// alongside (kRulerAlongside); each edge thinned over the lines the first
// edge of its pair left without a label (LabelPlan::place_second); no line
// between two others looked for inside the map. The first and last lines
// of a kind that does not go once round have no neighbour beyond and are
// labelled as any other grid's (Ruler::between).
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "maps/graticule_label_setting.hpp"

namespace vuk::graticule {

// Lines of a ruler whose directions differ by less than this (radians) run
// alongside (Setting::converge): on a ruler, whose neighbours' run-ons pass
// through every label, the directions of concentric arcs ending on one
// radius (the parallels of a conic) differ by their rounding alone.
inline constexpr float kRulerAlongside = 1.0e-3f;

class Ruler {
public:
    Ruler(const Setting& S, Crossings& crossings);
    // True when the lines of a kind stand closer than their labels: at each
    // edge of theirs, labels centred on every two neighbours' run-on just
    // beyond their ends overlap, and so do labels centred where they cross
    // the middle line of the other kind, but for the outer tenth of the
    // pairs at either end of each (a world map's parallels may spread
    // toward the poles, in the middle and at the outline, as on a Van der
    // Grinten map).
    bool ruled(LineKind kind) const { return ruled_[kind]; }
    // True when line k of a ruled kind stands closer than its label to
    // lines on both sides: it is not the first or last line of a kind that
    // does not go once round, which have none beyond them (a label on their
    // outer side reads as theirs).
    bool between(LineKind kind, int k) const;

private:
    bool stands_closer(LineKind kind, Crossings& crossings) const;
    const Setting& S_;
    std::array<bool, 2> ruled_{false, false};
};

// The place of the label of line k at edge s on a ruler: the ink of its
// digits (in the text height the device draws, less its glyphs' side
// blanks) centred on the line's run-on a gap beyond its end, where nothing
// strikes it, no other line of its edge converges on the line within it and
// no other line runs on too near to tell the two apart (Setting::on_run_on),
// else further out along the run-on, by steps of the gap up to the label's own extent
// along it (where the edge curves back, as a world map's outline toward the
// poles, the ends of the lines beside it stand further out). Its box is its
// ink, which other labels keep their gap from. None where it has no such
// place. With `rim` (a line of a map with a rim, on a grid that is no
// ruler), stepped out no further than the text height from the end (far
// out, among the ends the rim brings together, a label loses its line),
// and clear of the lines of its kind that converge on it from either edge
// (at the rim the ends of both edges stand side by side).
std::optional<Place> ruler_place(const Setting& S, std::size_t s, int k, bool rim = false);

}  // namespace vuk::graticule
