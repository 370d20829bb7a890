// The trace of the graticule's strokes and its cells. Each segment is
// entered in every cell that it crosses (the cells of each row that its
// stretch in the row's band reaches, the band and the stretch widened by
// kSlack), and a question about a box grown by a reach looks at the cells
// of that grown box (widened alike): a segment that comes within the reach
// of the box has a point inside the grown box, and that point's cell is one
// of the segment's. The questions then test each segment found exactly as a
// scan of all strokes would, with the same prefilters on the stroke's box.
#include "maps/stroke_trace.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <vector>

#include "plot/plot.hpp"

namespace vuk::graticule {
namespace {

// cm: what the cells of a segment and of a question are widened by, far
// beyond the roundings of a point of the page (floats of some 10 cm) and
// far below a cell.
constexpr double kSlack = 1.0e-3;
// cm: the side of a cell of the trace, about the height of a label; at
// most kMostCells cells along each side of the page.
constexpr double kTraceCell = 0.25;
constexpr int kMostCells = 512;
// cm: the side of a fine cell, a fraction of a label's height so that a
// label's box holds some whole; at most kMostFine along each side.
constexpr double kFineCell = 0.05;
constexpr int kMostFine = 1024;
// cm: how far within a fine cell a segment's point must lie to mark it,
// far beyond the roundings of the cell's sides and of a segment's point.
constexpr double kHeldMargin = 1.0e-4;

// std::fmax and std::fmin as the library answers them (the first of two
// equal values, the number where one is NaN), inline in the scans that
// call them most.
template <class T>
inline T max_of(T x, T y) {
    return x >= y ? x : (x < y ? y : (y != y ? x : y));
}
template <class T>
inline T min_of(T x, T y) {
    return x <= y ? x : (x > y ? y : (y != y ? x : y));
}

// A distance as its two legs across and along the page.
struct Legs {
    double x, y;
};

// The legs from the point (x, y) to the nearest point of the segment from
// a to b.
Legs point_segment_legs(double x, double y, const PagePoint& a, const PagePoint& b) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : 0.0;
    t = min_of(1.0, max_of(0.0, t));
    return {x - (a.x + t * dx), y - (a.y + t * dy)};
}

// The distance (cm) from the point (x, y) to the segment from a to b.
double point_segment(double x, double y, const PagePoint& a, const PagePoint& b) {
    const Legs l = point_segment_legs(x, y, a, b);
    return std::hypot(l.x, l.y);
}

// The legs of the gap between two boxes (box_gap).
Legs box_gap_legs(const LabelBox& a, const LabelBox& b) {
    return {max_of(0.0, max_of(static_cast<double>(a.x0) - b.x1, static_cast<double>(b.x0) - a.x1)),
            max_of(0.0, max_of(static_cast<double>(a.y0) - b.y1, static_cast<double>(b.y0) - a.y1))};
}

// Exactly hypot(l.x, l.y) < reach, mostly without the hypot: the sum of
// the squares answers where it lies clear of reach squared by far more
// than its roundings and hypot's.
bool shorter(const Legs& l, double reach) {
    if (!(reach > 0.0)) return false;
    const double s = l.x * l.x + l.y * l.y, r2 = reach * reach;
    if (s < r2 * (1.0 - 1.0e-9)) return true;
    if (s > r2 * (1.0 + 1.0e-9)) return false;
    return std::hypot(l.x, l.y) < reach;
}

// Exactly segment_gap(a, b, r) < reach, with the tests of shorter().
bool segment_within(const PagePoint& a, const PagePoint& b, const LabelBox& r, double reach) {
    if (!(reach > 0.0)) return false;
    if (meets(a, b, r, 0.0f)) return true;
    if (shorter(box_gap_legs({a.x, a.y, a.x, a.y}, r), reach) || shorter(box_gap_legs({b.x, b.y, b.x, b.y}, r), reach))
        return true;
    for (const double x : {r.x0, r.x1})
        for (const double y : {r.y0, r.y1})
            if (shorter(point_segment_legs(x, y, a, b), reach)) return true;
    return false;
}

// Calls f(cell) for each cell of g that the segment from a to b crosses,
// widened by kSlack; a cell may come more than once.
template <class F>
void segment_cells(const PageCells& g, const PagePoint& a, const PagePoint& b, F&& f) {
    const double ax = a.x, ay = a.y, dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const int r0 = g.row(std::fmin(ay, ay + dy) - kSlack), r1 = g.row(std::fmax(ay, ay + dy) + kSlack);
    for (int r = r0; r <= r1; ++r) {
        // The stretch of the segment within the row's band; the edge rows
        // reach on without end.
        double t0 = 0.0, t1 = 1.0;
        if (dy != 0.0) {
            const double lo = r == 0 ? -std::numeric_limits<double>::infinity() : g.y0 + r / g.inv - kSlack;
            const double hi = r == g.ny - 1 ? std::numeric_limits<double>::infinity() : g.y0 + (r + 1) / g.inv + kSlack;
            double u0 = (lo - ay) / dy, u1 = (hi - ay) / dy;
            if (u0 > u1) std::swap(u0, u1);
            t0 = std::fmax(0.0, u0), t1 = std::fmin(1.0, u1);
            if (t0 > t1) continue;
        }
        const double x0 = ax + t0 * dx, x1 = ax + t1 * dx;
        const int c0 = g.col(std::fmin(x0, x1) - kSlack), c1 = g.col(std::fmax(x0, x1) + kSlack);
        for (int c = c0; c <= c1; ++c) f(r * g.nx + c);
    }
}

// Calls f(cell) for each cell of g that the box b grown by reach (and
// kSlack) touches.
template <class F>
void box_cells(const PageCells& g, const LabelBox& b, double reach, F&& f) {
    const double d = reach + kSlack;
    const int c0 = g.col(b.x0 - d), c1 = g.col(b.x1 + d), r0 = g.row(b.y0 - d), r1 = g.row(b.y1 + d);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) f(r * g.nx + c);
}

