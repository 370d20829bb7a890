/*
 * Projects points onto the plane with five azimuthal projections centred on the +z pole. Each
 * (longitude, latitude) kernel turns the latitude into a radius r, clamped by angmax where it
 * takes one, and hands r with the longitude to place_r. Each unit-vector kernel instead scales the
 * first two components by a factor k taken from the third. All of them subtract the same xoff and
 * yoff, so a caller can move a chosen point to the plane origin.
 */
#include "stereo/kernels.hpp"

#include <cmath>

#include "geometry/angles.hpp"
#include "geometry/vectors.hpp"

namespace vuk {
namespace {

// The angle from the centre, limited to the maximum angle.
inline float limited(float lat, float angmax) {
    // Colatitude, the angle from the +z centre. Latitude 30 degrees gives 60 degrees; with angmax
    // of pi/2, latitude -20 degrees (110 degrees off) is held at 90.
    const float c = anglerad.pi_2 - lat;
    return c < angmax ? c : angmax;
}

// Longitude 0 points to -y and 90 degrees points to +x.
inline void place_r(float& x, float& y, float r, float lon, float xoff, float yoff) {
    x = r * std::sin(lon) - xoff;
    y = -(r * std::cos(lon)) - yoff;
}

}  // namespace

void gnomopsll(float* x, float* y, const float* lon, const float* lat, int n, float xoff, float yoff) {
    for (int i = 1; i <= n; ++i) {
        const float l = lon[i - 1], f = lat[i - 1];
        const float sf = std::sin(f);
        // r is the tangent of the colatitude, 1 at latitude 45 degrees. A point on the equator, 90
        // degrees off, would divide by zero, so it is sent far away instead.
        const float r = sf == 0.0f ? 1.0e20f : std::cos(f) / sf;
        place_r(x[i - 1], y[i - 1], r, l, xoff, yoff);
    }
}

void gnomopsxyz(float* x, float* y, const float* c1, const float* c2, const float* c3, int n, float xoff,
                float yoff) {
    for (int i = 1; i <= n; ++i) {
        const float a = c1[i - 1], b = c2[i - 1], c = c3[i - 1];
        const float k = c == 0.0f ? 1.0e20f : 1.0f / c;
        x[i - 1] = k * b - xoff;
        y[i - 1] = -(k * a) - yoff;
    }
}

void orthogpsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float xoff,
                float yoff) {
    for (int i = 1; i <= n; ++i) {
        const float l = lon[i - 1], f = lat[i - 1];
        const float r = std::sin(limited(f, angmax));
        place_r(x[i - 1], y[i - 1], r, l, xoff, yoff);
    }
}

void orthogpsxyz(float* x, float* y, const float* c1, const float* c2, const float*, int n, float xoff,
                 float yoff) {
    for (int i = 1; i <= n; ++i) {
        const float a = c1[i - 1], b = c2[i - 1];
        // With k fixed at 1, the radius is the length of (c1, c2), the sine of the angle from the
        // centre. The third component and any maximum angle are not consulted.
        const float k = 1.0f;
        x[i - 1] = k * b - xoff;
        y[i - 1] = -(k * a) - yoff;
    }
}

void perspvpsll2(float* x, float* y, const float* lon, const float* lat, int n, float p, float q, float xoff,
                 float yoff) {
    for (int i = 1; i <= n; ++i) {
        float l = lon[i - 1], f = lat[i - 1];
        float a, b, c;
        ll2ccn(&a, &b, &c, &l, &f, 1);
        const float k = p / (1.0f - c * q);
        x[i - 1] = k * b - xoff;
        y[i - 1] = -(k * a) - yoff;
    }
}

void perspvpsxyz2(float* x, float* y, const float* c1, const float* c2, const float* c3, int n, float p,
                  float q, float xoff, float yoff) {
    for (int i = 1; i <= n; ++i) {
        const float a = c1[i - 1], b = c2[i - 1], c = c3[i - 1];
        // For unit input, sqrt(a² + b²) is sin c and the third component is cos c, so k times that
        // length gives P sin c / (1 - Q cos c). With P = 0.94 and Q = 0.34, a point 90 degrees off
        // has radius 0.94.
        const float k = p / (1.0f - c * q);
        x[i - 1] = k * b - xoff;
        y[i - 1] = -(k * a) - yoff;
    }
}

void lazeapsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float xoff,
               float yoff) {
    for (int i = 1; i <= n; ++i) {
        const float l = lon[i - 1], f = lat[i - 1];
        const float r = 1.4142135f * std::sin(0.5f * limited(f, angmax));
        place_r(x[i - 1], y[i - 1], r, l, xoff, yoff);
    }
}

void lazeapsxyz(float* x, float* y, const float* c1, const float* c2, const float* c3, int n, float xoff,
                float yoff) {
    for (int i = 1; i <= n; ++i) {
        const float a = c1[i - 1], b = c2[i - 1], c = c3[i - 1];
        // A unit vector opposite the centre may come with c3 a rounding
        // below -1: it is taken as exactly opposite, not as a square root
        // of a negative number.
        const float s = 1.0f + c;
        float d = s > 0.0f ? std::sqrt(s) : 0.0f;
        // For a unit vector, dividing c1 and c2 by the square root of (1 + c3) gives radius
        // √2·sin(t/2). When the divisor is replaced and c1 and c2 are also zero, the point lands
        // at (-xoff, -yoff).
        if (d == 0.0f) d = 1.0e-20f;
        x[i - 1] = b / d - xoff;
        y[i - 1] = -(a / d) - yoff;
    }
}

void inverspsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float xoff,
                float yoff) {
    for (int i = 1; i <= n; ++i) {
        const float l = lon[i - 1], f = lat[i - 1];
        const float r = std::tan(0.5f * limited(f, angmax));
        place_r(x[i - 1], y[i - 1], r, l, xoff, yoff);
    }
}

void inverspsxyz(float* x, float* y, const float* c1, const float* c2, const float* c3, int n, float xoff,
                 float yoff) {
    for (int i = 1; i <= n; ++i) {
        const float a = c1[i - 1], b = c2[i - 1], c = c3[i - 1];
        // sin t / (1 + cos t) equals tan(t/2), the radius of inverspsll. Only an exactly zero
        // divisor, at the point opposite the centre, is replaced.
        float d = 1.0f + c;
        if (d == 0.0f) d = 1.0e-20f;
        x[i - 1] = b / d - xoff;
        y[i - 1] = -(a / d) - yoff;
    }
}

}  // namespace vuk
