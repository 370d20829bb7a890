// Forward map projections of the reference ellipsoid (equatorial radius 1,
// eccentricity of the ellipsoid chosen by sellipsoid), the meridian arc they
// share and the pre-computations of the conic and of the modified polyconic.
// Formula routines as in sphere_projections.hpp: (x, y, lon, lat, n), offsets
// subtracted, x and y may be lon and lat, NaN where there is no finite value.
#pragma once

namespace vuk {

// Constants of the modified polyconic of the International Map of the
// World, from simwpoly2.
struct ForImwPoly {
    float LAT00[2] = {0, 0};  // southern and northern parallel of the sheet
    float IMWPX = 0, IMWQX = 0;  // x of the meridian of true scale = IMWPX + IMWQX M
    float IMWPY = 0, IMWQY = 0;  // y of the meridian of true scale = IMWPY + IMWQY M
    float R00[2] = {0, 0};       // radii of the circles of the two parallels (0 on the equator or pole)
    float IMWC2 = 0;             // shift along y of the arc of the northern parallel
};

extern ForImwPoly forimwpoly;

// Meridian arc from the equator to lat(i), in equatorial radii.
void lat2disel(float* out, const float* lat, int n);

void tme2(float* x, float* y, const float* lon, const float* lat, int n);      // transverse Mercator
void lcce2(float* x, float* y, const float* lon, const float* lat, int n);     // Lambert conformal conic
void merel2(float* x, float* y, const float* lon, const float* lat, int n);    // Mercator
void imwpoly2(float* x, float* y, const float* lon, const float* lat, int n);  // modified polyconic
// True when the modified polyconic's formula places (lon, lat) (radians):
// the circle of its parallel reaches the meridian of true scale and its
// straight meridian meets that circle. Elsewhere imwpoly2 puts the point
// by a fallback, off the projection.
bool imw_placed(float lon, float lat);

// PCONST(1..2) = n, F of the ellipsoidal conic from PLAT1, PLAT2.
void slcce2();
// The block forimwpoly from PLAT1, PLAT2 (in either order), PLONG1, PLONG2.
void simwpoly2();

}  // namespace vuk
