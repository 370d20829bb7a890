// Fault symbols on maps. L = 6 x MFSSIZE cm in user units, u being the user
// length of 1 cm along the page's x axis. The strike line, the tail and the
// triangle are drawn in a frame centred on the location whose +y axis runs
// along the strike and +x toward the dip direction: the strike line from
// (0, -L) to (0, L), the tail from (0, 0) to (L/2, 0), the triangle with its
// base of half-width 0.15 L on the strike line and its apex at (L/2, 0).
// Turning that frame by -strike (counter-clockwise positive) brings +y onto
// the strike azimuth and +x onto the strike plus pi/2.
#include "maps/fault_symbols.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "figures/circles.hpp"
#include "geometry/vectors.hpp"
#include "host/fields.hpp"
#include "maps/map_boxes.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"
#include "tensordisplay/sh_map_symbols.hpp"

namespace vuk {

MapFsPar mapfspar;

namespace {

const Ident kId{"smapfs", " 2.0", "2013-03-08"};

constexpr float kLengthPerSize = 6.0f;  // L in units of the location symbol size
constexpr float kSizeReset = 0.4f;      // a refused size becomes this

int out() { return iocom.IUNITOUT; }

void reset_type(const char* label, int& v) {
    const std::string was = fi(v, 6);
    v = 0;
    map_warning(kId, {std::string(label) + " " + was, "==> RESET TO:", std::string(label) + " " + fi(v, 6)});
}

void menu_body(float size, int loc, int strike, int diprake, int slip) {
    const int u = out();
    say(u, dashline());
    say(u, dashline());
    say(u, "Location symbol size ......10", ff(size, 10, 3));
    say(u, "Location type .............20", fi(loc, 6));
    say(u, "Strike type ...............30", fi(strike, 6));
    say(u, "Dip-Rake type .............40", fi(diprake, 6));
    say(u, "Slip type .................50", fi(slip, 6));
    say(u, dashline());
    say(u, "EXIT ..........................99");
}

// The lines shown before a question, between two lines of 30 dashes.
void explain(std::initializer_list<const char*> lines) {
    say(out(), rule('-', 30));
    for (const char* l : lines) say(out(), l);
    say(out(), rule('-', 30));
}

void menu(float& size, int& loc, int& strike, int& diprake, int& slip) {
    for (;;) {
        submenuhead(kId);
        menu_body(size, loc, strike, diprake, slip);
        menutail();
        int code = 99, st = 0;
        inintegdef(code, "your choice", 99, st);
        if (code == 99) return;
        switch (code) {
            case 10: inrealvindef(size, "location symbol size", size, 0.0f, 100.0f, st); break;
            case 20:
                explain({"Location type:", "0 => no plot", "else = symbol #"});
                inintegdef(loc, "location type", loc, st);
                break;
            case 30:
                explain({"Strike type:", "No plot ....................0", "Line along strike ..........1"});
                inintegvindef(strike, "strike type", strike, 0, 1, st);
                break;
            case 40:
                explain({"Dip-Rake type:", "No plot ....................0", "Fixed  tail ................1",
                         "Fixed  tail normal/reverse .2"});
                inintegvindef(diprake, "dip-rake type", diprake, 0, 2, st);
                break;
            case 50:
                explain({"Slip type:", "No plot ....................0", "Slip vector ................1"});
                inintegvindef(slip, "slip type", slip, 0, 1, st);
                break;
            default: break;
        }
    }
}

// L in user units: 6 x MFSSIZE cm along the page's x axis.
float symbol_length() { return map_cm_unit() * kLengthPerSize * mapfspar.MFSSIZE; }

// A model shape turned by -strike and moved onto the location, then drawn.
void place(const float* mx, const float* my, int nv, float x, float y, float strike, bool polygon) {
    float px[4], py[4];
    rot2daff(px, py, mx, my, nv, 0.0f, 0.0f, -strike);
    transl2d1(px, py, px, py, nv, x, y);
    if (polygon) uspolygon(px, py, nv);
    else usline(px, py, nv);
}

}  // namespace

void smapfs(float& size, int& loctype, int& striketype, int& diprktype, int& sliptype, int mode) {
    MapFsPar& p = mapfspar;
    if (mode == 2 || mode == 3) {
        size = p.MFSSIZE;
        loctype = p.MFSLOC;
        striketype = p.MFSSTRIKE;
        diprktype = p.MFSDIPRAKE;
        sliptype = p.MFSSLIP;
    } else if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(out(), "INITIALIZING FAULT MAP PARAMETERS");
        size = 0.1f;
        loctype = -4;
        striketype = 1;
        diprktype = 0;
        sliptype = 0;
    } else {
        if (!(size > 0.0f)) {
            const std::string was = ff(size, 10, 3);
            size = kSizeReset;
            map_warning(kId, {"size location symbol = " + was, "==> RESET TO:",
                              "size location symbol = " + ff(size, 10, 3)});
        }
        if (striketype < 0 || striketype > 1) reset_type("istrika =", striketype);
        if (diprktype < 0 || diprktype > 2) reset_type("idprka =", diprktype);
        if (sliptype < 0 || sliptype > 1) reset_type("islipa =", sliptype);
    }
    if (mode % 2 == 0) menu(size, loctype, striketype, diprktype, sliptype);
    p.MFSSIZE = size;
    p.MFSLOC = loctype;
    p.MFSSTRIKE = striketype;
    p.MFSDIPRAKE = diprktype;
    p.MFSSLIP = sliptype;
}

void dmapfs(const float* x, const float* y, const float* strike, const float* /*dip*/, const float* rake, int n) {
    if (n < 1) return;
    const MapFsPar& p = mapfspar;
    if (p.MFSLOC != 0) map_location_symbols(x, y, n, p.MFSSIZE, p.MFSLOC);
    const float L = symbol_length(), h = 0.5f * L, w = 0.3f * h;
    const float line_x[2] = {0.0f, 0.0f}, line_y[2] = {-L, L};
    const float tail_x[2] = {0.0f, h}, tail_y[2] = {0.0f, 0.0f};
    const float tri_x[4] = {0.0f, 0.0f, h, 0.0f}, tri_y[4] = {w, -w, 0.0f, w};
    if (p.MFSSTRIKE == 1)
        for (int i = 0; i < n; ++i)
            if (has_projection(x[i], y[i])) place(line_x, line_y, 2, x[i], y[i], strike[i], false);
    if (p.MFSDIPRAKE == 1 || p.MFSDIPRAKE == 2)
        for (int i = 0; i < n; ++i) {
            if (!has_projection(x[i], y[i])) continue;
            // A rake that is not a number fails the test and gets the tail.
            if (p.MFSDIPRAKE == 2 && rake[i] >= 0.0f) place(tri_x, tri_y, 4, x[i], y[i], strike[i], true);
            else place(tail_x, tail_y, 2, x[i], y[i], strike[i], false);
        }
}

void dmapslip(const float* x, const float* y, const float* trend, const float* /*plunge*/, int n) {
    if (n < 1 || mapfspar.MFSSLIP != 1) return;
    const float L = symbol_length();
    for (int i = 0; i < n; ++i) {
        if (!has_projection(x[i], y[i])) continue;
        const float ex = x[i] + L * std::sin(trend[i]), ey = y[i] + L * std::cos(trend[i]);
        usarrow1(&x[i], &y[i], &ex, &ey, 1);
    }
}

void dmapfsloc(const float* x, const float* y, int n) {
    map_location_symbols(x, y, n, mapfspar.MFSSIZE, mapfspar.MFSLOC);
}

}  // namespace vuk
