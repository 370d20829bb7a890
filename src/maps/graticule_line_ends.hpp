// Where a graticule line ends and where the label of that end is anchored:
// the line cut where the projection's limit cuts it (line_tip), the label a
// label gap beyond its end (label_anchor), and the room those anchors take
// on the page (edge_label_room, for the map's fit). A function of the lines
// and the projection alone: the same for every plan of the labels.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "base/fixed_text.hpp"
#include "maps/graticule_lines.hpp"
#include "maps/stroke_trace.hpp"

namespace vuk::graticule {

// Where a label stands: a point of the map (user units); ok false when it
// has no projection.
struct Anchor {
    float x = 0, y = 0;
    bool ok = false;
};

// The point (lon, lat) on the map (user units), not ok where it is not
// shown (project_shown); on the page (cm).
Anchor anchor_at(float lon, float lat);
PagePoint on_page(float lon, float lat);

// True when the longitude lon, reached from end, lies across the cut of the
// map in force: its difference from the central meridian, reduced to one
// turn, went back instead of on (it projects onto the opposite edge).
bool across_cut(float end, float lon);

// The label of a line: its value (radians) in degrees in 9 characters with
// ndec decimals. A line spread onto 0 from other limits lies a rounding off
// it: a value that rounds to 0 with the label's decimals is written 0, not
// -0.0.
FText<9> label_text(float value, int ndec);

// The end of line k at edge s, a meridian's at the southern or northern
// limit, a parallel's at its eastern or western end, and the step of a
// label gap (radians) from there into the line. Where the projection's
// limit cuts the line short of the edge (or it has no projection there),
// the end is where the line is cut, to a hair.
//
// The reach: where the gap beyond that end lies past the limit
// (past_limit), a label stands out from the end along the line's course by
// reach times the page length of the gap's step into the line,
//     reach = max(min(1, |P(m) - P(m + in)| / run), 1.5 tick / run),
// with run = |P(end) - P(end + in)|, m the point half-way between the
// line's ends and tick the page length of the tick drawn out of the
// graticule there as far as the limit lets it run: no further than a gap's
// stretch of the line half-way between its ends (near the limit a
// projection may stretch the line without bound), but half a tick beyond
// the tick (a label gap is one and a half ticks).
//
// With `drawn`, the end of a line that runs beyond the central angle of an
// azimuthal map is where its own course meets the boundary circle, not its
// point placed on the circle (beyond_central_angle).
struct LineTip {
    float lon = 0, lat = 0, in_lon = 0, in_lat = 0;
    float reach = 1;
    bool past_limit = false;
};
LineTip line_tip(const Lines& L, std::size_t s, int k, bool drawn = false);

// The anchor of the label of line k on edge s: a label gap beyond the
// line's end there (line_tip), a meridian's below or above it, a
// parallel's east or west of it. Where that point lies across the cut of
// the map or past the limit, the end's own projection P run on along the
// line's course: P(end) + reach (P(end) - P(end + in)).
Anchor label_anchor(const Lines& L, std::size_t s, int k);
// The same from the end t = line_tip(L, s, k) found before.
Anchor label_anchor(const LineTip& t);

// The anchors of all edge labels: label_anchor(L, s, k) in [s][k].
using EdgeAnchors = std::array<std::vector<Anchor>, 4>;
EdgeAnchors edge_anchors(const Lines& L);

// The room of the labels at the edges of graticule L with ndec decimals,
// in the current text font and height: the extremes of their anchors (user
// units; any false, and the extremes left at +-infinity, where no label has
// an anchor), the width (cm) of the widest label with an anchor and that of
// the widest of all. The map's fit leaves the labels with an anchor their
// room on the page; the placement keeps a label beside its line within the
// room that the page leaves, where any label may stand.
struct EdgeLabelRoom {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float widest_anchored = 0, widest = 0;
};
EdgeLabelRoom edge_label_room(const Lines& L, int ndec);
// The same from anchors worked out before (edge_anchors).
EdgeLabelRoom edge_label_room(const Lines& L, int ndec, const EdgeAnchors& anchors);

}  // namespace vuk::graticule
