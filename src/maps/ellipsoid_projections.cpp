// Forward projections of the ellipsoid of equatorial radius 1, from the
// published series and closed forms (l, f longitude and latitude, d = l -
// PLONG1, e the eccentricity, e'2 the second eccentricity squared, M the
// meridian arc, X and Y before the origin offsets):
// - transverse Mercator: the series to A^5 in x and A^6 in y of the
//   meridian-arc form (N, T = tan^2 f, C = e'2 cos^2 f, A = d cos f), exact
//   to a few millimetres on the Earth within some 6 degrees of the central
//   meridian and drifting away from the exact projection beyond;
// - Lambert conformal conic with latitude of origin 0;
// - Mercator;
// - the modified polyconic of the International Map of the World: parallels
//   drawn as circles centred on the central meridian, meridians straight
//   through their crossings with the two parallels of the sheet.
// Departures: the two parallels of the conic may be equal (tangent cone,
// n = sin f1); the conic takes t^n south of the equator as t(-f)^-n, so that
// its southern apex has a value; d (and the true-scale meridian's PLONG2 -
// PLONG1) is reduced into [-pi, pi] first, so that a sheet or map across
// 180 degrees is one piece whatever turn its longitudes are given in. The
// two parallels of the modified polyconic are taken
// south first whatever order they were given in, and each parallel is
// handled through the curvature k = 1/R of its circle rather than the radius
// R = N cot f: near the equator the textbook differences of numbers of size
// R lose every digit in single precision, and the equator itself (k = 0) is
// the straight line that continues the parallels beside it, on every sheet,
// not y = 0 whatever the sheet.
#include "maps/ellipsoid_projections.hpp"

#include <cmath>

#include "geometry/angles.hpp"
#include "maps/ellipsoids.hpp"
#include "maps/projected_point.hpp"
#include "maps/projection_state.hpp"

namespace vuk {

ForImwPoly forimwpoly;

namespace {

inline float arc(float f) {
    const Ellipsoid& E = ellipsoid;
    return E.ELLM(1) * f + E.ELLM(2) * std::sin(2.0f * f) + E.ELLM(3) * std::sin(4.0f * f) +
           E.ELLM(4) * std::sin(6.0f * f);
}

// 1/sqrt(1 - e^2 sin^2 f): the radius of curvature in the prime vertical.
inline float nu(float sf) { return 1.0f / std::sqrt(1.0f - ellipsoid.ELLE2 * sf * sf); }

// t of the conformal latitude: tan(pi/4 - f/2) ((1 + e sin f)/(1 - e sin f))^(e/2).
inline float conformal_t(float f) {
    const float e = ellipsoid.ELLE, esf = e * std::sin(f);
    return std::tan(anglerad.pi_4 - 0.5f * f) * std::pow((1.0f + esf) / (1.0f - esf), 0.5f * e);
}

// Radius of the circle of the parallel f of the modified polyconic:
// N cot f, 0 within 1e-5 of the north pole.
inline float imw_radius(float f) {
    if (f > angleradi.pi_2) return 0.0f;
    return 1.0f / (std::sqrt(1.0f - ellipsoid.ELLE2 * std::sin(f) * std::sin(f)) * std::tan(f));
}

// The crossing of the meridian d with the sheet's parallel f0, drawn as the
// circle of radius r0 (0 at the pole), relative to the parallel's point on
// the central meridian: t = d sin f0, (r0 sin t, r0 (1 - cos t)), with
// 1 - cos t written 2 sin^2(t/2): near the equator r0 is large and t small.
// On the equator the parallel is the straight line y = 0: (d, 0).
inline void sheet_crossing(float f0, float r0, float d, float& xc, float& yc) {
    if (f0 == 0.0f) {
        xc = d;
        yc = 0.0f;
        return;
    }
    const float t = d * std::sin(f0);
    const float h = std::sin(0.5f * t);
    xc = r0 * std::sin(t);
    yc = 2.0f * r0 * h * h;
}

}  // namespace

void lat2disel(float* out, const float* lat, int n) {
    for (int i = 0; i < n; ++i) out[i] = arc(lat[i]);
}

void tme2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float ep2 = ellipsoid.ELLEP2;
    for (int i = 0; i < n; ++i) {
        // The series holds near the central meridian only: a longitude given
        // in another turn is brought into [-pi, pi] from it first.
        const float d = reduced_longitude(lon[i], llpparam.PLONG1), f = lat[i];
        const float sf = std::sin(f), cf = std::cos(f), tf = std::tan(f);
        const float N = nu(sf);
        const float T = tf * tf;
        const float C = ep2 * cf * cf;
        const float A = d * cf;
        const float M = arc(f);
        const float A2 = A * A, A3 = A2 * A, A4 = A3 * A, A5 = A4 * A, A6 = A5 * A;
        const float X = N * (A + (1.0f - T + C) * A3 / 6.0f +
                             (5.0f - 18.0f * T + T * T + 72.0f * C - 58.0f * ep2) * A5 / 120.0f);
        const float Y = M + N * tf *
                                (A2 / 2.0f + (5.0f - T + 9.0f * C + 4.0f * C * C) * A4 / 24.0f +
                                 (61.0f - 58.0f * T + T * T + 600.0f * C - 330.0f * ep2) * A6 / 720.0f);
        put_projected(x[i], y[i], X, Y);
    }
}

