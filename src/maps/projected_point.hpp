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

// The projections reduce lon - lon0 into [-pi, pi] as PROJ does; PROJ lets
// the difference overshoot pi by 1e-12, the rounding of its doubles, so
// that a point on the cut keeps the side it is given on. The angles here are
// floats: a float longitude of the cut (lon0 +- pi rounded, or 180 typed)
// lies within half a unit in the last place of a float up to 3 pi (4.8e-7)
// of it. Beyond by at most this much (radians, 0.2 second of arc), a
// difference is the cut itself and keeps its sign; farther, it is reduced.
inline constexpr double kCutRounding = 1.0e-6;

// lon - lon0 (radians) reduced into [-pi, pi], a difference within slack
// beyond +-pi kept as it is (its sign the side it is given on). The
// difference of two floats is exact in double and the reduction by the
// double 2 pi adds no error, so the float result is the difference rounded
// once; where it is not reduced it is the plain float difference, bit for
// bit.
inline float longitude_difference(float lon, float lon0, double slack) {
    constexpr double kPi = 3.14159265358979323846, kTwoPi = 2.0 * kPi;
    const double d = static_cast<double>(lon) - static_cast<double>(lon0);
    return static_cast<float>(std::fabs(d) <= kPi + slack ? d : std::remainder(d, kTwoPi));
}

// lon - lon0 as the projections take it: beyond +-pi by kCutRounding at most
// it keeps its side.
inline float reduced_longitude(float lon, float lon0) { return longitude_difference(lon, lon0, kCutRounding); }

// Beyond +-pi by at most this much (radians, 2 seconds of arc), a point of
// a line lies at the cut: the computed longitudes of a line (a graticule's
// steps, the cut reached by map_pen) carry a few roundings, and the end of a
// line drawn towards the cut must not jump to the other edge of the map.
inline constexpr float kCutSlack = 1.0e-5f;

// lon - lon0 as a point of a line is given: beyond +-pi by kCutSlack at
// most it keeps its side.
inline float from_central_meridian(float lon, float lon0) { return longitude_difference(lon, lon0, kCutSlack); }

}  // namespace vuk
