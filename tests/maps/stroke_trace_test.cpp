// The trace of a graticule's strokes and the boxes of placed labels, both
// indexed by cells of the page, answer as a scan of every segment and box
// does. The trace is that of a real graticule (a Mollweide world by 10
// degrees, meridians of 3 and of 40 points, ticks) on a page 17 cm wide; the questions are random boxes and pads all
// over it and around it. The scans, written here, clip each segment to the
// grown box (parametric, in long double) and take the distance between a
// segment and a box as the nearest of the segment's ends to the box and of
// the box's corners to the segment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "console_harness.hpp"
#include "maps/map_pen.hpp"
#include "maps/stroke_trace.hpp"
#include "maps_fixture.hpp"
#include "plot/plot.hpp"

namespace vuk::test {
namespace {

using graticule::LineKind;
using graticule::PagePoint;
using graticule::PlacedLabels;
using graticule::SameLines;
using graticule::StrokeTrace;

// A segment of the trace as the scan keeps it: its ends on the page (cm),
// its line and kind, and whether it is a tick's.
struct Seg {
    PagePoint a, b;
    LineKind kind;
    int line;
    bool tick;
};

// The segments of one stroke: the pen's points (user units) on the page;
// a move is kept as a segment of no length (where a stroke goes on from
// it, its first segment starts there anyway).
struct Recorder {
    std::vector<Seg>* out;
    LineKind kind;
    int line;
    bool tick;
    bool started = false;
    PagePoint last;
    static void sink(void* self, float x, float y, bool draw) {
        auto& r = *static_cast<Recorder*>(self);
        PagePoint q;
        us2cm(&q.x, &q.y, &x, &y, 1);
        q.ok = true;
        if (draw && r.started) r.out->push_back({r.last, q, r.kind, r.line, r.tick});
        if (!draw) r.out->push_back({q, q, r.kind, r.line, r.tick});  // a lone point until drawn on
        r.started = true;
        r.last = q;
    }
};

// True when the segment a-b comes within pad of the box (a point of it
// lies in the box grown by pad): the segment clipped to each slab.
bool scan_meets(const PagePoint& a, const PagePoint& b, const LabelBox& r, long double pad) {
    long double t0 = 0, t1 = 1;
    const long double p[2] = {a.x, a.y}, d[2] = {static_cast<long double>(b.x) - a.x, static_cast<long double>(b.y) - a.y};
    const long double lo[2] = {r.x0 - pad, r.y0 - pad}, hi[2] = {r.x1 + pad, r.y1 + pad};
    for (int i = 0; i < 2; ++i) {
        if (d[i] == 0) {
            if (p[i] < lo[i] || p[i] > hi[i]) return false;
            continue;
        }
        long double u0 = (lo[i] - p[i]) / d[i], u1 = (hi[i] - p[i]) / d[i];
        if (u0 > u1) std::swap(u0, u1);
        t0 = std::max(t0, u0), t1 = std::min(t1, u1);
    }
    return t0 <= t1;
}

// The distance from a point to the box.
long double point_box(long double x, long double y, const LabelBox& r) {
    const long double dx = std::max({static_cast<long double>(r.x0) - x, 0.0L, x - r.x1});
    const long double dy = std::max({static_cast<long double>(r.y0) - y, 0.0L, y - r.y1});
    return std::hypot(dx, dy);
}

// The distance from a point to the segment a-b.
long double point_segment(long double x, long double y, const PagePoint& a, const PagePoint& b) {
    const long double dx = static_cast<long double>(b.x) - a.x, dy = static_cast<long double>(b.y) - a.y;
    const long double l2 = dx * dx + dy * dy;
    const long double t = l2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0L, 1.0L) : 0.0L;
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

// Segment to box: 0 where they meet, else the nearest of the ends to the
// box and of the corners to the segment.
long double scan_gap(const Seg& s, const LabelBox& r) {
    if (scan_meets(s.a, s.b, r, 0)) return 0;
    long double d = std::min(point_box(s.a.x, s.a.y, r), point_box(s.b.x, s.b.y, r));
    for (const float x : {r.x0, r.x1})
        for (const float y : {r.y0, r.y1}) d = std::min(d, point_segment(x, y, s.a, s.b));
    return d;
}

// True when line k, at distance d from the box, is nearer to it than every
// other of the first `lines` lines by the margin p, from the scan's
// distance of each line (infinite where a line has no segment).
bool scan_nearest(const std::vector<long double>& gap, int lines, int k, double d, float p) {
    if (!std::isfinite(static_cast<double>(gap[static_cast<std::size_t>(k)]))) return false;
    for (int j = 0; j < lines; ++j)
        if (j != k && gap[static_cast<std::size_t>(j)] < static_cast<long double>(d) + p) return false;
    return true;
}

class StrokeTraceTest : public MapsTest {
protected:
    // Mollweide about 0 on a page 17 cm wide.
    void SetUp() override {
        MapsTest::SetUp();
        Console quiet;
        float lon = 0.0f;
        slong1(lon, 1);
        take_projection(24);
        float x0 = 2, y0 = 2, lx = 17, ly = 8.5f, u0 = -2.9f, u1 = 2.9f, v0 = -1.45f, v1 = 1.45f;
        int equal = 1;
        sus2cm3(x0, y0, lx, ly, u0, u1, v0, v1, equal, 1);
    }
    // Meridians 180 to -180 by 10 degrees (lines 0 to 36) from 80S to 80N
    // with npt points, parallels 80S to 80N by 10 with 40, ticks of 4
    // degrees at the meridians' southern ends and at the parallels' middle.
    void trace(int npt) {
        const auto stroke = [&](LineKind kind, int k, bool tick, float lon0, float lat0, float dlon, float dlat, int n) {
            MapPen& p = t.start(kind, k, tick);
            Recorder rec{&segs, kind, k, tick, false, {}};
            MapPen q(&Recorder::sink, &rec);
            for (int j = -1; j <= n; ++j) {
                const float f = static_cast<float>(std::max(j, 0)) / static_cast<float>(n);
                p.to(lon0 + dlon * f, lat0 + dlat * f, j < 0 ? 0 : 1);
                q.to(lon0 + dlon * f, lat0 + dlat * f, j < 0 ? 0 : 1);
            }
        };
        for (int k = 0; k <= 36; ++k) stroke(graticule::kMeridianLine, k, false, r(180 - 10 * k), r(-80), 0, r(160), npt);
        for (int k = 0; k <= 16; ++k) stroke(graticule::kParallelLine, k, false, r(180), r(-80 + 10 * k), r(-360), 0, 40);
        for (int k = 0; k <= 36; ++k) stroke(graticule::kMeridianLine, k, true, r(180 - 10 * k), r(-80), 0, r(-4), 2);
        for (int k = 0; k <= 16; ++k) stroke(graticule::kParallelLine, k, true, 0, r(-80 + 10 * k), r(4), 0, 2);
    }

