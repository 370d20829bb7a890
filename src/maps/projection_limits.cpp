#include "maps/projection_limits.hpp"

#include <cmath>

#include "geometry/angles.hpp"
#include "maps/ellipsoid_projections.hpp"
#include "maps/projected_point.hpp"
#include "maps/projection_state.hpp"

namespace vuk {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr float kPoleLimit = static_cast<float>(85.0 * kDeg);        // Mercator, transverse Mercator, conics
constexpr float kStereoLimit = static_cast<float>(150.0 * kDeg);     // stereographic, from the centre
constexpr float kGnomonicLimit = static_cast<float>(75.0 * kDeg);    // gnomonic, from the centre
// The ellipsoidal transverse Mercator is a series in the longitude from the
// central meridian: against the exact projection (PROJ's tmerc) its error
// on the equator, where it is largest, is 1e-6 of the radius at 15
// degrees, 1.5e-4 (1 km on the Earth, 0.02 mm on a page) at 30, then grows
// about as the 7th power: 1.2e-3 at 40, 2.7e-2 at 60, and beyond some 45
// degrees its parallels loop back. Drawn within 30 degrees.
constexpr float kSeriesLimit = static_cast<float>(30.0 * kDeg);
// Within this of the antipode (radians, 20 seconds of arc) the direction of
// a point from the centre is lost in the roundings of its local frame: a
// float longitude or latitude is off by up to 1e-7 radian, 1e-3 of the
// direction this far out.
constexpr float kAntipode = 1.0e-4f;

// The angular distance from the centre of an azimuthal projection.
float from_centre(float lon, float lat) {
    float alpha, lat_local;
    local_polar(lon, lat, alpha, lat_local);
    return anglerad.pi_2 - lat_local;
}

}  // namespace

bool within_limit(float lon, float lat) {
    const LlpParam& p = llpparam;
    switch (projtype.iproj) {
        case 15: case 16: return !(std::fabs(lat) > kPoleLimit);
        case 1: {
            const float d = reduced_longitude(lon, p.PLONG1);
            return !(std::fabs(std::sin(d) * std::cos(lat)) > std::sin(kPoleLimit));
        }
        case 2: return !(std::fabs(reduced_longitude(lon, p.PLONG1)) > kSeriesLimit);
        case 3: case 4: {
            // The cone's apex is the pole on the side of n; the other pole
            // lies at infinity.
            const float n = p.PCONST(1);
            if (n > 0.0f) return !(lat < -kPoleLimit);
            if (n < 0.0f) return !(lat > kPoleLimit);
            return true;
        }
        case 7: case 8: return !(p.PANGLE > kStereoLimit && from_centre(lon, lat) > kStereoLimit);
        case 17: case 18: return !(from_centre(lon, lat) > kGnomonicLimit);
        // The modified polyconic draws each parallel as a circle and each
        // meridian as a straight line through the sheet: far from the sheet
        // a circle may not reach the meridian of true scale or a meridian
        // miss the circle, and the point has no place (PROJ refuses it).
        case 14: return imw_placed(lon, lat);
        default: return true;
    }
}

bool at_antipode(float lon, float lat) {
    const int k = projtype.iproj;
    return (k == 6 || k == 8) && from_centre(lon, lat) > anglerad.pi - kAntipode;
}

bool shown_disc(float& cx, float& cy, float& r) {
    // An angle set in degrees and kept in radians reaches its limit within
    // the rounding of a float angle.
    constexpr float kRounding = 1.0e-6f;
    const float a = llpparam.PANGLE;
    float radius;
    switch (projtype.iproj) {
        case 5: case 6:  // radius sin(c/2)
            if (!(a >= anglerad.pi - kRounding)) return false;
            radius = std::sin(anglerad.pi_2);
            break;
        case 7: case 8:  // radius tan(c/2), drawn to 150 degrees
            if (!(a >= kStereoLimit - kRounding)) return false;
            radius = std::tan(0.5f * kStereoLimit);
            break;
        case 9:  // radius sin c up to 90 degrees, the far hemisphere folded back
            if (!(a >= anglerad.pi - kRounding)) return false;
            radius = std::sin(anglerad.pi_2);
            break;
        default: return false;
    }
    // The kernels place the centre at the origin less the origin's offsets.
    cx = -llorig.ORIGXOFF;
    cy = -llorig.ORIGYOFF;
    r = radius;
    return true;
}

void project_shown(float* x, float* y, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        const float l = lon[i], f = lat[i];
        projlln(&x[i], &y[i], &l, &f, 1);
        if (!within_limit(l, f) || at_antipode(l, f)) x[i] = y[i] = kNoProjection;
    }
}

std::string limit_text() {
    const LlpParam& p = llpparam;
    switch (projtype.iproj) {
        case 15: case 16: return "LATITUDES WITHIN 85 DEGREES OF THE EQUATOR";
        case 1: return "85 DEGREES FROM THE CENTRAL MERIDIAN";
        case 2: return "30 DEGREES OF LONGITUDE FROM THE CENTRAL MERIDIAN";
        case 14: return "WHERE THE MERIDIAN OF A POINT MEETS THE CIRCLE OF ITS PARALLEL";
        case 3: case 4:
            if (p.PCONST(1) > 0.0f) return "LATITUDES NORTH OF -85 DEGREES (THE SOUTH POLE IS AT INFINITY)";
            if (p.PCONST(1) < 0.0f) return "LATITUDES SOUTH OF 85 DEGREES (THE NORTH POLE IS AT INFINITY)";
            return "";
        case 7: case 8: return p.PANGLE > kStereoLimit ? "150 DEGREES FROM THE CENTRE" : "";
        case 17: case 18: return "75 DEGREES FROM THE CENTRE";
        default: return "";
    }
}

}  // namespace vuk
