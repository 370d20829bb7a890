// Shared set-up of the map projection tests: angle constants, a captured
// console, and the projection state set directly or through the silent
// parameter routines.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "console_harness.hpp"
#include "geometry/angles.hpp"
#include "maps/ellipsoids.hpp"
#include "maps/ellipsoid_projections.hpp"
#include "maps/projection_params.hpp"
#include "maps/sphere_projections.hpp"
#include "maps/projection_state.hpp"
#include "maps/projection_menu.hpp"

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

// The block of the ellipsoid set to the sphere: e = 0, M(f) = f.
inline void sphere_as_ellipsoid() {
    ellipsoid.ELLE = ellipsoid.ELLE2 = ellipsoid.ELLE4 = ellipsoid.ELLE6 = ellipsoid.ELLEP2 = 0.0f;
    ellipsoid.ELLM(1) = 1.0f;
    ellipsoid.ELLM(2) = ellipsoid.ELLM(3) = ellipsoid.ELLM(4) = 0.0f;
}

}  // namespace vuk::test
