// Circles, arcs and arrows on a real plot file, read back in user units.
#include <gtest/gtest.h>

#include <cmath>

#include "figures/circles.hpp"
#include "figures/curves.hpp"
#include "plot_capture.hpp"

namespace vuk::test {
namespace {

// User units map onto centimetres with origin (10, 10) and unit scale, so a
// point in cm minus 10 is the user point.
void unit_map() {
    float xc = 10, yc = 10, xx = 1, xy = 0, yx = 0, yy = 1;
    sus2cm1(xc, yc, xx, xy, yx, yy, 1);
}

PsDoc draw(void (*fig)(), std::vector<std::string>* lines = nullptr) {
    Console con(returns());
    PlotCapture pc("fig");
    unit_map();
    fig();
    std::string gs;
    PsDoc d = pc.finish(gs);
    EXPECT_EQ(gs, "");
    if (lines) *lines = con.lines();
    return d;
}

bool on_user(Pt p, float x, float y) { return near(p, x + 10, y + 10, 0.02f); }

TEST(Circles, FullCirclePointCountsAndClosure) {
    struct Row {
        int n, points;
    };
    // 2 pi x n / 2 pi in single precision gives n - 1 for some n.
    for (const Row r : {Row{100, 100}, Row{23, 22}, Row{200, 200}}) {
        SCOPED_TRACE(r.n);
        static int n;
        n = r.n;
        const PsDoc d = draw([] { uscircle(1, 2, 3, n); });
        ASSERT_EQ(d.paths.size(), 1u);
        const auto& p = d.paths[0].pts;
        EXPECT_EQ(static_cast<int>(p.size()), r.points);
        EXPECT_EQ(ptblock.np, r.points);
        EXPECT_TRUE(on_user(p.front(), 4, 2));
        EXPECT_TRUE(on_user(p.back(), 4, 2));
        for (const Pt q : p) EXPECT_NEAR(std::hypot(q.x - 11, q.y - 12), 3.0f, 0.02f);
    }
}

TEST(Circles, HalfArcsBothWaysAndTheBufferLimit) {
    PsDoc d = draw([] { usacircle(0, 0, 2, 0, anglerad.pi, 100); });
    ASSERT_EQ(d.paths.size(), 1u);
    ASSERT_EQ(d.paths[0].pts.size(), 50u);
    EXPECT_TRUE(on_user(d.paths[0].pts.front(), 2, 0));
    EXPECT_TRUE(on_user(d.paths[0].pts.back(), -2, 0));
    EXPECT_GT(d.paths[0].pts[25].y, 11.9f);  // the upper half
    d = draw([] { usacircle(0, 0, 2, anglerad.pi, 0, 100); });
    ASSERT_EQ(d.paths[0].pts.size(), 50u);
    EXPECT_TRUE(on_user(d.paths[0].pts.front(), -2, 0));
    EXPECT_TRUE(on_user(d.paths[0].pts.back(), 2, 0));
    std::vector<std::string> lines;
    d = draw([] { usacircle(0, 0, 2, 0, anglerad.twopi, 1500); }, &lines);
    // Chunks of at most 501 points sharing their end points.
    ASSERT_EQ(d.paths.size(), 2u);
    EXPECT_EQ(d.paths[0].pts.size() + d.paths[1].pts.size() - 1, 1000u);
    EXPECT_TRUE(on_user(d.paths[1].pts.back(), 2, 0));
    EXPECT_LINES(lines, {" ===> WILL NOT PLOT ALL THE DATA"});
}

TEST(Circles, DegenerateArcsStayBounded) {
    // A count far beyond the integers: cut to the buffer, no undefined conversion.
    std::vector<std::string> lines;
    PsDoc d = draw([] { usacircle(0, 0, 1, 0, 1e30f, 1000000); }, &lines);
    ASSERT_EQ(d.paths.size(), 2u);
    EXPECT_EQ(d.paths[0].pts.size() + d.paths[1].pts.size() - 1, 1000u);
    EXPECT_LINES(lines, {" ===> reset nb of points =    1000"});
    // A negative count far beyond the integers: the error box, one point.
    d = draw([] { usacircle(0, 0, 1, 0, 1e30f, -1000000); }, &lines);
    ASSERT_EQ(d.paths.size(), 1u);
    EXPECT_LINES(lines, {" ===> RESETTING np =       1"});
    EXPECT_EQ(ptblock.np, 1);
    // Angles that are no numbers: a warning, nothing drawn.
    d = draw([] { usacircle(0, 0, 1, 0, NAN, 100); }, &lines);
    EXPECT_TRUE(d.paths.empty());
    EXPECT_LINES(lines, {" ==> CANNOT SAMPLE THE ARC", " ==> NOTHING DRAWN"});
    // No point count: the single point at a0 after the error box.
    d = draw([] { usacircle(0, 0, 1, 0, 1, 0); }, &lines);
    ASSERT_EQ(d.paths.size(), 1u);
    EXPECT_LINES(lines, {" ===> RESETTING np =       1"});
    EXPECT_TRUE(on_user(d.paths[0].pts.front(), 1, 0));
}

TEST(Arrows, ShaftAndHeadCorners) {
    PsDoc d = draw([] {
        const float x1[2] = {0, 3}, y1[2] = {0, 3}, x2[2] = {10, 3}, y2[2] = {0, 3};
        usarrow1(x1, y1, x2, y2, 2);
        usarrow1(x1, y1, x2, y2, 0);
    });
    ASSERT_EQ(d.paths.size(), 4u);
    ASSERT_EQ(d.paths[0].pts.size(), 2u);
    EXPECT_TRUE(on_user(d.paths[0].pts[0], 0, 0));
    EXPECT_TRUE(on_user(d.paths[0].pts[1], 6, 0));
    ASSERT_EQ(d.paths[1].pts.size(), 4u);
    EXPECT_TRUE(on_user(d.paths[1].pts[0], 6, 1.5f));
    EXPECT_TRUE(on_user(d.paths[1].pts[1], 6, -1.5f));
    EXPECT_TRUE(on_user(d.paths[1].pts[2], 10, 0));
    EXPECT_TRUE(on_user(d.paths[1].pts[3], 6, 1.5f));
    // Ends that coincide: everything collapses onto the point.
    for (const Pt p : d.paths[3].pts) EXPECT_TRUE(on_user(p, 3, 3));
}

}  // namespace
}  // namespace vuk::test