void slcce2() {
    const float e = ellipsoid.ELLE;
    const float f1 = llpparam.PLAT1, f2 = llpparam.PLAT2;
    const float m1 = std::cos(f1) * nu(std::sin(f1));
    const float t1 = std::tan(anglerad.pi_4 - 0.5f * f1) /
                     std::pow((1.0f - e * std::sin(f1)) / (1.0f + e * std::sin(f1)), 0.5f * e);
    float nc;
    if (f1 == f2) {
        nc = std::sin(f1);  // tangent cone: the limit of the secant formula (0/0 here)
    } else {
        const float m2 = std::cos(f2) * nu(std::sin(f2));
        const float t2 = std::tan(anglerad.pi_4 - 0.5f * f2) /
                         std::pow((1.0f - e * std::sin(f2)) / (1.0f + e * std::sin(f2)), 0.5f * e);
        nc = (std::log(m1) - std::log(m2)) / (std::log(t1) - std::log(t2));
    }
    llpparam.PCONST(1) = nc;
    // n = 0 (parallels symmetric about the equator): no cone, no finite map.
    llpparam.PCONST(2) = nc == 0.0f ? kNoProjection : m1 / (nc * std::pow(t1, nc));
}

void lcce2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float nc = llpparam.PCONST(1), F = llpparam.PCONST(2);
    for (int i = 0; i < n; ++i) {
        const float d = reduced_longitude(lon[i], llpparam.PLONG1), f = lat[i];
        // t(-f) = 1/t(f): south of the equator t^n is taken as t(-f)^-n, for
        // the float nearest -pi/2 lies beyond the pole, where t(f) turns
        // negative (no power) while t(-f) is exactly 0. 0 or infinity at the
        // poles.
        const float tn = f >= 0.0f ? std::pow(conformal_t(f), nc) : std::pow(conformal_t(-f), -nc);
        const float th = nc * d;
        put_projected(x[i], y[i], F * tn * std::sin(th), F * (1.0f - tn * std::cos(th)));
    }
}

void merel2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float e = ellipsoid.ELLE;
    for (int i = 0; i < n; ++i) {
        const float l = lon[i], f = lat[i];
        float Y = kNoProjection;  // the poles lie at infinite y
        if (std::fabs(f) < anglerad.pi_2) {
            const float esf = e * std::sin(f);
            Y = std::log(std::tan(anglerad.pi_4 + 0.5f * f) * std::pow((1.0f - esf) / (1.0f + esf), 0.5f * e));
        }
        put_projected(x[i], y[i], l, Y);
    }
}

void simwpoly2() {
    ForImwPoly& P = forimwpoly;
    // South first: the northern parallel is placed above the southern one.
    P.LAT00[0] = std::fmin(llpparam.PLAT1, llpparam.PLAT2);
    P.LAT00[1] = std::fmax(llpparam.PLAT1, llpparam.PLAT2);
    const float l1 = reduced_longitude(llpparam.PLONG2, llpparam.PLONG1);
    float X00[2], Y00[2];
    for (int k = 0; k < 2; ++k) {
        const float f = P.LAT00[k];
        P.R00[k] = f == 0.0f ? 0.0f : imw_radius(f);  // 0 on the equator and at the pole
        sheet_crossing(f, P.R00[k], l1, X00[k], Y00[k]);
    }
    float M[2];
    lat2disel(M, P.LAT00, 2);
    const float dM = M[1] - M[0];
    const float dX = X00[1] - X00[0];
    // Equal parallels (dM = 0) make no sheet: the constants become NaN and
    // no point has a finite projection.
    const float r = dM * dM - dX * dX;
    const float y2 = r >= 0.0f ? Y00[0] + std::sqrt(r) : Y00[0];
    P.IMWC2 = y2 - Y00[1];
    P.IMWPY = dM == 0.0f ? kNoProjection : (M[1] * Y00[0] - M[0] * y2) / dM;
    P.IMWQY = dM == 0.0f ? kNoProjection : (y2 - Y00[0]) / dM;
    P.IMWPX = dM == 0.0f ? kNoProjection : (M[1] * X00[0] - M[0] * X00[1]) / dM;
    P.IMWQX = dM == 0.0f ? kNoProjection : dX / dM;
}

