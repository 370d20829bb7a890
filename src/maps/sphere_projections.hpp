// Forward map projections of the unit sphere and the pre-computations of
// their constants. Every formula routine takes (x, y, lon, lat, n): n points,
// longitude and latitude in radians used unchanged (but by the projections
// with a central meridian, which reduce the longitude from it into
// [-pi, pi], whatever turn it was given in), map coordinates out with
// the origin offsets of llorig subtracted; each point is read before it is
// written, so x and y may be lon and lat. n <= 0 does nothing. A point with no
// finite projection gets x = y = NaN (see projection_state.hpp).
#pragma once

namespace vuk {

void tm2(float* x, float* y, const float* lon, const float* lat, int n);          // transverse Mercator
void lcc2(float* x, float* y, const float* lon, const float* lat, int n);         // Lambert conformal conic
void lazea2(float* x, float* y, const float* lon, const float* lat, int n);       // Lambert azimuthal, polar
void orthobl2(float* x, float* y, const float* lon, const float* lat, int n);     // orthographic, oblique
void persobl2(float* x, float* y, const float* lon, const float* lat, int n);     // perspective, oblique
void polyco2(float* x, float* y, const float* lon, const float* lat, int n);      // polyconic
void mersphe2(float* x, float* y, const float* lon, const float* lat, int n);     // Mercator
void albesph2(float* x, float* y, const float* lon, const float* lat, int n);     // Albers, one parallel
void bonnesph2(float* x, float* y, const float* lon, const float* lat, int n);    // Bonne
void wernesphe2(float* x, float* y, const float* lon, const float* lat, int n);   // Werner
void sanflamsph2(float* x, float* y, const float* lon, const float* lat, int n);  // sinusoidal
void lcnesphe2(float* x, float* y, const float* lon, const float* lat, int n);    // Lambert cylindrical
void mollw2(float* x, float* y, const float* lon, const float* lat, int n);       // Mollweide (1/sqrt 2)
void grinte2(float* x, float* y, const float* lon, const float* lat, int n);      // Van der Grinten (1/pi)

// Constants PCONST of the conic, perspective, Albers and Bonne projections,
// from the parameters in llpparam.
void slcc2();
void spers2();
void salbesph2();
void sbonnesph2();

// The auxiliary angle theta of the Mollweide projection in degrees, the root
// of 2 theta + sin 2 theta = pi sin f (the sign of the latitude kept); a
// latitude beyond +-90 degrees gives +-90.
float mollweide_theta_deg(float latdeg);

}  // namespace vuk
