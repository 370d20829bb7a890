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

// lon - lon0 (radians) reduced into [-pi, pi]: the difference of two floats
// is exact in double and the reduction by the double 2 pi adds no error, so
// the float result is the difference rounded once. Within [-pi, pi] it is
// the plain float difference, bit for bit.
inline float from_central_meridian(float lon, float lon0) {
    constexpr double kTwoPi = 6.283185307179586476925;
    return static_cast<float>(std::remainder(static_cast<double>(lon) - static_cast<double>(lon0), kTwoPi));
}

}  // namespace vuk
