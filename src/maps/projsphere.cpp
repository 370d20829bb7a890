// Forward projections of the unit sphere (radius 1). Below, l and f are the
// longitude and latitude of a point, d = l - PLONG1 its longitude from the
// central meridian, X and Y the map coordinates before the origin offsets.
//
// Departures from the textbook forms, all for single precision: the
// polyconic, Albers and Bonne formulas write 1 - cos E as 2 sin^2(E/2) and the
// Albers and Bonne ordinates as sums without the difference of two large
// nearly equal terms, so that a small latitude, a small cone constant or a
// parallel near the equator loses no digits. The limits are taken where the
// textbook form divides by zero: the Albers projection with its parallel on
// the equator is the Lambert cylindrical equal-area projection, the Bonne
// projection with its parallel on the equator is the sinusoidal one.
#include "maps/projsphere.hpp"

#include <cmath>

#include "geometry/angles.hpp"
#include "geometry/vectors.hpp"
#include "maps/projput.hpp"
#include "maps/projstate.hpp"

namespace vuk {
namespace {

// Mollweide auxiliary angle theta in degrees (2 theta + sin 2 theta =
// pi sin f) for each whole degree of latitude, one decimal; entry 91 repeats
// entry 90 so that interpolation at 90 degrees stays inside the table.
constexpr float RMOLLE[92] = {
    0.0f,  0.8f,  1.6f,  2.4f,  3.1f,  3.9f,  4.7f,  5.5f,  6.3f,  7.1f,  7.9f,  8.7f,  9.4f,  10.2f, 11.0f, 11.8f,
    12.6f, 13.4f, 14.2f, 15.0f, 15.8f, 16.6f, 17.4f, 18.2f, 19.0f, 19.8f, 20.6f, 21.4f, 22.2f, 23.0f, 23.8f, 24.6f,
    25.5f, 26.3f, 27.1f, 27.9f, 28.7f, 29.6f, 30.4f, 31.2f, 32.1f, 32.9f, 33.8f, 34.6f, 35.5f, 36.3f, 37.2f, 38.0f,
    38.9f, 39.8f, 40.6f, 41.5f, 42.4f, 43.3f, 44.2f, 45.1f, 46.0f, 46.9f, 47.8f, 48.7f, 49.7f, 50.6f, 51.6f, 52.5f,
    53.5f, 54.5f, 55.5f, 56.5f, 57.5f, 58.5f, 59.5f, 60.6f, 61.6f, 62.7f, 63.8f, 65.0f, 66.1f, 67.3f, 68.5f, 69.7f,
    71.0f, 72.3f, 73.6f, 75.0f, 76.5f, 78.1f, 79.7f, 81.5f, 83.5f, 85.9f, 90.0f, 90.0f};

constexpr float kTwoOverPi = 0.63661975f;  // 2/pi: the Mollweide equator spans x from -2 to 2

// Half-width of the band about the central meridian that the Van der
// Grinten formula draws on the meridian itself: its circle of the meridian
// grows as 1/d there and single precision loses the intersection.
constexpr float kVdgBandDeg = 0.5f;

// Latitudes (radians) below which the Van der Grinten point is placed on the
// equator: the radius of the parallel's circle, about 1/f^2, would pass the
// float range; the error is below f/pi.
constexpr float kVdgEquator = 1.0e-15f;

}  // namespace

void tm2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float pi2i = angleradi.pi_2, pi2s = anglerads.pi_2;
    for (int i = 0; i < n; ++i) {
        const float d = lon[i] - llpparam.PLONG1, f = lat[i];
        const float B = std::sin(d) * std::cos(f);
        // B = +-1: the point lies 90 degrees from the central meridian on
        // the equator, at infinite x.
        const float X = std::fabs(B) < 1.0f ? 0.5f * std::log((1.0f + B) / (1.0f - B)) : kNoProjection;
        const float ad = std::fabs(d);
        const bool pole = !(std::fabs(f) < pi2i);
        float Y;
        if (ad < pi2i) {  // half of the sphere about the central meridian
            Y = pole ? (f > 0.0f ? anglerad.pi_2 : -anglerad.pi_2) : std::atan(std::tan(f) / std::cos(d));
        } else if (ad > pi2s) {  // the other half, continued beyond the north pole
            Y = pole ? (f > 0.0f ? anglerad.pi_2 : anglerad.pi3_2) : std::atan(std::tan(f) / std::cos(d)) + anglerad.pi;
        } else {  // on the meridians 90 degrees away
            Y = f == 0.0f ? 0.0f : (f > 0.0f ? anglerad.pi_2 : -anglerad.pi_2);
        }
        put_projected(x[i], y[i], X, Y);
    }
}

