// Auxiliary plane, normal-down rule, slip trend and plunge, P-B-T axes.
// s, d, r: strike, dip, rake (radians); e1 slip, e2 = e3 x e1, e3 downward
// normal: the columns of the fault frame Rz(s) Rx(d) Rz(-r).
#include "faults/fault_frames.hpp"

#include <cmath>

#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "geometry/vectors.hpp"

namespace vuk {
namespace {

inline float* frame(float* EG, int i) { return EG + 9 * static_cast<long>(i); }
inline const float* frame(const float* EG, int i) { return EG + 9 * static_cast<long>(i); }

// Plunge of a unit vector, positive down. Equal to asin(z), but asin loses
// about 0.02 degree near +-90 degrees from a float z (and gives NaN for a z
// rounded beyond 1); the angle of (horizontal length, z) keeps full accuracy.
inline float plunge_of(const float* v) { return std::atan2(v[2], std::sqrt(v[0] * v[0] + v[1] * v[1])); }

}  // namespace

void p1eg2p2(float* EG2, const float* EG1, int n, int nmax) {
    const int cnt = n < nmax ? n : nmax;
    for (int i = 0; i < cnt; ++i) {
        const float* a = frame(EG1, i);
        const float s = a[2] >= 0.0f ? 1.0f : -1.0f;  // sign of the old slip's vertical component
        float t[9];
        for (int k = 0; k < 3; ++k) {
            t[k] = s * a[6 + k];      // new slip = s * old normal
            t[3 + k] = -a[3 + k];     // middle axis reversed
            t[6 + k] = s * a[k];      // new normal = s * old slip
        }
        float* b = frame(EG2, i);
        for (int k = 0; k < 9; ++k) b[k] = t[k];
    }
}

void eg2eg3up(float* EG2, const float* EG1, int n, int nmax) {
    const int cnt = n < nmax ? n : nmax;
    for (int i = 0; i < cnt; ++i) {
        const float* a = frame(EG1, i);
        if (!(a[8] < 0.0f)) continue;
        float* b = frame(EG2, i);
        for (int k = 0; k < 3; ++k) {
            const float e1 = a[k], e2 = a[3 + k], e3 = a[6 + k];
            b[k] = -e1;
            b[3 + k] = e2;
            b[6 + k] = -e3;
        }
    }
}

void sdr2ap(float* trend, float* plunge, const float* strike, const float* dip, const float* rake, int n) {
    for (int i = 0; i < n; ++i) {
        const float r = rake[i], d = dip[i];
        const float sr = std::sin(r);
        const float up = sr * std::sin(d);  // upward component of e1
        // The horizontal part of e1 is cos r along the strike and
        // -sin r cos d towards the dip side. The azimuth of the slip from the
        // strike, -+acos(cos r / cos(plunge)), is taken as the angle of that
        // part, which needs no clamp: near a vertical slip the quotient of
        // two small float cosines leaves [-1, 1] by far (1.07 at dip 90, rake
        // 89.97).
        float pl = 0.0f, a = 0.0f;
        if (std::fabs(up) <= kNearAxis) {
            pl = -std::asin(up);  // plunge = -asin(sin d sin r)
            a = std::atan2(std::fabs(sr * std::cos(d)), std::cos(r));
            if (sr > 0.0f) a = -a;  // towards the dip side when sin r < 0 (dip up to pi/2)
        } else {
            // A steep slip: the arc sine of up would lose digits, the angle
            // of (horizontal length, up) keeps them. A horizontal part of
            // rounding noise is a vertical slip, with no azimuth to add to
            // the strike. The side of the slip takes the sign of cos d as
            // well: a dip of 90 degrees is a rounding beyond pi/2 in float,
            // and a steep slip leans as the frame's e1 does (the sign of sin
            // r alone would put it twice that rounding over its tilt away,
            // 0.03 degree at 0.01 degree from the vertical).
            const float h = std::hypot(std::cos(r), sr * std::cos(d));
            if (h <= kAcrossNoise) {
                plunge[i] = -std::atan2(up, 0.0f);
                trend[i] = 0.0f;
                continue;
            }
            pl = -std::atan2(up, h);
            a = std::atan2(-(sr * std::cos(d)), std::cos(r));
        }
        plunge[i] = pl;
        trend[i] = a + strike[i];
    }
    if (n > 0) modulr(trend, trend, anglerad.twopi, n);
}

void fsadr2steff(float* AZSR, float* PLSR, float strike, float dip, float rake, float a) {
    const float b = 0.5f * a - anglerad.pi_4;
    float Z1[9], X[9], Z2[9], Y[9], M[9];
    m33zrot(Z1, strike);
    m33xrot(X, dip);
    m33zrot(Z2, -rake);
    m33yrot(Y, b);
    mnpxmpq(M, Z2, Y, 3, 3, 3);  // Rz(-r) Ry(b)
    mnpxmpq(M, X, M, 3, 3, 3);   // Rx(d) times that
    mnpxmpq(M, Z1, M, 3, 3, 3);  // Rz(s) times that
    for (int j = 0; j < 3; ++j) {
        const float* col = M + 3 * j;
        xy2t(&AZSR[j], &col[0], &col[1], 1);
        PLSR[j] = plunge_of(col);
    }
}

}  // namespace vuk
