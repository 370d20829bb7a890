#include <cmath>
#include <string>

#include "geometry/vectors.hpp"
#include "geometry_support.hpp"

namespace vuk {
namespace {

using test::Console;

class Vectors : public test::Geometry {};

TEST_F(Vectors, Xy2tGivesTheAngleInMinusPiToPi) {
    const float pi = anglerad.pi;
    // (-1, -1e-8): the angle rounds to -pi, the same direction as +pi.
    const float x[] = {0, 0, -1, -1, 1, 1, -1, 0.5f, -1};
    const float y[] = {0, -1, 0, -0.000001f, 1, -1, 1, 0, -1e-8f};
    const float want[] = {anglerad.pi_2, -anglerad.pi_2, pi, 1e-6f - pi, anglerad.pi_4, -anglerad.pi_4,
                          3 * anglerad.pi_4, 0, pi};
    float t[9];
    xy2t(t, x, y, 9);
    for (int i = 0; i < 9; ++i) EXPECT_ULPS(t[i], want[i], 1) << " at (" << x[i] << "," << y[i] << ")";
    EXPECT_GT(t[3], -pi);
    const float nan = std::nanf(""), mone = -1.0f;
    xy2t(t, &nan, &mone, 1);
    EXPECT_TRUE(std::isnan(t[0]));
    // In place, on the x array.
    float xx[2] = {0, -1}, yy[2] = {2, 0};
    xy2t(xx, xx, yy, 2);
    EXPECT_EQ(xx[0], anglerad.pi_2);
    EXPECT_EQ(xx[1], pi);
}

TEST_F(Vectors, Cc2llnGivesLongitudeAndLatitudeWithoutReportForUnitVectors) {
    Console con;
    const float x[] = {0, 0, -1, 0.6f, 1.00003f, 0};
    const float y[] = {0, 0, 0, 0.8f, 0, 0};
    const float z[] = {1, -1, 0, 0.00005f, 0, 1.0000001f};
    float a[6], p[6];
    cc2lln(a, p, x, y, z, 6);
    EXPECT_TRUE(con.lines().empty());
    const float wa[] = {0, 0, anglerad.pi, static_cast<float>(std::atan2(0.8, 0.6)), 0, 0};
    const float wp[] = {anglerad.pi_2, -anglerad.pi_2, 0, static_cast<float>(std::asin(0.00005)), 0,
                        anglerad.pi_2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_ULPS(a[i], wa[i], 2) << " vector " << i;
        EXPECT_ULPS(p[i], wp[i], 2) << " vector " << i;
    }
    // The last vector has z just above 1 after rounding: its latitude is
    // the pole, not undefined.
    EXPECT_FALSE(std::isnan(p[5]));
}

TEST_F(Vectors, Cc2llnWarnsAndNormalisesAVectorOffUnitLength) {
    Console con({""});
    const float x[] = {0.6f, 2.0f}, y[] = {0.8f, 0.0f}, z[] = {0.0f, 0.0f};
    float a[2], p[2];
    cc2lln(a, p, x, y, z, 2);
    EXPECT_LINES(con.lines(), {" //////////////////////////////////////////////////",
                               " ///          subroutine   cc2lln               ///",
                               " ///                  WARNING                   ///",
                               " Expecting unitary V = (Vx,Vy,Vz)", " Loop final   index =      2",
                               " Loop current index =      2", " Vx =   2.0000 Vy =   0.0000 Vz =   0.0000",
                               " ||V|| =   2.0000", " V is not unitary", " ==> Normalizing it to 1",
                               " ===> HIT RETURN TO CONTINUE", " //////////////////////////////////////////////////"});
    EXPECT_EQ(a[1], 0.0f);
    EXPECT_EQ(p[1], 0.0f);
    EXPECT_EQ(x[1], 2.0f);  // inputs untouched
}

TEST_F(Vectors, Ll2ccnRoundTripsThroughCc2lln) {
    const float az[] = {anglerad.pi3_2, 0.3f, 2.0f, -1.0f};
    const float pl[] = {0.4f, -0.7f, 1.2f, 0.0f};
    float x[4], y[4], z[4];
    ll2ccn(x, y, z, az, pl, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(x[i], std::cos(double(az[i])) * std::cos(double(pl[i])), 1e-7);
        EXPECT_NEAR(y[i], std::sin(double(az[i])) * std::cos(double(pl[i])), 1e-7);
        EXPECT_NEAR(z[i], std::sin(double(pl[i])), 1e-7);
    }
    float a[4], p[4];
    cc2lln(a, p, x, y, z, 4);
    const float wa[] = {-anglerad.pi_2, 0.3f, 2.0f, -1.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a[i], wa[i], 2e-6);
        EXPECT_NEAR(p[i], pl[i], 2e-6);
    }
    // In place: angles overwritten by the vector components.
    float u[2] = {0.0f, anglerad.pi_2}, v[2] = {0.0f, 0.0f}, w[2];
    ll2ccn(u, v, w, u, v, 2);
    EXPECT_EQ(u[0], 1.0f);
    EXPECT_NEAR(v[1], 1.0f, 1e-7);
}

// Steep unit vectors, worked out in double from their azimuth and plunge
// (degrees) and rounded to float. Their plunge is that of the float vector,
// atan2(z, |(x, y)|) in double, to two roundings of an angle near 90
// degrees (2e-7 radian). Before, the arc sine of z gave 90 degrees for
// every vector within 0.014 degree of the vertical (z rounds to 1) and up to
// 0.02 degree off a little further. Rows on either side of |z| = 0.99
// (81.9 degrees), where the arc sine takes over; under 2^-21 (4.8e-7 radian,
// 3e-5 degree) from the vertical the horizontal part is rounding noise and
// the plunge is +-90 exactly, as for a z rounded beyond 1.
TEST_F(Vectors, Cc2llnKeepsThePlungeOfASteepVector) {
    const double D = M_PI / 180;
    struct Row {
        double az, pl;  // degrees
        bool vertical;  // expected: plunge exactly +-pi/2
    };
    const Row rows[] = {
        {30, 89.99, false},   {200, -89.99, false},   {123, 89.999, false},  {300, -89.9999, false},
        {10, 89.9, false},    {45, -85, false},       {95, 81.95, false},    {250, 81.85, false},
        {17, 89.99998, true}, {-60, -89.99998, true}, {0, 90, true},
    };
    for (const Row& r : rows) {
        const float x = static_cast<float>(std::cos(r.az * D) * std::cos(r.pl * D));
        const float y = static_cast<float>(std::sin(r.az * D) * std::cos(r.pl * D));
        const float z = static_cast<float>(std::sin(r.pl * D));
        float a, p;
        Console con;
        cc2lln(&a, &p, &x, &y, &z, 1);
        EXPECT_TRUE(con.lines().empty());
        const std::string what = std::to_string(r.az) + "/" + std::to_string(r.pl);
        if (r.vertical) {
            EXPECT_EQ(p, r.pl > 0 ? anglerad.pi_2 : -anglerad.pi_2) << what;
            continue;
        }
        EXPECT_NEAR(p, std::atan2(double(z), std::hypot(double(x), double(y))), 2e-7) << what;
        EXPECT_NEAR(a, std::atan2(double(y), double(x)), 2e-7) << what;
    }
    // A vertical vector a rounding longer than 1, with a horizontal part of
    // noise: exactly the pole, no number lost.
    const float x = 1e-7f, y = -1e-7f, z = 1.0000001f;
    float a, p;
    cc2lln(&a, &p, &x, &y, &z, 1);
    EXPECT_EQ(p, anglerad.pi_2);
}

TEST_F(Vectors, DotNormAndCrossProducts) {
    const float U[6] = {1, 2, 3, 3, 4, 0}, V[6] = {4, 5, 6, 1, 1, 1};
    float s[2] = {9, 9};
    scalprodn(s, U, V, 3, 2);
    EXPECT_EQ(s[0], 32.0f);
    EXPECT_EQ(s[1], 7.0f);
    vecnorm(s, U, 3, 2);
    EXPECT_EQ(s[1], 5.0f);
    EXPECT_ULPS(s[0], static_cast<float>(std::sqrt(14.0)), 1);
    scalprodn(s, U, V, 0, 2);
    EXPECT_EQ(s[0], 0.0f);
    EXPECT_EQ(s[1], 0.0f);

    float A[6] = {1, 0, 0, 0, 0, 1}, B[6] = {0, 1, 0, 1, 0, 0};
    float W[6];
    vecprod3d(W, A, B, 2);
    const float want[6] = {0, 0, 1, 0, 1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(W[i], want[i]);
    vecprod3d(A, A, B, 2);  // output on the first input
    for (int i = 0; i < 6; ++i) EXPECT_EQ(A[i], want[i]);
}

TEST_F(Vectors, FrameChangeAndPlanePointOperations) {
    // Rows of ABMAT: (0, 1, 0), (-1, 0, 0), (0, 0, 1); stored by columns.
    const float M[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    float x[2] = {1, 0}, y[2] = {2, 1}, z[2] = {3, 0};
    cca2ccbm(x, y, z, x, y, z, 2, M);
    EXPECT_EQ(x[0], 2.0f);
    EXPECT_EQ(y[0], -1.0f);
    EXPECT_EQ(z[0], 3.0f);
    EXPECT_EQ(x[1], 1.0f);
    EXPECT_EQ(y[1], 0.0f);

    float px[2] = {1, 2}, py[2] = {0, 1}, qx[2], qy[2];
    rot2daff(qx, qy, px, py, 2, 1.0f, 1.0f, anglerad.pi_2);
    EXPECT_NEAR(qx[0], 2.0f, 1e-6);
    EXPECT_NEAR(qy[0], 1.0f, 1e-6);
    EXPECT_NEAR(qx[1], 1.0f, 1e-6);
    EXPECT_NEAR(qy[1], 2.0f, 1e-6);
    float r[2] = {2, 3}, t[2] = {0, anglerad.pi};
    rt2xy(r, t, r, t, 2);  // in place
    EXPECT_EQ(r[0], 2.0f);
    EXPECT_EQ(t[0], 0.0f);
    EXPECT_NEAR(r[1], -3.0f, 1e-6);
    homot02d1(qx, qy, px, py, 2, 2.5f);
    EXPECT_EQ(qx[1], 5.0f);
    EXPECT_EQ(qy[1], 2.5f);
    transl2d1(px, py, px, py, 2, -1.0f, 0.5f);
    EXPECT_EQ(px[1], 1.0f);
    EXPECT_EQ(py[1], 1.5f);
}

}  // namespace
}  // namespace vuk