void mersphe2(float* x, float* y, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        const float l = lon[i], f = lat[i];
        // The poles lie at infinite y.
        const float Y = std::fabs(f) < anglerad.pi_2 ? std::log(std::tan(anglerad.pi_4 + 0.5f * f)) : kNoProjection;
        put_projected(x[i], y[i], l, Y);
    }
}

void lcnesphe2(float* x, float* y, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        const float l = lon[i], f = lat[i];
        put_projected(x[i], y[i], l, std::sin(f));
    }
}

void sanflamsph2(float* x, float* y, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        const float l = lon[i], f = lat[i];
        put_projected(x[i], y[i], l * std::cos(f), f);
    }
}

float mollweide_theta_deg(float latdeg) {
    const float a = std::fabs(latdeg);
    // Truncated in float and limited before the conversion, so that no
    // latitude can overflow the integer.
    const int k = static_cast<int>(std::fmin(std::trunc(a), 90.0f));
    const float f = a - static_cast<float>(k);
    const float t = std::fabs(RMOLLE[k] + (RMOLLE[k + 1] - RMOLLE[k]) * f);
    return latdeg >= 0.0f ? t : -t;
}

void mollw2(float* x, float* y, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        const float d = lon[i] - llpparam.PLONG1, f = lat[i];
        if (!std::isfinite(f)) {
            put_projected(x[i], y[i], kNoProjection, kNoProjection);
            continue;
        }
        const float t = rad(mollweide_theta_deg(deg(f)));
        put_projected(x[i], y[i], kTwoOverPi * d * std::cos(t), std::sin(t));
    }
}

void slcc2() {
    const float f1 = llpparam.PLAT1, f2 = llpparam.PLAT2;
    const float t1 = std::tan(anglerad.pi_4 + 0.5f * f1);
    float nc;
    if (f1 == f2) {
        // One standard parallel: the tangent cone, n = sin f1, the limit of
        // the secant formula (0/0 here).
        nc = std::sin(f1);
    } else {
        nc = std::log(std::cos(f1) / std::cos(f2)) / std::log(std::tan(anglerad.pi_4 + 0.5f * f2) / t1);
    }
    llpparam.PCONST(1) = nc;
    // n = 0 (parallels symmetric about the equator) leaves no cone: F is
    // infinite and every point has no finite projection.
    llpparam.PCONST(2) = nc == 0.0f ? kNoProjection : std::pow(t1, nc) * std::cos(f1) / nc;
}

void lcc2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float nc = llpparam.PCONST(1), F = llpparam.PCONST(2);
    for (int i = 0; i < n; ++i) {
        const float d = lon[i] - llpparam.PLONG1, f = lat[i];
        // The pole beyond the apex gives a power of 0 or of infinity: no
        // finite value, caught by put_projected.
        const float t = std::pow(std::tan(anglerad.pi_4 - 0.5f * f), nc);
        const float th = nc * d;
        put_projected(x[i], y[i], F * t * std::sin(th), F * (1.0f - t * std::cos(th)));
    }
}

void salbesph2() {
    const float nc = std::sin(llpparam.PLAT1);
    llpparam.PCONST(1) = nc;
    llpparam.PCONST(2) = std::cos(llpparam.PLAT1);
    llpparam.PCONST(3) = 1.0f + nc * nc;
}