// Calls f(cell) for each cell of g that the box b grown by reach (and
// kSlack) touches, once each: those that b itself touches first, then
// ring by ring outwards, so that a question after whatever comes nearest
// ends early. Stops at the first call that returns true, and returns true.
template <class F>
bool box_cells_outwards(const PageCells& g, const LabelBox& b, double reach, F&& f) {
    if (!(reach >= 0.0)) {
        bool done = false;
        box_cells(g, b, reach, [&](int c) { done = done || f(c); });
        return done;
    }
    const double d = reach + kSlack;
    const int c0 = g.col(b.x0 - d), c1 = g.col(b.x1 + d), r0 = g.row(b.y0 - d), r1 = g.row(b.y1 + d);
    const int i0 = g.col(b.x0 - kSlack), i1 = g.col(b.x1 + kSlack), j0 = g.row(b.y0 - kSlack),
              j1 = g.row(b.y1 + kSlack);
    for (int r = j0; r <= j1; ++r)
        for (int c = i0; c <= i1; ++c)
            if (f(r * g.nx + c)) return true;
    const int rings = std::max({i0 - c0, c1 - i1, j0 - r0, r1 - j1});
    for (int n = 1; n <= rings; ++n) {
        const int x0 = std::max(i0 - n, c0), x1 = std::min(i1 + n, c1);
        for (int r = std::max(j0 - n, r0); r <= std::min(j1 + n, r1); ++r) {
            if (r == j0 - n || r == j1 + n) {
                for (int c = x0; c <= x1; ++c)
                    if (f(r * g.nx + c)) return true;
                continue;
            }
            if (i0 - n >= c0 && f(r * g.nx + i0 - n)) return true;
            if (i1 + n <= c1 && f(r * g.nx + i1 + n)) return true;
        }
    }
    return false;
}

