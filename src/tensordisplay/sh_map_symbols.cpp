// Sh map symbols. Shapes are the unit arrow (tip at the origin, pointing
// towards -x, 7 vertices) and the unit bar (x from 0 to 1, 4 vertices),
// scaled by Lmax = major size x 5 cm or Lmin = minor size x 5 cm in user
// units. A Shmax shape is moved to 0.2 Lmax on the +x side of the location
// and turned about it by pi/2 - az, which brings +x onto the azimuth; its
// twin is the same turned by a further pi. A Shmin shape is turned by -az,
// across the azimuth: an arrow lies on the -x side, its tip 0.2 Lmax + its
// length from the location and pointing away, a bar on the +x side.
#include "tensordisplay/sh_map_symbols.hpp"

#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "geometry/figures.hpp"
#include "geometry/vectors.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"

namespace vuk {

MapShPar mapshpar;

namespace {

const Ident kSetId{"smapsh2", " 2.0", "2013-03-08"};
const Ident kDrawId{"dmapsh2", " 6.1", "2024-02-14"};

constexpr float kShapeCm = 5.0f;      // length of a shape of size 1, cm
constexpr float kGapRatio = 0.2f;     // gap between location and shape, in Lmax
constexpr float kMajorReset = 0.4f;   // a refused major size becomes this
constexpr float kMinorReset = 0.2f;   // a refused minor size becomes this

int out() { return iocom.IUNITOUT; }

// A refused value in a warning box of three lines.
void reset_real(const char* label, float& v, float nv) {
    warninghead(kSetId);
    say(out(), label, ff(v, 10, 3));
    say(out(), "==> RESET TO:");
    v = nv;
    say(out(), label, ff(v, 10, 3));
    warningtail00();
}

void menu_body(float sizmax, float sizmin, int epi, int type) {
    const int u = out();
    say(u, dashline());
    say(u, "Sh MAP PARAMETERS :");
    say(u, dashline());
    say(u, "Major size = epicenter symbol size");
    say(u, rule('-', 30));
    say(u, "Major size ................10", ff(sizmax, 10, 3));
    say(u, "Minor size ................20", ff(sizmin, 10, 3));
    say(u, "Epicenter type ............30", fi(epi, 6));
    say(u, "Sh type ...................40", fi(type, 6));
    say(u, dashline());
    say(u, "EXIT ..........................99");
}

void menu(float& sizmax, float& sizmin, int& epi, int& type) {
    const int u = out();
    for (;;) {
        submenuhead(kSetId);
        menu_body(sizmax, sizmin, epi, type);
        menutail();
        int code = 99, st = 0;
        inintegdef(code, "your choice", 99, st);
        if (code == 99) return;
        if (code == 10) {
            inrealvindef(sizmax, "Major size", sizmax, 0.0f, 100.0f, st);
        } else if (code == 20) {
            inrealvindef(sizmin, "Minor size", sizmin, 0.0f, 100.0f, st);
        } else if (code == 30) {
            say(u, rule('-', 30));
            say(u, "epicenter type:");
            say(u, "0 => no plot");
            say(u, "else = symbol #");
            say(u, rule('-', 30));
            inintegdef(epi, "Epicenter type", epi, st);
        } else if (code == 40) {
            say(u, rule('-', 30));
            say(u, "Sh type:");
            say(u, "-2 => Shmin only");
            say(u, "-1 => Shmin + Shmax small");
            say(u, "0  => Shmin + Shmax");
            say(u, "+1 => Shmax + Shmin small");
            say(u, "+2 => Shmax only");
            say(u, rule('-', 30));
            inintegvindef(type, "Sh type", type, -2, 2, st);
        }
    }
}

// The warning of a tensor whose iSv is not 1..3, once per pass.
void isv_warning(int i, int isv, const char* what) {
    warninghead(kDrawId);
    say(out(), "data nb =", fi(i, 4));
    say(out(), "isv     =", fi(isv, 4));
    say(out(), "isv outside [1,3]");
    say(out(), what);
    warningtail00();
}

// A unit shape scaled by f about the origin.
struct Shape {
    float x[7], y[7];
    int n = 0;
    float length = 0;  // user units
};

Shape scaled(bool arrow, float f) {
    Shape s;
    if (arrow) arrow2d(s.x, s.y, s.n, 7);
    else rectangle1(s.x, s.y, s.n, 7);
    homot02d1(s.x, s.y, s.x, s.y, s.n, f);
    s.length = f;
    return s;
}

// Shape moved by (dx, 0) from the location (x, y), turned about it by a and
// drawn, then turned by a further pi and drawn again.
void pair(const Shape& s, float x, float y, float dx, float a) {
    float px[7], py[7];
    transl2d1(px, py, s.x, s.y, s.n, x + dx, y);
    rot2daff(px, py, px, py, s.n, x, y, a);
    uspolygon(px, py, s.n);
    rot2daff(px, py, px, py, s.n, x, y, anglerad.pi);
    uspolygon(px, py, s.n);
}

bool finite_at(const float* x, const float* y, int i) { return std::isfinite(x[i]) && std::isfinite(y[i]); }

}  // namespace

void smapsh2(float& sizmaxa, float& sizmina, int& epitype, int& isha, int mode) {
    MapShPar& p = mapshpar;
    if (mode == 2 || mode == 3) {
        sizmaxa = p.SHSIZMAX;
        sizmina = p.SHSIZMIN;
        epitype = p.ISYMBEPI;
        isha = p.ISHTYPE;
    } else if (mode == 4 || mode == 5) {
        submenuhead(kSetId);
        say(out(), "INITIALIZING Sh MAP PARAMETERS");
        sizmaxa = 0.1f;
        sizmina = 0.04f;
        epitype = -1;
        isha = 1;
    } else {
        if (!(sizmaxa > 0.0f)) reset_real("sizmaxa =", sizmaxa, kMajorReset);
        if (!(sizmina > 0.0f)) reset_real("sizmina =", sizmina, kMinorReset);
        if (isha < -2 || isha > 2) {
            warninghead(kSetId);
            say(out(), "isha =", fi(isha, 6));
            say(out(), "==> RESET TO:");
            isha = 0;
            say(out(), "isha =", fi(isha, 6));
            warningtail00();
        }
    }
    if (mode % 2 == 0) menu(sizmaxa, sizmina, epitype, isha);
    p.SHSIZMAX = sizmaxa;
    p.SHSIZMIN = sizmina;
    p.ISYMBEPI = epitype;
    p.ISHTYPE = isha;
}

void dmapsh2(const float* x, const float* y, const float* az, const int* isv, int n) {
    if (n < 1) return;
    const MapShPar& p = mapshpar;
    if (p.ISYMBEPI != 0) map_location_symbols(x, y, n, p.SHSIZMAX, p.ISYMBEPI);
    const float u = map_cm_unit();
    const float lmax = p.SHSIZMAX * kShapeCm * u, lmin = p.SHSIZMIN * kShapeCm * u;
    const float gap = kGapRatio * lmax;
    const Shape arrow_big = scaled(true, lmax), arrow_small = scaled(true, lmin);
    const Shape bar_big = scaled(false, lmax), bar_small = scaled(false, lmin);
    const int type = p.ISHTYPE;
    if (type != -2) {
        for (int i = 0; i < n; ++i) {
            const bool arrow = isv[i] == 2 || isv[i] == 3;
            if (!arrow && isv[i] != 1) isv_warning(i + 1, isv[i], "=> will plot bars for Shmax");
            if (!finite_at(x, y, i)) continue;
            const bool small = type == -1;
            const Shape& s = arrow ? (small ? arrow_small : arrow_big) : (small ? bar_small : bar_big);
            pair(s, x[i], y[i], gap, anglerad.pi_2 - az[i]);
        }
    }
    if (type != 2) {
        for (int i = 0; i < n; ++i) {
            const bool arrow = isv[i] == 1 || isv[i] == 2;
            if (!arrow && isv[i] != 3) isv_warning(i + 1, isv[i], "=> will plot bars for Shmin");
            if (!finite_at(x, y, i)) continue;
            const bool small = type == 1;
            if (arrow) {
                const Shape& s = small ? arrow_small : arrow_big;
                pair(s, x[i], y[i], -gap - s.length, -az[i]);
            } else {
                pair(small ? bar_small : bar_big, x[i], y[i], gap, -az[i]);
            }
        }
    }
}

void dmapstloc(const float* x, const float* y, int n) {
    if (mapshpar.ISYMBEPI != 0) map_location_symbols(x, y, n, mapshpar.SHSIZMAX, mapshpar.ISYMBEPI);
}

float map_cm_unit() {
    const float cx[2] = {0.0f, 1.0f}, cy[2] = {0.0f, 0.0f};
    float ux[2], uy[2];
    cm2us(ux, uy, cx, cy, 2);
    return std::hypot(ux[1] - ux[0], uy[1] - uy[0]);
}

void map_location_symbols(const float* x, const float* y, int n, float size, int type) {
    float keep_size = 0.0f;
    int keep_type = 0;
    ssymbolsize(keep_size, 3);
    ssymboltype(keep_type, 3);
    ssymbolsize(size, 1);
    ssymboltype(type, 1);
    for (int i = 0; i < n; ++i)
        if (finite_at(x, y, i)) ussymbol(&x[i], &y[i], 1);
    ssymbolsize(keep_size, 1);
    ssymboltype(keep_type, 1);
}

}  // namespace vuk
