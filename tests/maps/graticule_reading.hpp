// How a reader takes the degree labels of a map page: each label is matched
// to a meridian or parallel of its value from the label's box on the page
// and the lines as the projection lays them out, sampled here every few
// tenths of a degree (not the program's own strokes or label places):
// - a label that straddles its line's course (beyond the line's end, on
//   its run-on) is read by its centre, one that stands beside the line by
//   its edge; it is taken for the line of its value on whose run-on it
//   stands, else for the one nearest to it so read;
// - it reads as that line's own when every other line of the same kind is
//   at least a point further off, and (standing on the line's run-on
//   beyond its end) when no other line of its kind, run on straight from
//   its own end at that edge, comes nearer to the label's line there and
//   passes through the label: lines that converge within the label;
// - the side of a label beside its line: west or east of a meridian,
//   north or south of a parallel; a label beyond the line's end stands on
//   its course, whatever its offset;
// - a line without a label has room for one at an end where a label
//   centred on its run-on just beyond the end would be clear of strokes
//   and texts, read as its own, and no other line of its kind ends within
//   a label's extent of it (lines_left_with_room).
// Points are the drawn page's (origin at the lower left of the page as the
// map sees it), from the page's texts read by pstext.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "pstext.hpp"

namespace vuk::test {

// A graticule in degrees, as its set-up takes it.
struct GridDegrees {
    float lat0, lat1, latinc, lon0, lon1, loninc;
};

// A label as the graticule writes it with one decimal, zero without a sign.
inline std::string degree_label(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return std::string(b) == "-0.0" ? "0.0" : b;
}

struct ReadLine {
    bool meridian = true;
    double value = 0;                         // degrees
    std::vector<std::vector<PagePt>> parts;  // the line broken where it has no projection or jumps (a cut)
    double length = 0;                       // drawn length, points
    int same = -1;                           // an earlier line of the kind drawn on this one
    int labels = 0;                          // labels that read as this line's own
};

struct ReadLabel {
    std::string text;
    PagePt lo, hi;     // the box, drawn page points
    int line = -1;     // the line it is taken for
    bool course = false;   // straddles the line's course
    bool beyond = false;   // beyond the end of its line
    int side = 0;      // beside its line: +1 west of a meridian / north of a parallel, -1 east / south
    double own = 0, other = 0;  // reading distance to its line and to the nearest other line of the kind
    bool pole = false;  // the label of a pole (a parallel drawn as a point)
    std::string fault;  // why it does not read as its line's own; "" when it does
};

struct LabelReading {
    std::vector<ReadLine> lines;
    std::vector<ReadLabel> labels;
};

namespace reading {

inline double hypot2(double x, double y) { return std::sqrt(x * x + y * y); }

// Distance from the point (x, y) to the segment a-b; t and q receive the
// segment's direction and the nearest point.
inline double to_segment(double x, double y, PagePt a, PagePt b, PagePt* q = nullptr) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double u = l2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    const double px = a.x + u * dx, py = a.y + u * dy;
    if (q) *q = {static_cast<float>(px), static_cast<float>(py)};
    return hypot2(x - px, y - py);
}

// Distance from the box lo-hi to the segment a-b (0 where they meet),
// sampled along the segment finely enough for a label's box.
inline double box_to_segment(PagePt lo, PagePt hi, PagePt a, PagePt b) {
    const double len = hypot2(b.x - a.x, b.y - a.y);
    const int n = std::max(1, static_cast<int>(len / 0.25));
    double best = 1e30;
    for (int i = 0; i <= n; ++i) {
        const double u = static_cast<double>(i) / n, x = a.x + u * (b.x - a.x), y = a.y + u * (b.y - a.y);
        best = std::min(best, hypot2(std::max({lo.x - x, 0.0, x - hi.x}), std::max({lo.y - y, 0.0, y - hi.y})));
    }
    return best;
}

inline double box_to_line(const ReadLabel& l, const ReadLine& line) {
    double d = 1e30;
    for (const auto& p : line.parts)
        for (std::size_t i = 1; i < p.size(); ++i) d = std::min(d, box_to_segment(l.lo, l.hi, p[i - 1], p[i]));
    return d;
}

inline double centre_to_line(const ReadLabel& l, const ReadLine& line) {
    const double cx = 0.5 * (l.lo.x + l.hi.x), cy = 0.5 * (l.lo.y + l.hi.y);
    double d = 1e30;
    for (const auto& p : line.parts)
        for (std::size_t i = 1; i < p.size(); ++i) d = std::min(d, to_segment(cx, cy, p[i - 1], p[i]));
    return d;
}

// Where the label stands against the line: straddling its course (the line
// or its run-on), beyond one of its ends, else on which side.
inline void place_against(ReadLabel& l, const ReadLine& line) {
    const double cx = 0.5 * (l.lo.x + l.hi.x), cy = 0.5 * (l.lo.y + l.hi.y);
    double best = 1e30, tx = 0, ty = 0;
    PagePt q{};
    bool end = false;
    for (const auto& p : line.parts)
        for (std::size_t i = 1; i < p.size(); ++i) {
            PagePt r;
            const double d = to_segment(cx, cy, p[i - 1], p[i], &r);
            if (d >= best) continue;
            best = d, q = r, tx = p[i].x - p[i - 1].x, ty = p[i].y - p[i - 1].y;
            // At an end of the line, with the centre beyond it.
            const bool first = i == 1 && (cx - p[0].x) * tx + (cy - p[0].y) * ty < 0;
            const bool last = i + 1 == p.size() && (cx - p[i].x) * tx + (cy - p[i].y) * ty > 0;
            end = first || last;
        }
    const double t = hypot2(tx, ty);
    if (!(t > 0)) return;
    const double nx = -ty / t, ny = tx / t;  // left of the line's direction: west of a meridian, north of a parallel
    double lo = 1e30, hi = -1e30;
    for (const PagePt k : {l.lo, l.hi, PagePt{l.lo.x, l.hi.y}, PagePt{l.hi.x, l.lo.y}}) {
        const double s = (k.x - q.x) * nx + (k.y - q.y) * ny;
        lo = std::min(lo, s), hi = std::max(hi, s);
    }
    l.beyond = end;
    l.course = lo < 1.0 && hi > -1.0;
    l.side = l.course ? 0 : (lo >= 1.0 ? 1 : -1);
}

// The end of line j nearest to the point e, and the direction in which
// the line runs out of that end.
inline bool end_near(const ReadLine& line, PagePt e, PagePt& at, double& ox, double& oy) {
    double best = 1e30;
    for (const auto& p : line.parts) {
        if (p.size() < 2) continue;
        for (const bool last : {false, true}) {
            const PagePt a = last ? p.back() : p.front(), b = last ? p[p.size() - 2] : p[1];
            const double d = hypot2(a.x - e.x, a.y - e.y);
            const double l = hypot2(a.x - b.x, a.y - b.y);
            if (d >= best || !(l > 0)) continue;
            best = d, at = a, ox = (a.x - b.x) / l, oy = (a.y - b.y) / l;
        }
    }
    return best < 1e30;
}

// Whether the segment a-b meets the box lo-hi.
inline bool meets_box(PagePt a, PagePt b, PagePt lo, PagePt hi) { return box_to_segment(lo, hi, a, b) <= 0.0; }

}  // namespace reading

