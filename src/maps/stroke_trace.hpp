// The trace of the graticule's strokes on the page, which its labels are
// placed against, and the distances between boxes and segments that the
// placement measures. The strokes and the placed labels are indexed by
// square cells of the page, so that a question about a box looks only at
// what stands in the cells its padded box touches: the answers are those
// of a scan of every stroke or label, at a cost that grows with what
// stands near the box rather than with the whole graticule.
#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "figures/number_labels.hpp"
#include "maps/map_pen.hpp"

namespace vuk::graticule {

// A graticule point on the page (cm); ok false when it has no projection.
struct PagePoint {
    float x = 0, y = 0;
    bool ok = false;
};

// The two kinds of graticule line.
enum LineKind { kMeridianLine, kParallelLine };

// A box on both sides of a line at once (StrokeTrace::side).
inline constexpr int kBothSides = 2;

// True when the segment from a to b meets the box r grown by pad on every
// side (the segment clipped to it, Liang-Barsky, in double).
bool meets(const PagePoint& a, const PagePoint& b, const LabelBox& r, float pad);

// The gap (cm) between two boxes, 0 where they meet.
double box_gap(const LabelBox& a, const LabelBox& b);

// The gap (cm) between the segment from a to b and the box, 0 where they
// meet.
double segment_gap(const PagePoint& a, const PagePoint& b, const LabelBox& r);

// The lines of one kind that are drawn as one: of(k) is the line that line
// k is drawn on (an earlier meridian whose line it repeats), itself where
// no map is given.
class SameLines {
public:
    SameLines() = default;
    // `on` maps line k to the line it is drawn on; a line beyond its end
    // is drawn on itself.
    explicit SameLines(std::vector<int> on);
    int of(int k) const { return k >= 0 && static_cast<std::size_t>(k) < on_.size() ? on_[static_cast<std::size_t>(k)] : k; }
    // Calls f(j) for each line j drawn on line k, in increasing order.
    template <class F>
    void each_drawn_on(int k, F&& f) const {
        if (k >= 0 && static_cast<std::size_t>(k) < members_.size())
            for (const int j : members_[static_cast<std::size_t>(k)]) f(j);
        // A line beyond the map's end is drawn on itself; the lines mapped
        // onto it all come before it.
        if (k < 0 || static_cast<std::size_t>(k) >= on_.size()) f(k);
    }

private:
    std::vector<int> on_;
    std::vector<std::vector<int>> members_;  // drawn_on of the lines of `on_`
};

// A grid of square cells over a stretch of the page (cm). A point beyond
// the stretch (or none at all: NaN) counts in the nearest cell of the
// edge: two intervals that overlap still touch a common cell.
struct PageCells {
    double x0 = 0, y0 = 0, inv = 1;  // lower left corner, cells per cm
    int nx = 1, ny = 1;
    // A grid over the box b (x0 <= x1, y0 <= y1) with cells of about
    // `size` cm, at most `most` along each side.
    static PageCells over(const LabelBox& b, double size, int most);
    int col(double x) const { return clamp((x - x0) * inv, nx); }
    int row(double y) const { return clamp((y - y0) * inv, ny); }
    int cells() const { return nx * ny; }
    static int clamp(double f, int n) { return !(f > 0.0) ? 0 : (f >= n ? n - 1 : static_cast<int>(f)); }
};

// The strokes of the graticule on the page (cm), as MapPen draws them
// (broken at points without projection and at the cut of the map), traced
// through a pen whose points come here instead of the plot file, each with
// the line it belongs to (a tick with the line it marks). Labels are
// tested against them. A stretch that the pen draws along the boundary
// circle of an azimuthal map (the line beyond the central angle) strikes
// labels like every stroke, but is not the line's own course: a label is
// neither read as its line's nor placed on a side of it by that stretch.
class StrokeTrace {
public:
    // The pen of a new stroke of line k of its kind (one of its ticks
    // where `tick`): its first point starts a stroke.
    MapPen& start(LineKind kind, int k, bool tick = false);
    // A point of that stroke as a pen gave it (user units; draw false for a
    // move), along the boundary circle where rim (MapPen::along_rim): the
    // stroke traced from a pen's recorded points.
    void add(float x, float y, bool draw, bool rim);
    // The box of all strokes (x0 > x1 where there is none).
    LabelBox bounds() const;
    // True when no stroke comes within pad (cm) of the box.
    bool clear(const LabelBox& b, float pad) const;
    // True when a stroke certainly passes through the box: one of the fine
    // cells that lie wholly within it holds a point of a segment (clear()
    // is then false for every pad). False tells nothing.
    bool struck(const LabelBox& b) const;
    // The distance (cm) from the box to the nearest stroke of a line of
    // that kind drawn on line k (the line itself, and the lines drawn on
    // it); infinity when none has a stroke.
    double distance(const LabelBox& b, LineKind kind, int k, const SameLines& one) const;
    // True when line k of its kind (with the lines drawn on it) has a
    // stroke and comes nearer to the box than every other line of that
    // kind, by margin (cm) at least: a label there reads as the line's own.
    bool nearest(const LabelBox& b, LineKind kind, int k, const SameLines& one, float margin) const;
    // The side of line k (with the lines drawn on it) on which the box
    // stands, against the stroke of the line (not of its ticks) nearest to
    // the box's centre in the direction it is drawn: +1 left of it, -1
    // right, 0 where the box reaches within pad (cm) of its course or the
    // line has no stroke, kBothSides where the line is drawn over itself
    // both ways there (a map folded on itself).
    int side(const LabelBox& b, LineKind kind, int k, const SameLines& one, float pad) const;

private:
    static constexpr std::size_t kStrokePoints = 32;  // points of a piece of a stroke
    struct Stroke {
        std::vector<PagePoint> p;
        LabelBox bound;
        LineKind kind;
        int line;
        bool tick;
        bool rim = false;  // drawn along the boundary circle (MapPen::along_rim)
    };
    // A segment of stroke s from point i - 1 to point i; i = 0 for the
    // lone point of a stroke of one point.
    struct Piece {
        int s, i;
    };
    static void sink(void* self, float x, float y, bool draw);
    // A point of the pen (user units), drawn to from the stroke's last
    // point or starting a stroke.
    void at(float x, float y, bool draw);
    // The cells and the strokes of each line, made at the first question
    // after the last stroke.
    void index() const;
    // The fine cells that a segment certainly passes through (held_).
    void hold() const;
    // Calls f(piece) for every segment (and lone point) in the cells of the
    // box b grown by reach; one that comes within reach of b is among
    // them. Stops at the first call that returns true, and returns true.
    template <class F>
    bool near_pieces(const LabelBox& b, double reach, F&& f) const;
    // Calls f(stroke) for each stroke of the lines of `kind` drawn on line
    // k: line by line in increasing order, each line's in the order traced.
    template <class F>
    void each_stroke_on(LineKind kind, int k, const SameLines& one, F&& f) const;

