// Azimuthal kernels: polar aspect about +z, longitude 0 down the page.
#include <cmath>

#include "stereo/kernels.hpp"
#include "stereo_fixture.hpp"

namespace vuk::test {
namespace {

using KernelsTest = StereoTest;

// Double-precision radius of a point at angle c from the centre.
double ref_radius(int proj, double c, double p = 0, double q = 0) {
    // Radius of a point at angle c from the centre, in the order of run_ll's cases; for c = 30
    // degrees, cases 1, 2, 4 and the default give 0.577, 0.5, 0.366 and 0.268.
    switch (proj) {
        case 1: return std::sin(c) / std::cos(c);
        case 2: return std::sin(c);
        case 3: return p * std::sin(c) / (1 - q * std::cos(c));
        case 4: return std::sqrt(2.0) * std::sin(c / 2);
        default: return std::tan(c / 2);
    }
}

// Runs the (longitude, latitude) and the vector kernel of one projection.
void run_ll(int proj, float* x, float* y, const float* lon, const float* lat, int n, float m, float p, float q,
            float xo, float yo) {
    // m, the maximum angle, is passed only to cases 2, 4 and 5, and p and q only to case 3.
    switch (proj) {
        case 1: gnomopsll(x, y, lon, lat, n, xo, yo); break;
        case 2: orthogpsll(x, y, lon, lat, n, m, xo, yo); break;
        case 3: perspvpsll2(x, y, lon, lat, n, p, q, xo, yo); break;
        case 4: lazeapsll(x, y, lon, lat, n, m, xo, yo); break;
        default: inverspsll(x, y, lon, lat, n, m, xo, yo); break;
    }
}
void run_xyz(int proj, float* x, float* y, const float* a, const float* b, const float* c, int n, float p,
             float q, float xo, float yo) {
    switch (proj) {
        case 1: gnomopsxyz(x, y, a, b, c, n, xo, yo); break;
        case 2: orthogpsxyz(x, y, a, b, c, n, xo, yo); break;
        case 3: perspvpsxyz2(x, y, a, b, c, n, p, q, xo, yo); break;
        case 4: lazeapsxyz(x, y, a, b, c, n, xo, yo); break;
        default: inverspsxyz(x, y, a, b, c, n, xo, yo); break;
    }
}

TEST_F(KernelsTest, BothFormsAgreeWithReferenceInsideTheMaximumAngle) {
    const float pp = std::cos(0.35f), qq = std::sin(0.35f), xo = 0.25f, yo = -0.5f;
    const double lons[] = {0, 30, 90, 135, 200, 300};
    const double lats[] = {85, 60, 35, 10, 2};
    for (int proj = 1; proj <= 5; ++proj) {
        for (double ld : lons) {
            for (double fd : lats) {
                // Each latitude lies between 2 and 85 degrees, above the horizon, so c = 90 -
                // latitude stays below m = pi and is never clamped.
                float lon = static_cast<float>(drad(ld)), lat = static_cast<float>(drad(fd));
                float x, y, x2, y2;
                run_ll(proj, &x, &y, &lon, &lat, 1, 3.1415927f, pp, qq, xo, yo);
                // These are the direction cosines of the same point, for the vector form of the
                // kernel.
                const float a = std::cos(lon) * std::cos(lat), b = std::sin(lon) * std::cos(lat),
                            c = std::sin(lat);
                run_xyz(proj, &x2, &y2, &a, &b, &c, 1, pp, qq, xo, yo);
                const double r = ref_radius(proj, kPi / 2 - drad(fd), pp, qq);
                // Example for case 2, longitude 90 and latitude 60: r = sin 30 = 0.5, so x = 0.5 -
                // 0.25 = 0.25 and y = 0 + 0.5 = 0.5.
                const double ex = r * std::sin(drad(ld)) - xo, ey = -r * std::cos(drad(ld)) - yo;
                // The tolerance grows with the radius; the gnomonic radius at latitude 2 is tan 88
                // = 28.6, giving a tolerance near 1.2e-4.
                const double tol = 4e-6 * (1 + std::fabs(r));
                EXPECT_NEAR(x, ex, tol) << proj << " " << ld << " " << fd;
                EXPECT_NEAR(y, ey, tol) << proj << " " << ld << " " << fd;
                EXPECT_NEAR(x2, ex, tol) << proj << " " << ld << " " << fd;
                EXPECT_NEAR(y2, ey, tol) << proj << " " << ld << " " << fd;
            }
        }
    }
}

TEST_F(KernelsTest, CentreLandsOnMinusTheOffsets) {
    const float xo = 0.3f, yo = -0.7f;
    // At latitude pi/2 the radius is zero, so the longitude of 1 has no effect.
    float lon = 1.0f, lat = anglerad.pi_2;
    const float a = 0, b = 0, c = 1;
    for (int proj = 1; proj <= 5; ++proj) {
        float x, y;
        run_ll(proj, &x, &y, &lon, &lat, 1, 3.1415927f, 0.94f, 0.34f, xo, yo);
        EXPECT_NEAR(x, -xo, 1e-6) << proj;
        EXPECT_NEAR(y, -yo, 1e-6) << proj;
        run_xyz(proj, &x, &y, &a, &b, &c, 1, 0.94f, 0.34f, xo, yo);
        EXPECT_NEAR(x, -xo, 1e-6) << proj;
        EXPECT_NEAR(y, -yo, 1e-6) << proj;
    }
}

TEST_F(KernelsTest, MaximumAngleHoldsFarPointsOnTheBoundaryCircle) {
    // pi/2: the whole far hemisphere lands on the unit circle at its own longitude.
    float lon[] = {0.0f, anglerad.pi_2, 2.0f}, lat[] = {-0.3f, -1.2f, -1.5707964f};
    for (int proj : {2, 4, 5}) {
        float x[3], y[3];
        // At m = pi/2 each of these three radii is 1 at the limit: sin 90, sqrt2 times sin 45, and
        // tan 45.
        run_ll(proj, x, y, lon, lat, 3, anglerad.pi_2, 0, 0, 0, 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(x[i], std::sin(lon[i]), 1e-6) << proj;
            EXPECT_NEAR(y[i], -std::cos(lon[i]), 1e-6) << proj;
        }
    }
    // Lambert with the maximum angle pi: the antipode at radius sqrt(2).
    float x, y, l = anglerad.pi_2, f = -anglerad.pi_2;
    // At m = pi the antipode, with c = pi, gets sqrt2 times sin 90 = sqrt2.
    lazeapsll(&x, &y, &l, &f, 1, anglerad.pi, 0, 0);
    EXPECT_NEAR(std::hypot(x, y), 1.4142135, 1e-6);
}

TEST_F(KernelsTest, GuardsAtTheHorizonAndTheAntipode) {
    // Gnomonic: exactly zero sin(latitude) or c3 gives the radius 1e20.
    float lon = anglerad.pi_2, lat = 0.0f, x, y;
    gnomopsll(&x, &y, &lon, &lat, 1, 0, 0);
    EXPECT_FLOAT_EQ(x, 1e20f);
    const float a = 0.6f, b = 0.8f, c = 0.0f;
    gnomopsxyz(&x, &y, &a, &b, &c, 1, 0, 0);
    EXPECT_FLOAT_EQ(x, 0.8f * 1e20f);
    EXPECT_FLOAT_EQ(y, -(0.6f * 1e20f));
    // Beyond the horizon the gnomonic radius turns negative: through the centre.
    lat = -0.5f;
    // With latitude -0.5, c = pi/2 + 0.5 and tan c is negative, so the point lands across the
    // centre at negative x.
    gnomopsll(&x, &y, &lon, &lat, 1, 0, 0);
    EXPECT_LT(x, 0.0f);
    // Exactly opposite the centre: zero components over 1e-20.
    const float z0 = 0.0f, zm = -1.0f;
    lazeapsxyz(&x, &y, &z0, &z0, &zm, 1, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(x, -0.5f);
    EXPECT_FLOAT_EQ(y, -0.25f);
    inverspsxyz(&x, &y, &z0, &z0, &zm, 1, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(x, -0.5f);
    EXPECT_FLOAT_EQ(y, -0.25f);
    // A rotated vector may come a rounding below -1: still the antipode,
    // never the square root of a negative number.
    const float below = std::nextafter(-1.0f, -2.0f);
    lazeapsxyz(&x, &y, &z0, &z0, &below, 1, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(x, -0.5f);
    EXPECT_FLOAT_EQ(y, -0.25f);
}

TEST_F(KernelsTest, PerspectiveWithoutDepthIsOrthographic) {
    const float a[] = {0.1f, -0.5f, 0.6f}, b[] = {0.7f, 0.2f, -0.8f}, c[] = {0.7f, 0.84f, 0.0f};
    float x1[3], y1[3], x2[3], y2[3];
    // With p = 1 and q = 0 the perspective radius, p sin c over (1 - q cos c), reduces to sin c,
    // the orthographic radius.
    perspvpsxyz2(x1, y1, a, b, c, 3, 1.0f, 0.0f, 0, 0);
    orthogpsxyz(x2, y2, a, b, c, 3, 0, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(x1[i], x2[i]);
        EXPECT_FLOAT_EQ(y1[i], y2[i]);
    }
}

TEST_F(KernelsTest, InPlaceCallsGiveTheSamePoints) {
    const float lon0[] = {0.2f, 1.3f, -2.0f}, lat0[] = {1.1f, 0.4f, 0.9f};
    for (int proj = 1; proj <= 5; ++proj) {
        float x[3], y[3], u[3], v[3];
        for (int i = 0; i < 3; ++i) {
            u[i] = lon0[i];
            v[i] = lat0[i];
        }
        run_ll(proj, x, y, lon0, lat0, 3, 2.0f, 0.9f, 0.3f, 0.1f, 0.2f);
        // The outputs are passed as the inputs themselves; the points must match the call with
        // separate buffers.
        run_ll(proj, u, v, u, v, 3, 2.0f, 0.9f, 0.3f, 0.1f, 0.2f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(u[i], x[i]) << proj;
            EXPECT_FLOAT_EQ(v[i], y[i]) << proj;
        }
    }
}

}  // namespace
}  // namespace vuk::test