// Reads the label l (its text and box set) against the lines: the line it
// is taken for, how it stands against it, and its fault, "" where it reads
// as that line's own. `size`: its font size.
inline void read_label(const std::vector<ReadLine>& lines, ReadLabel& l, float size) {
    using namespace reading;
    // The line of its value nearest to it as read, one whose run-on
    // beyond its end it stands on first (a meridian's label below the
    // map's southern edge is the meridian's, not the edge parallel's of
    // the same value); a pole (a parallel drawn as a point) within a
    // label's height takes its own label.
    double best = 1e30;
    bool ahead = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ReadLine& line = lines[i];
        if (degree_label(line.value) != l.text || line.same >= 0) continue;
        if (!line.meridian && line.length < 1.0 && !line.parts.empty() &&
            box_to_segment(l.lo, l.hi, line.parts[0][0], line.parts[0][0]) < size) {
            l.line = static_cast<int>(i), l.pole = true;
            break;
        }
        ReadLabel probe = l;
        place_against(probe, line);
        const double d = probe.course ? centre_to_line(probe, line) : box_to_line(probe, line);
        const bool end = probe.course && probe.beyond;
        if (end < ahead || (end == ahead && d >= best)) continue;
        best = d, ahead = end, l = probe, l.line = static_cast<int>(i), l.own = d;
    }
    if (l.line < 0) {
        l.fault = "no line has its value";
        return;
    }
    if (l.pole) return;
    const ReadLine& own = lines[static_cast<std::size_t>(l.line)];
    l.other = 1e30;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ReadLine& o = lines[i];
        if (static_cast<int>(i) == l.line || o.meridian != own.meridian || o.same == l.line || o.parts.empty())
            continue;
        l.other = std::min(l.other, l.course ? centre_to_line(l, o) : box_to_line(l, o));
    }
    if (l.other < l.own + 1.0) l.fault = "as near to another line of its kind";
    // Lines that converge within a label beyond its line's end. Lines
    // whose directions there differ by less than a thousandth of a radian
    // run alongside (concentric arcs ending on one radius, as the
    // parallels of a conic): the difference is the sampling's rounding.
    constexpr double kAlongside = 1.0e-3;
    PagePt e{};
    double ex = 0, ey = 0;
    const double cx = 0.5 * (l.lo.x + l.hi.x), cy = 0.5 * (l.lo.y + l.hi.y);
    if (l.fault.empty() && l.course && l.beyond && end_near(own, {static_cast<float>(cx), static_cast<float>(cy)}, e, ex, ey)) {
        const double reach = hypot2(cx - e.x, cy - e.y) + (l.hi.x - l.lo.x) + (l.hi.y - l.lo.y);
        for (std::size_t i = 0; i < lines.size() && l.fault.empty(); ++i) {
            const ReadLine& o = lines[i];
            PagePt f{};
            double fx = 0, fy = 0;
            if (static_cast<int>(i) == l.line || o.meridian != own.meridian || o.same == l.line ||
                !end_near(o, e, f, fx, fy))
                continue;
            const double apart = hypot2(f.x - e.x, f.y - e.y);
            if (!((f.x - e.x) * (fx - ex) + (f.y - e.y) * (fy - ey) < -kAlongside * apart)) continue;  // not closing in
            const PagePt far{static_cast<float>(f.x + reach * fx), static_cast<float>(f.y + reach * fy)};
            if (meets_box(f, far, l.lo, l.hi)) l.fault = "lines converge within it";
        }
    }
}

