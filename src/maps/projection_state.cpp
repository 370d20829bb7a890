// Dispatch of the map projections: one test of the projection number per
// call, the rotation into the local frame for the oblique aspects computed by
// the polar kernels, and the marking of the points those kernels cannot place
// (the far hemisphere of the gnomonic maps, the antipode of the
// stereographic ones).
#include "maps/projection_state.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "geometry/angles.hpp"
#include "geometry/vectors.hpp"
#include "host/fields.hpp"
#include "maps/map_boxes.hpp"
#include "maps/ellipsoid_projections.hpp"
#include "maps/sphere_projections.hpp"
#include "maps/projection_menu.hpp"
#include "stereo/kernels.hpp"

namespace vuk {

ProjType projtype;
LlOrig llorig;
LlpParam llpparam;
LocalFrame localframe;

namespace {

const Ident kProjlln{"projlln", " 4.1", "2024-06-21"};

// (lon, lat) of each point into the local frame of the oblique centre,
// stored in (x, y); one point at a time, so x and y may be lon and lat. The
// local latitude is taken as atan2(u3, |(u1, u2)|) rather than asin(u3): near
// the centre u3 is within a few roundings of 1 and its arc sine keeps only
// the square root of the precision (0.05 degree from the centre, an error of
// 5e-5 on the map), while u1 and u2 are exact to their last digit there.
//
// A point is often rotated again at once (its projection, then whether it
// lies at the antipode or beyond the central angle): the last point's
// rotation is kept, with the frame it was taken in, and given back for the
// same point (the same bits) in the same frame.
void rotate_to_local(float* x, float* y, const float* lon, const float* lat, int n) {
    struct Last {
        float frame[9];
        std::uint32_t lon, lat;
        float x, y;
        bool set = false;
    };
    thread_local Last last;
    const float* g = localframe.GLOCAL.v;
    for (int i = 0; i < n; ++i) {
        float l = lon[i], f = lat[i];
        const std::uint32_t lb = std::bit_cast<std::uint32_t>(l), fb = std::bit_cast<std::uint32_t>(f);
        if (last.set && last.lon == lb && last.lat == fb && std::memcmp(last.frame, g, sizeof last.frame) == 0) {
            x[i] = last.x, y[i] = last.y;
            continue;
        }
        float a, b, c, u1, u2, u3;
        ll2ccn(&a, &b, &c, &l, &f, 1);
        cca2ccbm(&u1, &u2, &u3, &a, &b, &c, 1, g);
        const float h = std::sqrt(u1 * u1 + u2 * u2);
        const float ax = (u1 == 0.0f && u2 == 0.0f) ? 0.0f : std::atan2(u2, u1);  // local longitude in (-pi, pi]
        const float ay = std::atan2(u3, h);
        std::memcpy(last.frame, g, sizeof last.frame);
        last.lon = lb, last.lat = fb, last.x = ax, last.y = ay, last.set = true;
        x[i] = ax, y[i] = ay;
    }
}

// Gnomonic map of the polar (local) coordinates: only the hemisphere about
// the centre has a projection; the equator lies at infinity.
void gnomonic(float* x, float* y, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        const float f = lat[i];
        gnomopsll(&x[i], &y[i], &lon[i], &lat[i], 1, llorig.ORIGXOFF, llorig.ORIGYOFF);
        if (!(f > 0.0f)) x[i] = y[i] = kNoProjection;
    }
}

// Stereographic map of the polar (local) coordinates: the antipode of the
// centre (reached when the central angle is 180 degrees) lies at infinity.
void stereographic(float* x, float* y, const float* lon, const float* lat, int n) {
    const float cmax = llpparam.PANGLE;
    for (int i = 0; i < n; ++i) {
        const float c0 = anglerad.pi_2 - lat[i];
        const float c = cmax < c0 ? cmax : c0;
        inverspsll(&x[i], &y[i], &lon[i], &lat[i], 1, cmax, llorig.ORIGXOFF, llorig.ORIGYOFF);
        if (!(0.5f * c < anglerad.pi_2)) x[i] = y[i] = kNoProjection;
    }
}

void report_bad_projection(int iproj) {
    map_error(kProjlln, {"iproj =  " + fi(iproj, 4), "NO SUCH PROJECTION AVALAIBLE", "==> RESET PROJECTION"});
}

}  // namespace

void local_polar(float lon, float lat, float& alpha, float& lat_local) {
    switch (projtype.iproj) {
        case 6: case 8: case 10: case 12: case 18: rotate_to_local(&alpha, &lat_local, &lon, &lat, 1); return;
        default:
            alpha = lon;
            lat_local = lat;
    }
}

bool cut_opposite_central_meridian() {
    switch (projtype.iproj) {
        case 2: case 3: case 4: case 13: case 14: case 24: case 25: return true;
        default: return false;
    }
}

void projlln(float* x, float* y, const float* lon, const float* lat, int n) {
    const LlOrig& o = llorig;
    const LlpParam& p = llpparam;
    for (;;) {
        switch (projtype.iproj) {
            case 1: tm2(x, y, lon, lat, n); return;
            case 2: tme2(x, y, lon, lat, n); return;
            case 3: lcc2(x, y, lon, lat, n); return;
            case 4: lcce2(x, y, lon, lat, n); return;
            case 5: lazea2(x, y, lon, lat, n); return;
            case 6:
                rotate_to_local(x, y, lon, lat, n);
                lazea2(x, y, x, y, n);
                return;
            case 7: stereographic(x, y, lon, lat, n); return;
            case 8:
                rotate_to_local(x, y, lon, lat, n);
                stereographic(x, y, x, y, n);
                return;
            case 9: orthogpsll(x, y, lon, lat, n, p.PANGLE, o.ORIGXOFF, o.ORIGYOFF); return;
            case 10: orthobl2(x, y, lon, lat, n); return;
            case 11: perspvpsll2(x, y, lon, lat, n, p.PCONST(2), p.PCONST(1), o.ORIGXOFF, o.ORIGYOFF); return;
            case 12: persobl2(x, y, lon, lat, n); return;
            case 13: polyco2(x, y, lon, lat, n); return;
            case 14: imwpoly2(x, y, lon, lat, n); return;
            case 15: mersphe2(x, y, lon, lat, n); return;
            case 16: merel2(x, y, lon, lat, n); return;
            case 17: gnomonic(x, y, lon, lat, n); return;
            case 18:
                rotate_to_local(x, y, lon, lat, n);
                gnomonic(x, y, x, y, n);
                return;
            case 19: albesph2(x, y, lon, lat, n); return;
            case 20: bonnesph2(x, y, lon, lat, n); return;
            case 21: wernesphe2(x, y, lon, lat, n); return;
            case 22: sanflamsph2(x, y, lon, lat, n); return;
            case 23: lcnesphe2(x, y, lon, lat, n); return;
            case 24: mollw2(x, y, lon, lat, n); return;
            case 25: grinte2(x, y, lon, lat, n); return;
            default: {
                report_bad_projection(projtype.iproj);
                int scratch = projtype.iproj;
                sprojll2(scratch, 4);
            }
        }
    }
}

}  // namespace vuk
