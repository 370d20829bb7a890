// Forward projections of the unit sphere (radius 1). Below, l and f are the
// longitude and latitude of a point, d = l - PLONG1 its longitude from the
// central meridian reduced into [-pi, pi] (reduced_longitude), X and Y
// the map coordinates before the origin offsets.
//
// Departures from the textbook forms, all for single precision: the
// polyconic, Albers and Bonne formulas write 1 - cos E as 2 sin^2(E/2) and the
// Albers and Bonne ordinates as sums without the difference of two large
// nearly equal terms, so that a small latitude, a small cone constant or a
// parallel near the equator loses no digits. The limits are taken where the
// textbook form divides by zero: the Albers projection with its parallel on
// the equator is the Lambert cylindrical equal-area projection, the Bonne
// projection with its parallel on the equator is the sinusoidal one. The
// Mollweide angle is solved by Newton's method and the Van der Grinten
// intersection computed in double, each rounded to float once at the end.
#include "maps/sphere_projections.hpp"

#include <cmath>

#include "geometry/angles.hpp"
#include "geometry/vectors.hpp"
#include "maps/projected_point.hpp"
#include "maps/projection_state.hpp"

namespace vuk {
namespace {

constexpr double kPiD = 3.14159265358979323846;

// Van der Grinten, computed in double and rounded to float at the end. The
// circle of a meridian d from the central one has a radius near 1/(2d), and
// the intersection keeps about 2^-53 of it: meridians closer than kVdgBand
// (radians) are drawn on the central meridian itself, off by less than
// d/pi, below the rounding of a float coordinate near 1.
constexpr double kVdgBand = 1.0e-8;

// Latitudes (radians) below which the point is placed on the equator: the
// radius of the parallel's circle, about 1/f^2, loses the intersection; the
// error is below f/pi.
constexpr double kVdgEquator = 1.0e-15;

// Distance (radians) from a pole within which the point is the pole itself,
// (0, +-1). Only the float nearest pi/2, 4.4e-8 beyond it, falls inside: it
// stands for the pole. The next float below lies 7.5e-8 from the pole and is
// computed, for near the pole y falls away as the square root of the
// distance (2.4e-4 already at 5e-8).
constexpr double kVdgPole = 5.0e-8;

}  // namespace

void tm2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float pi2i = angleradi.pi_2, pi2s = anglerads.pi_2;
    for (int i = 0; i < n; ++i) {
        // The half is chosen from the reduced difference: a point 340 degrees
        // east of the central meridian lies 20 degrees west of it.
        const float d = reduced_longitude(lon[i], llpparam.PLONG1), f = lat[i];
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

namespace {

// Mollweide: the auxiliary angle theta solves 2 theta + sin 2 theta =
// pi sin f. Solved for v = pi - 2|theta| instead, the root in [0, pi] of
// g(v) = v - sin v - c with c = pi (1 - sin|f|): g is increasing and convex
// there, so Newton's method from the left (v0 = cbrt(6c), where v^3/6 >=
// v - sin v puts g(v0) <= 0) overshoots once and then falls monotonically on
// the root, also at the pole where g'(0) = 0 and theta's own equation stalls.
// 1 - sin|f| is written 2 sin^2((pi/2 - |f|)/2), without cancellation near
// the pole. |f| >= pi/2 (or an infinite latitude) gives the pole, v = 0.
double mollweide_v(float f) {
    const double a = std::fmin(std::fabs(static_cast<double>(f)), 0.5 * kPiD);
    const double h = std::sin(0.5 * (0.5 * kPiD - a));
    const double c = 2.0 * kPiD * h * h;
    if (c <= 0.0) return 0.0;
    double v = std::fmin(std::cbrt(6.0 * c), kPiD);
    for (int it = 0; it < 60; ++it) {
        const double s = std::sin(0.5 * v);
        const double gp = 2.0 * s * s;  // 1 - cos v
        if (gp <= 0.0) break;
        const double dv = (v - std::sin(v) - c) / gp;
        const double vn = std::fmin(v - dv, kPiD);  // g(pi) = pi - c >= 0: pi lies right of the root
        const bool done = std::fabs(vn - v) <= 1.0e-15 * kPiD;
        v = vn;
        if (done) break;
    }
    return v;
}

}  // namespace

float mollweide_theta_deg(float latdeg) {
    const double t = 0.5 * (kPiD - mollweide_v(rad(latdeg))) * (180.0 / kPiD);
    return static_cast<float>(latdeg >= 0.0f ? t : -t);
}

void mollw2(float* x, float* y, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        const float d = reduced_longitude(lon[i], llpparam.PLONG1), f = lat[i];
        if (!std::isfinite(f)) {
            put_projected(x[i], y[i], kNoProjection, kNoProjection);
            continue;
        }
        // cos theta = sin(v/2); sin theta = cos(v/2) near the pole, where
        // theta is close to pi/2, and sin((pi - v)/2) elsewhere (exactly 0
        // on the equator).
        const double v = mollweide_v(f);
        // x = (2/pi) d cos theta: the equator spans x from -2 to 2.
        const float X = static_cast<float>(2.0 / kPiD * d * std::sin(0.5 * v));
        const float Y = static_cast<float>(v < 0.5 * kPiD ? std::cos(0.5 * v) : std::sin(0.5 * (kPiD - v)));
        put_projected(x[i], y[i], X, f >= 0.0f ? Y : -Y);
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
        const float d = reduced_longitude(lon[i], llpparam.PLONG1), f = lat[i];
        // t^n with t = tan(pi/4 - f/2), written (tan(pi/4 + f/2))^-n south of
        // the equator: the float nearest -pi/2 lies 4e-8 beyond the pole,
        // where pi/4 - f/2 passes pi/2 and the tangent turns negative (no
        // power), while pi/4 + f/2 is exactly 0 there. The pole beyond the
        // apex gives a power of 0 or of infinity: no finite value, caught by
        // put_projected.
        const float t = f >= 0.0f ? std::pow(std::tan(anglerad.pi_4 - 0.5f * f), nc)
                                  : std::pow(std::tan(anglerad.pi_4 + 0.5f * f), -nc);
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
        const float d = reduced_longitude(lon[i], llpparam.PLONG1), f = lat[i];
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
    const double pi = kPiD;
    for (int i = 0; i < n; ++i) {
        double d = reduced_longitude(lon[i], llpparam.PLONG1);
        const double f = lat[i];
        if (std::fabs(d) < kVdgBand) d = 0.0;
        double X = 0.0, Y = 0.0;
        if (!(f == 0.0 && d == 0.0)) {
            const double a = std::fabs(f), b = std::fabs(d);
            // Both radicands vanish at the pole; a rounding must not make
            // them negative there.
            const double s1 = std::sqrt(std::fmax(0.0, 1.0 - 4.0 * a * a / (pi * pi)));
            const double s2 = std::sqrt(std::fmax(0.0, 1.0 - a * a / ((pi - a) * (pi - a))));
            if (a < kVdgEquator) {  // on the equator, or too near it for the parallel's circle
                X = b / pi;
            } else if (d == 0.0) {
                Y = (2.0 * a / pi) / (1.0 + s1);
            } else if (std::fabs(a - 0.5 * pi) <= kVdgPole) {
                Y = 1.0;
            } else {
                const double t = 2.0 * a / pi;
                const double m = t / (1.0 + s1);
                // u = q - m written as t^2 (1 - m) / ((2 - t)(1 + s1)), with
                // q = t/(2 - t): near the equator q and m agree to the
                // second order and their difference would be lost.
                const double u = t * t * (1.0 - m) / ((2.0 - t) * (1.0 + s1));
                const double v = 0.5 * (s2 * s2 + u * u) / u;   // radius of the parallel's circle
                const double w = v + m;                          // height of its centre
                const double p = 0.5 * (pi * pi / b + b) / pi;  // radius of the meridian's circle
                const double e = p - b / pi;                     // its centre lies at -e on the x axis
                const double h = std::hypot(w, e);  // distance between the two centres (w ~ 1/f^2 may overflow a square)
                const double cw = w / h, ce = e / h;
                const double bp = b / pi;                      // p - e, the equator's x
                // The intersection is taken from the centre of the smaller
                // circle, where the angle to it is the larger one and its
                // cosine keeps its digits; the differences of squares are
                // written without cancellation: h^2 - v^2 = m (2v + m) + e^2
                // and h^2 - p^2 = w^2 - (p - e)(p + e).
                if (p <= v) {
                    const double cc = (m * (2.0 * v + m) + e * e + p * p) / (2.0 * p * h);
                    // sin of that angle by Heron's rule on the triangle of
                    // sides v, p, h: 1 - cc^2 loses the digits of a small angle.
                    const double sc = std::sqrt(std::fabs((v - p + h) * (v + p - h) * (p + h - v) * (p + h + v))) /
                                     (2.0 * p * h);
                    // With g the angle at the meridian's centre from the
                    // equator's point to the intersection: Y = p sin g and
                    // X = (p - e) - p (1 - cos g) = b/pi - Y sin g / (1 + cos g),
                    // not p cos g - e, a difference of two terms near 1/(2b).
                    const double sg = cw * cc - ce * sc, cg = ce * cc + cw * sc;
                    Y = sg * p;
                    X = bp - Y * sg / (1.0 + cg);
                } else {
                    const double a1 = (w * w + v * v - bp * (e + p)) / (2.0 * h);
                    const double k = std::sqrt(std::fabs(v * v - a1 * a1));
                    X = k * cw - a1 * ce;
                    Y = w - a1 * cw - k * ce;
                }
            }
        }
        put_projected(x[i], y[i], static_cast<float>(d > 0.0 ? X : -X), static_cast<float>(f >= 0.0 ? Y : -Y));
    }
}

}  // namespace vuk
