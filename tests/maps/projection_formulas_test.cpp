// The boundaries of the forward formulas: poles, the equator, the central
// meridian, the far half of the transverse Mercator, the Mollweide angle,
// the limits taken where a textbook formula divides by zero, and the
// ellipsoidal formulas against their spherical twins and an independent
// meridian arc. References are hand values or double-precision formulas
// written here.
#include <cmath>

#include "maps_fixture.hpp"

namespace vuk::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

class FormulaTest : public MapsTest {
protected:
    // One point through the dispatch with the origin offsets at zero.
    static void one(int k, float londeg, float latdeg, float& x, float& y) {
        use_raw(k);
        float lo = r(londeg), la = r(latdeg);
        projlln(&x, &y, &lo, &la, 1);
    }
    static void param(void (*fn)(float&, int), float v) {
        Console quiet;
        fn(v, 1);
    }
};

TEST_F(FormulaTest, TransverseMercatorPolesAndFarHalf) {
    param(slong1, 0.0f);
    float x, y;
    // Rows: longitude, latitude, expected y (the pole from both halves, the
    // south pole at 3 pi/2 from the far half, the far half beyond the pole).
    const double rows[][3] = {{30, 90, kPi / 2},  {150, 90, kPi / 2},       {30, -90, -kPi / 2},
                              {150, -90, 1.5 * kPi}, {180, 45, kPi - kPi / 4}, {90, 30, kPi / 2}};
    for (const auto& w : rows) {
        one(1, static_cast<float>(w[0]), static_cast<float>(w[1]), x, y);
        EXPECT_NEAR(y, w[2], 2e-6) << w[0] << " " << w[1];
    }
    one(1, 90, 0, x, y);
    EXPECT_TRUE(std::isnan(x) && std::isnan(y));  // x = atanh(1): no finite point
}