    std::vector<Stroke> strokes_;
    MapPen pen_;
    LineKind kind_ = kMeridianLine;
    int line_ = 0;
    bool tick_ = false;
    std::size_t counted_ = 0;  // the strokes entered in of_line_
    mutable bool indexed_ = false;
    mutable PageCells grid_;
    mutable std::vector<int> first_;    // the pieces of cell c: piece_[first_[c] .. first_[c + 1])
    mutable std::vector<Piece> piece_;
    std::vector<std::vector<int>> of_line_[2];  // the strokes of each line of a kind, in order
    // Fine cells through which a segment certainly passes, counted over
    // the rectangles from the grid's corner: held_[(r + 1) * (nx + 1) + c
    // + 1] counts those of rows 0..r and columns 0..c.
    mutable PageCells fine_;
    mutable std::vector<int> held_;
    // Alike, the fine cells through which a segment passes (the cells of
    // segment_cells): no segment comes within pad of a box where none of
    // the cells of the box grown by pad counts one.
    mutable std::vector<int> passed_;
    bool passed_near(const LabelBox& b, float pad) const;
};

// The lines of a graticule in a trace of their own, each traced when a
// question first asks for it: the answers are those of the trace of all
// lines, at the cost of the lines asked about.
class LineCourses {
public:
    // draw(t, kind, k) traces line k of its kind through t.start(kind, k)
    // (nothing for a line not drawn).
    using Draw = std::function<void(StrokeTrace&, LineKind, int)>;
    explicit LineCourses(Draw draw) : draw_(std::move(draw)) {}
    // StrokeTrace::side.
    int side(const LabelBox& b, LineKind kind, int k, const SameLines& one, float pad) const;

private:
    Draw draw_;
    mutable StrokeTrace trace_;
    mutable std::vector<char> traced_[2];  // [kind][line]
};

// The boxes of the labels placed so far, indexed by cells of the page:
// whether a box comes near one of them, and taking back the last ones.
class PlacedLabels {
public:
    PlacedLabels() = default;
    // Cells over the stretch `over` (cm) of about `size` cm.
    PlacedLabels(const LabelBox& over, double size);
    void push_back(const LabelBox& b);
    std::size_t size() const { return box_.size(); }
    // Keeps the first n boxes (n <= size()).
    void resize(std::size_t n);
    // True when one of the boxes comes closer than pad cm to b
    // (labels_near).
    bool near(const LabelBox& b, float pad) const;
    // Calls f(k) for the boxes k in the cells of b grown by reach (every
    // box that comes within reach of b among them, some more than once),
    // until a call returns true; true when one did.
    template <class F>
    bool any_near(const LabelBox& b, double reach, F&& f) const {
        bool found = false;
        each_cell(b, reach, [&](int c) {
            for (const int k : cell_[static_cast<std::size_t>(c)])
                if (!found && f(static_cast<std::size_t>(k))) found = true;
        });
        return found;
    }

private:
    // Calls f(cell) for the cells of b grown by pad.
    void each_cell(const LabelBox& b, double pad, const std::function<void(int)>& f) const;
    PageCells grid_;
    std::vector<LabelBox> box_;
    std::vector<std::vector<int>> cell_;
};

}  // namespace vuk::graticule
