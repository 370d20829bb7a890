// Auxiliary plane, normal-down rule, slip trend and plunge, P-B-T axes.
// s, d, r: strike, dip, rake (radians); e1 slip, e2 = e3 x e1, e3 downward
// normal: the columns of the fault frame Rz(s) Rx(d) Rz(-r).
#include "faults/faultframes.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "geometry/vectors.hpp"
#include "host/fields.hpp"

namespace vuk {
namespace {

const Ident kSdr2ap{"sdr2ap", " 1.1", "24-11-2009"};

// Beyond this |Q| the clamp of the slip azimuth is reported as an error
// rather than a note: single-precision rounding alone stays below it.
constexpr float kQError = 1.0001f;

inline float* frame(float* EG, int i) { return EG + 9 * static_cast<long>(i); }
inline const float* frame(const float* EG, int i) { return EG + 9 * static_cast<long>(i); }

// Box for a slip azimuth clamped because |Q| > 1 (datum numbers from 1).
void report_clamp(int index, float rake, float dip, float plunge, float q, float dazim) {
    const int u = iocom.IUNITOUT;
    const bool error = std::fabs(q) > kQError;
    if (error) errorhead(kSdr2ap);
    else submenuhead(kSdr2ap);
    say(u, "index  =", fi(index, 5));
    say(u, "rake   =", ff(deg(rake), 8, 3));
    say(u, "dip    =", ff(deg(dip), 8, 3));
    say(u, "plunge =", ff(deg(plunge), 8, 3));
    say(u, "Q = cos(Dazim) = cos(rake)/cos(plunge)");
    say(u, "Q =", ff(q, 10, 6));
    say(u, q > 1.0f ? "==> Q > +1" : "==> Q < -1");
    say(u, "==> Setting Dazim =", ff(deg(dazim), 8, 3));
    if (error) errortail00();
    else menutail();
}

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
    const float pi = anglerad.pi;
    for (int i = 0; i < n; ++i) {
        const float r = rake[i], d = dip[i];
        const float sr = std::sin(r);
        const float pl = -std::asin(sr * std::sin(d));  // plunge = -asin(sin d sin r)
        plunge[i] = pl;
        const float c = std::cos(pl);
        if (c == 0.0f) {  // vertical slip: no azimuth to add to the strike
            trend[i] = 0.0f;
            continue;
        }
        const float q = std::cos(r) / c;  // cos of the azimuth from the strike
        float dazim;
        if (std::fabs(q) <= 1.0f) {
            dazim = sr > 0.0f ? -std::acos(q) : std::acos(q);
        } else {
            dazim = q > 1.0f ? 0.0f : (sr > 0.0f ? -pi : pi);
            report_clamp(i + 1, r, d, pl, q, dazim);
        }
        trend[i] = dazim + strike[i];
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