    LabelBox random_box(std::mt19937& g) {
        std::uniform_real_distribution<float> x(-1.0f, 22.0f), y(0.5f, 13.0f), w(0.0f, 1.5f), h(0.0f, 0.5f);
        const float x0 = x(g), y0 = y(g);
        return {x0, y0, x0 + w(g), y0 + h(g)};
    }

    StrokeTrace t;
    std::vector<Seg> segs;
};

TEST_F(StrokeTraceTest, ClearAndNearestAnswerAsAScanOfEverySegment) {
    for (const int npt : {3, 40}) {
        SCOPED_TRACE(npt);
        t = StrokeTrace();
        segs.clear();
        trace(npt);
        ASSERT_GT(segs.size(), 100u);
        // Meridian 36 (-180) is drawn on meridian 0 (180).
        std::vector<int> on(37);
        for (int k = 0; k <= 36; ++k) on[static_cast<std::size_t>(k)] = k == 36 ? 0 : k;
        const SameLines one(on), alone;
        std::mt19937 g(20240913u + static_cast<unsigned>(npt));
        std::uniform_real_distribution<float> pad(0.0f, 0.6f);
        int clear = 0, struck = 0, nearest = 0;
        for (int i = 0; i < 4000; ++i) {
            const LabelBox b = random_box(g);
            const float p = pad(g);
            bool want = true;
            for (const Seg& s : segs) want = want && !scan_meets(s.a, s.b, b, p);
            ASSERT_EQ(t.clear(b, p), want) << i;
            (want ? clear : struck) += 1;
            // Distance to a line and whether it is the nearest of its kind
            // by the margin p.
            const LineKind kind = i % 2 == 0 ? graticule::kMeridianLine : graticule::kParallelLine;
            const SameLines& same = kind == graticule::kMeridianLine ? one : alone;
            // Every other question about the line nearest to the box.
            std::vector<long double> gap(37, std::numeric_limits<long double>::infinity());
            for (const Seg& s : segs)
                if (s.kind == kind) {
                    long double& d = gap[static_cast<std::size_t>(same.of(s.line))];
                    d = std::min(d, scan_gap(s, b));
                }
            const int k = i % 4 < 2 ? static_cast<int>(std::min_element(gap.begin(), gap.end()) - gap.begin())
                                    : static_cast<int>(g() % (kind == graticule::kMeridianLine ? 36u : 17u));
            const long double own = gap[static_cast<std::size_t>(k)];
            const double d = t.distance(b, kind, k, same);
            ASSERT_NEAR(d, static_cast<double>(own), 1e-9) << i;
            const bool near = scan_nearest(gap, 37, k, d, p);
            ASSERT_EQ(t.nearest(b, kind, k, same, p), near) << i;
            nearest += near;
        }
        // The boxes test both answers of each question.
        EXPECT_GT(clear, 400);
        EXPECT_GT(struck, 400);
        EXPECT_GT(nearest, 400);
    }
}

// A box that the trace calls struck at once meets a segment: random boxes
// all over the page, and boxes with a side just beside a point of a
// segment, across it (outside it by 1e-6 to 1e-2 cm), where a cell counted as within
// the box though it reaches past it, or marked though the segment only
// grazes it, would show.
TEST_F(StrokeTraceTest, StruckBoxesMeetASegmentOfTheScan) {
    for (const int npt : {3, 40}) {
        SCOPED_TRACE(npt);
        t = StrokeTrace();
        segs.clear();
        trace(npt);
        std::mt19937 g(4242u + static_cast<unsigned>(npt));
        std::uniform_real_distribution<float> u(0.0f, 1.0f), w(0.05f, 1.5f), h(0.05f, 0.5f), off(-6.0f, -2.0f);
        int struck = 0, grazed = 0, near_miss = 0;
        for (int i = 0; i < 20000; ++i) {
            LabelBox b = random_box(g);
            if (i % 2 == 1) {
                // A point of a segment; the box beside it on one of its four
                // sides, the point just outside.
                const Seg& s = segs[g() % segs.size()];
                const float f = u(g), px = s.a.x + f * (s.b.x - s.a.x), py = s.a.y + f * (s.b.y - s.a.y);
                const float e = std::pow(10.0f, off(g)), bw = 0.05f + 0.25f * u(g), bh = 0.05f + 0.25f * u(g), sx = u(g) * bw, sy = u(g) * bh;
                // Across the segment: above or below one that runs more
                // across the page than up it, else beside it.
                const bool across = std::fabs(s.b.x - s.a.x) >= std::fabs(s.b.y - s.a.y);
                switch (g() % 2 + (across ? 2 : 0)) {
                    case 0: b = {px + e, py - sy, px + e + bw, py - sy + bh}; break;
                    case 1: b = {px - e - bw, py - sy, px - e, py - sy + bh}; break;
                    case 2: b = {px - sx, py + e, px - sx + bw, py + e + bh}; break;
                    default: b = {px - sx, py - e - bh, px - sx + bw, py - e}; break;
                }
            }
            bool meets = false;
            for (const Seg& s : segs) meets = meets || scan_meets(s.a, s.b, b, 0);
            const bool said = t.struck(b);
            ASSERT_TRUE(!said || meets) << i << ": " << b.x0 << " " << b.y0 << " " << b.x1 << " " << b.y1;
            struck += said;
            if (i % 2 == 1) (meets ? grazed : near_miss) += 1;
        }
        // Struck often, and the boxes beside a segment miss it often too.
        EXPECT_GT(struck, 2000);
        EXPECT_GT(near_miss, 500);
        EXPECT_GT(grazed, 500);
    }
}

// The lines traced one at a time as asked for answer the side of a box as
// the trace of all of them at once: meridian 36 drawn on meridian 0 (its
// strokes too come into meridian 0's answer), the lines asked for in a
// random order.
TEST_F(StrokeTraceTest, LinesTracedAsAskedForAnswerTheSideAsAllTracedAtOnce) {
    const auto draw = [&](StrokeTrace& tr, LineKind kind, int k) {
        const bool meridian = kind == graticule::kMeridianLine;
        if (k < 0 || k > (meridian ? 36 : 16)) return;
        MapPen& p = tr.start(kind, k);
        for (int j = 0; j <= 40; ++j) {
            const float f = static_cast<float>(j) / 40.0f;
            if (meridian) p.to(r(180 - 10 * k), r(-80 + 160 * f), j == 0 ? 0 : 1);
            else p.to(r(180 - 360 * f), r(-80 + 10 * k), j == 0 ? 0 : 1);
        }
    };
    for (int k = 0; k <= 36; ++k) draw(t, graticule::kMeridianLine, k);
    for (int k = 0; k <= 16; ++k) draw(t, graticule::kParallelLine, k);
    const graticule::LineCourses courses(draw);
    std::vector<int> on(37);
    for (int k = 0; k <= 36; ++k) on[static_cast<std::size_t>(k)] = k == 36 ? 0 : k;
    const SameLines one(on), alone;
    std::mt19937 g(99u);
    std::uniform_real_distribution<float> pad(0.0f, 0.2f);
    int left = 0, right = 0, west = 0;
    for (int i = 0; i < 6000; ++i) {
        const LabelBox b = random_box(g);
        const LineKind kind = i % 2 == 0 ? graticule::kMeridianLine : graticule::kParallelLine;
        const SameLines& same = kind == graticule::kMeridianLine ? one : alone;
        // Meridian 0 (with 36 on it) every fourth question.
        const int k = i % 4 == 0 ? 0 : static_cast<int>(g() % (kind == graticule::kMeridianLine ? 36u : 17u));
        const float p = pad(g);
        const int want = t.side(b, kind, k, same, p);
        ASSERT_EQ(courses.side(b, kind, k, same, p), want) << i;
        left += want == 1;
        right += want == -1;
        // Beside the western edge, meridian 0's side is taken against
        // meridian 36's strokes.
        if (k == 0 && kind == graticule::kMeridianLine && b.x1 < 6.0f && want != 0) ++west;
    }
    EXPECT_GT(left, 1000);
    EXPECT_GT(right, 1000);
    EXPECT_GT(west, 50);
}

// On an equal-area hemisphere (angle 90 about 0/0) the pen runs the parts
// of the lines beyond 90 degrees along the boundary circle. Those runs
// strike labels (clear) like every stroke, but a label near them is not
// nearer to their line for it (distance, nearest): the scan here takes a
// segment with both ends on the circle (within 1e-4 cm of its radius about
// the map's centre, as projected) and 1e-3 cm long at least for such a
// run, and a line's point where it starts a run too (a line that starts
// beyond the angle); shorter ones on the circle are where a line reaches
// it (a pole at 90 degrees from the centre, the step onto the circle). The
// lines: parallels
// 60S to 60N by 30 and meridians -160 to 160 by 40 (none at 90 degrees
// from the centre all along), 72 points each; random boxes all over the
// map and around it.
TEST_F(StrokeTraceTest, RunsAlongTheBoundaryCircleStrikeLabelsButAreNoLinesOwnCourse) {
    {
        Console quiet;
        float a = 90.0f, lon = 0.0f, lat = 0.0f;
        sangle1(a, 1);
        soblique(lon, lat, 1);
        take_projection(6);
        float x0 = 2, y0 = 2, lx = 17, ly = 17, u0 = -1.5f, u1 = 1.5f, v0 = -1.5f, v1 = 1.5f;
        int equal = 1;
        sus2cm3(x0, y0, lx, ly, u0, u1, v0, v1, equal, 1);
    }
    const auto page = [](float lon, float lat) {
        float x, y, lo = r(lon), la = r(lat);
        projlln(&x, &y, &lo, &la, 1);
        PagePoint q;
        us2cm(&q.x, &q.y, &x, &y, 1);
        return q;
    };
    const PagePoint c = page(0, 0), e = page(90, 0);
    const double radius = std::hypot(e.x - c.x, e.y - c.y);
    const auto on_circle = [&](const PagePoint& q) {
        return std::fabs(std::hypot(q.x - c.x, q.y - c.y) - radius) < 1e-4;
    };
    constexpr int n = 72;
    const auto stroke = [&](LineKind kind, int k, float lon0, float lat0, float dlon, float dlat) {
        MapPen& p = t.start(kind, k);
        Recorder rec{&segs, kind, k, false, false, {}};
        MapPen q(&Recorder::sink, &rec);
        for (int j = 0; j <= n; ++j) {
            const float f = static_cast<float>(j) / n;
            p.to(r(lon0 + dlon * f), r(lat0 + dlat * f), j == 0 ? 0 : 1);
            q.to(r(lon0 + dlon * f), r(lat0 + dlat * f), j == 0 ? 0 : 1);
        }
    };
    for (int k = 0; k <= 4; ++k) stroke(graticule::kParallelLine, k, -180, -60 + 30 * k, 360, 0);
    for (int k = 0; k <= 8; ++k) stroke(graticule::kMeridianLine, k, -160 + 40 * k, -90, 0, 180);
    std::vector<char> run(segs.size(), 0);
    for (std::size_t i = segs.size(); i-- > 0;) {
        const Seg& s = segs[i];
        const double len = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
        run[i] = on_circle(s.a) && on_circle(s.b) && len >= 1e-3;
        if (len == 0.0 && i + 1 < segs.size() && segs[i + 1].line == s.line && segs[i + 1].kind == s.kind &&
            segs[i + 1].a.x == s.a.x && segs[i + 1].a.y == s.a.y)
            run[i] = run[i + 1];
    }
    ASSERT_GT(std::count(run.begin(), run.end(), 1), 100);
    const SameLines alone;
    std::mt19937 g(20261213u);
    const float reach = 1.2f * static_cast<float>(radius);
    std::uniform_real_distribution<float> x(c.x - reach, c.x + reach), y(c.y - reach, c.y + reach), w(0.0f, 1.5f),
        h(0.0f, 0.5f), pad(0.0f, 0.4f);
    int struck_by_runs = 0, nearer_by_runs = 0, nearest = 0;
    for (int i = 0; i < 4000; ++i) {
        const float bx = x(g), by = y(g);
        const LabelBox b{bx, by, bx + w(g), by + h(g)};
        const float p = pad(g);
        bool want = true, own_clear = true;
        for (std::size_t j = 0; j < segs.size(); ++j) {
            want = want && !scan_meets(segs[j].a, segs[j].b, b, p);
            if (!run[j]) own_clear = own_clear && !scan_meets(segs[j].a, segs[j].b, b, p);
        }
        ASSERT_EQ(t.clear(b, p), want) << i;
        struck_by_runs += own_clear && !want;
        const LineKind kind = i % 2 == 0 ? graticule::kMeridianLine : graticule::kParallelLine;
        std::vector<long double> gap(9, std::numeric_limits<long double>::infinity()), all(gap);
        for (std::size_t j = 0; j < segs.size(); ++j)
            if (segs[j].kind == kind) {
                const std::size_t l = static_cast<std::size_t>(segs[j].line);
                all[l] = std::min(all[l], scan_gap(segs[j], b));
                if (!run[j]) gap[l] = std::min(gap[l], scan_gap(segs[j], b));
            }
        const int lines = kind == graticule::kMeridianLine ? 9 : 5;
        const int k = i % 4 < 2 ? static_cast<int>(std::min_element(all.begin(), all.begin() + lines) - all.begin())
                                : static_cast<int>(g() % static_cast<unsigned>(lines));
        const long double own = gap[static_cast<std::size_t>(k)];
        nearer_by_runs += all[static_cast<std::size_t>(k)] + 1e-3L < own;
        const double d = t.distance(b, kind, k, alone);
        if (std::isfinite(static_cast<double>(own))) ASSERT_NEAR(d, static_cast<double>(own), 1e-5) << i;
        else ASSERT_FALSE(std::isfinite(d)) << i;
        const bool near = scan_nearest(gap, lines, k, d, p);
        ASSERT_EQ(t.nearest(b, kind, k, alone, p), near) << i;
        nearest += near;
    }
    // The boxes ask where the runs decide: struck by a run alone, and
    // nearer to a line's run than to its own course.
    EXPECT_GT(struck_by_runs, 50);
    EXPECT_GT(nearer_by_runs, 200);
    EXPECT_GT(nearest, 400);
}

TEST(PlacedLabelsTest, NearAnswersAsAScanOfThePlacedBoxesAfterEachTakingBack) {
    std::mt19937 g(7u);
    std::uniform_real_distribution<float> x(-3.0f, 24.0f), y(-3.0f, 32.0f), w(0.0f, 1.5f), h(0.0f, 0.4f),
        pad(0.0f, 0.3f);
    const auto box = [&] {
        const float x0 = x(g), y0 = y(g);
        return LabelBox{x0, y0, x0 + w(g), y0 + h(g)};
    };
    PlacedLabels placed(LabelBox{0.0f, 0.0f, 21.0f, 29.7f}, 0.5);
    std::vector<LabelBox> scan;
    int near = 0, questions = 0;
    for (int round = 0; round < 60; ++round) {
        for (int i = 0; i < 40; ++i) {
            const LabelBox b = box();
            placed.push_back(b);
            scan.push_back(b);
        }
        // Some of the last ones taken back, as a plan undoes a trial.
        const std::size_t keep = scan.size() - g() % 30u;
        placed.resize(keep);
        scan.resize(keep);
        ASSERT_EQ(placed.size(), scan.size());
        for (int i = 0; i < 50; ++i) {
            const LabelBox b = box();
            const float p = pad(g);
            bool want = false;
            for (const LabelBox& q : scan) want = want || labels_near(b, q, p);
            ASSERT_EQ(placed.near(b, p), want) << round << " " << i;
            near += want;
            ++questions;
        }
    }
    EXPECT_GT(near, questions / 10);
    EXPECT_LT(near, questions * 9 / 10);
}

}  // namespace
}  // namespace vuk::test
