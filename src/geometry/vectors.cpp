/*
 * Converts between angle pairs and unit vectors and between polar and Cartesian points. It also
 * maps 3-D points by a column-major 3 x 3 matrix, forms dot products, lengths and cross products
 * of column-stored vectors, and moves 2-D points by rotation, scaling and translation. Each
 * routine treats its n items independently, index by index, and allocates nothing. Only cc2lln
 * checks its input: it rescales vectors that are off unit length and reports the larger deviations
 * through the console warning block.
 */
#include "geometry/vectors.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"

namespace vuk {

namespace {

// Angle of (x, y) in (-pi, pi]; x = 0 gives +-pi/2 by the sign of y.
inline float angle_of(float x, float y) {
    if (x > 0) return std::atan(y / x);
    if (x == 0) return y >= 0 ? anglerad.pi_2 : -anglerad.pi_2;
    // With x < 0 and y >= 0, atan(y / x) lies in (-pi/2, 0], so adding pi lands in (pi/2, pi]; for
    // example (-1, 0) gives pi.
    if (y >= 0) return std::atan(y / x) + anglerad.pi;
    // A y too small to move the angle off -pi in single precision: the same
    // direction is +pi, which keeps the result in (-pi, pi].
    const float t = std::atan(y / x) - anglerad.pi;
    return t <= -anglerad.pi ? anglerad.pi : t;  // not a number passes through
}

void warn_not_unit(int n, int i, float x, float y, float z, float norm) {
    static constexpr Ident kId{"cc2lln", " 3.4", "2017-03-08"};
    const int u = iocom.IUNITOUT;
    warninghead(kId);
    say(u, "Expecting unitary V = (Vx,Vy,Vz)");
    say(u, "Loop final   index =", fi(n, 6));
    say(u, "Loop current index =", fi(i, 6));
    say(u, "Vx =", ff(x, 8, 4), "Vy =", ff(y, 8, 4), "Vz =", ff(z, 8, 4));
    say(u, "||V|| =", ff(norm, 8, 4));
    say(u, "V is not unitary");
    say(u, "==> Normalizing it to 1");
    warningtail00();
}

}  // namespace

void ll2ccn(float* x, float* y, float* z, const float* a, const float* p, int n) {
    for (int i = 0; i < n; ++i) {
        const float ai = a[i], pi = p[i];
        const float cp = std::cos(pi);
        const float xi = std::cos(ai) * cp;
        const float yi = std::sin(ai) * cp;
        const float zi = std::sin(pi);
        x[i] = xi;
        y[i] = yi;
        z[i] = zi;
    }
}

void cc2lln(float* a, float* p, const float* x, const float* y, const float* z, int n) {
    for (int i = 0; i < n; ++i) {
        float vx = x[i], vy = y[i], vz = z[i];
        const float s = (vx * vx + vy * vy) + vz * vz;
        // The test is on the squared norm, whose deviation is about twice the norm's. A norm of
        // 1.00004 gives s of about 1.00008, so the vector is renormalised without a warning, since
        // the warning needs a norm off by more than 1e-4.
        if (std::fabs(s - 1.0f) > 5e-5f) {
            const float norm = std::sqrt(s);
            // The loop index is reported 1-based, beside the final index n.
            if (std::fabs(norm - 1.0f) > 1e-4f) warn_not_unit(n, i + 1, vx, vy, vz, norm);
            vx = vx / norm;
            vy = vy / norm;
            vz = vz / norm;
        }
        // A vector along the vertical would get pi/2 from angle_of, so its azimuth is set to 0
        // instead.
        const float ai = (vx == 0 && vy == 0) ? 0.0f : angle_of(vx, vy);
        a[i] = ai;
        if (std::fabs(vz) > kNearAxis) {
            // Steep: the angle of (h, z) keeps the digits that asin(z) loses,
            // and needs no clamp for a z rounded just beyond +-1.
            float h = std::hypot(vx, vy);
            if (h <= kAcrossNoise) h = 0.0f;  // along the vertical: exactly +-pi/2
            p[i] = std::atan2(vz, h);
        } else {
            p[i] = std::asin(vz);
        }
    }
}

void xy2t(float* t, const float* x, const float* y, int n) {
    for (int i = 0; i < n; ++i) t[i] = angle_of(x[i], y[i]);
}

void rt2xy(float* x, float* y, const float* r, const float* t, int n) {
    for (int i = 0; i < n; ++i) {
        const float ri = r[i], ti = t[i];
        x[i] = ri * std::cos(ti);
        y[i] = ri * std::sin(ti);
    }
}

void cca2ccbm(float* xb, float* yb, float* zb, const float* xa, const float* ya, const float* za, int n,
              const float* ABMAT) {
    const float* m = ABMAT;  // (j,k) at m[(j-1) + 3(k-1)]
    for (int i = 0; i < n; ++i) {
        const float u = xa[i], v = ya[i], w = za[i];
        float XTMP[3];
        // All three components go into XTMP before any output is stored, so xb, yb and zb may be
        // the same arrays as xa, ya and za.
        for (int j = 0; j < 3; ++j) XTMP[j] = (m[j] * u + m[j + 3] * v) + m[j + 6] * w;
        xb[i] = XTMP[0];
        yb[i] = XTMP[1];
        zb[i] = XTMP[2];
    }
}

void scalprodn(float* s, const float* UA, const float* VA, int n, int m) {
    for (int k = 0; k < m; ++k) {
        // The column stride is n, or 0 when n <= 0, so no negative offset arises; each s(k) is
        // then 0.
        const float* u = UA + static_cast<long>(k) * (n > 0 ? n : 0);
        const float* v = VA + static_cast<long>(k) * (n > 0 ? n : 0);
        s[k] = 0.0f;
        for (int j = 0; j < n; ++j) s[k] = s[k] + u[j] * v[j];
    }
}

void vecnorm(float* s, const float* v, int n, int m) {
    scalprodn(s, v, v, n, m);
    for (int k = 0; k < m; ++k) s[k] = std::sqrt(s[k]);
}

void vecprod3d(float* WA, const float* UA, const float* VA, int n) {
    // Cyclic successors of components 1, 2, 3 (0-based here).
    static constexpr int J[3] = {1, 2, 0};
    static constexpr int L[3] = {2, 0, 1};
    for (int k = 0; k < n; ++k) {
        const float* u = UA + 3 * static_cast<long>(k);
        const float* v = VA + 3 * static_cast<long>(k);
        float W1[3];
        // Component i is u(i+1) v(i+2) - u(i+2) v(i+1), taken cyclically: u = (1, 0, 0) and v =
        // (0, 1, 0) give W1 = (0, 0, 1). W1 is filled before w is written, so WA may be UA or VA.
        for (int i = 0; i < 3; ++i) W1[i] = u[J[i]] * v[L[i]] - u[L[i]] * v[J[i]];
        float* w = WA + 3 * static_cast<long>(k);
        w[0] = W1[0];
        w[1] = W1[1];
        w[2] = W1[2];
    }
}

void rot2daff(float* xo, float* yo, const float* xi, const float* yi, int n, float xc, float yc, float angle) {
    float ROT[4];
    m22rot(ROT, angle);
    float V2[2];
    // V2 = c - ROT c, so the centre c maps to itself: ROT c + V2 = c. ROT is read by columns, as
    // in the loop below.
    V2[0] = xc - ROT[0] * xc - ROT[2] * yc;
    V2[1] = yc - ROT[1] * xc - ROT[3] * yc;
    for (int i = 0; i < n; ++i) {
        const float u = xi[i], v = yi[i];
        const float V1x = ROT[0] * u + ROT[2] * v;
        const float V1y = ROT[1] * u + ROT[3] * v;
        xo[i] = V1x + V2[0];
        yo[i] = V1y + V2[1];
    }
}

// Scales about the origin by f: f = 0 puts every point at the origin, and a negative f also turns
// the points by half a turn.
void homot02d1(float* xo, float* yo, const float* xi, const float* yi, int n, float f) {
    for (int i = 0; i < n; ++i) {
        xo[i] = xi[i] * f;
        yo[i] = yi[i] * f;
    }
}

void transl2d1(float* xo, float* yo, const float* xi, const float* yi, int n, float dx, float dy) {
    for (int i = 0; i < n; ++i) {
        xo[i] = xi[i] + dx;
        yo[i] = yi[i] + dy;
    }
}

}  // namespace vuk