void albesph2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float nc = llpparam.PCONST(1), c = llpparam.PCONST(2), C = llpparam.PCONST(3);
    for (int i = 0; i < n; ++i) {
        const float l = lon[i], f = lat[i];
        const float sf = std::sin(f);
        const float rho = std::sqrt(C - 2.0f * nc * sf);
        float X, Y;
        if (nc == 0.0f) {
            // Parallel on the equator: the cone opens into the Lambert
            // cylindrical equal-area projection (the limit n -> 0).
            X = l;
            Y = sf;
        } else {
            // Y = (c - rho cos t)/n written as 2(sin f - n)/(c + rho) +
            // 2 rho sin^2(t/2)/n, using c^2 = 1 - n^2: no cancellation
            // when n is small.
            const float th = nc * l;
            const float sh = std::sin(0.5f * th);
            X = rho * std::sin(th) / nc;
            Y = 2.0f * (sf - nc) / (c + rho) + 2.0f * rho * sh * sh / nc;
        }
        put_projected(x[i], y[i], X, Y);
    }
}

void sbonnesph2() {
    const float f1 = llpparam.PLAT1;
    const float ct = std::cos(f1) / std::sin(f1);  // infinite for a parallel on the equator
    llpparam.PCONST(1) = ct;
    llpparam.PCONST(2) = f1 + ct;
}

void bonnesph2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float f1 = llpparam.PLAT1;
    const bool sinusoidal = !std::isfinite(llpparam.PCONST(1));
    for (int i = 0; i < n; ++i) {
        const float l = lon[i], f = lat[i];
        float X, Y;
        if (sinusoidal) {  // parallel on the equator: the limit of the cone
            X = l * std::cos(f);
            Y = f;
        } else {
            const float rho = llpparam.PCONST(2) - f;
            const float E = l * std::cos(f) / rho;
            const float sh = std::sin(0.5f * E);
            X = rho * std::sin(E);
            // cot f1 - rho cos E = (f - f1) + 2 rho sin^2(E/2)
            Y = (f - f1) + 2.0f * rho * sh * sh;
        }
        put_projected(x[i], y[i], X, Y);
    }
}

void wernesphe2(float* x, float* y, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        const float l = lon[i], f = lat[i];
        const float rho = anglerad.pi_2 - f;
        if (rho == 0.0f) {  // the north pole, apex of the cone
            put_projected(x[i], y[i], 0.0f, 0.0f);
            continue;
        }
        const float E = l * std::cos(f) / rho;
        put_projected(x[i], y[i], rho * std::sin(E), -(rho * std::cos(E)));
    }
}

void polyco2(float* x, float* y, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        const float d = lon[i] - llpparam.PLONG1, f = lat[i];
        if (f == 0.0f) {
            put_projected(x[i], y[i], d, 0.0f);
            continue;
        }
        const float tf = std::tan(f);
        const float E = d * std::sin(f);
        const float sh = std::sin(0.5f * E);
        // 1 - cos E = 2 sin^2(E/2): exact near the equator, where tan f is small.
        put_projected(x[i], y[i], std::sin(E) / tf, f + 2.0f * sh * sh / tf);
    }
}

void lazea2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float cmax = llpparam.PANGLE;
    for (int i = 0; i < n; ++i) {
        const float l = lon[i], f = lat[i];
        const float c0 = anglerad.pi_2 - f;
        const float s = std::sin(0.5f * (cmax < c0 ? cmax : c0));
        put_projected(x[i], y[i], s * std::sin(l), -(s * std::cos(l)));
    }
}

namespace {

// The point (l, f) in the local frame of the oblique centre.
inline void local_vector(float l, float f, float& u1, float& u2, float& u3) {
    float a, b, c;
    ll2ccn(&a, &b, &c, &l, &f, 1);
    cca2ccbm(&u1, &u2, &u3, &a, &b, &c, 1, localframe.GLOCAL.v);
}

}  // namespace

void orthobl2(float* x, float* y, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        float u1, u2, u3;
        local_vector(lon[i], lat[i], u1, u2, u3);
        put_projected(x[i], y[i], u2, -u1);
    }
}

