#include <cmath>

#include "geometry/angles.hpp"
#include "geometry/euler.hpp"
#include "geometry/vectors.hpp"

namespace vuk {

namespace {
// For an S2 perpendicular to S1 the quotient q = sin(pl2) / sin(phi) below
// is at most 1 in size but for a few roundings (2^-24 each); beyond this
// bound it comes from an S2 steeper than any axis perpendicular to S1, which
// takes the arc sine's bound.
constexpr float kQRounding = 1.0f + 0x1p-20f;
}  // namespace

void ap2eu231(float* THETA, float* PHI, float* PSI, const float* AZ1, const float* PL1, float* AZ2, float* PL2,
              int n, int nmax) {
    const int cnt = n < nmax ? n : nmax;
    if (cnt <= 0) return;
    const AngleRad& k = anglerad;

    // S1 is column 3 of R: azimuth theta - pi/2, plunge pi/2 - phi.
    for (int i = 0; i < cnt; ++i) {
        THETA[i] = AZ1[i] - k.pi3_2;
        PHI[i] = k.pi_2 - PL1[i];
    }

    // phi into [0, pi] keeping the same S1 vector, theta into [0, 2pi).
    moducr(PHI, PHI, k.twopi, cnt);
    for (int i = 0; i < cnt; ++i) {
        if (PHI[i] < 0) {
            PHI[i] = -PHI[i];
            THETA[i] = THETA[i] + k.pi;
        }
    }
    modulr(THETA, THETA, k.twopi, cnt);
    moducr(PL2, PL2, k.twopi, cnt);

    // Plunge of S2 into [-pi/2, pi/2], same vector.
    for (int i = 0; i < cnt; ++i) {
        if (PL2[i] > k.pi_2) {
            PL2[i] = k.pi - PL2[i];
            AZ2[i] = AZ2[i] + k.pi;
        } else if (PL2[i] < -k.pi_2) {
            PL2[i] = -(k.pi + PL2[i]);
            AZ2[i] = AZ2[i] + k.pi;
        }
    }

    // psi from the azimuth of S2 (S1 steep) or from its plunge (S1 shallow).
    for (int i = 0; i < cnt; ++i) {
        const float diff = AZ2[i] - THETA[i];
        float d;
        moducr(&d, &diff, k.twopi, 1);
        // S1 steep: plunging at least 30 degrees, downward (phi <= pi/3) or
        // upward (phi >= 2pi/3). For an S1 near the upward vertical the
        // plunge of S2 says almost nothing about its azimuth (and nothing at
        // all straight up), so the azimuth of S2 is used as for a steep
        // downward S1; both formulas hold for any phi they do not divide by 0.
        const bool steep = PHI[i] <= k.pi_3 || PHI[i] >= k.pi - k.pi_3;
        float A = 0, B = 0;
        if (steep) {
            A = std::atan(std::tan(diff) / std::cos(PHI[i]));
        } else {
            // sin B = q = sin(pl2) / sin(phi), cos B = |cos psi| = cos(pl2) |cos(az2 - theta)|
            // (the part of S2 along the strike of the plane normal to S1).
            float q = std::sin(PL2[i]) / std::sin(PHI[i]);
            if (std::fabs(q) > kNearAxis && std::fabs(q) <= kQRounding) {
                // S2 within 8 degrees of the steepest line normal to S1: the
                // arc sine would lose digits (and round a tilt under 0.02
                // degree to that line), the angle of (cos B, q) keeps them.
                B = std::atan2(q, std::cos(PL2[i]) * std::fabs(std::cos(diff)));
            } else {
                // An S2 not quite perpendicular to S1 can push the quotient
                // past +-1; the arc sine then takes the nearest bound.
                if (q > 1.0f) q = 1.0f;
                else if (q < -1.0f) q = -1.0f;
                B = std::asin(q);
            }
        }
        if (std::fabs(d) <= k.pi_2) {
            PSI[i] = steep ? A : B;
        } else if (PL2[i] >= 0) {
            PSI[i] = steep ? A + k.pi : k.pi - B;
        } else {
            PSI[i] = steep ? A - k.pi : -(B + k.pi);
        }
    }
}

}  // namespace vuk
