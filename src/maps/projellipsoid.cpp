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
// n = sin f1) and the two parallels of the modified polyconic are taken
// south first whatever order they were given in.
#include "maps/projellipsoid.hpp"

#include <cmath>

#include "geometry/angles.hpp"
#include "maps/ellipsoids.hpp"
#include "maps/projput.hpp"
#include "maps/projstate.hpp"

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

}  // namespace

void lat2disel(float* out, const float* lat, int n) {
    for (int i = 0; i < n; ++i) out[i] = arc(lat[i]);
}

void tme2(float* x, float* y, const float* lon, const float* lat, int n) {
    const float ep2 = ellipsoid.ELLEP2;
    for (int i = 0; i < n; ++i) {
        const float d = lon[i] - llpparam.PLONG1, f = lat[i];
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
        const float d = lon[i] - llpparam.PLONG1, f = lat[i];
        const float tn = std::pow(conformal_t(f), nc);  // 0 or infinity at the poles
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
    const float l1 = llpparam.PLONG2 - llpparam.PLONG1;
    float X00[2], Y00[2];
    for (int k = 0; k < 2; ++k) {
        const float f = P.LAT00[k];
        if (f == 0.0f) {
            P.R00[k] = 0.0f;
            X00[k] = l1;
            Y00[k] = 0.0f;
        } else if (f > angleradi.pi_2) {
            P.R00[k] = 0.0f;
            X00[k] = 0.0f;
            Y00[k] = 0.0f;
        } else {
            P.R00[k] = imw_radius(f);
            const float t = l1 * std::sin(f);
            X00[k] = P.R00[k] * std::sin(t);
            Y00[k] = P.R00[k] * (1.0f - std::cos(t));
        }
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

void imwpoly2(float* x, float* y, const float* lon, const float* lat, int n) {
    const ForImwPoly& P = forimwpoly;
    for (int i = 0; i < n; ++i) {
        const float d = lon[i] - llpparam.PLONG1, f = lat[i];
        if (f == 0.0f) {
            put_projected(x[i], y[i], d, 0.0f);
            continue;
        }
        const float M = arc(f);
        const float xa = P.IMWPX + P.IMWQX * M;  // the parallel f on the meridian of true scale
        const float ya = P.IMWPY + P.IMWQY * M;
        const float R = imw_radius(f);
        const float s = f >= 0.0f ? 1.0f : -1.0f;
        const float C = R * R >= xa * xa ? ya - R + s * std::sqrt(R * R - xa * xa) : ya - R;
        // The meridian d: the line through its crossings with the two parallels.
        float XCB[2], YCB[2];
        for (int k = 0; k < 2; ++k) {
            if (P.LAT00[k] != 0.0f) {
                const float t = d * std::sin(P.LAT00[k]);
                XCB[k] = P.R00[k] * std::sin(t);
                YCB[k] = P.R00[k] * (1.0f - std::cos(t));
            } else {
                XCB[k] = d;
                YCB[k] = 0.0f;
            }
        }
        const float D = (XCB[1] - XCB[0]) / (YCB[1] + P.IMWC2 - YCB[0]);
        const float B = XCB[0] + D * (C + R - YCB[0]);
        const float J = (1.0f + D * D) * R * R - B * B;
        const float X = J >= 0.0f ? (B - s * D * std::sqrt(J)) / (1.0f + D * D) : B / (1.0f + D * D);
        const float L = R * R - X * X;
        const float Y = L >= 0.0f ? C + R - s * std::sqrt(L) : C + R;
        put_projected(x[i], y[i], X, Y);
    }
}

}  // namespace vuk