TEST_F(FormulaTest, MollweideThetaSolvedAndBounded) {
    // Rows: the equator, ordinary latitudes of both signs, and the poles'
    // neighbourhood, where the derivative of the equation vanishes and
    // theta - 90 grows as the cube root of the distance to the pole. The
    // reference gets the same float radians as the program: near the pole
    // the rounding of the latitude alone moves theta by 1e-5 degrees.
    for (float f : {0.0f, 0.3f, 30.25f, -44.5f, 60.0f, 80.0f, 89.0f, -89.9f, 89.99f, 89.9999f, 89.99999f}) {
        const double ref = mollweide_theta_reference(r(f));
        EXPECT_NEAR(mollweide_theta_deg(f), ref, 8e-6) << f;  // a float ulp at 90 degrees
    }
    for (float f : {90.0f, 95.0f, 1.0e30f}) {
        EXPECT_EQ(mollweide_theta_deg(f), 90.0f) << f;
        EXPECT_EQ(mollweide_theta_deg(-f), -90.0f) << f;
    }
    param(slong1, 0.0f);
    float x, y;
    one(24, 100, 90, x, y);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_EQ(y, 1.0f);
    one(24, 180, 0, x, y);
    EXPECT_NEAR(x, 2.0f, 1e-6f);
    one(24, -180, 0, x, y);
    EXPECT_NEAR(x, -2.0f, 1e-6f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(FormulaTest, AzimuthalEqualAreaLimitedByTheCentralAngle) {
    float x, y;
    param(sangle1, 180.0f);
    one(5, 90, -90, x, y);
    EXPECT_NEAR(std::hypot(x, y), 1.0f, 1e-6f);
    param(sangle1, 90.0f);
    for (float la : {-10.0f, -45.0f, -89.0f}) {
        one(5, 30, la, x, y);
        EXPECT_NEAR(std::hypot(x, y), std::sin(kPi / 4), 1e-6) << la;
    }
}

TEST_F(FormulaTest, ConesAndPolyconicOnTheirSpecialLines) {
    float x, y;
    one(21, 75, 90, x, y);  // Werner: the pole is the apex
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    param(slat1, 40.0f);
    sbonnesph2();
    one(20, 0, 40, x, y);  // Bonne: the standard parallel on longitude 0
    EXPECT_NEAR(x, 0.0f, 1e-7f);
    EXPECT_NEAR(y, 0.0f, 1e-7f);
    param(slong1, 10.0f);
    one(13, 40, 0, x, y);  // polyconic: equator and central meridian
    EXPECT_NEAR(x, r(30.0f), 1e-6f);
    EXPECT_EQ(y, 0.0f);
    one(13, 10, -35, x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_NEAR(y, r(-35.0f), 1e-6f);
}

TEST_F(FormulaTest, VanDerGrintenCentralMeridianPolesAndEquator) {
    param(slong1, 0.0f);
    float x, y, x0, y0;
    one(25, 0.0f, 37.0f, x0, y0);
    one(25, 1.0e-7f, 37.0f, x, y);  // 1.7e-9 radians: drawn on the central meridian
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, y0);
    // 1.7e-7 radians: computed; a meridian's x is largest on the equator, d/pi.
    one(25, 1.0e-5f, 37.0f, x, y);
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, r(1.0e-5f) / kPi);
    EXPECT_NEAR(y, y0, 1e-7f);
    param(slong1, 20.0f);
    for (float lo : {-100.0f, 21.0f, 200.0f}) {
        one(25, lo, 90.0f, x, y);
        EXPECT_EQ(x, 0.0f) << lo;
        EXPECT_EQ(y, 1.0f) << lo;
        one(25, lo, -90.0f, x, y);
        EXPECT_EQ(y, -1.0f) << lo;
    }
    one(25, 200.0f, 0.0f, x, y);
    EXPECT_NEAR(x, 1.0f, 1e-6f);
    one(25, -160.0f, 0.0f, x, y);
    EXPECT_NEAR(x, -1.0f, 1e-6f);
}

// The textbook Van der Grinten formulas (intersection of the meridian's and
// the parallel's circles in closed form) in long double, on the map of
// radius 1: an independent reference near the central meridian, where their
// cancellation (about (pi/2d)^2 units of rounding) still leaves 1e-9.
void vandg_reference(double d, double f, double& x, double& y) {
    const long double pi = 3.14159265358979323846264338L;
    const long double l = d, p = f;
    const long double th = std::asin(std::fabs(2.0L * p / pi));
    const long double A = 0.5L * std::fabs(pi / l - l / pi);
    const long double G = std::cos(th) / (std::sin(th) + std::cos(th) - 1.0L);
    const long double P = G * (2.0L / std::sin(th) - 1.0L);
    const long double Q = A * A + G;
    const long double P2A2 = P * P + A * A;
    const long double X = (A * (G - P * P) + std::sqrt(A * A * (G - P * P) * (G - P * P) - P2A2 * (G * G - P * P))) / P2A2;
    const long double Y = (P * Q - A * std::sqrt((A * A + 1.0L) * P2A2 - Q * Q)) / P2A2;
    x = static_cast<double>(l < 0 ? -X : X);
    y = static_cast<double>(p < 0 ? -Y : Y);
}

TEST_F(FormulaTest, VanDerGrintenNearTheCentralMeridian) {
    param(slong1, 0.0f);
    for (float lo : {0.001f, -0.003f, 0.01f, 0.03f})
        for (float la : {-80.0f, -37.0f, -1.0f, 0.5f, 10.0f, 60.0f, 89.0f}) {
            float x, y;
            double xr, yr;
            one(25, lo, la, x, y);
            vandg_reference(r(lo), r(la), xr, yr);
            // Half an ulp of y near 1 and the rounding of the float result.
            EXPECT_NEAR(x, xr, 1.5e-7) << lo << " " << la;
            EXPECT_NEAR(y, yr, 1.5e-7) << lo << " " << la;
        }
}

TEST_F(FormulaTest, ObliqueOrthographicWithThePoleAsCentreIsThePolarOne) {
    {
        Console quiet;
        float lo = 0.0f, la = 90.0f;
        soblique(lo, la, 1);
    }
    param(sangle1, 180.0f);
    // The far hemisphere too: the polar kernel folds it back into the disc,
    // as the oblique formula does (u2, -u1 of the far point).
    for (float la : {80.0f, 20.0f, -30.0f}) {
        float xo, yo, xp, yp;
        one(10, 35.0f, la, xo, yo);
        one(9, 35.0f, la, xp, yp);
        EXPECT_NEAR(xo, xp, 1e-6f) << la;
        EXPECT_NEAR(yo, yp, 1e-6f) << la;
    }
}

TEST_F(FormulaTest, EllipsoidalFormulasWithZeroEccentricityAreTheSphericalOnes) {
    sphere_as_ellipsoid();
    param(slong1, 15.0f);
    param(slat1, 35.0f);
    param(slat2, 55.0f);
    for (float la : {-60.0f, 0.0f, 30.0f, 80.0f})
        for (float lo : {-100.0f, 15.0f, 40.0f}) {
            float xs, ys, xe, ye;
            slcc2();
            one(3, lo, la, xs, ys);
            slcce2();
            one(4, lo, la, xe, ye);
            EXPECT_NEAR(xe, xs, 2e-6f * std::fmax(1.0f, std::fabs(xs))) << lo << " " << la;
            EXPECT_NEAR(ye, ys, 2e-6f * std::fmax(1.0f, std::fabs(ys))) << lo << " " << la;
            one(15, lo, la, xs, ys);
            one(16, lo, la, xe, ye);
            EXPECT_EQ(xe, xs);
            EXPECT_NEAR(ye, ys, 1e-6f) << lo << " " << la;
        }
}

// Meridian arc by Simpson's rule on a(1 - e^2)/(1 - e^2 sin^2)^(3/2), a = 1.
double meridian_arc(double e2, double f) {
    const int n = 2000;
    const double h = f / n;
    double s = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double t = i * h, sn = std::sin(t);
        const double g = (1.0 - e2) / std::pow(1.0 - e2 * sn * sn, 1.5);
        s += g * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    return s * h / 3.0;
}

TEST_F(FormulaTest, MeridianArcTransverseMercatorAndMercatorOnTheEllipsoid) {
    for (int k = 1; k <= kNbEllipsoids; ++k) {
        {
            Console quiet;
            sellipsoid(k, 1);
        }
        const double e2 = ellipsoid.ELLE2;
        float f0 = 0.0f, m0;
        lat2disel(&m0, &f0, 1);
        EXPECT_EQ(m0, 0.0f);
        for (float d : {10.0f, 45.0f, 89.0f}) {
            float f[2] = {r(d), -r(d)}, m[2];
            lat2disel(m, f, 2);
            EXPECT_EQ(m[1], -m[0]);
            EXPECT_NEAR(m[0], meridian_arc(e2, static_cast<double>(f[0])), 2e-7) << k << " " << d;
            // Transverse Mercator on its central meridian: x = 0, y = M.
            param(slong1, -30.0f);
            float x, y;
            one(2, -30.0f, d, x, y);
            EXPECT_EQ(x, 0.0f);
            EXPECT_EQ(y, m[0]);
            // Mercator: odd in latitude (to the roundings of tan(pi/4 +- f/2), whose
            // logarithm keeps an absolute error of a few 1e-7),
            // 0 on the equator.
            float yn, ys;
            one(16, 5.0f, d, x, yn);
            one(16, 5.0f, -d, x, ys);
            EXPECT_NEAR(ys, -yn, 3e-7f + 5e-7f * std::fabs(yn)) << k << " " << d;
        }
        float x, y;
        one(16, 5.0f, 0.0f, x, y);
        EXPECT_EQ(y, 0.0f);
    }
}

TEST_F(FormulaTest, ModifiedPolyconicSpecialLinesAndParallelOrder) {
    param(slong1, 10.0f);
    param(slong2, 10.0f);  // true scale on the central meridian
    param(slat1, 48.0f);
    param(slat2, 44.0f);
    simwpoly2();
    EXPECT_EQ(forimwpoly.IMWQX, 0.0f);
    EXPECT_TRUE(std::isfinite(forimwpoly.IMWPX) && std::isfinite(forimwpoly.IMWPY));
    param(slong2, 12.0f);
    simwpoly2();
    float x, y;
    one(14, 10.0f, 46.0f, x, y);
    EXPECT_NEAR(x, 0.0f, 1e-7f);
    // The equator continues the parallels beside it: the same point as
    // 1e-4 degree north and south of it (1.7e-6 away at a scale near 1), on
    // the sheet 44-48N, far from it, and on the sheet 4S-0, whose northern
    // edge it is.
    for (const float south : {44.0f, -4.0f}) {
        param(slat1, south);
        param(slat2, south + 4.0f);
        simwpoly2();
        float x0, y0;
        one(14, 16.0f, 0.0f, x0, y0);
        for (const float beside : {1e-4f, -1e-4f}) {
            one(14, 16.0f, beside, x, y);
            EXPECT_NEAR(x0, x, 3e-6f) << south << " " << beside;
            EXPECT_NEAR(y0, y, 3e-6f) << south << " " << beside;
        }
    }
    // On a sheet whose southern parallel it is, the equator is y = 0, x = d.
    param(slat1, 0.0f);
    param(slat2, 4.0f);
    simwpoly2();
    one(14, 16.0f, 0.0f, x, y);
    EXPECT_NEAR(x, r(6.0f), 1e-7f);
    EXPECT_EQ(y, 0.0f);
    param(slat1, 48.0f);
    param(slat2, 44.0f);
    simwpoly2();
    // The same sheet given south first.
    float xa, ya, xb, yb;
    one(14, 13.0f, 45.0f, xa, ya);
    param(slat1, 44.0f);
    param(slat2, 48.0f);
    simwpoly2();
    one(14, 13.0f, 45.0f, xb, yb);
    EXPECT_EQ(xa, xb);
    EXPECT_EQ(ya, yb);
    EXPECT_GT(forimwpoly.LAT00[1], forimwpoly.LAT00[0]);
}

TEST_F(FormulaTest, ConicWithEqualParallelsIsTheTangentCone) {
    param(slat1, 50.0f);
    param(slat2, 50.0f);
    slcc2();
    EXPECT_NEAR(llpparam.PCONST(1), std::sin(r(50.0f)), 1e-7f);
    EXPECT_TRUE(std::isfinite(llpparam.PCONST(2)));
    slcce2();
    EXPECT_NEAR(llpparam.PCONST(1), std::sin(r(50.0f)), 1e-7f);
    EXPECT_TRUE(std::isfinite(llpparam.PCONST(2)));
}

}  // namespace
}  // namespace vuk::test
