// The degree labels of the graticule: where each is drawn (Place, Label)
// and the plan that places them all (plan_labels), clear of the strokes of
// the graticule (stroke_trace) so that no line or tick crosses one. Where
// a line ends and its end label is anchored: graticule_line_ends.hpp.
#pragma once
#include <array>
#include <vector>

#include "figures/number_labels.hpp"
#include "maps/graticule_line_ends.hpp"
#include "maps/graticule_lines.hpp"
#include "maps/stroke_trace.hpp"

namespace vuk::graticule {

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
// edge's list and a parallel's on the eastern edge's (the rules:
// graticule_label_plan.hpp). `courses` holds the lines alone, drawn in
// fine steps: the side of a label beside its line is taken against both.
std::array<std::vector<Label>, 4> plan_labels(const Lines& L, int ndec, const StrokeTrace& trace,
                                              const LineCourses& courses);

}  // namespace vuk::graticule