// Reads the labels of the page (texts without letters: the header's have
// some) against the lines of the graticule g, each line sampled through
// `project` (degrees to drawn page points, false where a point has no
// projection); `landscape` turns the medium's points into the drawn page's.
inline LabelReading read_graticule_labels(const PageTexts& page, const GridDegrees& g, bool landscape,
                                          const std::function<bool(double, double, PagePt&)>& project) {
    using namespace reading;
    LabelReading r;
    const int m = static_cast<int>((g.lon1 - g.lon0) / g.loninc + 0.0005f);
    const int p = static_cast<int>((g.lat1 - g.lat0) / g.latinc + 0.0005f);
    const auto sample = [&](bool meridian, double v) {
        ReadLine line;
        line.meridian = meridian;
        line.value = v;
        const double from = meridian ? g.lat0 : g.lon0, to = meridian ? g.lat1 : g.lon1;
        const int n = std::max(200, static_cast<int>((to - from) / 0.2));
        std::vector<PagePt> cur;
        double step = 0;
        for (int i = 0; i <= n; ++i) {
            const double u = from + (to - from) * i / n;
            PagePt q;
            if (!(meridian ? project(v, u, q) : project(u, v, q))) {
                if (cur.size() > 1) line.parts.push_back(cur);
                cur.clear();
                continue;
            }
            if (!cur.empty()) {
                const double d = hypot2(q.x - cur.back().x, q.y - cur.back().y);
                if (d > 10.0 && d > 8.0 * step + 1.0) {  // across a cut of the map
                    if (cur.size() > 1) line.parts.push_back(cur);
                    cur.clear();
                } else {
                    line.length += d;
                    step = d;
                }
            }
            cur.push_back(q);
        }
        if (cur.size() > 1) line.parts.push_back(cur);
        return line;
    };
    for (int k = 0; k <= m; ++k) r.lines.push_back(sample(true, g.lon1 - (g.lon1 - g.lon0) * k / m));
    for (int k = 0; k <= p; ++k) r.lines.push_back(sample(false, g.lat0 + (g.lat1 - g.lat0) * k / p));
    // Lines drawn on an earlier one of their kind (within half a point all along).
    for (std::size_t i = 0; i < r.lines.size(); ++i)
        for (std::size_t j = 0; j < i && r.lines[i].same < 0; ++j) {
            const ReadLine &a = r.lines[i], &b = r.lines[j];
            if (a.meridian != b.meridian || b.same >= 0 || a.parts.size() != b.parts.size() || a.parts.empty()) continue;
            bool same = true;
            for (std::size_t s = 0; s < a.parts.size() && same; ++s) {
                same = a.parts[s].size() == b.parts[s].size();
                for (std::size_t q = 0; q < a.parts[s].size() && same; ++q)
                    same = hypot2(a.parts[s][q].x - b.parts[s][q].x, a.parts[s][q].y - b.parts[s][q].y) < 0.5;
            }
            if (same) r.lines[i].same = static_cast<int>(j);
        }

    const float mw = page.width;
    for (const TextBox& t : page.texts) {
        if (std::any_of(t.text.begin(), t.text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            continue;
        ReadLabel l;
        l.text = t.text;
        l.lo = {1e9f, 1e9f}, l.hi = {-1e9f, -1e9f};
        for (const PagePt& c : t.corners()) {
            const PagePt d = landscape ? PagePt{c.y, mw - c.x} : c;
            l.lo = {std::min(l.lo.x, d.x), std::min(l.lo.y, d.y)};
            l.hi = {std::max(l.hi.x, d.x), std::max(l.hi.y, d.y)};
        }
        read_label(r.lines, l, t.size);
        if (l.fault.empty() && !l.pole) ++r.lines[static_cast<std::size_t>(l.line)].labels;
        r.labels.push_back(l);
    }
    return r;
}

// The faults of a reading, one line each: labels that read as no line's
// own, lines drawn over more than their label's width without a label
// (with `counts`), and labels of one kind beside their lines on both
// sides.
inline std::string label_reading_faults(const LabelReading& r, float size, bool counts = true) {
    std::string out;
    char b[256];
    for (const ReadLabel& l : r.labels) {
        if (l.fault.empty()) continue;
        std::snprintf(b, sizeof b, "label %s at (%.0f, %.0f)-(%.0f, %.0f): %s (own %.1f, other %.1f)\n", l.text.c_str(),
                      l.lo.x, l.lo.y, l.hi.x, l.hi.y, l.fault.c_str(), l.own, l.other);
        out += b;
    }
    for (const ReadLine& line : r.lines) {
        if (line.same >= 0) continue;
        const std::string name = (line.meridian ? "M" : "P") + degree_label(line.value);
        TextMetrics tm;
        text_metrics("Helvetica", degree_label(line.value), false, tm);
        if (counts && line.length > tm.width * size / 1000.0 && line.labels == 0)
            out += "line " + name + " has no label of its own\n";
    }
    for (const bool meridian : {true, false}) {
        int sides[2] = {0, 0};
        for (const ReadLabel& l : r.labels)
            if (l.fault.empty() && !l.pole && l.line >= 0 && !l.beyond && l.side != 0 &&
                r.lines[static_cast<std::size_t>(l.line)].meridian == meridian)
                ++sides[l.side > 0];
        if (sides[0] > 0 && sides[1] > 0) {
            std::snprintf(b, sizeof b, "%s labels on both sides of their lines: %d %s, %d %s\n",
                          meridian ? "meridian" : "parallel", sides[1], meridian ? "west" : "north", sides[0],
                          meridian ? "east" : "south");
            out += b;
        }
    }
    return out;
}

// Whether the label l stands where the labels of the lines of the other
// kind than its own (meridians when `meridian` is false) stand at their
// ends, where the eye takes it for one of theirs: the run-on of one of them
// passes through it within two font sizes of the end, or it stands beyond
// the ends of two neighbouring ones, between their run-ons, one of the two
// ends within two font sizes of it (the other may lie further back, as on
// a slanting outline). Ends where the two lines meet (a pole) are no
// line's own.
inline bool among_other_ends(const std::vector<ReadLine>& lines, const ReadLabel& l, bool meridian, float size) {
    using namespace reading;
    const double cx = 0.5 * (l.lo.x + l.hi.x), cy = 0.5 * (l.lo.y + l.hi.y), reach = 2.0 * size;
    const PagePt c{static_cast<float>(cx), static_cast<float>(cy)};
    struct End {
        PagePt at;
        double ox, oy;
        bool ok;
    };
    std::vector<End> ends;
    for (const ReadLine& o : lines) {
        End e{};
        e.ok = o.meridian != meridian && o.same < 0 && end_near(o, c, e.at, e.ox, e.oy);
        ends.push_back(e);
        if (e.ok && meets_box(e.at, {static_cast<float>(e.at.x + reach * e.ox), static_cast<float>(e.at.y + reach * e.oy)},
                              l.lo, l.hi))
            return true;
    }
    const auto box_to = [&](PagePt p) { return box_to_segment(l.lo, l.hi, p, p); };
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const End &a = ends[i], &b = ends[i + 1];
        if (!a.ok || !b.ok || hypot2(a.at.x - b.at.x, a.at.y - b.at.y) < 1.0) continue;
        const double along_a = (cx - a.at.x) * a.ox + (cy - a.at.y) * a.oy, along_b = (cx - b.at.x) * b.ox + (cy - b.at.y) * b.oy;
        const double across_a = (cx - a.at.x) * a.oy - (cy - a.at.y) * a.ox, across_b = (cx - b.at.x) * b.oy - (cy - b.at.y) * b.ox;
        if (along_a > 0 && along_b > 0 && (across_a > 0) != (across_b > 0) && std::min(box_to(a.at), box_to(b.at)) <= reach)
            return true;
    }
    // The label of a line of the grid's outline (the first or last of its
    // kind), away from that line's ends, also reads as one of theirs beside
    // the stretch of outline where their ends follow each other, however
    // far apart they lie: outside it, within two font sizes and the label's
    // width of it, across from a point between two neighbouring ends, or
    // beyond an end between two others, outside both pieces of the stretch
    // there. Beyond the first and last ends (a corner) it does not.
    const ReadLine& own = lines[static_cast<std::size_t>(l.line)];
    double first = 1e30, last = -1e30;
    for (const ReadLine& o : lines)
        if (o.meridian == meridian && o.same < 0) first = std::min(first, o.value), last = std::max(last, o.value);
    if (own.value != first && own.value != last) return false;
    for (const auto& p : own.parts)
        if (!p.empty() && std::min(box_to(p.front()), box_to(p.back())) <= reach) return false;
    const double wide = reach + (l.hi.x - l.lo.x);
    // Where the centre falls along the piece from end a to end b (0 at a,
    // 1 at b), and whether it stands on the side their ends face.
    const auto along = [&](const End& a, const End& b, double& t) {
        const double dx = b.at.x - a.at.x, dy = b.at.y - a.at.y, len2 = dx * dx + dy * dy;
        const double across = dx * (cy - a.at.y) - dy * (cx - a.at.x);
        t = len2 > 0 ? ((cx - a.at.x) * dx + (cy - a.at.y) * dy) / len2 : 0.0;
        return len2 > 0 && across * (dx * a.oy - dy * a.ox) > 0 && across * (dx * b.oy - dy * b.ox) > 0;
    };
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const End &a = ends[i], &b = ends[i + 1];
        double t = 0;
        if (a.ok && b.ok && along(a, b, t) && t >= 0 && t <= 1 && box_to_segment(l.lo, l.hi, a.at, b.at) <= wide)
            return true;
        if (i == 0 || !a.ok || !b.ok || !ends[i - 1].ok) continue;
        double t_in = 0;
        if (along(ends[i - 1], a, t_in) && along(a, b, t) && t_in > 1 && t < 0 && box_to(a.at) <= wide) return true;
    }
    return false;
}

