// Storing one projected point: the origin offsets subtracted, or both
// coordinates NaN when the formula gave no finite value.
#pragma once
#include <cmath>

#include "maps/projstate.hpp"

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

}  // namespace vuk
