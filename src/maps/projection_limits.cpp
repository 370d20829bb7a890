#include "maps/projection_limits.hpp"

#include <cmath>
#include <utility>

#include "base/fixed_array.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "geometry/vectors.hpp"
#include "maps/ellipsoid_projections.hpp"
#include "maps/projected_point.hpp"
#include "maps/projection_state.hpp"

namespace vuk {
namespace {

constexpr double kHalfTurn = 3.14159265358979323846, kTurn = 2.0 * kHalfTurn, kDeg = kHalfTurn / 180.0;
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

namespace {

// A window of latitudes and longitudes on the sphere (radians).
struct Window {
    float lat0, lat1, lon0, lon1;
};

// Within this of a window's limits (radians, 2 seconds of arc) a place lies
// in it: the roundings of the local frame and of limits set in degrees.
constexpr float kInWindow = 1.0e-5f;

bool in_window(const Window& w, float lon, float lat) {
    if (!(lat >= w.lat0 - kInWindow && lat <= w.lat1 + kInWindow)) return false;
    const double span = static_cast<double>(w.lon1) - w.lon0;
    if (!(span >= 0.0)) return false;
    // A pole lies on every meridian.
    if (span >= kTurn - kInWindow || std::fabs(lat) >= anglerad.pi_2 - kInWindow) return true;
    // The longitude from the window's middle, in [-pi, pi].
    const double d = std::remainder(static_cast<double>(lon) - w.lon0 - 0.5 * span, kTurn);
    return std::fabs(d) <= 0.5 * span + kInWindow;
}

// The rim of the map in force: the angle c from the centre of the places
// it stands for and its radius r on the map. False for a map without one.
bool rim(float& c, float& r) {
    // An angle set in degrees and kept in radians reaches its limit within
    // the rounding of a float angle.
    constexpr float kRounding = 1.0e-6f;
    const float a = llpparam.PANGLE;
    switch (projtype.iproj) {
        case 5: case 6:  // radius sin(c/2): the antipode
            if (!(a >= anglerad.pi - kRounding)) return false;
            c = anglerad.pi;
            r = std::sin(anglerad.pi_2);
            return true;
        case 7: case 8:  // radius tan(c/2), drawn to 150 degrees
            if (!(a >= kStereoLimit - kRounding)) return false;
            c = kStereoLimit;
            r = std::tan(0.5f * kStereoLimit);
            return true;
        case 9:  // radius sin c up to 90 degrees, the far hemisphere folded back
            if (!(a >= anglerad.pi - kRounding)) return false;
            c = anglerad.pi_2;
            r = std::sin(anglerad.pi_2);
            return true;
        default: return false;
    }
}

// The places on the sphere at the angle c from the centre of the map in
// force: the polar maps are centred on the north pole, the oblique ones
// rotated back from the local frame (GLOCAL is a rotation: its transpose
// undoes it).
class Places {
public:
    explicit Places(float c) : c_(c), oblique_(projtype.iproj == 6 || projtype.iproj == 8) {
        if (oblique_) mnntransp(back_.v, localframe.GLOCAL.v, 3);
    }
    // The place (lon, lat) in the direction alpha of the map (its local
    // longitude).
    void at(float alpha, float& lon, float& lat) const {
        float f = anglerad.pi_2 - c_;
        if (!oblique_) {
            lon = alpha;
            lat = f;
            return;
        }
        float u1, u2, u3, v1, v2, v3;
        ll2ccn(&u1, &u2, &u3, &alpha, &f, 1);
        cca2ccbm(&v1, &v2, &v3, &u1, &u2, &u3, 1, back_.v);
        cc2lln(&lon, &lat, &v1, &v2, &v3, 1);
    }

private:
    float c_;
    bool oblique_;
    Arr2<float, 3, 3> back_{};
};

}  // namespace

// The box of an arc of a circle is that of its ends and of the points
// where it passes the four directions of the axes. The rim is sampled
// every degree of direction, those four among them, and where the window's
// edge passes between two samples the arc's end is found by halving
// between them to 2^-32 degree: the box is exact to the float rounding.
// Only a piece of the window's rim narrower than a degree that begins and
// ends between two samples is missed: its ends lie on the window's edges,
// which the map draws up to the rim, and it bulges beyond its chord by at
// most r (1 - cos 0.5 degree), 4e-5 of the radius (under 0.01 mm of a disc
// 17 cm across).
void rim_extent(float lat0, float lat1, float lon0, float lon1, float& xmin, float& ymin, float& xmax, float& ymax) {
    float c, r;
    if (!rim(c, r)) return;
    const Window w{lat0, lat1, lon0, lon1};
    // The kernels place the centre at the origin less the origin's offsets,
    // a point of the rim at (r sin alpha, -r cos alpha) from it.
    const float cx = -llorig.ORIGXOFF, cy = -llorig.ORIGYOFF;
    const auto take = [&](double alpha) {
        const float a = static_cast<float>(alpha);
        const float x = r * std::sin(a) - llorig.ORIGXOFF, y = -(r * std::cos(a)) - llorig.ORIGYOFF;
        xmin = std::fmin(xmin, x), ymin = std::fmin(ymin, y);
        xmax = std::fmax(xmax, x), ymax = std::fmax(ymax, y);
    };
    const Places places(c);
    const auto inside = [&](double alpha) {
        float lon, lat;
        places.at(static_cast<float>(alpha), lon, lat);
        return in_window(w, lon, lat);
    };
    if (c == anglerad.pi) {
        // Every direction stands for the antipode.
        if (!inside(0.0)) return;
        xmin = std::fmin(xmin, cx - r), ymin = std::fmin(ymin, cy - r);
        xmax = std::fmax(xmax, cx + r), ymax = std::fmax(ymax, cy + r);
        return;
    }
    constexpr int kSamples = 360;
    constexpr int kHalvings = 32;  // 2^-32 of a degree
    constexpr double kStep = kTurn / kSamples;
    bool in[kSamples];
    for (int k = 0; k < kSamples; ++k) in[k] = inside(k * kStep);
    for (int k = 0; k < kSamples; ++k) {
        if (in[k]) take(k * kStep);
        const int next = (k + 1) % kSamples;
        if (in[k] == in[next]) continue;
        double a = k * kStep, b = (k + 1) * kStep;  // a inside, b not
        if (!in[k]) std::swap(a, b);
        for (int i = 0; i < kHalvings; ++i) {
            const double m = 0.5 * (a + b);
            (inside(m) ? a : b) = m;
        }
        take(a);
    }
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
