// The projection state and dispatch: the origin at (0, 0), projection in
// place, the oblique rotation, the marks of points without a projection,
// the rim of the maps at their limit within a window, and the recovery from
// an invalid projection number. Expected values are hand computations in
// double precision.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "maps/projection_limits.hpp"
#include "maps_fixture.hpp"

namespace vuk::test {
namespace {

// Applies projection k silently with the current parameters.
void apply(int k) {
    Console quiet;
    sprojll2(k, 1);
}

// A sample of points over the sphere, radians, away from the poles and the
// equator where some projections have no value.
void sample(std::vector<float>& lon, std::vector<float>& lat) {
    for (int la = -75; la <= 75; la += 30)
        for (int lo = -150; lo <= 150; lo += 60) {
            lon.push_back(r(static_cast<float>(lo) + 3.0f));
            lat.push_back(r(static_cast<float>(la) + 4.0f));
        }
}

class StateTest : public MapsTest {};

TEST_F(StateTest, TheOriginProjectsToZeroWithEveryProjection) {
    for (int k = 1; k <= 25; ++k) {
        apply(k);
        float lon = llorig.ORIGLONG, lat = llorig.ORIGLAT, x = 1, y = 1;
        projlln(&x, &y, &lon, &lat, 1);
        EXPECT_EQ(x, 0.0f) << "projection " << k;
        EXPECT_EQ(y, 0.0f) << "projection " << k;
    }
}

TEST_F(StateTest, InPlaceEqualsSeparateArraysAndInputsStayUnchanged) {
    std::vector<float> lon, lat;
    sample(lon, lat);
    const int n = static_cast<int>(lon.size());
    for (int k = 1; k <= 25; ++k) {
        apply(k);
        std::vector<float> x(lon.size()), y(lon.size()), lo = lon, la = lat;
        projlln(x.data(), y.data(), lo.data(), la.data(), n);
        EXPECT_EQ(lo, lon) << "projection " << k;
        EXPECT_EQ(la, lat) << "projection " << k;
        projlln(lo.data(), la.data(), lo.data(), la.data(), n);
        for (int i = 0; i < n; ++i) {
            // NaN marks compare as marks.
            EXPECT_TRUE(lo[i] == x[i] || (std::isnan(lo[i]) && std::isnan(x[i]))) << "projection " << k << " point " << i;
            EXPECT_TRUE(la[i] == y[i] || (std::isnan(la[i]) && std::isnan(y[i]))) << "projection " << k << " point " << i;
        }
    }
}

TEST_F(StateTest, ObliqueCentreAtTheNorthPoleGivesThePolarMaps) {
    {
        Console quiet;
        float lo = 0.0f, la = 90.0f;
        soblique(lo, la, 1);
    }
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(localframe.GLOCAL(i, j), i == j ? 1.0f : 0.0f, 1e-7f);
    std::vector<float> lon, lat;
    sample(lon, lat);
    const int n = static_cast<int>(lon.size());
    for (const auto& pair : {std::pair{6, 5}, std::pair{8, 7}, std::pair{18, 17}}) {
        std::vector<float> xo(lon.size()), yo(lon.size()), xp(lon.size()), yp(lon.size());
        use_raw(pair.first);
        projlln(xo.data(), yo.data(), lon.data(), lat.data(), n);
        use_raw(pair.second);
        projlln(xp.data(), yp.data(), lon.data(), lat.data(), n);
        for (int i = 0; i < n; ++i) {
            if (std::isnan(xp[i])) {
                EXPECT_TRUE(std::isnan(xo[i])) << pair.first << " point " << i;
                continue;
            }
            EXPECT_NEAR(xo[i], xp[i], 2e-6f * std::fmax(1.0f, std::fabs(xp[i]))) << pair.first << " point " << i;
            EXPECT_NEAR(yo[i], yp[i], 2e-6f * std::fmax(1.0f, std::fabs(yp[i]))) << pair.first << " point " << i;
        }
    }
}

// The same point projected about one oblique centre and then about
// another (the equal-area map, 6) takes each centre's place: its place
// about a centre is (s sin a, -s cos a), s = sin(c / 2) at the distance c
// from the centre and a its direction from the south towards the east.
TEST_F(StateTest, APointProjectedAboutOneCentreAndThenAnotherTakesEachCentresPlace) {
    const double lon = 10.0 * M_PI / 180.0, lat = 20.0 * M_PI / 180.0;
    const double p[3] = {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
    for (const auto& [clon, clat] : {std::pair{0.0f, 45.0f}, std::pair{30.0f, -20.0f}, std::pair{0.0f, 45.0f}}) {
        {
            Console quiet;
            float lo = clon, la = clat;
            soblique(lo, la, 1);
        }
        use_raw(6);
        llpparam.PANGLE = anglerad.pi;
        const double l0 = clon * M_PI / 180.0, f0 = clat * M_PI / 180.0;
        const double south[3] = {std::sin(f0) * std::cos(l0), std::sin(f0) * std::sin(l0), -std::cos(f0)};
        const double east[3] = {-std::sin(l0), std::cos(l0), 0.0};
        const double centre[3] = {std::cos(f0) * std::cos(l0), std::cos(f0) * std::sin(l0), std::sin(f0)};
        const auto dot = [&p](const double* v) { return p[0] * v[0] + p[1] * v[1] + p[2] * v[2]; };
        const double u1 = dot(south), u2 = dot(east), h = std::hypot(u1, u2), s = std::sin(0.5 * std::acos(dot(centre)));
        float x, y, lo = static_cast<float>(lon), la = static_cast<float>(lat);
        projlln(&x, &y, &lo, &la, 1);
        EXPECT_NEAR(x, s * u2 / h, 2e-6) << clon << "/" << clat;
        EXPECT_NEAR(y, -s * u1 / h, 2e-6) << clon << "/" << clat;
    }
}

// Points with no finite projection come out as two NaN, the others finite.
TEST_F(StateTest, PointsWithoutProjectionAreMarked) {
    struct Row {
        int iproj;
        float lon, lat;  // degrees
        bool finite;
    };
    const Row rows[] = {
        {15, 10, 90, false},  {15, 10, -90, false}, {15, 10, 89, true},   // Mercator poles
        {16, 10, 90, false},  {16, 10, -90, false},                       // on the ellipsoid
        {17, 10, 0, false},   {17, 10, -30, false}, {17, 10, 1, true},    // gnomonic equator, far side
        {7, 0, -90, false},   {7, 0, -89, true},                          // stereographic antipode
        {1, 90, 0, false},    {1, -90, 0, false},   {1, 89, 0, true},     // transverse Mercator, B = +-1
        {3, 0, -90, false},   {3, 0, 90, true},                           // conic: far pole, apex
    };
    {
        Console quiet;
        float v = 180.0f;
        sangle1(v, 1);
        v = 0.0f;
        slong1(v, 1);
        slcc2();
    }
    for (const Row& w : rows) {
        use_raw(w.iproj);
        float lon = r(w.lon), lat = r(w.lat), x, y;
        projlln(&x, &y, &lon, &lat, 1);
        EXPECT_EQ(has_projection(x, y), w.finite) << w.iproj << " at " << w.lon << " " << w.lat;
        if (!w.finite) {
            EXPECT_TRUE(std::isnan(x) && std::isnan(y)) << w.iproj << " at " << w.lon << " " << w.lat;
        }
    }
}

// The rim of the azimuthal maps whose central angle reaches what the
// projection can show, taken where its places lie in a window of
// latitudes and longitudes: the polar equal-area globe (5, 180) spreads
// the south pole over the circle of radius 1, the oblique one (6) the
// antipode of its centre; the stereographic maps (7, 8, 150 degrees or
// more) stop at the circle of radius R = tan 75, 150 degrees from the
// centre (the parallel 60S of the polar map); the polar orthographic
// globe (9, 180) reaches its circle of radius 1 at the equator. A rim
// point in the direction a (the longitude of the polar maps) lies at (r
// sin a, -r cos a). So the polar stereographic arc of longitudes -259.5
// to -100.5 (100.5 to 259.5, across 180) spans x = +-R sin 79.5 and y from R cos 79.5 to R
// (at 180). The oblique stereographic rim about 0/0 is the circle 30
// degrees about (180E 0N); its place in the direction a (azimuth 180 - a
// from the centre) has sin f = sin 150 cos(180 - a) = -cos(a)/2 and lies
// east of 180 for a up to 180 (straight up on the map, 180E 30N): the
// window 10N-90N, 0-180E holds the arc from cos a = -2 sin 10 to a = 180,
// x from 0 to R sqrt(1 - 4 sin^2 10), y from 2 R sin 10 to R. The ends
// of both arcs lie between the rim's samples, a degree apart. Boxes in
// units of the rim's radius
// about its centre (the origin's offsets at zero). The south pole lies on
// every meridian: a window of longitudes 20E-80E, which leaves out the
// direction 0 that the rim is tried in, holds it all the same. "none"
// leaves the box untouched: a window that holds no place of the rim, a map short of its
// limit, a window out of order.
TEST_F(StateTest, TheRimOfAMapAtItsLimitIsTakenWithinTheWindow) {
    constexpr float kNone = std::numeric_limits<float>::infinity();
    const double d2r = M_PI / 180.0, s = std::sin(79.5 * d2r), c = std::cos(79.5 * d2r);
    const double s10 = 2 * std::sin(10 * d2r), c10 = std::sqrt(1 - s10 * s10);
    struct Row {
        std::string label;
        int proj;
        float angle, clon, clat;                 // degrees
        float lat0, lat1, lon0, lon1;            // the window, degrees
        double x0, y0, x1, y1;                   // the box / radius, or kNone
    };
    const Row rows[] = {
        {"polar stereographic, world", 7, 180, 0, 90, -90, 90, -180, 180, -1, -1, 1, 1},
        {"polar stereographic, across 180", 7, 180, 0, 90, -90, 90, -259.5f, -100.5f, -s, c, s, 1},
        {"polar stereographic, more than a turn", 7, 180, 0, 90, -90, 90, -200, 200, -1, -1, 1, 1},
        {"polar stereographic, south of its rim", 7, 180, 0, 90, -85, -61, -180, 180, kNone, kNone, kNone, kNone},
        {"polar stereographic at 150, a quarter", 7, 150, 0, 90, -60, 0, 0, 90, 0, -1, 1, 0},
        {"polar stereographic at 149", 7, 149, 0, 90, -90, 90, -180, 180, kNone, kNone, kNone, kNone},
        {"polar stereographic, window out of order", 7, 180, 0, 90, 10, -10, -180, 180, kNone, kNone, kNone, kNone},
        {"polar equal-area, the south pole", 5, 180, 0, 90, -90, -80, 0, 10, -1, -1, 1, 1},
        {"polar equal-area, the south pole, a window without longitude 0", 5, 180, 0, 90, -90, 90, 20, 80, -1, -1, 1, 1},
        {"polar equal-area, short of the pole", 5, 180, 0, 90, -89.9f, 90, -180, 180, kNone, kNone, kNone, kNone},
        {"oblique equal-area about 0/45, 170W-170E", 6, 180, 0, 45, -80, 80, -170, 170, kNone, kNone, kNone, kNone},
        {"oblique equal-area about 0/45, about 180", 6, 180, 0, 45, -50, -40, 170, 190, -1, -1, 1, 1},
        {"oblique stereographic about 0/0, 10N-90N, 0-180E", 8, 180, 0, 0, 10, 90, 0, 180, 0, s10, c10, 1},
        {"polar orthographic, the equator 0-90E", 9, 180, 0, 90, 0, 90, 0, 90, 0, -1, 1, 0},
        {"polar orthographic, north of the equator", 9, 180, 0, 90, 10, 90, -180, 180, kNone, kNone, kNone, kNone},
        {"polar orthographic hemisphere", 9, 90, 0, 90, -90, 90, -180, 180, kNone, kNone, kNone, kNone},
    };
    for (const Row& w : rows) {
        SCOPED_TRACE(w.label);
        {
            Console quiet;
            float a = w.angle, lo = w.clon, la = w.clat;
            sangle1(a, 1);
            soblique(lo, la, 1);
        }
        use_raw(w.proj);
        float x0 = kNone, y0 = kNone, x1 = -kNone, y1 = -kNone;
        rim_extent(r(w.lat0), r(w.lat1), r(w.lon0), r(w.lon1), x0, y0, x1, y1);
        if (w.x0 == kNone) {
            EXPECT_EQ(x0, kNone);
            EXPECT_EQ(y0, kNone);
            EXPECT_EQ(x1, -kNone);
            EXPECT_EQ(y1, -kNone);
            continue;
        }
        // The ends of an arc lie on the window's edges within the window's
        // slack of 1e-5 radian (2e-5 of the radius along the rim).
        const double R = w.proj == 7 || w.proj == 8 ? std::tan(75 * d2r) : 1.0, tol = 5e-5 * R;
        EXPECT_NEAR(x0, w.x0 * R, tol);
        EXPECT_NEAR(y0, w.y0 * R, tol);
        EXPECT_NEAR(x1, w.x1 * R, tol);
        EXPECT_NEAR(y1, w.y1 * R, tol);
    }
}

TEST_F(StateTest, AnInvalidProjectionNumberAsksForAnotherOne) {
    for (int bad : {0, 26}) {
        // The error box, then the reset with its eight dialogues (mode 4)
        // left at their defaults, the projection menu: 3 chosen, then the
        // longitude, the two parallels and the origin left as they are.
        Console con({"", "", "", "", "", "", "", "", "3", "", "", "", "", ""});
        iocom.LPAUSE = false;
        projtype.iproj = bad;
        float lon = r(10.0f), lat = r(50.0f), x, y;
        projlln(&x, &y, &lon, &lat, 0);  // n = 0: the error path still runs
        EXPECT_EQ(projtype.iproj, 3);
        EXPECT_LINES(con.lines(), {" iproj =  " + std::string(bad == 0 ? "   0" : "  26"), " NO SUCH PROJECTION AVALAIBLE",
                                   " ==> RESET PROJECTION", " Default projection  = Spherical Mercator",
                                   " LAMBERT CONFORMAL CONICAL SPHERICAL EARTH"});
        EXPECT_EQ(con.unread(), "");
    }
}

}  // namespace
}  // namespace vuk::test
