// What every plan of the labels of one graticule shares, worked out once
// before the plans: the lines' ends on the page and their labels' anchors,
// the texts and widths of the labels, the meridians drawn on an earlier
// one, the poles where all meridians meet, the lines of the other kind
// with a label of the same text (namesakes), the room the page leaves the
// labels, and the lines beside which labels stand inside the map. With it
// the tests of a place that do not depend on a plan: whether it is on the
// paper and clear of strokes, whether another line converges on a label
// beyond its line's end, whether a namesake comes as near. Where meridian
// k crosses parallel r (Crossings) is found as the plans come to it, in a
// cache that plan_labels owns.
#pragma once
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "maps/graticule_label_box.hpp"
#include "maps/graticule_labels.hpp"
#include "maps/graticule_line_ends.hpp"
#include "maps/graticule_lines.hpp"
#include "maps/stroke_trace.hpp"

namespace vuk::graticule {

// The gap (a share of the text height) between a label and the lines it
// stands off; a label's own line comes nearer to it than any other line of
// its kind by this gap at least.
inline constexpr float kOffLine = 0.25f;
// The share of that gap by which the line of a label that the thinning of
// its edges left out must come nearer: at a crowded end of an edge the
// lines stand closer than the labels.
inline constexpr float kCrowdedOffLine = 0.5f;
// Lines nearer to a label than this (cm) strike it: half the widest line
// of the page and the rounding of the plot file.
inline constexpr float kLineClear = 0.02f;
// Labels keep this far (cm) from the paper's edges.
inline constexpr float kPaperEdge = 0.25f;

// The kind of the lines whose labels edge s lists: meridians at the
// southern and northern edges, parallels at the eastern and western.
inline LineKind kind_at(std::size_t s) { return s <= kNorth ? kMeridianLine : kParallelLine; }
inline LineKind other_kind(LineKind kind) { return kind == kMeridianLine ? kParallelLine : kMeridianLine; }

// The label anchored at a (user units) with the alignment `al`.
Place anchored(const Anchor& a, int al, float w, float h);
// The label drawn in the box b: from the start of its baseline (alignment
// -1, left and bottom, blanks left out).
Place boxed(const LabelBox& b, float h);

// The end of a line at an edge of the graticule on the page, the unit
// direction in which the line runs out of the graticule there (over a label
// gap's stretch of it), the line's own direction at the end, which its
// run-on continues, and the length of a label gap's stretch of the line
// (cm); out not ok where the line has no direction there.
struct LineEnd {
    PagePoint at;
    Dir out, run_on;
    float run = 0.0f;
    bool at_limit = false;  // its label gap lies past the projection's limit
    // The line leaves an azimuthal map's central angle there: it ends on
    // the rim, where the map runs it on along its boundary circle; beyond:
    // no point of the line lies within the angle.
    bool at_rim = false, beyond = false;
    float lon = 0.0f, lat = 0.0f;  // the end (radians)
};

// A place of an edge label and whether it stands on its line's course
// beyond the end (read by its centre) or beside the line (read by its
// edge).
struct Spot {
    Place q;
    bool on_course;
};

class Setting {
public:
    // The setting of graticule L with ndec decimals, in the current text
    // height, its strokes traced in `trace` and its lines alone, in fine
    // steps, in `courses`.
    Setting(const Lines& lines, int nd, const StrokeTrace& tr, const LineCourses& co);

