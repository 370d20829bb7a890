// Helpers of the forward formulas: storing one projected point, and the
// longitude from the central meridian reduced to one turn.
#pragma once
#include <cmath>

#include "maps/projection_state.hpp"

namespace vuk {

inline void put_projected(float& x, float& y, float X, float Y) {
    if (!std::isfinite(X) || !std::isfinite(Y)) {
        x = kNoProjection;
        y = kNoProjection;
        return;
    }
    x = X - llorig.ORIGXOFF;
    y = Y - llorig.ORIGYOFF;
}

// Beyond +-pi by at most this much (radians, 2 seconds of arc), a longitude
// difference keeps its side: 180 degrees in single precision lies 8.7e-8
// beyond pi, and the meridian opposite the central one, given on one side
// (the 180th of a map centred on 0, or the cut reached by map_pen), must
// not jump to the other edge of the map.
inline constexpr float kCutSlack = 1.0e-5f;

// lon - lon0 (radians) reduced into [-pi, pi], a difference within
// kCutSlack beyond +-pi kept as it is. The difference of two floats is exact
// in double and the reduction by the double 2 pi adds no error, so the
// float result is the difference rounded once; where it is not reduced it
// is the plain float difference, bit for bit.
inline float from_central_meridian(float lon, float lon0) {
    constexpr double kPi = 3.14159265358979323846, kTwoPi = 2.0 * kPi;
    const double d = static_cast<double>(lon) - static_cast<double>(lon0);
    return static_cast<float>(std::fabs(d) <= kPi + kCutSlack ? d : std::remainder(d, kTwoPi));
}

}  // namespace vuk