// How far beyond the box r the segment from p to q lies across or along
// the page: it lies no nearer than that (segment_gap), but for the
// roundings of its distance, far below kSlack.
inline double segment_apart(const PagePoint& p, const PagePoint& q, const LabelBox& r) {
    const double across =
        max_of(static_cast<double>(min_of(p.x, q.x)) - r.x1, static_cast<double>(r.x0) - max_of(p.x, q.x));
    const double along =
        max_of(static_cast<double>(min_of(p.y, q.y)) - r.y1, static_cast<double>(r.y0) - max_of(p.y, q.y));
    return max_of(across, along);
}

// labels_near, here where the scans can inline it.
inline bool boxes_near(const LabelBox& a, const LabelBox& b, float pad) {
    return a.x0 < b.x1 + pad && b.x0 < a.x1 + pad && a.y0 < b.y1 + pad && b.y0 < a.y1 + pad;
}

}  // namespace

bool meets(const PagePoint& a, const PagePoint& b, const LabelBox& r, float pad) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(a.x) - (r.x0 - pad), static_cast<double>(r.x1 + pad) - a.x,
                         static_cast<double>(a.y) - (r.y0 - pad), static_cast<double>(r.y1 + pad) - a.y};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;  // parallel to this side and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

double box_gap(const LabelBox& a, const LabelBox& b) {
    const Legs l = box_gap_legs(a, b);
    return std::hypot(l.x, l.y);
}

// Else the nearest of the segment's ends to the box and of the box's
// corners to the segment.
double segment_gap(const PagePoint& a, const PagePoint& b, const LabelBox& r) {
    if (meets(a, b, r, 0.0f)) return 0.0;
    double d = min_of(box_gap({a.x, a.y, a.x, a.y}, r), box_gap({b.x, b.y, b.x, b.y}, r));
    for (const double x : {r.x0, r.x1})
        for (const double y : {r.y0, r.y1}) d = min_of(d, point_segment(x, y, a, b));
    return d;
}

SameLines::SameLines(std::vector<int> on) : on_(std::move(on)) {
    std::size_t n = on_.size();
    for (const int k : on_) n = std::max(n, static_cast<std::size_t>(std::max(k, 0)) + 1);
    members_.resize(n);
    for (std::size_t j = 0; j < on_.size(); ++j)
        if (on_[j] >= 0) members_[static_cast<std::size_t>(on_[j])].push_back(static_cast<int>(j));
}

PageCells PageCells::over(const LabelBox& b, double size, int most) {
    PageCells g;
    if (!(b.x0 <= b.x1 && b.y0 <= b.y1) || !std::isfinite(b.x1 - b.x0) || !std::isfinite(b.y1 - b.y0)) return g;
    const double w = static_cast<double>(b.x1) - b.x0, h = static_cast<double>(b.y1) - b.y0;
    const double side = std::fmax(size, std::fmax(w, h) / most);
    g.x0 = b.x0, g.y0 = b.y0, g.inv = 1.0 / side;
    g.nx = std::min(most, static_cast<int>(w / side) + 1);
    g.ny = std::min(most, static_cast<int>(h / side) + 1);
    return g;
}

LabelBox StrokeTrace::bounds() const {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    LabelBox b{kInf, kInf, -kInf, -kInf};
    for (const Stroke& s : strokes_)
        b = {std::fmin(b.x0, s.bound.x0), std::fmin(b.y0, s.bound.y0), std::fmax(b.x1, s.bound.x1),
             std::fmax(b.y1, s.bound.y1)};
    return b;
}

MapPen& StrokeTrace::start(LineKind kind, int k, bool tick) {
    pen_ = MapPen(&StrokeTrace::sink, this);
    kind_ = kind;
    line_ = k;
    tick_ = tick;
    indexed_ = false;
    return pen_;
}

void StrokeTrace::sink(void* self, float x, float y, bool draw) { static_cast<StrokeTrace*>(self)->at(x, y, draw); }

void StrokeTrace::at(float x, float y, bool draw) { add(x, y, draw, pen_.along_rim()); }

