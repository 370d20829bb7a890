/*
 * Checks the figure and sphere-curve builders against hand-worked coordinates. It covers the 2D
 * arrow and bar outlines, circles and arcs, the local frame of a point on the unit sphere, and
 * great and small circles traced as 3D unit vectors. Each test runs after the fixture sets the
 * angle constants such as anglerad.pi. The death tests register their console with
 * capture_at_stop, so the routine's report reaches stderr, where EXPECT_EXIT matches it.
 */
#include <cmath>

#include "geometry/figures.hpp"
#include "geometry/vectors.hpp"
#include "geometry_support.hpp"

namespace vuk {
namespace {

using test::Console;

class Figures : public test::Geometry {};

TEST_F(Figures, ArrowAndBarVertices) {
    float x[8], y[8];
    int nv = 0;
    arrow2d(x, y, nv, 7);
    EXPECT_EQ(nv, 7);
    // The arrow is laid out on a grid of fourteenths, so vertices 4 and 5 end at x = 14/14 = 1
    // with y = ±1.5/14.
    const double wx[] = {0, 6, 5, 14, 14, 5, 6}, wy[] = {0, 3, 1, 1.5, -1.5, -1, -3};
    for (int i = 0; i < 7; ++i) {
        // Exact equality: each vertex must be the float of the double quotient, not merely close
        // to it.
        EXPECT_EQ(x[i], static_cast<float>(wx[i] / 14)) << "vertex " << i + 1;
        EXPECT_EQ(y[i], static_cast<float>(wy[i] / 14)) << "vertex " << i + 1;
    }
    rectangle1(x, y, nv, 4);
    EXPECT_EQ(nv, 4);
    // 0.10714286 is 1.5/14, the same half-height as arrow vertices 4 and 5.
    const float bx[] = {0, 1, 1, 0}, by[] = {-0.10714286f, -0.10714286f, 0.10714286f, 0.10714286f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(x[i], bx[i]);
        EXPECT_EQ(y[i], by[i]);
    }
}

void arrow_in_six() {
    Console con({""});
    test::capture_at_stop(con);
    float x[6], y[6];
    int nv;
    // The last argument is the array size, 6, one short of the 7 vertices the arrow needs, so the
    // routine reports and exits.
    arrow2d(x, y, nv, 6);
}

void bar_in_three() {
    Console con({""});
    test::capture_at_stop(con);
    float x[3], y[3];
    int nv;
    // A bar needs 4 vertices, so a size of 3 stops the program the same way.
    rectangle1(x, y, nv, 3);
}

TEST_F(Figures, ArrayTooSmallForTheFigureStopsTheProgram) {
    EXPECT_EXIT(arrow_in_six(), ::testing::ExitedWithCode(1),
        "subroutine   arrow2d(.|\n)*"
        " Number of vertices     =   7\n"
        " => required array size =   7\n"
        " Array size             =   6\n"
        " => ARRAY TO SMALL TO PROCEED !\n"
        "(.|\n)*EXECUTION STOPPED BY PROGRAM");
    EXPECT_EXIT(bar_in_three(), ::testing::ExitedWithCode(1), "subroutine   rectangle1(.|\n)* Array size             =   3\n");
}

TEST_F(Figures, CirclesAndArcs) {
    float x[5], y[5];
    // 5 points over a full turn are spaced pi/2 apart from angle 0, so the last point repeats the
    // first.
    circle(x, y, 5, 0, 0, 1);
    const float wx[] = {1, 0, -1, 0, 1}, wy[] = {0, 1, 0, -1, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(x[i], wx[i], 1e-6);
        EXPECT_NEAR(y[i], wy[i], 1e-6);
    }
    // Centre (2, -1), radius 3: the second point, at pi/2, is (2, -1 + 3) = (2, 2).
    circle(x, y, 5, 2, -1, 3);
    EXPECT_NEAR(x[1], 2, 1e-6);
    EXPECT_NEAR(y[1], 2, 1e-6);
    arcirclerad(x, y, 3, 1, 1, 2, anglerad.pi, 0);  // clockwise over the top
    // Centre (1, 1), radius 2, from pi to 0: pi gives (-1, 1), pi/2 gives (1, 3), 0 gives (3, 1).
    const float ax[] = {-1, 1, 3}, ay[] = {1, 3, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(x[i], ax[i], 1e-6);
        EXPECT_NEAR(y[i], ay[i], 1e-6);
    }
}

TEST_F(Figures, LocalFrameOfASpherePoint) {
    for (float lon : {0.0f, 1.0f, -2.5f})
        for (float lat : {0.0f, 0.7f, -1.2f, anglerad.pi_2}) {
            float G[9];
            ll2g2g1(G, lon, lat);
            float x, y, z;
            ll2ccn(&x, &y, &z, &lon, &lat, 1);
            // The third column of the column-major frame G is the unit vector of the point itself.
            EXPECT_NEAR(G[6], x, 1e-7);
            EXPECT_NEAR(G[7], y, 1e-7);
            EXPECT_NEAR(G[8], z, 1e-7);
            // Right-handed orthonormal: column 3 = column 1 x column 2.
            const double c[3] = {double(G[1]) * G[5] - double(G[2]) * G[4], double(G[2]) * G[3] - double(G[0]) * G[5],
                                 double(G[0]) * G[4] - double(G[1]) * G[3]};
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(c[k], G[6 + k], 2e-7);
            EXPECT_LE(G[2], 1e-7f);  // column 1 points south (away from the north pole)
        }
}

TEST_F(Figures, GreatCirclePointCounts) {
    const float pi = anglerad.pi, twopi = anglerad.twopi;
    float x[101], y[101], z[101];
    struct Case { int np; float a2; int mode; int want; };
    // Mode 0 scales np by the arc's share of a full turn (half a turn of 101 gives 100/2 + 1 =
    // 51), mode 1 keeps np, and every case returns at least 2 points.
    const Case cases[] = {{101, pi, 0, 51}, {101, twopi, 0, 101}, {101, pi, 1, 101}, {101, twopi, 1, 101},
                          {1, pi, 0, 2},    {1, pi, 1, 2},        {0, 0.01f, 0, 2},
                          {101, 3e9f, 0, 101}};  // many turns: the full count, no integer overflow
    for (const Case& c : cases) {
        int np = c.np;
        gtcrcll2xyz2(x, y, z, np, 0.4f, 0.3f, 0.0f, c.a2, c.mode);
        EXPECT_EQ(np, c.want) << "np " << c.np << " a2 " << c.a2 << " mode " << c.mode;
    }
    // Two points: at a1 and at a2; pole at the north pole traces the equator
    // from longitude pi/2 towards pi.
    int np = 1;
    gtcrcll2xyz2(x, y, z, np, 0.0f, anglerad.pi_2, 0.0f, anglerad.pi_2, 0);
    ASSERT_EQ(np, 2);
    // Angle a1 = 0 lands at (0, 1, 0), and a2 = pi/2 lands a quarter turn on at (-1, 0, 0).
    EXPECT_NEAR(x[0], 0, 1e-7);
    EXPECT_NEAR(y[0], 1, 1e-7);
    EXPECT_NEAR(x[1], -1, 1e-7);
    EXPECT_NEAR(y[1], 0, 1e-7);
    EXPECT_NEAR(z[1], 0, 1e-7);
    // Any pole: unit vectors at right angles to the pole.
    np = 37;
    const float lon = -0.8f, lat = 0.5f;
    gtcrcll2xyz2(x, y, z, np, lon, lat, 0.2f, 2.0f, 1);
    const double p[3] = {std::cos(lon) * std::cos(lat), std::sin(lon) * std::cos(lat), std::sin(lat)};
    for (int i = 0; i < np; ++i) {
        // Each point must have unit length and lie at right angles to the pole p.
        EXPECT_NEAR(double(x[i]) * x[i] + double(y[i]) * y[i] + double(z[i]) * z[i], 1.0, 1e-6);
        EXPECT_NEAR(double(x[i]) * p[0] + double(y[i]) * p[1] + double(z[i]) * p[2], 0.0, 1e-6);
    }
}

TEST_F(Figures, SmallCircleAboutAFrameAxis) {
    float G[9];
    ll2g2g1(G, 0.0f, 0.0f);
    float x[5], y[5], z[5];
    int np = 5;
    // At lon = lat = 0 the axis is (1, 0, 0), column 1 is (0, 0, -1) and column 2 is (0, 1, 0).
    // Radius pi/2 therefore traces column 1, column 2, -column 1, -column 2 and back to column 1.
    smcrcm2xyz2(x, y, z, np, G, anglerad.pi_2, 0.0f, anglerad.twopi, 0);
    ASSERT_EQ(np, 5);
    const float wx[] = {0, 0, 0, 0, 0}, wy[] = {0, 1, 0, -1, 0}, wz[] = {-1, 0, 1, 0, -1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(x[i], wx[i], 1e-6);
        EXPECT_NEAR(y[i], wy[i], 1e-6);
        EXPECT_NEAR(z[i], wz[i], 1e-6);
    }
    np = 5;
    // Radius 0 collapses every point onto the axis exactly.
    smcrcm2xyz2(x, y, z, np, G, 0.0f, 0.0f, anglerad.twopi, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(x[i], 1.0f);
        EXPECT_EQ(y[i], 0.0f);
        EXPECT_EQ(z[i], 0.0f);
    }
    // Angular distance r from the axis for any frame.
    ll2g2g1(G, 1.3f, -0.4f);
    np = 5;
    smcrcm2xyz2(x, y, z, np, G, 0.3f, -1.0f, 1.0f, 1);
    for (int i = 0; i < np; ++i)
        EXPECT_NEAR(double(x[i]) * G[6] + double(y[i]) * G[7] + double(z[i]) * G[8], std::cos(0.3), 1e-6);
}

}  // namespace
}  // namespace vuk
