// How far each projection is drawn. Some projections send part of the globe
// to infinity, or so far out that a map reaching there would shrink the
// rest to a dot: the poles of the Mercator, the far pole of the Lambert
// conformal conics, the antipode of a stereographic map, the horizon of the
// gnomonic ones, the points 90 degrees from the central meridian of the
// transverse Mercator. Each has a limit short of that, the same scale of
// distortion for all (some 12 to 15 times the scale at the centre):
// - Mercator (15, 16): latitudes within 85 degrees of the equator;
// - transverse Mercator (1): within 85 degrees of the central meridian's
//   great circle (|sin(lon - PLONG1) cos lat| <= sin 85);
// - transverse Mercator on the ellipsoid (2), a series that drifts from the
//   projection away from its central meridian: within 30 degrees of
//   longitude of it;
// - Lambert conformal conics (3, 4): 5 degrees short of the pole that the
//   cone sends to infinity (latitude -85 on a cone whose apex is the north
//   pole, 85 on one whose apex is the south pole);
// - stereographic (7, 8) of a central angle over 150 degrees: 150 degrees
//   from the centre (radius tan 75 = 3.7 times the horizon's);
// - gnomonic (17, 18): 75 degrees from the centre (radius tan 75);
// - modified polyconic (14): where its formula places the point (the
//   circle of the point's parallel meets its straight meridian).
// The Lambert conic and the Mercator on the ellipsoid (4, 16) have the
// limits of their spherical forms, which they keep to within the
// flattening. What lies beyond is not drawn: lines stop at the limit, and
// the map is fitted to what is drawn. Every other projection is drawn
// wherever it has a finite projection.
#pragma once
#include <string>

namespace vuk {

// True when (lon, lat) (radians) lies within the limit of the projection in
// force.
bool within_limit(float lon, float lat);

// True at the antipode of the centre of an oblique azimuthal map that puts
// it on its boundary circle (6 and 8, within 1e-4 radian): it has no
// direction from the centre, and the projection places it at whatever
// direction the rounding of its local coordinates gives. (On the polar
// maps its direction is its longitude, the direction of the meridian that
// reaches it.)
bool at_antipode(float lon, float lat);

// The disc (centre and radius in map units) that an azimuthal map with a
// central angle fills when that angle reaches what the projection can
// show: the equal-area maps (5, 6) at 180 degrees, the whole globe, of
// radius sin 90 = 1; the stereographic maps (7, 8) at 150 degrees or more,
// drawn to that limit, of radius tan 75; the polar orthographic (9) at 180
// degrees, the whole globe, its far hemisphere folded onto the near one,
// of radius 1. Every point and line of such a map lies in its disc,
// wherever its graticule runs. False, with the arguments untouched, for
// any other map.
bool shown_disc(float& cx, float& cy, float& r);

// projlln for what is drawn: a point beyond the limit, or at_antipode,
// comes out with x and y both NaN, as one without projection. x may be lon
// and y lat.
void project_shown(float* x, float* y, const float* lon, const float* lat, int n);

// The limit of the projection in force in words for the console ("LATITUDES
// WITHIN 85 DEGREES OF THE EQUATOR"), or "" when it has none.
std::string limit_text();

}  // namespace vuk