void StrokeTrace::add(float x, float y, bool draw, bool rim) {
    PagePoint q;
    us2cm(&q.x, &q.y, &x, &y, 1);
    q.ok = true;
    // A stroke goes on along the boundary circle, or off it, in a piece of
    // its own (from its first point on, where it starts so).
    if (draw && strokes_.back().p.size() == 1) strokes_.back().rim = rim;
    if (draw && strokes_.back().rim == rim && strokes_.back().p.size() < kStrokePoints) {
        Stroke& s = strokes_.back();
        s.p.push_back(q);
        s.bound = {std::fmin(s.bound.x0, q.x), std::fmin(s.bound.y0, q.y), std::fmax(s.bound.x1, q.x),
                   std::fmax(s.bound.y1, q.y)};
    } else if (draw) {
        // A long stroke goes on in a piece of its own, from its last
        // point, so that a label is tested against the pieces near it.
        const PagePoint from = strokes_.back().p.back();
        strokes_.push_back({{from, q},
                            {std::fmin(from.x, q.x), std::fmin(from.y, q.y), std::fmax(from.x, q.x),
                             std::fmax(from.y, q.y)},
                            kind_,
                            line_,
                            tick_,
                            rim});
    } else {
        strokes_.push_back({{q}, {q.x, q.y, q.x, q.y}, kind_, line_, tick_});
    }
    if (strokes_.size() > counted_) {
        // The new stroke among those of its line.
        std::vector<std::vector<int>>& lines = of_line_[kind_];
        const std::size_t k = static_cast<std::size_t>(std::max(line_, 0));
        if (k >= lines.size()) lines.resize(k + 1);
        lines[k].push_back(static_cast<int>(counted_));
        counted_ = strokes_.size();
    }
}

void StrokeTrace::index() const {
    if (indexed_) return;
    indexed_ = true;
    grid_ = PageCells::over(bounds(), kTraceCell, kMostCells);
    // Each piece in its cells, counted first and then filled in (the
    // pieces of a cell in the order traced).
    const auto each = [this](auto&& f) {
        for (std::size_t s = 0; s < strokes_.size(); ++s) {
            const std::vector<PagePoint>& p = strokes_[s].p;
            const int si = static_cast<int>(s);
            if (p.size() == 1) segment_cells(grid_, p[0], p[0], [&](int c) { f(c, Piece{si, 0}); });
            for (std::size_t i = 1; i < p.size(); ++i)
                segment_cells(grid_, p[i - 1], p[i], [&](int c) { f(c, Piece{si, static_cast<int>(i)}); });
        }
    };
    first_.assign(static_cast<std::size_t>(grid_.cells()) + 1, 0);
    each([this](int c, Piece) { ++first_[static_cast<std::size_t>(c) + 1]; });
    for (std::size_t c = 1; c < first_.size(); ++c) first_[c] += first_[c - 1];
    piece_.assign(static_cast<std::size_t>(first_.back()), Piece{0, 0});
    std::vector<int> next(first_.begin(), first_.end() - 1);
    each([&](int c, Piece q) { piece_[static_cast<std::size_t>(next[static_cast<std::size_t>(c)]++)] = q; });
    hold();
}