namespace {

// The point (l, f) of the modified polyconic: (X, Y), and false where the
// formula has no true solution for it (the circle of its parallel does not
// reach the meridian of true scale, or its meridian misses that circle), where
// it is put by the fallbacks below.
bool imw_point(float l, float f, float& X, float& Y) {
    const ForImwPoly& P = forimwpoly;
    bool placed = true;
    const float d = reduced_longitude(l, llpparam.PLONG1);
    // The meridian is the straight line through its crossings with the
    // sheet's parallels, at the angle t = d sin f0 round each one's circle:
    // past a quarter turn the crossings come back towards the central
    // meridian and the meridians cross each other.
    for (const float f0 : P.LAT00)
        placed = placed && !(std::fabs(d * std::sin(f0)) > angleradi.pi_2);
    const float M = arc(f);
    const float xa = P.IMWPX + P.IMWQX * M;  // the parallel f on the meridian of true scale
    const float ya = P.IMWPY + P.IMWQY * M;
    // The meridian d: the line x = x1 + D (y - C) through its crossings
    // with the two parallels of the sheet.
    float XCB[2], YCB[2];
    for (int k = 0; k < 2; ++k) sheet_crossing(P.LAT00[k], P.R00[k], d, XCB[k], YCB[k]);
    const float D = (XCB[1] - XCB[0]) / (YCB[1] + P.IMWC2 - YCB[0]);
    if (f > angleradi.pi_2) {
        // Within 1e-5 of the north pole the parallel is a point: y = ya
        // and x the meridian's foot from it.
        const float x1 = XCB[0] + D * (ya - YCB[0]);
        X = x1 / (1.0f + D * D);
        Y = ya;
        // It has a place where the meridian has one at the bound.
        float Xb, Yb;
        placed = placed && imw_point(l, angleradi.pi_2, Xb, Yb);
    } else {
        // The parallel is the circle of radius R = N cot f centred on the
        // central meridian through (xa, ya); with C its lowest point (the
        // highest south of the equator) and u = y - C it reads
        // k (x^2 + u^2) = 2u, k = 1/R. Near the equator R grows as 1/f
        // and the textbook form, differences of numbers of size R, loses
        // its digits; in k every root is taken in the form without
        // cancellation. On the equator k = 0: the straight line y = ya
        // (y = 0, x = d on a sheet whose southern parallel it is).
        const float k = std::sqrt(1.0f - ellipsoid.ELLE2 * std::sin(f) * std::sin(f)) * std::tan(f);
        const float q = k * xa;
        // C = ya - u(xa), u(x) = k x^2 / (1 + sqrt(1 - k^2 x^2)); a circle
        // too small to reach xa is put with its centre at ya.
        const float C = q * q <= 1.0f ? ya - k * xa * xa / (1.0f + std::sqrt(1.0f - q * q)) : ya - 1.0f / k;
        placed = placed && q * q <= 1.0f;
        const float x1 = XCB[0] + D * (C - YCB[0]);  // the meridian at y = C
        // k (1 + D^2) u^2 - 2 A u + k x1^2 = 0 along the meridian, with
        // the quarter discriminant 1 - k x1 (2 D + k x1).
        const float A = 1.0f - k * x1 * D;
        const float disc = 1.0f - k * x1 * (2.0f * D + k * x1);
        float u;
        if (disc >= 0.0f) {
            // The crossing nearer C: k x1^2 / (A + r) = (A - r) / (k (1 + D^2)),
            // the first form while A >= 0, the second past it.
            const float r = std::sqrt(disc);
            u = A >= 0.0f ? k * x1 * x1 / (A + r) : (A - r) / (k * (1.0f + D * D));
            X = x1 + D * u;
        } else {
            placed = false;
            // The meridian misses the circle: the foot of the
            // perpendicular from the centre (0, C + R) on the meridian,
            // brought on the circle at the same x when it can be.
            X = (x1 + D / k) / (1.0f + D * D);
            const float w = k * X;
            u = w * w <= 1.0f ? k * X * X / (1.0f + std::sqrt(1.0f - w * w)) : 1.0f / k;
        }
        Y = C + u;
    }
    return placed;
}

}  // namespace

void imwpoly2(float* x, float* y, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        float X, Y;
        imw_point(lon[i], lat[i], X, Y);
        put_projected(x[i], y[i], X, Y);
    }
}

bool imw_placed(float lon, float lat) {
    float X, Y;
    return imw_point(lon, lat, X, Y);
}

}  // namespace vuk
