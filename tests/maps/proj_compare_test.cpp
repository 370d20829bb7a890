// Every map projection against PROJ (`proj`, an independent double-precision
// implementation) on a grid of points over its valid domain: the spherical
// projections on the unit sphere, the ellipsoidal ones on the sphere and on
// each of the nine ellipsoids as the program stores them (+a=1 +es=e^2 of the
// stored float).
// Where the program's map is a scaled copy of PROJ's, the scale is in the
// PROJ string (+R). The table gives each row's PROJ string, domain and
// tolerance with its reason; the largest difference of each row is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "maps/projection_limits.hpp"
#include "maps_fixture.hpp"
#include "proj_reference.hpp"

namespace vuk::test {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// Angular distance in degrees between two points given in degrees.
double distance_deg(double lon1, double lat1, double lon2, double lat2) {
    const double c = std::sin(lat1 * kDeg) * std::sin(lat2 * kDeg) +
                     std::cos(lat1 * kDeg) * std::cos(lat2 * kDeg) * std::cos((lon1 - lon2) * kDeg);
    return std::acos(std::clamp(c, -1.0, 1.0)) / kDeg;
}

struct Grid {
    double lon0, lon1, dlon, lat0, lat1, dlat;
};

struct Case {
    std::string label;
    int iproj;
    std::function<void()> setup;              // parameters through the silent routines, constants
    std::function<std::string()> proj;        // PROJ string, built after the set-up (stored floats)
    Grid grid;                                // degrees
    std::function<bool(double, double)> keep;  // the valid domain within the grid
    double tol;                               // max |ours - PROJ| / max(1, |PROJ|), |PROJ| the length of (x, y)
    std::string why;
    bool ellipsoidal = false;
    int ellipsoids = kNbEllipsoids;  // of an ellipsoidal row: the sphere, then ellipsoids 1 to this
};

float setf(void (*fn)(float&, int), float v) {
    fn(v, 1);
    return v;
}

void oblique(float lon, float lat) { soblique(lon, lat, 1); }

// Single precision: a few units of 2^-24 relative to the size of the
// coordinates, with the rounding of sines, tangents and logarithms.
constexpr double kSingle = 4e-6;

// Mollweide and Van der Grinten are computed in double and rounded once:
// half a unit in the last place of the float result, plus the rounding of
// the float longitude difference d = l - PLONG1 that both formulas use.
constexpr double kRounded = 1.5e-7;

std::string sphere() { return " +R=1"; }
std::string ell() {
    return " +a=1 +es=" + pnum(static_cast<double>(ellipsoid.ELLE2));
}
std::string lon0() { return " +lon_0=" + prad(llpparam.PLONG1); }

std::vector<Case> cases() {
    const auto all = [](double, double) { return true; };
    const Grid world{-172.5, 172.5, 7.5, -89, 89, 4.45};
    std::vector<Case> c;
    c.push_back({"1 transverse Mercator", 1, [] { setf(slong1, 12.0f); },
                 [] { return "+proj=tmerc +k_0=1 +lat_0=0" + lon0() + sphere(); }, {-78, 102, 6, -85, 85, 5},
                 [](double lon, double) { return std::fabs(lon - 12.0) <= 85.0; }, kSingle,
                 "near half; x grows as atanh(B), so the tolerance is relative"});
    c.push_back({"1 transverse Mercator, Pacific (175E)", 1, [] { setf(slong1, 175.0f); },
                 [] { return "+proj=tmerc +k_0=1 +lat_0=0" + lon0() + sphere(); }, {-180, 180, 5, -85, 85, 5},
                 [](double lon, double) { return std::fabs(std::remainder(lon - 175.0, 360.0)) <= 85.0; }, kSingle,
                 "near half about 175E, across 180"});
    c.push_back({"2 transverse Mercator, ellipsoid", 2, [] { setf(slong1, 12.0f); },
                 [] { return "+proj=tmerc +k_0=1 +lat_0=0" + lon0() + ell(); }, {4, 20, 1, -84, 84, 4}, all, 2e-6,
                 "the series to A^6, within 8 degrees of the central meridian", true});
    c.push_back({"3 Lambert conformal conic", 3, [] { setf(slong1, -20.0f); setf(slat1, 30.0f); setf(slat2, 60.0f); slcc2(); },
                 [] { return "+proj=lcc +lat_0=0 +lat_1=" + prad(llpparam.PLAT1) + " +lat_2=" + prad(llpparam.PLAT2) + lon0() + sphere(); },
                 {-192.5, 152.5, 7.5, -80, 89, 4.5}, all, kSingle, "whole sphere but the far pole; lengths up to 5"});
    c.push_back({"3 Lambert conformal conic, tangent", 3, [] { setf(slong1, 0.0f); setf(slat1, 45.0f); setf(slat2, 45.0f); slcc2(); },
                 [] { return "+proj=lcc +lat_0=0 +lat_1=" + prad(llpparam.PLAT1) + " +lat_2=" + prad(llpparam.PLAT1) + lon0() + sphere(); },
                 {-172.5, 172.5, 7.5, -80, 89, 4.5}, all, kSingle, "equal parallels: the tangent cone"});
    c.push_back({"3 Lambert conformal conic, southern", 3, [] { setf(slong1, 30.0f); setf(slat1, -50.0f); setf(slat2, -20.0f); slcc2(); },
                 [] { return "+proj=lcc +lat_0=0 +lat_1=" + prad(llpparam.PLAT1) + " +lat_2=" + prad(llpparam.PLAT2) + lon0() + sphere(); },
                 {-142.5, 202.5, 7.5, -89, 80, 4.5}, all, kSingle, "negative cone constant, apex at the south pole"});
    c.push_back({"3 Lambert conformal conic, southern apex", 3, [] { setf(slong1, 30.0f); setf(slat1, -50.0f); setf(slat2, -20.0f); slcc2(); },
                 [] { return "+proj=lcc +lat_0=0 +lat_1=" + prad(llpparam.PLAT1) + " +lat_2=" + prad(llpparam.PLAT2) + lon0() + sphere(); },
                 {-142.5, 202.5, 7.5, -90, -90, 1}, all, kSingle, "the south pole, apex of the cone, from every longitude"});
    c.push_back({"4 Lambert conformal conic, ellipsoid, southern", 4, [] { setf(slong1, 30.0f); setf(slat1, -50.0f); setf(slat2, -20.0f); slcce2(); },
                 [] { return "+proj=lcc +lat_0=0 +lat_1=" + prad(llpparam.PLAT1) + " +lat_2=" + prad(llpparam.PLAT2) + lon0() + ell(); },
                 {-142.5, 202.5, 7.5, -90, 80, 5}, all, kSingle, "negative cone constant; the apex at the south pole included", true});
    c.push_back({"4 Lambert conformal conic, ellipsoid", 4, [] { setf(slong1, 10.0f); setf(slat1, 44.0f); setf(slat2, 49.0f); slcce2(); },
                 [] { return "+proj=lcc +lat_0=0 +lat_1=" + prad(llpparam.PLAT1) + " +lat_2=" + prad(llpparam.PLAT2) + lon0() + ell(); },
                 {-162.5, 182.5, 7.5, -80, 89, 4.5}, all, kSingle, "whole ellipsoid but the far pole", true});
    c.push_back({"4 Lambert conformal conic, ellipsoid, tangent", 4, [] { setf(slong1, 10.0f); setf(slat1, 46.5f); setf(slat2, 46.5f); slcce2(); },
                 [] { return "+proj=lcc +lat_0=0 +lat_1=" + prad(llpparam.PLAT1) + " +lat_2=" + prad(llpparam.PLAT1) + lon0() + ell(); },
                 {-162.5, 182.5, 7.5, -80, 89, 4.5}, all, kSingle, "equal parallels: the tangent cone", true});
    c.push_back({"5 Lambert azimuthal equal-area, polar", 5, [] { setf(sangle1, 180.0f); },
                 [] { return std::string("+proj=laea +lat_0=90 +lon_0=0 +R=0.5"); }, {-172.5, 172.5, 7.5, -85, 89, 4}, all, kSingle,
                 "half the radius of the equal-area map (+R=0.5); antipode left out"});
    c.push_back({"6 Lambert azimuthal equal-area, oblique", 6, [] { setf(sangle1, 180.0f); oblique(-30.0f, 40.0f); },
                 [] { return "+proj=laea +lat_0=" + prad(static_cast<float>(40.0f * kDeg)) + " +lon_0=" + prad(static_cast<float>(-30.0f * kDeg)) + " +R=0.5"; },
                 world, [](double lo, double la) { return distance_deg(lo, la, -30, 40) < 175; }, kSingle,
                 "within 175 degrees of the centre (40N 30W)"});
    c.push_back({"7 stereographic, polar", 7, [] { setf(sangle1, 180.0f); },
                 [] { return std::string("+proj=stere +lat_0=90 +lon_0=0 +k_0=1 +R=0.5"); }, {-172.5, 172.5, 7.5, -60, 89, 4.5}, all, kSingle,
                 "radius tan(c/2) (+R=0.5); down to 60S"});
    c.push_back({"8 stereographic, oblique", 8, [] { setf(sangle1, 180.0f); oblique(25.0f, -35.0f); },
                 [] { return "+proj=stere +k_0=1 +lat_0=" + prad(static_cast<float>(-35.0f * kDeg)) + " +lon_0=" + prad(static_cast<float>(25.0f * kDeg)) + " +R=0.5"; },
                 world, [](double lo, double la) { return distance_deg(lo, la, 25, -35) < 150; }, kSingle,
                 "within 150 degrees of the centre (35S 25E)"});
    c.push_back({"9 orthographic, polar", 9, [] { setf(sangle1, 180.0f); },
                 [] { return std::string("+proj=ortho +lat_0=90 +lon_0=0 +R=1"); }, {-172.5, 172.5, 7.5, 0, 89, 4.5}, all, kSingle,
                 "near hemisphere"});
    c.push_back({"10 orthographic, oblique", 10, [] { oblique(100.0f, 20.0f); },
                 [] { return "+proj=ortho +lat_0=" + prad(static_cast<float>(20.0f * kDeg)) + " +lon_0=" + prad(static_cast<float>(100.0f * kDeg)) + " +R=1"; },
                 world, [](double lo, double la) { return distance_deg(lo, la, 100, 20) < 89.5; }, kSingle,
                 "near hemisphere of the centre (20N 100E)"});
    // The perspective map is PROJ's near-side perspective from the height
    // h = 1/sin(A/2) - 1 radii, drawn on the plane through the centre of the
    // sphere and scaled by cos(A/2): +R = cos/(1 - sin), +h = cos/sin.
    const auto nsper = [](const std::string& centre) {
        const double s = llpparam.PCONST(1), co = llpparam.PCONST(2);
        return "+proj=nsper " + centre + " +R=" + pnum(co / (1.0 - s)) + " +h=" + pnum(co / s);
    };
    c.push_back({"11 perspective, polar", 11, [] { setf(sangle1, 60.0f); spers2(); },
                 [nsper] { return nsper("+lat_0=90 +lon_0=0"); }, {-172.5, 172.5, 7.5, 32, 89, 4},
                 all, kSingle, "view angle 60 degrees; the visible cap (horizon at 30N)"});
    c.push_back({"12 perspective, oblique", 12, [] { setf(sangle1, 100.0f); spers2(); oblique(-60.0f, -10.0f); },
                 [nsper] { return nsper("+lat_0=" + prad(static_cast<float>(-10.0f * kDeg)) + " +lon_0=" + prad(static_cast<float>(-60.0f * kDeg))); },
                 {-105, -15, 2, -55, 35, 2},
                 [](double lo, double la) { return std::cos(distance_deg(lo, la, -60, -10) * kDeg) > std::sin(50 * kDeg) + 0.01; },
                 kSingle, "view angle 100 degrees, centre 10S 60W; the visible cap"});
    c.push_back({"13 polyconic", 13, [] { setf(slong1, 5.0f); },
                 [] { return "+proj=poly +lat_0=0" + lon0() + sphere(); }, {-167.5, 177.5, 7.5, -87, 87, 3}, all, kSingle,
                 "within 165 degrees of the central meridian; the equator included"});
    c.push_back({"14 modified polyconic (IMW), ellipsoid", 14,
                 [] { setf(slong1, 10.0f); setf(slong2, 12.0f); setf(slat1, 44.0f); setf(slat2, 40.0f); simwpoly2(); },
                 [] { return "+proj=imw_p +lat_1=" + prad(llpparam.PLAT2) + " +lat_2=" + prad(llpparam.PLAT1) +
                             " +lon_1=" + prad(llpparam.PLONG2 - llpparam.PLONG1) + lon0() + ell(); },
                 {3, 17, 0.5, 38, 46, 0.5}, all, kSingle, "one sheet 40-44N, 10E +-7 degrees; parallels given north first", true});
    c.push_back({"14 modified polyconic (IMW), southern sheet", 14,
                 [] { setf(slong1, -70.0f); setf(slong2, -68.0f); setf(slat1, -32.0f); setf(slat2, -36.0f); simwpoly2(); },
                 [] { return "+proj=imw_p +lat_1=" + prad(llpparam.PLAT2) + " +lat_2=" + prad(llpparam.PLAT1) +
                             " +lon_1=" + prad(llpparam.PLONG2 - llpparam.PLONG1) + lon0() + ell(); },
                 {-76, -64, 0.5, -37, -31, 0.5}, all, kSingle, "one sheet 36-32S, 70W +-6 degrees", true});
    // Sheets on the equator: the parallels' radii grow as 1/latitude. PROJ
    // itself loses its digits within some 1e-9 degree of the equator and
    // puts the equator at y = 0 on every sheet: the grids step over it but
    // where the equator is the sheet's southern parallel (y = 0 indeed).
    const auto imw = [] {
        return "+proj=imw_p +lat_1=" + prad(std::fmin(llpparam.PLAT1, llpparam.PLAT2)) +
               " +lat_2=" + prad(std::fmax(llpparam.PLAT1, llpparam.PLAT2)) +
               " +lon_1=" + prad(static_cast<float>(std::remainder(static_cast<double>(llpparam.PLONG2) -
                                                                    static_cast<double>(llpparam.PLONG1), 2.0 * kPi))) +
               lon0() + ell();
    };
    c.push_back({"14 modified polyconic (IMW), 0-4N by the equator", 14,
                 [] { setf(slong1, 30.0f); setf(slong2, 32.0f); setf(slat1, 0.0f); setf(slat2, 4.0f); simwpoly2(); }, imw,
                 {24, 36, 1, 0.01, 0.2, 0.01}, all, kSingle, "latitudes 0.01 to 0.2 degrees", true});
    c.push_back({"14 modified polyconic (IMW), 0-4N", 14,
                 [] { setf(slong1, 30.0f); setf(slong2, 32.0f); setf(slat1, 0.0f); setf(slat2, 4.0f); simwpoly2(); }, imw,
                 {24, 36, 0.5, -1, 5, 0.25}, all, kSingle, "the whole sheet and 1 degree around it", true});
    c.push_back({"14 modified polyconic (IMW), 4S-0", 14,
                 [] { setf(slong1, -50.0f); setf(slong2, -48.0f); setf(slat1, -4.0f); setf(slat2, 0.0f); simwpoly2(); }, imw,
                 {-56, -44, 0.5, -4.975, 0.975, 0.05}, all, kSingle, "the southern sheet on the equator, 0.05 degree rows", true});
    c.push_back({"14 modified polyconic (IMW), 0.5-4.5N", 14,
                 [] { setf(slong1, 100.0f); setf(slong2, 102.0f); setf(slat1, 0.5f); setf(slat2, 4.5f); simwpoly2(); }, imw,
                 {94, 106, 0.5, -0.475, 4.975, 0.05}, all, kSingle, "a sheet whose southern parallel lies 0.5 degree off the equator", true});
    c.push_back({"15 Mercator", 15, [] {}, [] { return "+proj=merc" + sphere(); }, {-172.5, 172.5, 7.5, -85, 85, 2.5}, all, kSingle,
                 "up to 85 degrees of latitude"});
    c.push_back({"16 Mercator, ellipsoid", 16, [] {}, [] { return "+proj=merc" + ell(); }, {-172.5, 172.5, 15, -85, 85, 2.5}, all,
                 kSingle, "up to 85 degrees of latitude", true});
    c.push_back({"17 gnomonic, polar", 17, [] {}, [] { return std::string("+proj=gnom +lat_0=90 +lon_0=0 +R=1"); },
                 {-172.5, 172.5, 7.5, 10, 89, 3}, all, kSingle, "down to 10N (distances up to 5.7)"});
    c.push_back({"18 gnomonic, oblique", 18, [] { oblique(150.0f, 60.0f); },
                 [] { return "+proj=gnom +lat_0=" + prad(static_cast<float>(60.0f * kDeg)) + " +lon_0=" + prad(static_cast<float>(150.0f * kDeg)) + " +R=1"; },
                 world, [](double lo, double la) { return distance_deg(lo, la, 150, 60) < 80; }, kSingle,
                 "within 80 degrees of the centre (60N 150E)"});
    const auto aea = [] { const std::string p = prad(llpparam.PLAT1); return "+proj=aea +lat_1=" + p + " +lat_2=" + p + " +lat_0=" + p + sphere(); };
    c.push_back({"19 Albers", 19, [] { setf(slat1, 30.0f); salbesph2(); }, aea, {-172.5, 172.5, 7.5, -89, 89, 4}, all, kSingle,
                 "one standard parallel 30N, also the latitude of origin; whole sphere"});
    c.push_back({"19 Albers, southern parallel", 19, [] { setf(slat1, -40.0f); salbesph2(); }, aea, {-172.5, 172.5, 7.5, -89, 89, 4}, all,
                 kSingle, "standard parallel 40S"});
    c.push_back({"19 Albers, parallel near the equator", 19, [] { setf(slat1, 0.2f); salbesph2(); }, aea,
                 {-172.5, 172.5, 7.5, -89, 89, 4}, all, kSingle, "n = 0.0035: the small cone constant"});
    c.push_back({"19 Albers, parallel on the equator", 19, [] { setf(slat1, 0.0f); salbesph2(); },
                 [] { return "+proj=cea" + sphere(); }, {-172.5, 172.5, 7.5, -89, 89, 4}, all, kSingle,
                 "n = 0: the limit, Lambert's cylindrical equal-area projection"});
    const auto bonne = [] { return "+proj=bonne +lat_1=" + prad(llpparam.PLAT1) + sphere(); };
    c.push_back({"20 Bonne", 20, [] { setf(slat1, 45.0f); sbonnesph2(); }, bonne, {-172.5, 172.5, 7.5, -89, 89, 4}, all, kSingle,
                 "standard parallel 45N"});
    c.push_back({"20 Bonne, parallel near the equator", 20, [] { setf(slat1, 0.5f); sbonnesph2(); }, bonne,
                 {-172.5, 172.5, 7.5, -89, 89, 4}, all, kSingle, "standard parallel 0.5N (cot 115)"});
    c.push_back({"20 Bonne, parallel on the equator", 20, [] { setf(slat1, 0.0f); sbonnesph2(); },
                 [] { return "+proj=sinu" + sphere(); }, {-172.5, 172.5, 7.5, -89, 89, 4}, all, kSingle,
                 "the limit: the sinusoidal projection"});
    c.push_back({"21 Werner", 21, [] {}, [] { return "+proj=bonne +lat_1=90" + sphere(); }, {-172.5, 172.5, 7.5, -89, 89, 4}, all,
                 kSingle, "Bonne with the pole as standard parallel"});
    c.push_back({"22 Sanson-Flamsteed", 22, [] {}, [] { return "+proj=sinu" + sphere(); }, {-172.5, 172.5, 7.5, -89, 89, 4}, all,
                 kSingle, "whole sphere"});
    c.push_back({"23 Lambert cylindrical equal-area", 23, [] {}, [] { return "+proj=cea" + sphere(); },
                 {-172.5, 172.5, 7.5, -89, 89, 4}, all, kSingle, "whole sphere"});
    c.push_back({"24 Mollweide", 24, [] { setf(slong1, -15.0f); },
                 [] { return "+proj=moll" + lon0() + " +R=" + pnum(std::sqrt(0.5)); }, {-187.5, 157.5, 7.5, -89, 89, 1.5}, all,
                 kRounded, "1/sqrt 2 of the equal-area map; theta by Newton's method in double, poles included"});
    c.push_back({"25 Van der Grinten", 25, [] { setf(slong1, 20.0f); },
                 [] { return "+proj=vandg" + lon0() + " +R=" + pnum(1.0 / kPi); }, {-152.5, 192.5, 2.5, -89, 89, 4},
                 all, kRounded, "the map of radius 1 (+R=1/pi), in double; central meridian included"});
    c.push_back({"25 Van der Grinten, by the central meridian", 25, [] { setf(slong1, 20.0f); },
                 [] { return "+proj=vandg" + lon0() + " +R=" + pnum(1.0 / kPi); }, {19.0, 21.0, 0.1, -89, 89, 2},
                 all, kRounded, "within 1 degree of the central meridian; nearer, PROJ's own formula loses digits as 1/d^2"});
    c.push_back({"25 Van der Grinten, by the equator", 25, [] { setf(slong1, 20.0f); },
                 [] { return "+proj=vandg" + lon0() + " +R=" + pnum(1.0 / kPi); }, {-152.5, 192.5, 7.5, -0.9, 0.9, 0.05},
                 all, kRounded, "within 1 degree of the equator"});

    // Pacific maps: every projection with a central meridian, centred at
    // 170W, 170E and 178E, on points given from 180W to 180E, so that those
    // across 180 degrees lie up to 350 degrees from the central meridian as
    // given (Mollweide about 170W puts 175E 0N at x = -1/6, not 23/6). Each
    // keeps the domain of its rows above, in the longitude
    // reduced about the central meridian; the meridian opposite it, where
    // the map is cut and either edge is right, is left out. The ellipsoidal
    // rows take the sphere and one ellipsoid: the rows above try them all.
    const auto tmerc = [](std::string (*earth)()) {
        return [earth] { return "+proj=tmerc +k_0=1 +lat_0=0" + lon0() + earth(); };
    };
    const auto lcc = [](std::string (*earth)()) {
        return [earth] {
            return "+proj=lcc +lat_0=0 +lat_1=" + prad(llpparam.PLAT1) + " +lat_2=" + prad(llpparam.PLAT2) + lon0() +
                   earth();
        };
    };
    const auto moll = [] { return "+proj=moll" + lon0() + " +R=" + pnum(std::sqrt(0.5)); };
    const auto vandg = [] { return "+proj=vandg" + lon0() + " +R=" + pnum(1.0 / kPi); };
    const auto poly = [] { return "+proj=poly +lat_0=0" + lon0() + sphere(); };
    const auto around = [](float lc, double reach) {
        return [lc, reach](double lon, double) { return std::fabs(std::remainder(lon - lc, 360.0)) <= reach; };
    };
    const auto sheet = [](float lc, float ltrue) {
        return [lc, ltrue] {
            setf(slong1, lc);
            setf(slong2, ltrue);
            setf(slat1, 40.0f);
            setf(slat2, 44.0f);
            simwpoly2();
        };
    };
    for (const float lc : {-170.0f, 170.0f, 178.0f}) {
        char at[32];
        std::snprintf(at, sizeof at, ", Pacific (%g)", lc);
        const std::string p = at;
        const auto cm = [lc] { setf(slong1, lc); };
        c.push_back({"1 transverse Mercator" + p, 1, cm, tmerc(sphere), {-180, 180, 5, -85, 85, 5}, around(lc, 85),
                     kSingle, "near half, across 180"});
        c.push_back({"2 transverse Mercator, ellipsoid" + p, 2, cm, tmerc(ell), {-180, 180, 1, -84, 84, 4},
                     around(lc, 8), 2e-6, "within 8 degrees, across 180", true, 1});
        c.push_back({"3 Lambert conformal conic" + p, 3, [lc] { setf(slong1, lc); setf(slat1, 30.0f); setf(slat2, 60.0f); slcc2(); },
                     lcc(sphere), {-180, 180, 5, -80, 89, 4.5}, around(lc, 172.5), kSingle,
                     "whole sphere but the far pole"});
        c.push_back({"4 Lambert conformal conic, ellipsoid" + p, 4,
                     [lc] { setf(slong1, lc); setf(slat1, 44.0f); setf(slat2, 49.0f); slcce2(); }, lcc(ell),
                     {-180, 180, 5, -80, 89, 4.5}, around(lc, 172.5), kSingle, "whole ellipsoid but the far pole", true, 1});
        c.push_back({"13 polyconic" + p, 13, cm, poly, {-180, 180, 5, -87, 87, 3}, around(lc, 165), kSingle,
                     "within 165 degrees of the central meridian"});
        c.push_back({"14 modified polyconic (IMW)" + p, 14, sheet(lc, lc + 2.0f), imw, {-180, 180, 0.5, 38, 46, 0.5},
                     around(lc, 12), kSingle, "a sheet 40-44N, 12 degrees to either side, across 180", true, 1});
        c.push_back({"24 Mollweide" + p, 24, cm, moll, {-180, 180, 5, -89, 89, 4.45}, around(lc, 172.5), kRounded,
                     "whole sphere"});
        c.push_back({"25 Van der Grinten" + p, 25, cm, vandg, {-180, 180, 5, -89, 89, 4.45}, around(lc, 172.5),
                     kRounded, "whole sphere"});
    }
    // Near the pole the circle of a parallel (radius N cot f) is too small
    // to reach the meridian of true scale (2 degrees east, 0.0068 from the
    // central meridian there, from 89.62N on): PROJ refuses 89.7N to the
    // pole, and the program gives those points no place either, also on
    // the central meridian, which still meets the circle.
    c.push_back({"14 modified polyconic (IMW), by the pole", 14, sheet(10.0f, 12.0f), imw, {10, 10, 1, 89.1, 90, 0.3},
                 all, kSingle, "a sheet 40-44N, its central meridian from 89.1N to the pole; no place from 89.7N", true, 1});
    // The sheet's meridian of true scale given in the other turn: 180W, 2
    // degrees east of 178E.
    c.push_back({"14 modified polyconic (IMW), true scale at 180W", 14, sheet(178.0f, -180.0f), imw,
                 {-180, 180, 0.5, 38, 46, 0.5}, around(178.0f, 12), kSingle, "the sheet about 178E", true, 1});
    return c;
}

TEST_F(MapsTest, EveryProjectionAgreesWithProj) {
    // Every row on the sphere (0), an ellipsoidal one also on its
    // ellipsoids: the program's map computed with the row's set-up in force,
    // PROJ's afterwards, all runs together.
    struct Run {
        std::size_t row;
        int e;
        std::vector<float> x, y;
        std::vector<bool> placed;  // within the projection's limit
    };
    const std::vector<Case> rows = cases();
    std::vector<Run> ours;
    std::vector<ProjRun> ref;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Case& c = rows[k];
        const int e0 = c.ellipsoidal ? 0 : 1, nell = c.ellipsoidal ? c.ellipsoids : 1;
        for (int e = e0; e <= nell; ++e) {
            ProjRun pr;
            {
                Console quiet;
                int ee = e == 0 ? 1 : e;
                sellipsoid(ee, 1);
                if (e == 0) sphere_as_ellipsoid();
                c.setup();
                use_raw(c.iproj);
                pr.def = c.proj();
            }
            std::vector<float> lon, lat;
            for (double la = c.grid.lat0; la <= c.grid.lat1 + 1e-9; la += c.grid.dlat)
                for (double lo = c.grid.lon0; lo <= c.grid.lon1 + 1e-9; lo += c.grid.dlon) {
                    if (!c.keep(lo, la)) continue;
                    // The program sees the float radians; PROJ the same angle exactly.
                    const float fl = static_cast<float>(lo * kDeg), fp = static_cast<float>(la * kDeg);
                    lon.push_back(fl);
                    lat.push_back(fp);
                    // The float nearest 90 degrees lies 4.4e-8 beyond the
                    // pole, which PROJ refuses: it is given the pole.
                    pr.lonlat.push_back({static_cast<double>(fl), std::clamp(static_cast<double>(fp), -kPi / 2, kPi / 2)});
                }
            Run r{k, e, std::vector<float>(lon.size()), std::vector<float>(lon.size())};
            projlln(r.x.data(), r.y.data(), lon.data(), lat.data(), static_cast<int>(lon.size()));
            for (std::size_t i = 0; i < lon.size(); ++i) r.placed.push_back(within_limit(lon[i], lat[i]));
            ours.push_back(std::move(r));
            ref.push_back(std::move(pr));
        }
    }
    std::string err;
    ASSERT_TRUE(proj_forward(ref, err)) << err;