// A fine cell is marked where a segment comes nearer to its centre than
// half its side less kHeldMargin: that point of the segment lies inside
// the cell by the margin, so that a box holding the whole cell meets the
// segment however the sides are rounded. Lone points count for nothing,
// as in clear().
void StrokeTrace::hold() const {
    fine_ = PageCells::over(bounds(), kFineCell, kMostFine);
    const PageCells& g = fine_;
    const double side = 1.0 / g.inv, reach = 0.5 * side - kHeldMargin, reach2 = reach * reach;
    // Per fine cell: 1 where a segment passes through it, 2 where it holds
    // a point of one (both bits where both).
    std::vector<char> mark(static_cast<std::size_t>(g.cells()), 0);
    for (const Stroke& s : strokes_)
        for (std::size_t i = 1; i < s.p.size(); ++i) {
            const PagePoint &a = s.p[i - 1], &b = s.p[i];
            segment_cells(g, a, b, [&](int c) {
                char& m = mark[static_cast<std::size_t>(c)];
                m |= 1;
                if (m & 2) return;
                const Legs e = point_segment_legs(g.x0 + (c % g.nx + 0.5) * side, g.y0 + (c / g.nx + 0.5) * side, a, b);
                if (e.x * e.x + e.y * e.y < reach2) m |= 2;
            });
        }
    const std::size_t w = static_cast<std::size_t>(g.nx) + 1;
    held_.assign(w * (static_cast<std::size_t>(g.ny) + 1), 0);
    passed_.assign(held_.size(), 0);
    for (std::size_t r = 0; r < static_cast<std::size_t>(g.ny); ++r)
        for (std::size_t c = 0; c < static_cast<std::size_t>(g.nx); ++c) {
            const char m = mark[r * static_cast<std::size_t>(g.nx) + c];
            held_[(r + 1) * w + c + 1] = (m >> 1) + held_[r * w + c + 1] + held_[(r + 1) * w + c] - held_[r * w + c];
            passed_[(r + 1) * w + c + 1] =
                (m & 1) + passed_[r * w + c + 1] + passed_[(r + 1) * w + c] - passed_[r * w + c];
        }
}

bool StrokeTrace::passed_near(const LabelBox& b, float pad) const {
    index();
    const PageCells& g = fine_;
    const double d = static_cast<double>(pad) + kSlack;
    const std::size_t w = static_cast<std::size_t>(g.nx) + 1;
    const std::size_t x0 = static_cast<std::size_t>(g.col(b.x0 - d)), x1 = static_cast<std::size_t>(g.col(b.x1 + d)) + 1;
    const std::size_t y0 = static_cast<std::size_t>(g.row(b.y0 - d)), y1 = static_cast<std::size_t>(g.row(b.y1 + d)) + 1;
    if (!(x0 < x1 && y0 < y1)) return true;  // a box of NaN: the scan answers
    return passed_[y1 * w + x1] - passed_[y0 * w + x1] - passed_[y1 * w + x0] + passed_[y0 * w + x0] > 0;
}

bool StrokeTrace::struck(const LabelBox& b) const {
    index();
    const PageCells& g = fine_;
    // The cells wholly within the box: columns c0..c1, rows r0..r1.
    const double fx0 = std::ceil((b.x0 - g.x0) * g.inv), fx1 = std::floor((b.x1 - g.x0) * g.inv) - 1.0;
    const double fy0 = std::ceil((b.y0 - g.y0) * g.inv), fy1 = std::floor((b.y1 - g.y0) * g.inv) - 1.0;
    if (!(fx0 <= fx1 && fy0 <= fy1)) return false;  // none (or a box of NaN)
    const double c0 = std::max(fx0, 0.0), c1 = std::min(fx1, g.nx - 1.0), r0 = std::max(fy0, 0.0),
                 r1 = std::min(fy1, g.ny - 1.0);
    if (!(c0 <= c1 && r0 <= r1)) return false;
    const std::size_t w = static_cast<std::size_t>(g.nx) + 1, x0 = static_cast<std::size_t>(c0),
                      x1 = static_cast<std::size_t>(c1) + 1, y0 = static_cast<std::size_t>(r0),
                      y1 = static_cast<std::size_t>(r1) + 1;
    return held_[y1 * w + x1] - held_[y0 * w + x1] - held_[y1 * w + x0] + held_[y0 * w + x0] > 0;
}

template <class F>
bool StrokeTrace::near_pieces(const LabelBox& b, double reach, F&& f) const {
    index();
    return box_cells_outwards(grid_, b, reach, [&](int c) {
        for (int i = first_[static_cast<std::size_t>(c)]; i < first_[static_cast<std::size_t>(c) + 1]; ++i)
            if (f(piece_[static_cast<std::size_t>(i)])) return true;
        return false;
    });
}