// The labels that read as their own lines' (read_label) but stand among
// the ends of the lines of the other kind (among_other_ends), one line
// each; "" when none. A label on its own line's run-on beyond its end is
// read by that run-on and left out.
inline std::string labels_among_other_ends(const LabelReading& r, float size) {
    std::string out;
    char b[256];
    for (const ReadLabel& l : r.labels) {
        if (!l.fault.empty() || l.pole || l.line < 0 || (l.course && l.beyond)) continue;
        if (!among_other_ends(r.lines, l, r.lines[static_cast<std::size_t>(l.line)].meridian, size)) continue;
        std::snprintf(b, sizeof b, "label %s at (%.0f, %.0f)-(%.0f, %.0f) stands among the ends of the other kind's lines\n",
                      l.text.c_str(), l.lo.x, l.lo.y, l.hi.x, l.hi.y);
        out += b;
    }
    return out;
}

// The lines drawn over more than their label's width that carry no label
// of their own although an end of them has room for one, one line each; ""
// when none. An end has room when a label of the line's value in the
// page's label font, its ink centred on the line's run-on a quarter of the
// font size beyond the end, lies on the page, meets no stroke, stands
// half the font size clear of every text, reads as the line's own
// (read_label), and no other line of its kind ends within the label's
// extent across the run-on from the line there (labels centred on two
// such lines would touch).
inline std::string lines_left_with_room(const LabelReading& r, const PageTexts& page, bool landscape) {
    using namespace reading;
    const auto numeric = std::find_if(page.texts.begin(), page.texts.end(), [](const TextBox& t) {
        return std::none_of(t.text.begin(), t.text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    });
    if (numeric == page.texts.end()) return "no label on the page\n";
    const std::string font = numeric->font;
    const float size = numeric->size, mw = page.width;
    const auto drawn = [&](PagePt c) { return landscape ? PagePt{c.y, mw - c.x} : c; };
    const float dw = landscape ? page.height : page.width, dh = landscape ? page.width : page.height;
    std::vector<std::array<PagePt, 2>> boxes;  // every text, drawn
    for (const TextBox& t : page.texts) {
        PagePt lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const PagePt& c : t.corners()) {
            const PagePt d = drawn(c);
            lo = {std::min(lo.x, d.x), std::min(lo.y, d.y)};
            hi = {std::max(hi.x, d.x), std::max(hi.y, d.y)};
        }
        boxes.push_back({lo, hi});
    }
    std::vector<std::array<PagePt, 2>> strokes;
    for (const Segment& g : page.strokes) strokes.push_back({drawn(g.a), drawn(g.b)});
    // The ends of a line and the unit directions in which it runs out there.
    struct End {
        PagePt at;
        double ox, oy;
    };
    const auto ends = [](const ReadLine& line) {
        std::vector<End> out;
        for (const auto& p : line.parts) {
            if (p.size() < 2) continue;
            for (const bool last : {false, true}) {
                const PagePt a = last ? p.back() : p.front(), b = last ? p[p.size() - 2] : p[1];
                const double l = hypot2(a.x - b.x, a.y - b.y);
                if (l > 0) out.push_back({a, (a.x - b.x) / l, (a.y - b.y) / l});
            }
        }
        return out;
    };
    std::string out;
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        const ReadLine& line = r.lines[i];
        const std::string text = degree_label(line.value);
        TextMetrics tm;
        if (line.same >= 0 || line.labels > 0 || !text_metrics(font, text, false, tm)) continue;
        const double w = (tm.to - tm.from) * size / 1000.0, h = (tm.above - tm.below) * size / 1000.0;
        if (!(line.length > tm.width * size / 1000.0)) continue;
        for (const End& e : ends(line)) {
            const double along = std::fabs(e.ox) * w + std::fabs(e.oy) * h, across = std::fabs(e.oy) * w + std::fabs(e.ox) * h;
            const double r0 = 0.25 * size + 0.5 * along;
            const double cx = e.at.x + r0 * e.ox, cy = e.at.y + r0 * e.oy;
            ReadLabel probe;
            probe.text = text;
            probe.lo = {static_cast<float>(cx - 0.5 * w), static_cast<float>(cy - 0.5 * h)};
            probe.hi = {static_cast<float>(cx + 0.5 * w), static_cast<float>(cy + 0.5 * h)};
            if (probe.lo.x < 0 || probe.lo.y < 0 || probe.hi.x > dw || probe.hi.y > dh) continue;
            bool clear = true;
            for (const auto& g : strokes) clear = clear && box_to_segment(probe.lo, probe.hi, g[0], g[1]) > 0.5;
            const float pad = 0.5f * size;
            for (const auto& b : boxes)
                clear = clear && (b[1].x < probe.lo.x - pad || b[0].x > probe.hi.x + pad || b[1].y < probe.lo.y - pad ||
                                  b[0].y > probe.hi.y + pad);
            for (std::size_t j = 0; j < r.lines.size() && clear; ++j) {
                const ReadLine& o = r.lines[j];
                if (j == i || o.meridian != line.meridian || o.same >= 0) continue;
                for (const End& f : ends(o)) {
                    const double dx = f.at.x - e.at.x, dy = f.at.y - e.at.y;
                    if (hypot2(dx, dy) < r0 + along + across && std::fabs(dx * e.oy - dy * e.ox) < across) clear = false;
                }
            }
            if (!clear) continue;
            read_label(r.lines, probe, size);
            if (!probe.fault.empty() || probe.line != static_cast<int>(i)) continue;
            char b[160];
            std::snprintf(b, sizeof b, "line %s%s has no label, though its end at (%.0f, %.0f) has room for one\n",
                          line.meridian ? "M" : "P", text.c_str(), e.at.x, e.at.y);
            out += b;
            break;
        }
    }
    return out;
}

// One line per label: its text, box, the line it is taken for, how it
// stands against it and its reading distances (for a failure's message).
inline std::string describe_labels(const LabelReading& r) {
    std::string out;
    char b[256];
    for (const ReadLabel& l : r.labels) {
        const ReadLine* line = l.line >= 0 ? &r.lines[static_cast<std::size_t>(l.line)] : nullptr;
        std::snprintf(b, sizeof b, "  %-7s (%.0f, %.0f)-(%.0f, %.0f) %s %s%s side %d own %.1f other %.1f %s\n",
                      l.text.c_str(), l.lo.x, l.lo.y, l.hi.x, l.hi.y, line ? (line->meridian ? "meridian" : "parallel") : "-",
                      l.course ? "on course" : "beside", l.beyond ? " beyond its end" : "", l.side, l.own, l.other,
                      l.fault.c_str());
        out += b;
    }
    return out;
}

}  // namespace vuk::test
