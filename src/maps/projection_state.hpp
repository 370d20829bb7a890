// The map projection in force: its number, origin, parameters and the
// rotation of the oblique aspects, and the one routine through which every
// geographic position is projected (projlln).
//
// Map coordinates are in units of the radius of the unit sphere, or of the
// equatorial radius of the ellipsoid taken as 1; x east, y north, the
// projected origin at (0, 0). Angles are radians.
//
// A point that has no finite projection (a pole in Mercator, the far side of
// a gnomonic map, a point 90 degrees from the central meridian of the
// transverse Mercator) comes out with x and y both NaN: callers lift the pen
// there and leave the point out of any extent (see `has_projection`).
#pragma once
#include <cmath>
#include <limits>

#include "base/fixed_array.hpp"

namespace vuk {

// Number of the projection in use, 1 to 25; written only by sprojll2.
struct ProjType {
    int iproj = 0;
};

// Projection origin and its projected position (the offsets every formula
// subtracts); written only by sllorig.
struct LlOrig {
    float ORIGXOFF = 0, ORIGYOFF = 0;
    float ORIGLONG = 0, ORIGLAT = 0;
};

// Projection parameters and the constants derived from them for the
// projection whose pre-computation ran last.
struct LlpParam {
    float PLONG1 = 0;  // central meridian
    float PLONG2 = 0;  // meridian of true scale of the modified polyconic
    float PLAT1 = 0;   // first standard parallel
    float PLAT2 = 0;   // second standard parallel
    Arr1<float, 3> PCONST{};
    float PANGLE = 0;  // central angle of the polar azimuthal, view angle of the perspective ones
};

// Rotation from geocentric coordinates into the local frame of the oblique
// projections (rows: south, east and centre at the oblique centre), 3 x 3 by
// columns; written only by soblique.
struct LocalFrame {
    Arr2<float, 3, 3> GLOCAL{};
};

extern ProjType projtype;
extern LlOrig llorig;
extern LlpParam llpparam;
extern LocalFrame localframe;

// The mark of a point without a finite projection.
inline constexpr float kNoProjection = std::numeric_limits<float>::quiet_NaN();

// True when a projected point can be drawn: both coordinates finite.
inline bool has_projection(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

// True when the map of the projection in force is cut along the meridian
// opposite its central meridian PLONG1: the projections with a central
// meridian reduce the longitude from it into [-pi, pi], and the two sides
// of that meridian lie on opposite edges of the map. The spherical
// transverse Mercator, continuous across it, is not cut; the projections
// without a central meridian take the longitude as it is and have no cut.
bool cut_opposite_central_meridian();

// Projects n points (lon, lat in radians, used unchanged) with the
// projection in force into (x, y). x may be lon and y may be lat (projection
// in place); otherwise lon and lat are left unchanged. n <= 0 projects
// nothing. A projection number outside 1 to 25 gives an error box and the
// projection menu (mode 4) before the points are projected.
void projlln(float* x, float* y, const float* lon, const float* lat, int n);

// The azimuthal projections (5 to 12, 17, 18) seen from their centre: the
// local longitude alpha (the direction on the map, 0 down, pi/2 right) and
// the local latitude, pi/2 less the angular distance from the centre. The
// polar ones are centred on the north pole, where these are the longitude
// and latitude themselves; the oblique ones rotate into the local frame as
// projlln does. Any other projection gets (lon, lat) back unchanged.
void local_polar(float lon, float lat, float& alpha, float& lat_local);

}  // namespace vuk
