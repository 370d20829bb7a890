// Triangular diagram: the three axes and inner points in each projection,
// against the rotation and kernel formulas worked out in double precision.
#include <cmath>

#include "stereo/triangle.hpp"
#include "stereo_fixture.hpp"

namespace vuk::test {
namespace {

// The base SetUp must run first, so that the console exists and the angle constants are set before
// the start-up dialogue runs.
class TriangleTest : public StereoTest {
protected:
    void SetUp() override {
        StereoTest::SetUp();
        int k = 0;
        sfrohproj(k, 5);
    }
    void use(int ip) {
        // Mode 1 applies the caller's number; the valid numbers 1 to 5 are used here.
        int k = ip;
        sfrohproj(k, 1);
    }
};

// Plane point of (lon, lat) in degrees, seen from the centre (lc, pc) and
// shifted so that the origin (lo, po) is at (0, 0).
RefPoint ref_oblique_raw(int proj, double lon, double lat, double lc, double pc, double view) {
    const double l = drad(lon), f = drad(lat), a = drad(lc), b = drad(pc);
    const double v[3] = {std::cos(l) * std::cos(f), std::sin(l) * std::cos(f), std::sin(f)};
    // s, e and c are orthonormal: c is the centre direction, e the horizontal east at the centre's
    // longitude, and s lies in the meridian plane, with s.c = 0.
    const double s[3] = {std::cos(a) * std::sin(b), std::sin(a) * std::sin(b), -std::cos(b)};
    const double e[3] = {-std::sin(a), std::cos(a), 0};
    const double c[3] = {std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
    // The components of v along s, e and c.
    const double w1 = s[0] * v[0] + s[1] * v[1] + s[2] * v[2];
    const double w2 = e[0] * v[0] + e[1] * v[1] + e[2] * v[2];
    const double w3 = c[0] * v[0] + c[1] * v[1] + c[2] * v[2];
    // The clamp keeps acos defined when rounding pushes w3 just past 1 in magnitude; ang is the
    // angular distance from the centre.
    const double ang = std::acos(std::max(-1.0, std::min(1.0, w3)));
    const double h = std::hypot(w1, w2);
    // h is zero at the centre and at its antipode; defaulting cl to 1 picks a direction there, and
    // at the centre r is 0 anyway.
    const double sl = h == 0 ? 0 : w2 / h, cl = h == 0 ? 1 : w1 / h;
    double r;
    // The half angle of view, used only by the perspective kernel.
    const double P = std::cos(drad(view) / 2), Q = std::sin(drad(view) / 2);
    switch (proj) {
        case 1: r = std::tan(ang); break;
        case 2: r = std::sin(ang); break;
        case 3: r = P * std::sin(ang) / (1 - Q * std::cos(ang)); break;
        case 4: r = std::sqrt(2.0) * std::sin(ang / 2); break;
        default: r = std::tan(ang / 2); break;
    }
    // Worked for Z = (0, 0, 1) with the start-up centre: w1 = -0.816, w2 = 0, w3 = 0.577, so ang =
    // 54.7 degrees, and gnomonic r = tan(ang) = 1.414 gives (0, 1.414), the Z row of the vertex
    // table.
    return {r * sl, -r * cl};
}
// The offsets are those stored: in single precision the origin at the
// centre comes out a few ten-thousandths of a radian off the pole (the arc
// sine near 1), which shifts the whole diagram by as much.
RefPoint ref_oblique(int proj, double lon, double lat, double lc = 45, double pc = 35.26439, double view = 40) {
    const RefPoint p = ref_oblique_raw(proj, lon, lat, lc, pc, view);
    // The stored single-precision offsets are subtracted, not recomputed in double, so the
    // reference and the code share the same shift.
    return {p.x - frohprojblk.xoff, p.y - frohprojblk.yoff};
}

TEST_F(TriangleTest, StartUpSettings) {
    const FrohProjBlk& b = frohprojblk;
    EXPECT_EQ(b.iproj, 1);
    EXPECT_NEAR(b.loncent, drad(45), 1e-6);
    EXPECT_NEAR(b.latcent, drad(35.26439), 1e-6);
    EXPECT_NEAR(b.angmax, kPi / 2, 1e-6);
    EXPECT_NEAR(b.angview, drad(40), 1e-6);
    // Half of the 40-degree view: sin(20) and cos(20).
    EXPECT_NEAR(b.sinview2, std::sin(drad(20)), 1e-6);
    EXPECT_NEAR(b.cosview2, std::cos(drad(20)), 1e-6);
    EXPECT_LINES(con().lines(), {" INITIALIZING TRIANGULAR PROJECTION", " Gnonomic oblique. Number =    1",
                                 " INITIALIZING CENTRAL LOCATION ", " Central longitude =   45.000",
                                 " Central latitude  =   35.264", " INITIALIZING CENTRAL ANGLE ",
                                 " central angle =   90.000", " INITIALIZING ANGLE OF VIEW", " Angle of view =   40.000",
                                 " INITIALIZING TRIANGULAR PROJECTION ORIGIN", " Origin longitude =   45.000",
                                 " GNOMOMIC OBLIQUE", " 2 parameters:", "   1 central meridien"});
}

TEST_F(TriangleTest, VerticesInEachProjection) {
    // (x, y) of X, Y, Z with the start-up centre and origin.
    const double table[5][3][2] = {{{-1.225, -0.707}, {1.225, -0.707}, {0, 1.414}},
                                   {{-0.707, -0.408}, {0.707, -0.408}, {0, 0.816}},
                                   {{-0.828, -0.478}, {0.828, -0.478}, {0, 0.956}},
                                   {{-0.563, -0.325}, {0.563, -0.325}, {0, 0.650}},
                                   {{-0.448, -0.259}, {0.448, -0.259}, {0, 0.518}}};
    for (int ip = 1; ip <= 5; ++ip) {
        use(ip);
        EXPECT_EQ(frohprojblk.iproj, ip);
        // X at (0, 0), Y at (90, 0) and Z at the pole, where the longitude of pi/4 plays no part
        // in its position.
        float lon[3] = {0.0f, anglerad.pi_2, anglerad.pi_4}, lat[3] = {0.0f, 0.0f, anglerad.pi_2};
        float x[3], y[3];
        frohprojll(x, y, lon, lat, 3);
        float vx[3] = {1, 0, 0}, vy[3] = {0, 1, 0}, vz[3] = {0, 0, 1}, x2[3], y2[3];
        // The vectors are passed by pointer and are rotated in place, which the checks after the
        // loop rely on.
        frohprojxyz(x2, y2, vx, vy, vz, 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(x[k], table[ip - 1][k][0], 1e-3) << "proj " << ip << " vertex " << k;
            EXPECT_NEAR(y[k], table[ip - 1][k][1], 1e-3) << "proj " << ip << " vertex " << k;
            // The longitude-latitude route and the vector route must agree to within float
            // rounding.
            EXPECT_NEAR(x2[k], x[k], 2e-5) << "proj " << ip << " vertex " << k;
            EXPECT_NEAR(y2[k], y[k], 2e-5) << "proj " << ip << " vertex " << k;
        }
        // The rotated vectors are handed back: X goes to (s.X, e.X, c.X).
        EXPECT_NEAR(vz[0], 1 / std::sqrt(3.0), 1e-5);
        EXPECT_NEAR(vy[0], -std::sqrt(0.5), 1e-5);
    }
}

TEST_F(TriangleTest, InnerPointsAgainstWorkedFormulas) {
    // Degrees, all within the first octant.
    const double pts[][2] = {{45, 0}, {0, 45}, {90, 45}, {30, 20}, {60, 70}, {10, 5}};
    for (int ip = 1; ip <= 5; ++ip) {
        use(ip);
        for (const auto& pt : pts) {
            float lon = static_cast<float>(drad(pt[0])), lat = static_cast<float>(drad(pt[1])), x, y;
            frohprojll(&x, &y, &lon, &lat, 1);
            const RefPoint r = ref_oblique(ip, pt[0], pt[1]);
            EXPECT_NEAR(x, r.x, 5e-5) << "proj " << ip << " at " << pt[0] << "," << pt[1];
            EXPECT_NEAR(y, r.y, 5e-5) << "proj " << ip << " at " << pt[0] << "," << pt[1];
        }
        // The origin's projection, the shift of the whole diagram, is small.
        const RefPoint o = ref_oblique_raw(ip, 45, 35.26439, 45, 35.26439, 40);
        EXPECT_NEAR(frohprojblk.xoff, o.x, 1e-3);
        EXPECT_NEAR(frohprojblk.yoff, o.y, 1e-3);
    }
}

TEST_F(TriangleTest, CentreAndOriginAt35By35StayFinite) {
    // The centre rotates to a third component that rounds above 1.
    float lon = 35.0f, lat = 35.0f;
    // Takes degrees, unlike frohprojll.
    sfrohoblique(lon, lat, 1);
    for (int ip = 1; ip <= 5; ++ip) {
        use(ip);
        float lo = 35.0f, la = 35.0f;
        // The origin equals the centre, so the offset must cancel the centre point exactly and
        // must stay finite.
        sfrohllorig(lo, la, 1);
        EXPECT_TRUE(std::isfinite(frohprojblk.xoff) && std::isfinite(frohprojblk.yoff)) << ip;
        float l = static_cast<float>(drad(35)), f = static_cast<float>(drad(35)), x, y;
        frohprojll(&x, &y, &l, &f, 1);
        EXPECT_NEAR(x, 0.0f, 1e-6) << ip;
        EXPECT_NEAR(y, 0.0f, 1e-6) << ip;
        float l2 = static_cast<float>(drad(80)), f2 = static_cast<float>(drad(10));
        frohprojll(&x, &y, &l2, &f2, 1);
        // The centre is (35, 35) and the view keeps its default of 40.
        const RefPoint r = ref_oblique(ip, 80, 10, 35, 35);
        EXPECT_NEAR(x, r.x, 5e-5) << ip;
        EXPECT_NEAR(y, r.y, 5e-5) << ip;
    }
}

TEST_F(TriangleTest, OriginAtAVertexMovesTheTriangle) {
    use(4);
    float lo = 0.0f, la = 90.0f;
    // This puts the origin at the Z vertex.
    sfrohllorig(lo, la, 1);
    float l = 0.0f, f = anglerad.pi_2, x, y;
    frohprojll(&x, &y, &l, &f, 1);
    EXPECT_NEAR(x, 0.0f, 1e-6);
    EXPECT_NEAR(y, 0.0f, 1e-6);
    l = 0.0f;
    f = 0.0f;
    frohprojll(&x, &y, &l, &f, 1);
    EXPECT_NEAR(x, -0.563, 1e-3);
    // X is shifted by Z's start-up position (0, 0.650) in the Lambert row of the table: -0.325 -
    // 0.650.
    EXPECT_NEAR(y, -0.325 - 0.650, 1e-3);
}

TEST_F(TriangleTest, FarPointsAreHeldOnTheHorizonOnlyByTheAnglePairForm) {
    use(2);
    // (-1, -1, -1)/sqrt3 is opposite the centre's side: 180 degrees away.
    float lon = static_cast<float>(drad(-135)), lat = static_cast<float>(drad(-35.26439)), x, y;
    frohprojll(&x, &y, &lon, &lat, 1);
    // ang is 180 degrees, where sin would give r = 0, yet the result lies at distance 1 from the
    // centre, on the orthographic horizon.
    EXPECT_NEAR(std::hypot(x + frohprojblk.xoff, y + frohprojblk.yoff), 1.0, 1e-4);
    // c.v = -1.4/sqrt(3), about -0.808, which is 144 degrees from the centre.
    float vx = -0.8f, vy = -0.6f, vz = 0.0f;  // 144 degrees from the centre
    frohprojxyz(&x, &y, &vx, &vy, &vz, 1);
    // This form is not held on the horizon: r = sin(144 degrees) = sqrt(1 - 1.96/3), about 0.589.
    EXPECT_NEAR(std::hypot(x + frohprojblk.xoff, y + frohprojblk.yoff), std::sqrt(1 - 1.4 * 1.4 / 3), 1e-5);
}

TEST_F(TriangleTest, ViewAngleOf180OrMoreIsAskedAgain) {
    // Menu: keep 3; angle menu: 1, 180 (refused, pause), 250 (refused, pause),
    // 60, exit; centre and origin menus: exit.
    start({"3", "99", "1", "180", "", "250", "", "60", "99", "99", "99"});
    int k = 0;
    sfrohproj(k, 5);
    k = 1;
    // Mode 0 runs the whole set-up dialogue from the stored number.
    sfrohproj(k, 0);
    EXPECT_EQ(frohprojblk.iproj, 3);
    EXPECT_NEAR(frohprojblk.angview, drad(60), 1e-6);
    // A 60-degree view gives sin(30) = 0.5.
    EXPECT_NEAR(frohprojblk.sinview2, 0.5, 1e-6);
    EXPECT_LINES(con().lines(), {" PERSPECTIVE OBLIQUE", " angle of view =  180.000", " must be below 180 degrees",
                                 " angle of view =  250.000"});
    // Every typed answer was read, none too few and none left over.
    EXPECT_EQ(con().unread(), "");
    float lon = 0.0f, lat = 0.0f, x, y;
    frohprojll(&x, &y, &lon, &lat, 1);
    const RefPoint r = ref_oblique(3, 0, 0, 45, 35.26439, 60);
    EXPECT_NEAR(x, r.x, 1e-4);
    EXPECT_NEAR(y, r.y, 1e-4);
}

TEST_F(TriangleTest, UnknownMenuAnswerWarnsAndShowsTheMenuAgain) {
    // 5 chooses the stereographic net; 7 is unknown; the Return answers the pause; the 99s leave
    // the menus that follow.
    start({"5", "7", "", "99", "99", "99", "99"});
    int k = 0;
    sfrohproj(k, 5);
    con().clear();
    sfrohproj(k, 2);
    // The unknown answer leaves the earlier choice of 5 in place.
    EXPECT_EQ(frohprojblk.iproj, 5);
    EXPECT_LINES(con().lines(), {" UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION",
                                 " STEREOGRAPHIC INVERSION CONFORMAL OBLIQUE", " CENTRAL ANGLE SET UP"});
}

TEST_F(TriangleTest, UnknownProjectionWhilePlacingPointsResetsItWithItsDialogues) {
    // The pause; the centre, angle, view and origin menus of the reset;
    // the projection menu; the centre and origin menus of the gnomonic set-up.
    start({"", "99", "99", "99", "99", "99", "99", "99"});
    // 0 is not a valid number, so placing a point must first run the reset.
    frohprojblk.iproj = 0;
    float vx = 1, vy = 0, vz = 0, x, y;
    frohprojxyz(&x, &y, &vx, &vy, &vz, 1);
    EXPECT_EQ(frohprojblk.iproj, 1);
    EXPECT_EQ(con().unread(), "");
    // These are the gnomonic X vertex values from the vertex table.
    EXPECT_NEAR(x, -1.225f, 1e-3);
    EXPECT_NEAR(y, -0.707f, 1e-3);
    // The vector is rotated only once despite the reset; a second rotation would change it.
    EXPECT_NEAR(vz, 1 / std::sqrt(3.0), 1e-5);  // rotated once
    EXPECT_LINES(con().lines(), {" iproj =     0", " NO SUCH PROJECTION AVALAIBLE", " ==> RESET PROJECTION",
                                 " INITIALIZING TRIANGULAR PROJECTION", " OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP",
                                 " GNOMOMIC OBLIQUE"});
}

TEST_F(TriangleTest, CallerNumberOutOfRangeIsResetToGnomonic) {
    // The single Return answers the dialogue of the reset.
    start({""});
    int k = 0;
    sfrohproj(k, 5);
    k = 9;
    // 9 is out of range; k is rewritten by reference to the number actually set.
    sfrohproj(k, 1);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(frohprojblk.iproj, 1);
    EXPECT_LINES(con().lines(), {"  projection nb =    9", " ==> NO SUCH PROJECTION NB", " ==> RESETTING TO:",
                                 "  projection nb =    1", " GNOMOMIC OBLIQUE"});
}

}  // namespace
}  // namespace vuk::test
