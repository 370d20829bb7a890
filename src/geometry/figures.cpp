/*
 * Fills caller arrays with 2-D outlines, circle and arc points, and unit vectors along great and
 * small circles of the sphere. The arrow and bar have fixed vertex counts and stop through
 * too_small when the array is short. The plane circles spread n points over n - 1 steps so that
 * both ends are included. The sphere routines first settle the point count and step in
 * sphere_points, then evaluate each point. Angles come from anglerad, which trigoset fills.
 */
#include "geometry/figures.hpp"

#include <cmath>
#include <cstdlib>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/stop_levels.hpp"
#include "geometry/angles.hpp"

namespace vuk {

namespace {

// The array cannot hold the figure: error box, then stop level 2.
[[noreturn]] void too_small(const Ident& id, int nv, int size) {
    const int u = iocom.IUNITOUT;
    errorhead(id);
    say(u, "Number of vertices     =", fi(nv, 3));
    say(u, "=> required array size =", fi(nv, 3));
    say(u, "Array size             =", fi(size, 3));
    say(u, "=> ARRAY TO SMALL TO PROCEED !");
    errortailstop(2);
    // Stop level 2 never returns.
    std::abort();
}

// Number of points on an arc of a1..a2 and its angular step.
int sphere_points(int np, float a1, float a2, int mode, float& step) {
    const float d = a2 - a1;
    if (mode != 1) {
        // int(f) + 1 < np exactly when f < np - 1; testing first keeps an
        // arc of many turns (or not a number) from overflowing the integer.
        const float f = std::fabs(d) * static_cast<float>(np - 1) / anglerad.twopi;
        // Example: np 101 and a quarter turn give f = 25, so 26 points with a step of pi/50. A
        // zero arc gives f = 0, which np then raises to 2 with a step of 0.
        if (f < static_cast<float>(np - 1)) np = static_cast<int>(f) + 1;
    }
    if (np < 2) np = 2;
    step = d / static_cast<float>(np - 1);
    return np;
}

}  // namespace

void arrow2d(float* x, float* y, int& nv, int size) {
    static constexpr Ident kId{"arrow2d", " 2.3", "2024-02-13"};
    nv = 7;
    if (size < nv) too_small(kId, nv, size);
    x[0] = 0.0f;
    y[0] = 0.0f;
    x[1] = static_cast<float>(6.0 / 14.0);
    y[1] = static_cast<float>(3.0 / 14.0);
    x[2] = static_cast<float>(5.0 / 14.0);
    y[2] = static_cast<float>(1.0 / 14.0);
    x[3] = 1.0f;
    y[3] = static_cast<float>(1.5 / 14.0);
    // Vertices 5 to 7 mirror vertices 4, 3 and 2 across the x axis, so vertex 5 is (1, -1.5/14).
    for (int i = 5; i <= 7; ++i) {
        x[i - 1] = x[9 - i - 1];
        y[i - 1] = -y[9 - i - 1];
    }
}

void rectangle1(float* x, float* y, int& nv, int size) {
    static constexpr Ident kId{"rectangle1", " 2.3", "2024-02-13"};
    nv = 4;
    if (size < nv) too_small(kId, nv, size);
    x[0] = 0.0f;
    y[0] = -static_cast<float>(1.5 / 14.0);
    x[1] = 1.0f;
    y[1] = -static_cast<float>(1.5 / 14.0);
    for (int i = 3; i <= 4; ++i) {
        x[i - 1] = x[5 - i - 1];
        y[i - 1] = -y[5 - i - 1];
    }
}

void circle(float* x, float* y, int n, float xc, float yc, float r) {
    if (n <= 0) return;
    // The n - 1 steps cover the whole turn. With n = 5 the angles are 0, pi/2, pi, 3pi/2 and 2pi,
    // so the fifth point repeats the first up to rounding.
    const float step = anglerad.twopi / static_cast<float>(n - 1);
    for (int i = 1; i <= n; ++i) {
        const float t = step * static_cast<float>(i - 1);
        x[i - 1] = std::cos(t) * r + xc;
        y[i - 1] = std::sin(t) * r + yc;
    }
}

void arcirclerad(float* x, float* y, int n, float xc, float yc, float r, float a1, float a2) {
    if (n <= 0) return;
    const float step = (a2 - a1) / static_cast<float>(n - 1);
    for (int i = 1; i <= n; ++i) {
        const float t = step * static_cast<float>(i - 1) + a1;
        x[i - 1] = std::cos(t) * r + xc;
        y[i - 1] = std::sin(t) * r + yc;
    }
}

void ll2g2g1(float* G, float lon, float lat) {
    const float cl = std::cos(lon), sl = std::sin(lon);
    const float cp = std::cos(lat), sp = std::sin(lat);
    // At lon 0 and lat 0 the three columns are (0, 0, -1), (0, 1, 0) and (1, 0, 0), each
    // perpendicular to the others.
    G[0] = sp * cl;
    G[1] = sp * sl;
    G[2] = -cp;
    G[3] = -sl;
    G[4] = cl;
    G[5] = 0.0f;
    G[6] = cl * cp;
    G[7] = sl * cp;
    G[8] = sp;
}

void gtcrcll2xyz2(float* x, float* y, float* z, int& np, float lon, float lat, float a1, float a2, int mode) {
    float step;
    np = sphere_points(np, a1, a2, mode, step);
    const float sl = std::sin(lon), cl = std::cos(lon);
    const float sp = std::sin(lat), cp = std::cos(lat);
    for (int i = 1; i <= np; ++i) {
        const float t = step * static_cast<float>(i - 1) + a1;
        const float st = std::sin(t), ct = std::cos(t);
        // Each point is cos t times the pole's east vector minus sin t times its south vector, so
        // every point lies 90 degrees from the pole, and t = 0 gives the east vector.
        x[i - 1] = (-(cl * sp)) * st + (-sl) * ct;
        y[i - 1] = (-(sl * sp)) * st + cl * ct;
        z[i - 1] = cp * st;
    }
}

void smcrcm2xyz2(float* x, float* y, float* z, int& np, const float* G2G1, float r, float a1, float a2, int mode) {
    float step;
    np = sphere_points(np, a1, a2, mode, step);
    const float sr = std::sin(r), cr = std::cos(r);
    float U1[9];
    // Each point is cos r times column 3 plus sin r times a unit vector at angle t in the plane of
    // columns 1 and 2; at t = 0 that vector is column 1.
    for (int k = 0; k < 3; ++k) {
        U1[k] = sr * G2G1[k];
        U1[k + 3] = sr * G2G1[k + 3];
        U1[k + 6] = cr * G2G1[k + 6];
    }
    float* out[3] = {x, y, z};
    for (int i = 1; i <= np; ++i) {
        const float t = step * static_cast<float>(i - 1) + a1;
        const float st = std::sin(t), ct = std::cos(t);
        for (int k = 0; k < 3; ++k) out[k][i - 1] = (U1[k + 3] * st + U1[k] * ct) + U1[k + 6];
    }
}

}  // namespace vuk