    std::printf("%-46s %-6s %-9s %-7s %s\n", "projection", "points", "largest", "bound", "domain and reason");
    std::size_t j = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Case& c = rows[k];
        double worst = 0.0;
        std::string where, wdef;
        int npts = 0;
        for (; j < ours.size() && ours[j].row == k; ++j) {
            const Run& r = ours[j];
            const ProjRun& p = ref[j];
            for (std::size_t i = 0; i < p.lonlat.size(); ++i) {
                // A point that PROJ refuses has no place in the program either.
                if (!(std::isfinite(p.xy[i][0]) && std::isfinite(p.xy[i][1]))) {
                    EXPECT_FALSE(r.placed[i]) << c.label << ": PROJ refuses " << p.lonlat[i][0] / kDeg << " "
                                              << p.lonlat[i][1] / kDeg << ", which the program places";
                    continue;
                }
                // Relative to the distance of the point from the map's origin
                // (at least 1): single precision holds digits, not decimals.
                const double size = std::max(1.0, std::hypot(p.xy[i][0], p.xy[i][1]));
                const double dx = std::fabs(r.x[i] - p.xy[i][0]), dy = std::fabs(r.y[i] - p.xy[i][1]);
                // No projection where PROJ has one is the worst difference, kept.
                const double d = std::isnan(dx) || std::isnan(dy) ? INFINITY : std::max(dx, dy) / size;
                if (d > worst) {
                    worst = d;
                    char b[300];
                    std::snprintf(b, sizeof b, "ellipsoid %d at (%.6f, %.6f): ours (%.9g, %.9g), PROJ (%.9g, %.9g)",
                                  r.e, p.lonlat[i][0] / kDeg, p.lonlat[i][1] / kDeg, r.x[i], r.y[i], p.xy[i][0],
                                  p.xy[i][1]);
                    where = b;
                    wdef = p.def;
                }
            }
            npts += static_cast<int>(p.lonlat.size());
        }
        std::printf("%-46s %-6d %-9.3g %-7.3g %s\n", c.label.c_str(), npts, worst, c.tol, c.why.c_str());
        EXPECT_LE(worst, c.tol) << c.label << ", largest difference " << where << " [" << wdef << "]";
    }
}