template <class F>
void StrokeTrace::each_stroke_on(LineKind kind, int k, const SameLines& one, F&& f) const {
    const std::vector<std::vector<int>>& lines = of_line_[kind];
    one.each_drawn_on(k, [&](int j) {
        if (j < 0 || static_cast<std::size_t>(j) >= lines.size()) return;
        for (const int si : lines[static_cast<std::size_t>(j)]) f(strokes_[static_cast<std::size_t>(si)]);
    });
}

bool StrokeTrace::clear(const LabelBox& b, float pad) const {
    if (struck(b)) return false;
    if (!passed_near(b, pad)) return true;
    return !near_pieces(b, pad, [&](const Piece& q) {
        const Stroke& s = strokes_[static_cast<std::size_t>(q.s)];
        const std::size_t i = static_cast<std::size_t>(q.i);
        return i > 0 && boxes_near(s.bound, b, pad) && meets(s.p[i - 1], s.p[i], b, pad);
    });
}

double StrokeTrace::distance(const LabelBox& b, LineKind kind, int k, const SameLines& one) const {
    const auto apart = [&b](const PagePoint& p, const PagePoint& q) { return segment_apart(p, q, b); };
    // The distance of the segment that lies least apart in the stroke whose
    // box lies nearest first: the others are then passed over by that
    // bound, not in the order of the line.
    const Stroke* nearest = nullptr;
    double gap2 = std::numeric_limits<double>::infinity();  // the square of its gap
    each_stroke_on(kind, k, one, [&](const Stroke& s) {
        if (s.rim) return;
        const Legs l = box_gap_legs(s.bound, b);
        const double g2 = l.x * l.x + l.y * l.y;
        if (nearest == nullptr || g2 < gap2) nearest = &s, gap2 = g2;
    });
    double d = std::numeric_limits<double>::infinity(), least = d;
    if (nearest != nullptr) {
        const std::vector<PagePoint>& p = nearest->p;
        std::size_t at = 0;
        for (std::size_t i = p.size() == 1 ? 0 : 1; i < p.size(); ++i) {
            const double a = apart(p[i > 0 ? i - 1 : 0], p[i]);
            if (a < least || i <= 1) least = a, at = i;
        }
        d = segment_gap(p[at > 0 ? at - 1 : 0], p[at], b);
    }
    each_stroke_on(kind, k, one, [&](const Stroke& s) {
        if (s.rim || !shorter(box_gap_legs(s.bound, b), d)) return;
        for (std::size_t i = 1; i < s.p.size(); ++i) {
            const PagePoint &p = s.p[i - 1], &q = s.p[i];
            if (apart(p, q) > d + kSlack) continue;
            d = min_of(d, segment_gap(p, q, b));
        }
        if (s.p.size() == 1) d = min_of(d, segment_gap(s.p[0], s.p[0], b));
    });
    return d;
}

bool StrokeTrace::nearest(const LabelBox& b, LineKind kind, int k, const SameLines& one, float margin) const {
    // A segment of another line of the kind nearer to the box than reach.
    const auto other_within = [&](double reach) {
        return near_pieces(b, reach, [&](const Piece& q) {
            const Stroke& s = strokes_[static_cast<std::size_t>(q.s)];
            if (s.kind != kind || s.rim || one.of(s.line) == k || !shorter(box_gap_legs(s.bound, b), reach))
                return false;
            const std::size_t i = static_cast<std::size_t>(q.i);
            const PagePoint &p0 = s.p[i > 0 ? i - 1 : 0], &p1 = s.p[i];
            return !(segment_apart(p0, p1, b) > reach + kSlack) && segment_within(p0, p1, b, reach);
        });
    };
    // The line lies no nearer than the boxes of its strokes (less kSlack,
    // beyond the roundings of a distance): another line nearer than that
    // by the margin settles it without the line's own distance, which
    // takes every segment of the line (most places on a dense grid).
    double bound = std::numeric_limits<double>::infinity();
    each_stroke_on(kind, k, one, [&](const Stroke& s) {
        // The larger of the gaps across and along the page: no more than
        // the gap between the boxes.
        const Legs l = box_gap_legs(s.bound, b);
        if (!s.rim) bound = std::min(bound, std::max(l.x, l.y));
    });
    if (!std::isfinite(bound) || other_within(bound - kSlack + margin)) return false;
    const double own = distance(b, kind, k, one);
    return std::isfinite(own) && !other_within(own + margin);
}