    bool repeated(int k) const { return repeats[static_cast<std::size_t>(k)] >= 0; }
    // True when every meridian meets at edge s (kSouth or kNorth): a pole
    // that the map shows.
    bool meridians_meet_at(std::size_t s) const { return s == kSouth ? meet_south_ : meet_north_; }
    // True when parallel k is a pole: one where the meridians meet, or one
    // beyond the central angle of an azimuthal map, which the map does not
    // show (it puts the pole on its boundary circle, where the meridians
    // cross the rim each in its own place and end).
    bool pole(int k) const {
        return (k == 0 && (meet_south_ || rim_south_)) || (k == L.p && (meet_north_ || rim_north_));
    }
    // True when parallel k is a pole that the map shows: it carries a label.
    bool pole_shown(int k) const { return (k == 0 && meet_south_) || (k == L.p && meet_north_); }
    // True when the map draws line k of its kind along its boundary circle
    // alone (beyond the central angle of an azimuthal map): the line is not
    // shown, not even where it touches the circle.
    bool on_rim(LineKind kind, int k) const { return on_rim_[kind][static_cast<std::size_t>(k)] != 0; }
    // True when line k of its kind may carry a label: a meridian not drawn
    // on an earlier one, a parallel that is not a pole, and neither drawn
    // along the boundary circle alone.
    bool labelable(LineKind kind, int k) const {
        return !on_rim(kind, k) && (kind == kMeridianLine ? !repeated(k) : !pole(k));
    }
    // True on an azimuthal map with a central angle, whose rim brings the
    // ends of lines of both kinds and both edges near: a label beyond an
    // end is read there by the lines' run-ons.
    bool has_rim() const { return has_rim_; }
    // True when the two ends of parallel k are one point of the page: it
    // goes once round (a polar map's).
    bool goes_round(int k) const {
        return same_point(ends[kEast][static_cast<std::size_t>(k)].at, ends[kWest][static_cast<std::size_t>(k)].at);
    }
    // True when line k of its kind is part of the grid's outline: the first
    // or last line of its kind, but not the first and last meridians of a
    // map that goes once round, which are one line in its middle.
    bool outline(LineKind kind, int k) const {
        const int last = kind == kMeridianLine ? L.m : L.p;
        return (k == 0 || k == last) && !(kind == kMeridianLine && repeats.back() == 0);
    }
    // The lines a plan may label.
    int lines() const;
    // The line that line k of its kind is drawn on: an earlier meridian
    // whose line it repeats, else itself.
    int line_of(LineKind kind, int k) const { return kind == kMeridianLine ? one[static_cast<std::size_t>(k)] : k; }
    // The map from the lines of a kind to the ones they are drawn on.
    const SameLines& ones(LineKind kind) const { return same[kind]; }
    // The width (cm) of the label of line k of its kind.
    float width(LineKind kind, int k) const { return widths[kind][static_cast<std::size_t>(k)]; }
    // The box b of that label moved by its glyphs' side blanks: its ink
    // centred across as the page draws it.
    LabelBox ink_of(LineKind kind, int k, const LabelBox& b) const;

    // True when the place has an anchor, lies on the paper and no stroke
    // strikes it.
    bool on_paper_clear(const Place& q) const {
        return q.a.ok && within(q.box, paper) && trace.clear(q.box, kLineClear);
    }
    // True when the box of a label of line k beyond its end at edge s
    // stands where another line of the edge (or, for a parallel, one that
    // leaves a hemisphere's rim between its ends) converges on it: that line,
    // run on straight from its end, comes nearer to line k run on alike
    // and passes through the box (on a Mercator map the meridians run on
    // alongside, and a label wider than their spacing still names the one
    // it is centred on). Lines whose directions differ by less than
    // `alongside` (radians) run alongside (the ruler: kRulerAlongside).
    // With `both_edges` (a rim), the lines of the kind at the other edge
    // too, where the ends of both edges stand side by side, each run on
    // along its own direction at the end.
    bool converge(std::size_t s, int k, const LabelBox& b, float alongside = 0.0f, bool both_edges = false) const;
    // True when the ink box b of a label reads as the label of line k
    // beyond its end at edge s: its middle lies on the line's run-on, and
    // every other line's run-on, of any edge, passes further from it: one
    // that runs alongside the own by a quarter point beyond the own one's
    // distance and the plot file's rounding (a reader takes the nearer),
    // one that crosses it by the lines' width (closer, the eye cannot tell
    // the two apart); each followed as far as a label may stand beyond its
    // end: three text heights and the box's extent, or twice as far as the
    // label stands from its own end.
    bool on_run_on(std::size_t s, int k, const LabelBox& b) const;
    // True when, on an azimuthal map with a central angle, the ink box b
    // of a label of line k of its kind (beyond an end or beside its line)
    // reads as another line's by the run-ons: another line's run-on, of
    // either kind, passes its middle as near as the own line's does, by the
    // lines' width, or, where no end of its own line lies behind it within
    // a label's reach, within a label gap. A reader takes a label beyond an end by the run-on; near
    // the rim, where the ends of both kinds and edges stand side by side,
    // one beside its line reads so too. Each run-on is followed as far as a
    // label may stand beyond its end: three text heights and the box's
    // extent. The line of the label's value of the other kind counts as its
    // own; the meridians' ends at a pole where they meet run on nowhere.
    // With `every_own`, the reading of one who follows every run-on: an
    // own run-on behind the label counts however far across it passes, and
    // the meridians' ends at a pole run on as well.
    bool on_another_run_on(LineKind kind, int k, const LabelBox& b, bool every_own = false) const;
    // True when the centre of the box b lies beyond the rim of an azimuthal
    // map's central angle, where no line is drawn (the rim found through
    // the lines' ends on it; false without three of them).
    bool beyond_rim(const LabelBox& b) const;
    // True when the box b stands among the ends of the lines of kind
    // `kind`, where their labels stand: the run-on of one of them beyond
    // its end (for parallels, also where one leaves a hemisphere's rim
    // between its ends), or the line from its end the way its edge's
    // labels stand off their anchors (right of an eastern end, below a
    // southern one), followed a label gap and a text height past the end,
    // passes through it, within the lines' width; or it stands beyond the
    // ends of two neighbouring lines of an edge, between those lines, one
    // end within a label's reach of it, the other however far back (on a
    // slanting outline the next end lies further back); or it stands
    // beside the stretch of an edge's ends, outside it and within a
    // label's reach of it, however far apart the ends lie, but not beyond
    // the first or last end (a corner). A label of the other kind there
    // reads as one of theirs (a meridian's label beside the map's eastern
    // edge, among the parallels' ends). The ends at a pole where the
    // meridians meet, and those of poles and of lines drawn along the rim
    // alone, run on nowhere.
    bool among_run_ons(LineKind kind, const LabelBox& b) const;
    // True when a line of the other kind whose label reads the same as that
    // of line k (a meridian and a parallel of one value) comes as near to
    // the box, less margin (cm), as line k itself: a label beside its line
    // there would be read as that line's.
    bool namesake_near(const LabelBox& b, LineKind kind, int k, float margin) const;
    // The directions of increasing latitude and longitude at (lon, lat):
    // over a tenth of the lines' spacing, east from within the graticule's
    // longitudes and from the side of the map's cut the point lies on.
    // Where a side has no position (a line at the projection's limit), the
    // difference is taken from the point itself.
    Dir north_at(float lon, float lat, const PagePoint* here = nullptr) const;
    Dir east_at(float lon, float lat, const PagePoint* here = nullptr) const;