void spers2() {
    llpparam.PCONST(1) = std::sin(0.5f * llpparam.PANGLE);
    llpparam.PCONST(2) = std::cos(0.5f * llpparam.PANGLE);
}

void persobl2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float s = llpparam.PCONST(1), c = llpparam.PCONST(2);
    for (int i = 0; i < n; ++i) {
        float u1, u2, u3;
        local_vector(lon[i], lat[i], u1, u2, u3);
        const float g = c / (1.0f - u3 * s);
        put_projected(x[i], y[i], g * u2, -(g * u1));
    }
}

void grinte2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float pi = anglerad.pi;
    const float band = rad(kVdgBandDeg);
    for (int i = 0; i < n; ++i) {
        float d = lon[i] - llpparam.PLONG1;
        const float f = lat[i];
        if (std::fabs(d) < band) d = 0.0f;
        float X = 0.0f, Y = 0.0f;
        if (!(f == 0.0f && d == 0.0f)) {
            const float a = std::fabs(f), b = std::fabs(d);
            // Both radicands vanish at the pole; a rounding must not make
            // them negative there.
            const float s1 = std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * a * a / (pi * pi)));
            const float s2 = std::sqrt(std::fmax(0.0f, 1.0f - a * a / ((pi - a) * (pi - a))));
            if (a < kVdgEquator) {  // on the equator, or too near it for the parallel's circle
                X = b / pi;
            } else if (d == 0.0f) {
                Y = (2.0f * a / pi) / (1.0f + s1);
            } else if (std::fabs(a - anglerad.pi_2) <= 1.0e-5f) {
                Y = 1.0f;
            } else {
                const float t = 2.0f * a / pi;
                const float m = t / (1.0f + s1);
                // u = q - m written as t^2 (1 - m) / ((2 - t)(1 + s1)), with
                // q = t/(2 - t): near the equator q and m agree to the
                // second order and their difference would be lost.
                const float u = t * t * (1.0f - m) / ((2.0f - t) * (1.0f + s1));
                const float v = 0.5f * (s2 * s2 + u * u) / u;   // radius of the parallel's circle
                const float w = v + m;                          // height of its centre
                const float p = 0.5f * (pi * pi / b + b) / pi;  // radius of the meridian's circle
                const float e = p - b / pi;                     // its centre lies at -e on the x axis
                const float h = std::hypot(w, e);  // distance between the two centres (w ~ 1/f^2 may overflow a square)
                const float cw = w / h, ce = e / h;
                const float bp = b / pi;                      // p - e, the equator's x
                // The intersection is taken from the centre of the smaller
                // circle, where the angle to it is the larger one and its
                // cosine keeps its digits; the differences of squares are
                // written without cancellation: h^2 - v^2 = m (2v + m) + e^2
                // and h^2 - p^2 = w^2 - (p - e)(p + e).
                if (p <= v) {
                    const float cc = (m * (2.0f * v + m) + e * e + p * p) / (2.0f * p * h);
                    // sin of that angle by Heron's rule on the triangle of
                    // sides v, p, h: 1 - cc^2 loses the digits of a small angle.
                    const float sc = std::sqrt(std::fabs((v - p + h) * (v + p - h) * (p + h - v) * (p + h + v))) /
                                     (2.0f * p * h);
                    // With g the angle at the meridian's centre from the
                    // equator's point to the intersection: Y = p sin g and
                    // X = (p - e) - p (1 - cos g) = b/pi - Y sin g / (1 + cos g),
                    // not p cos g - e, a difference of two terms near 1/(2b).
                    const float sg = cw * cc - ce * sc, cg = ce * cc + cw * sc;
                    Y = sg * p;
                    X = bp - Y * sg / (1.0f + cg);
                } else {
                    const float a1 = (w * w + v * v - bp * (e + p)) / (2.0f * h);
                    const float k = std::sqrt(std::fabs(v * v - a1 * a1));
                    X = k * cw - a1 * ce;
                    Y = w - a1 * cw - k * ce;
                }
            }
        }
        put_projected(x[i], y[i], d > 0.0f ? X : -X, f >= 0.0f ? Y : -Y);
    }
}

}  // namespace vuk