int StrokeTrace::side(const LabelBox& b, LineKind kind, int k, const SameLines& one, float pad) const {
    const double cx = 0.5 * (static_cast<double>(b.x0) + b.x1), cy = 0.5 * (static_cast<double>(b.y0) + b.y1);
    // The box's corners across the course of the segment a-c, left
    // positive: the side of the box against it, 0 within pad.
    const auto against = [&](const PagePoint& a, const PagePoint& c) {
        const double tx = static_cast<double>(c.x) - a.x, ty = static_cast<double>(c.y) - a.y;
        const double t = std::hypot(tx, ty), nx = -ty / t, ny = tx / t;
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (const double x : {b.x0, b.x1})
            for (const double y : {b.y0, b.y1}) {
                const double s = (x - a.x) * nx + (y - a.y) * ny;
                lo = std::fmin(lo, s), hi = std::fmax(hi, s);
            }
        return lo > pad ? 1 : (hi < -pad ? -1 : 0);
    };
    // The nearest segments; where the line is drawn over itself both ways
    // (a map folded on itself) it has no side there.
    constexpr double kSame = 1.0e-4;  // cm: segments this much nearer or farther are as near
    double best = std::numeric_limits<double>::infinity();
    int found = 0;
    each_stroke_on(kind, k, one, [&](const Stroke& s) {
        if (s.tick || s.rim) return;
        for (std::size_t i = 1; i < s.p.size(); ++i) {
            if (s.p[i].x == s.p[i - 1].x && s.p[i].y == s.p[i - 1].y) continue;
            const double d = point_segment(cx, cy, s.p[i - 1], s.p[i]);
            if (d > best + kSame) continue;
            const int side = against(s.p[i - 1], s.p[i]);
            found = d < best - kSame || found == 0 ? side : (found == side ? side : kBothSides);
            best = std::fmin(best, d);
        }
    });
    return found;
}

int LineCourses::side(const LabelBox& b, LineKind kind, int k, const SameLines& one, float pad) const {
    std::vector<char>& traced = traced_[kind];
    one.each_drawn_on(k, [&](int j) {
        if (j < 0) return;
        if (static_cast<std::size_t>(j) >= traced.size()) traced.resize(static_cast<std::size_t>(j) + 1, 0);
        if (traced[static_cast<std::size_t>(j)]) return;
        traced[static_cast<std::size_t>(j)] = 1;
        draw_(trace_, kind, j);
    });
    return trace_.side(b, kind, k, one, pad);
}

PlacedLabels::PlacedLabels(const LabelBox& over, double size)
    : grid_(PageCells::over(over, size, kMostCells)), cell_(static_cast<std::size_t>(grid_.cells())) {}

void PlacedLabels::each_cell(const LabelBox& b, double pad, const std::function<void(int)>& f) const {
    box_cells(grid_, b, pad, f);
}

void PlacedLabels::push_back(const LabelBox& b) {
    const int k = static_cast<int>(box_.size());
    box_.push_back(b);
    each_cell(b, 0.0, [&](int c) { cell_[static_cast<std::size_t>(c)].push_back(k); });
}

void PlacedLabels::resize(std::size_t n) {
    // The boxes went in in order: those taken back stand last in each cell.
    for (std::size_t k = n; k < box_.size(); ++k)
        each_cell(box_[k], 0.0, [&](int c) {
            std::vector<int>& in = cell_[static_cast<std::size_t>(c)];
            while (!in.empty() && static_cast<std::size_t>(in.back()) >= n) in.pop_back();
        });
    box_.resize(n);
}

bool PlacedLabels::near(const LabelBox& b, float pad) const {
    return any_near(b, pad, [&](std::size_t k) { return labels_near(b, box_[k], pad); });
}

}  // namespace vuk::graticule
