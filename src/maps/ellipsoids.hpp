// The reference ellipsoid of the ellipsoidal map projections, taken with an
// equatorial radius of 1: the two radii (metres) fix its eccentricity and
// are shown to the user.
#pragma once
#include "base/fixed_array.hpp"

namespace vuk {

struct Ellipsoid {
    float ELLA = 0;    // equatorial radius a, metres
    float ELLB = 0;    // polar radius b, metres
    float ELLE = 0;    // eccentricity e
    float ELLE2 = 0;   // e^2 = 1 - b^2/a^2
    float ELLE4 = 0;   // e^4
    float ELLE6 = 0;   // e^6
    float ELLEP2 = 0;  // second eccentricity squared, e^2/(1 - e^2)
    Arr1<float, 4> ELLM{};  // meridian arc M(f) = M1 f + M2 sin 2f + M3 sin 4f + M4 sin 6f
};

extern Ellipsoid ellipsoid;

// Number of reference ellipsoids offered.
inline constexpr int kNbEllipsoids = 9;

// Chooses the reference ellipsoid (1 to 9) and derives its constants. Modes
// 2 and 3 start from the stored one, 4 and 5 from ellipsoid 1, others from
// the caller's number (an invalid one is reported and reset to 1); even modes
// show the menu. A summary of the ellipsoid is written in every mode. On
// return `number` holds the stored ellipsoid.
void sellipsoid(int& number, int mode);

// The stored ellipsoid number (0 before the start-up initialisation).
int stored_ellipsoid();

}  // namespace vuk