    const Lines& L;
    int ndec;
    const StrokeTrace& trace;
    const LineCourses& courses;  // the lines alone, in fine steps
    // For each meridian the earlier one whose line it repeats, or -1; the
    // line each is drawn on.
    std::vector<int> repeats, one;
    SameLines same[2];  // the meridians drawn on earlier ones; each parallel alone
    std::array<std::vector<std::string>, 2> texts;  // [kind][line]: the label of each meridian and parallel
    std::array<std::vector<float>, 2> widths;       // [kind][line]: their widths (cm)
    std::array<std::vector<LineEnd>, 4> ends;       // [edge][line]
    EdgeAnchors anchors;                            // [edge][line]: label_anchor
    std::array<PlacedLabels, 4> end_cells;          // the ends of each edge by cells
    // Where a line whose ends are shown leaves an azimuthal map's central
    // angle between them (a parallel about a pole near the rim), and which
    // line (edge kEast's list); by cells.
    std::vector<LineEnd> rim_ends;
    std::vector<int> rim_lines;
    PlacedLabels rim_cells;
    std::map<std::string, std::vector<int>> namesakes[2];  // [kind][label]: the lines of the other kind
    // The text height, the gap between labels and that between a label
    // and the lines it stands off (cm).
    float h = 0.0f, pad = 0.0f, off_line = 0.0f;
    // The room the page leaves the labels, and the paper within its edges.
    LabelBox room{}, paper{};
    // The parallels and meridians beside which labels stand inside the
    // map, nearest the middle first; of those, the first and last of each
    // kind: the outline of the grid.
    std::vector<int> across, along;
    std::vector<int> across_outline, along_outline;

private:
    // True when the end j of edge e is one of line k of edge s's kind.
    bool same_line(std::size_t s, int k, std::size_t e, std::size_t j) const;
    // True when the line of the end o converges on that of `end` within
    // the box (converge), its run-on followed that far; at a rim (`rim`)
    // each run on along its own direction at the end.
    bool converges_on(const LineEnd& end, const LineEnd& o, const LabelBox& b, float alongside, float run_on,
                      bool rim) const;
    // Line k at edge s: a meridian at the southern or northern limit, a
    // parallel at its eastern or western end; `limit` its end where the
    // projection's limit alone cuts it (line_tip).
    LineEnd end_of(std::size_t s, int k, const LineTip& limit) const;
    // The rim ends of parallel k between its shown ends (rim_ends).
    void add_rim_ends(int k);
    static constexpr double kEndCell = 0.5;  // cm: the cells of the ends of an edge
    float longest_gap_ = 0.0f;  // cm: the longest label gap beyond an end (LineEnd::run, off_line at least)
    bool meet_south_ = false, meet_north_ = false;
    bool rim_south_ = false, rim_north_ = false;  // a pole beyond the central angle
    bool has_rim_ = false;
    // The rim on the page, the circle through the ends on it (none: radius 0).
    double rim_x_ = 0.0, rim_y_ = 0.0, rim_r_ = 0.0;
    void find_rim();
    std::array<std::vector<char>, 2> on_rim_;      // [kind][line]: on_rim
};

// Where meridian k crosses parallel r on the page, and the directions of
// increasing longitude and latitude there.
struct Crossing {
    PagePoint at;
    Dir east, north;
};

// The crossings of one graticule's lines, each worked out once, as the
// plans (and the ruler) come to it.
class Crossings {
public:
    explicit Crossings(const Setting& S) : S_(S) {}
    const Crossing& at(int k, int r);

private:
    const Setting& S_;
    std::vector<std::optional<Crossing>> c_;  // [r (m + 1) + k]
};

}  // namespace vuk::graticule