// Single points just beyond the meridian opposite the centre, by 0.5, 1.08
// and 1.9 seconds of arc, typed in the turn where they lie beyond it: PROJ
// reduces their longitude from the central meridian into [-180, 180], so
// they lie just inside the opposite edge of the map (Mollweide about 170:
// -10.0003 0 at x = +2.000). Each projection cut there, centred at 170,
// -170 and 0, at four latitudes; the tolerances are those of the rows above,
// while a point on the wrong edge is off by the width of the map.
TEST_F(MapsTest, PointsJustBeyondTheCutLieWhereProjPutsThem) {
    struct Row {
        int iproj;
        std::function<void(float)> setup;  // the central meridian given
        std::function<std::string()> proj;
        double tol;
    };
    const auto conic = [](float lc) { setf(slong1, lc); setf(slat1, 30.0f); setf(slat2, 60.0f); slcc2(); };
    const auto conic_e = [](float lc) { setf(slong1, lc); setf(slat1, 44.0f); setf(slat2, 49.0f); slcce2(); };
    const auto cm = [](float lc) { setf(slong1, lc); };
    const auto lcc = [](std::string (*earth)()) {
        return [earth] {
            return "+proj=lcc +lat_0=0 +lat_1=" + prad(llpparam.PLAT1) + " +lat_2=" + prad(llpparam.PLAT2) + lon0() +
                   earth();
        };
    };
    const Row rows[] = {
        {3, conic, lcc(sphere), kSingle},
        {4, conic_e, lcc(ell), kSingle},
        {13, cm, [] { return "+proj=poly +lat_0=0" + lon0() + sphere(); }, kSingle},
        {24, cm, [] { return "+proj=moll" + lon0() + " +R=" + pnum(std::sqrt(0.5)); }, kRounded},
        {25, cm, [] { return "+proj=vandg" + lon0() + " +R=" + pnum(1.0 / kPi); }, kRounded},
    };
    struct Run {
        int iproj;
        float lc;
        double tol;
        std::vector<float> x, y;
    };
    std::vector<Run> ours;
    std::vector<ProjRun> ref;
    for (const Row& w : rows)
        for (const float lc : {170.0f, -170.0f, 0.0f}) {
            ProjRun pr;
            {
                Console quiet;
                int e1 = 1;
                sellipsoid(e1, 1);
                w.setup(lc);
                use_raw(w.iproj);
                pr.def = w.proj();
            }
            std::vector<float> lon, lat;
            // As typed in degrees: in [-180, 180] about 170 and -170 (-10.0003
            // about 170), so on one side only; beyond 180 on either side about 0.
            std::vector<float> beyond;
            for (const float e : {0.5f, 1.08f, 1.9f}) {
                const float d = 180.0f + e / 3600.0f;
                if (lc != 0.0f) beyond.push_back(lc > 0.0f ? lc - d : lc + d);
                else beyond.insert(beyond.end(), {d, -d});
            }
            for (const float typed : beyond)
                for (const float f : {-50.0f, 0.0f, 30.0f, 60.0f}) {
                    lon.push_back(rad(typed));
                    lat.push_back(rad(f));
                    pr.lonlat.push_back({static_cast<double>(lon.back()), static_cast<double>(lat.back())});
                }
            Run r{w.iproj, lc, w.tol, std::vector<float>(lon.size()), std::vector<float>(lon.size())};
            projlln(r.x.data(), r.y.data(), lon.data(), lat.data(), static_cast<int>(lon.size()));
            ours.push_back(std::move(r));
            ref.push_back(std::move(pr));
        }
    std::string err;
    ASSERT_TRUE(proj_forward(ref, err)) << err;
    for (std::size_t j = 0; j < ours.size(); ++j) {
        const Run& r = ours[j];
        const ProjRun& p = ref[j];
        for (std::size_t i = 0; i < p.lonlat.size(); ++i) {
            const double size = std::max(1.0, std::hypot(p.xy[i][0], p.xy[i][1]));
            EXPECT_NEAR(r.x[i], p.xy[i][0], r.tol * size)
                << r.iproj << " about " << r.lc << " at " << p.lonlat[i][0] / kDeg << " " << p.lonlat[i][1] / kDeg;
            EXPECT_NEAR(r.y[i], p.xy[i][1], r.tol * size)
                << r.iproj << " about " << r.lc << " at " << p.lonlat[i][0] / kDeg << " " << p.lonlat[i][1] / kDeg;
        }
    }
}

}  // namespace
}  // namespace vuk::test
