// The degree labels of the graticule: their texts, where each may stand,
// and the trace of the graticule's own strokes that every label is tested
// against, so that no line or tick crosses it.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "base/fixed_text.hpp"
#include "figures/number_labels.hpp"
#include "maps/graticule_lines.hpp"
#include "maps/map_pen.hpp"

namespace vuk::graticule {

// Where a label stands: a point of the map (user units); ok false when it
// has no projection.
struct Anchor {
    float x = 0, y = 0;
    bool ok = false;
};

// A graticule point on the page (cm); ok false when it has no projection.
struct PagePoint {
    float x = 0, y = 0;
    bool ok = false;
};

// The two kinds of graticule line.
enum LineKind { kMeridianLine, kParallelLine };

// A box on both sides of a line at once (StrokeTrace::side).
inline constexpr int kBothSides = 2;

// The strokes of the graticule on the page (cm), as MapPen draws them
// (broken at points without projection and at the cut of the map), traced
// through a pen whose points come here instead of the plot file, each with
// the line it belongs to (a tick with the line it marks). Labels are
// tested against them.
class StrokeTrace {
public:
    // The pen of a new stroke of line k of its kind (one of its ticks
    // where `tick`): its first point starts a stroke.
    MapPen& start(LineKind kind, int k, bool tick = false);
    // The box of all strokes (x0 > x1 where there is none).
    LabelBox bounds() const;
    // True when no stroke comes within pad (cm) of the box.
    bool clear(const LabelBox& b, float pad) const;
    // The distance (cm) from the box to the nearest stroke of a line of
    // that kind whose index `one` maps to k (the line itself, and the lines
    // drawn on it); infinity when none has a stroke. `one` empty: the line
    // k alone.
    double distance(const LabelBox& b, LineKind kind, int k, const std::vector<int>& one) const;
    // True when line k of its kind (with the lines `one` maps to it) has a
    // stroke and comes nearer to the box than every other line of that
    // kind, by margin (cm) at least: a label there reads as the line's own.
    bool nearest(const LabelBox& b, LineKind kind, int k, const std::vector<int>& one, float margin) const;
    // The side of line k (with the lines `one` maps to it) on which the box
    // stands, against the stroke of the line (not of its ticks) nearest to
    // the box's centre in the direction it is drawn: +1 left of it, -1
    // right, 0 where the box reaches within pad (cm) of its course or the
    // line has no stroke, kBothSides where the line is drawn over itself
    // both ways there (a map folded on itself).
    int side(const LabelBox& b, LineKind kind, int k, const std::vector<int>& one, float pad) const;

private:
    static constexpr std::size_t kStrokePoints = 32;  // points of a piece of a stroke
    struct Stroke {
        std::vector<PagePoint> p;
        LabelBox bound;
        LineKind kind;
        int line;
        bool tick;
    };
    static void sink(void* self, float x, float y, bool draw);
    // A point of the pen (user units), drawn to from the stroke's last
    // point or starting a stroke.
    void at(float x, float y, bool draw);
    std::vector<Stroke> strokes_;
    MapPen pen_;
    LineKind kind_ = kMeridianLine;
    int line_ = 0;
    bool tick_ = false;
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
// the end is where the line is cut, to a hair.
struct LineTip {
    float lon = 0, lat = 0, in_lon = 0, in_lat = 0;
};
LineTip line_tip(const Lines& L, std::size_t s, int k);

// The anchor of the label of line k on edge s: a label gap beyond the
// line's end there (line_tip), a meridian's below or above it, a
// parallel's east or west of it.
Anchor label_anchor(const Lines& L, std::size_t s, int k);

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
                                              const StrokeTrace& course);

}  // namespace vuk::graticule
