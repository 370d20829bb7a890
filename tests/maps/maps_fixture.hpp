// Shared set-up of the map projection tests: angle constants, a captured
// console, and the projection state set directly or through the silent
// parameter routines.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "console_harness.hpp"
#include "geometry/angles.hpp"
#include "maps/graticule.hpp"
#include "maps/ellipsoids.hpp"
#include "maps/ellipsoid_projections.hpp"
#include "maps/projection_params.hpp"
#include "maps/sphere_projections.hpp"
#include "maps/projection_state.hpp"
#include "maps/projection_menu.hpp"
#include "plot/plot.hpp"

namespace vuk::test {

// Puts the projection blocks in their start-up state (silently) with the
// given typed lines for what follows.
inline void reset_projection_state() {
    projtype = ProjType{};
    llorig = LlOrig{};
    llpparam = LlpParam{};
    localframe = LocalFrame{};
    int k = 0;
    sprojll2(k, 5);
}

class MapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Console quiet;
        trigoset();
        reset_projection_state();
    }
};

// Projection k with the origin offsets at zero: the raw map coordinates.
inline void use_raw(int k) {
    projtype.iproj = k;
    llorig.ORIGXOFF = 0.0f;
    llorig.ORIGYOFF = 0.0f;
}

inline float r(float degrees) { return rad(degrees); }

// Projection k taken silently through the projection choice, with the
// parameters already stored: its pre-computation and origin run again.
inline void take_projection(int k) {
    projtype.iproj = k;
    sprojll2(k, 1);
}

// The graticule stored silently: limits and increments in degrees, segments
// a line, tick (degrees, 2 segments), decimals, type 1.
inline void store_graticule(float lat0, float lat1, float latinc, float lon0, float lon1, float loninc, int nptline,
                            float tick, int ndec) {
    float g[6] = {lat0, lat1, lon0, lon1, latinc, loninc};
    int npt = 2, type = 1;
    sllgrid3(g[0], g[1], g[2], g[3], g[4], g[5], nptline, tick, npt, type, ndec, 1);
}

// A sub-plot 17 cm square at (2, 2) cm on the page, its user units
// -half..half both ways (equal scales), its texts `text` cm high.
inline void square_sub_plot(float half, float text) {
    float x0 = 2.0f, y0 = 2.0f, lx = 17.0f, ly = 17.0f, u0 = -half, u1 = half, v0 = -half, v1 = half;
    int equal = 1;
    sus2cm3(x0, y0, lx, ly, u0, u1, v0, v1, equal, 1);
    stextsize(text, 1);
}

// The block of the ellipsoid set to the sphere: e = 0, M(f) = f.
inline void sphere_as_ellipsoid() {
    ellipsoid.ELLE = ellipsoid.ELLE2 = ellipsoid.ELLE4 = ellipsoid.ELLE6 = ellipsoid.ELLEP2 = 0.0f;
    ellipsoid.ELLM(1) = 1.0f;
    ellipsoid.ELLM(2) = ellipsoid.ELLM(3) = ellipsoid.ELLM(4) = 0.0f;
}

// theta (degrees) of 2 theta + sin 2 theta = pi sin f, f in radians, by
// bisection in long double (the left side increases with theta): an
// independent reference.
inline double mollweide_theta_reference(double f) {
    const long double pi = 3.14159265358979323846264338L;
    const long double rhs = pi * std::sin(static_cast<long double>(f));
    long double lo = -pi / 2, hi = pi / 2;
    for (int i = 0; i < 200; ++i) {
        const long double mid = 0.5L * (lo + hi);
        (2.0L * mid + std::sin(2.0L * mid) < rhs ? lo : hi) = mid;
    }
    return static_cast<double>(0.5L * (lo + hi) * 180.0L / pi);
}

}  // namespace vuk::test
