// The projection state and dispatch: the origin at (0, 0), projection in
// place, the oblique rotation, the marks of points without a projection, and
// the recovery from an invalid projection number. Expected values are hand
// computations in double precision.
#include <cmath>
#include <vector>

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
