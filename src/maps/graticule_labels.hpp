// The degree labels of the graticule: their texts and where each may
// stand, tested against the trace of the graticule's own strokes
// (stroke_trace) so that no line or tick crosses it.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "base/fixed_text.hpp"
#include "figures/number_labels.hpp"
#include "maps/graticule_lines.hpp"
#include "maps/map_pen.hpp"
#include "maps/stroke_trace.hpp"

namespace vuk::graticule {

// Where a label stands: a point of the map (user units); ok false when it
// has no projection.
struct Anchor {
    float x = 0, y = 0;
    bool ok = false;
};

// The label of a line: its value (radians) in degrees in 9 characters with
// ndec decimals. A line spread onto 0 from other limits lies a rounding off
// it: a value that rounds to 0 with the label's decimals is written 0, not
// -0.0.
FText<9> label_text(float value, int ndec);

// The end of line k at edge s, a meridian's at the southern or northern
// limit, a parallel's at its eastern or western end, and the step of a
// label gap (radians) from there into the line. Where the projection's
// limit cuts the line short of the edge (or it has no projection there),
// the end is where the line is cut, to a hair. Where the gap beyond that
// end lies past the limit (past_limit), a label stands out from it along
// the line's course by reach times the page length of the gap's step into
// the line: no further than a gap's stretch of the line half-way between
// its ends (near the limit a projection may stretch the line without
// bound), but half a tick beyond the tick drawn out of the graticule there,
// as far as the limit lets it run (a label gap is one and a half ticks).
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
// parallel's east or west of it.
Anchor label_anchor(const Lines& L, std::size_t s, int k);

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

// Where a label is drawn: its anchor (user units) and alignment, and its
// box on the page (cm).
struct Place {
    Anchor a;
    int align = 0;
    LabelBox box{};
};

// One label: its value, whether it has a place and is shown.
struct Label {
    float value = 0;
    bool has = false;
    Place at;
    char show = 0;
};

// The labels of the graticule L with ndec decimals, in the current text
// height, placed clear of the strokes of `trace`: the label of line k at
// edge s in [s][k], a meridian's placed inside the map on the southern
// edge's list and a parallel's on the eastern edge's (see drawllgrid for
// the rules). `course` holds the lines alone, drawn in fine steps: the
// side of a label beside its line is taken against both.
std::array<std::vector<Label>, 4> plan_labels(const Lines& L, int ndec, const StrokeTrace& trace,
                                              const LineCourses& course);

}  // namespace vuk::graticule
