// Map points: one point typed in, or the points of a column data file read
// into the curve buffer (XP, YP as the two columns of a 1000 x 2 array),
// plotted with the points' own symbol, size and colours. With the map's
// projection switch on they are longitudes and latitudes in degrees,
// projected in place; off, plane x and y in the map's user units. The plot
// attributes in force are given back when the menu is left.
#include "maps/map_points.hpp"

#include <string>

#include "columns/column_reader.hpp"
#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/yes_no.hpp"
#include "figures/curves.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "maps/map_boxes.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"

namespace vuk {
namespace {

const Ident kId{"mappoint", " 2.5", "2024-09-07"};

// The reader fills XP and YP as the two columns of one array.
static_assert(sizeof(Cc2dBuff) == 2 * mp * sizeof(float), "XP and YP must be one 1000 x 2 array");

struct PointSettings {
    bool LLISTMP = true;
    float XMP = 0, YMP = 0;
    int ISYMTYPMP = -5;  // filled pentagon
    float SYMSIZEMP = 0.3f;
    int ILINECOLMP = 1, IFILLCOLMP = 1;
};
PointSettings pts;

int out() { return iocom.IUNITOUT; }
const char* tf(bool v) { return v ? "T" : "F"; }
std::string f83(float v) { return ff(v, 8, 3); }
std::string separator() { return rule('=', 22); }

// Right-aligned in w characters; a longer text keeps its first w.
std::string rjust(std::string_view t, int w) {
    const std::string_view s = nonblank_part(t).substr(0, static_cast<std::size_t>(w));
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + std::string(s);
}

void menu_body(bool lproj) {
    const int u = out();
    say(u, dashline());
    say(u, "MAPPING POINTS");
    say(u, dashline());
    say(u, "use projection ........................13", tf(lproj));
    say(u, "screen listing ........................14", tf(pts.LLISTMP));
    say(u, "line color ............................51", fi(pts.ILINECOLMP, 6));
    say(u, "fill color ............................52", fi(pts.IFILLCOLMP, 6));
    say(u, "symbol type ...........................53", fi(pts.ISYMTYPMP, 6));
    say(u, "symbol size ...........................54", f83(pts.SYMSIZEMP));
    say(u, "X or longitude ........................10", f83(pts.XMP));
    say(u, "Y or latitude .........................20", f83(pts.YMP));
    say(u, dashline());
    say(u, "Plot single point (x,y ) .............100");
    say(u, "Plot set of point (file) .............200");
    say(u, dashline());
    say(u, "EXIT THIS SUBROUTINE ..................99");
}

// Reads a point file into XP, YP; the number of points, 0 when not read.
int read_points(FText<10>* colnames) {
    int status = 0, ndisp = 4, iskip = 2, ititle = 1, iheader = 2, nvar = 2, nread = 0, ncoluse = 0;
    int jcola[2] = {1, 2}, jfcola[2] = {1, 2};
    FText<10> names[2] = {FText<10>("X-long"), FText<10>("Y-lat")};
    FText<20> title;
    FText<40> fname;
    readreal6(status, title, fname, "long-lat data input", 12, ndisp, iskip, ititle, iheader, jcola, jfcola, names,
              nvar, 2, cc2dbuff.XP.at(1), colnames, nread, ncoluse, mp, 2, 1, 0);
    if (status != 0) {
        map_warning(kId, {"INPUT FILE HAS NOT BEEN READ", "====> NO DATA", "====> SKIPPING PLOT"});
        return 0;
    }
    say(out(), "INPUT FILE HAS BEEN READ");
    say(out(), "NB OF DATA =", fi(nread, 6));
    say(out(), "====> GOING TO PLOT");
    return nread;
}

// Places the n points of XP, YP (projected in place when lproj) and draws
// the current symbol at each point that has a position.
void place_and_draw(bool lproj, int n) {
    const int u = out();
    float* x = cc2dbuff.XP.at(1);
    float* y = cc2dbuff.YP.at(1);
    say(u, separator());
    if (lproj) {
        say(u, "PROJECTING LOCATIONS");
        say(u, "LONG, LAT (input) --> X, Y");
        deg2rad(x, x, n);
        deg2rad(y, y, n);
        projlln(x, y, x, y, n);
    } else {
        say(u, "NO PROJECTION");
        say(u, "X, Y = input ");
        say(u, separator());
    }
    say(u, separator());
    say(u, "PLOTTING LOCATION");
    say(u, separator());
    for (int i = 0; i < n; ++i)
        if (has_projection(x[i], y[i])) ussymbol(&x[i], &y[i], 1);
}

void listing(int n, const FText<10>* colnames) {
    const int u = out();
    const float* x = cc2dbuff.XP.at(1);
    const float* y = cc2dbuff.YP.at(1);
    say(u, separator());
    say(u, "Plotted coordinates:");
    say(u, separator());
    say(u, "|" + rjust("nb", 3) + "|" + rjust("X-long", 8) + "|" + rjust("Y-lat", 8) + "|");
    say(u, "|" + rjust("nb", 3) + "|" + rjust(colnames[0].view(), 8) + "|" + rjust(colnames[1].view(), 8) + "|");
    for (int i = 1; i <= n; ++i) say(u, "|" + fi(i, 3) + "|" + f83(x[i - 1]) + "|" + f83(y[i - 1]) + "|");
    say(u, separator());
}

void plot_request(bool lproj, bool from_file) {
    FText<10> colnames[2];
    int n = 1;
    if (from_file) {
        n = read_points(colnames);
        if (n == 0) return;
    } else {
        cc2dbuff.XP(1) = pts.XMP;
        cc2dbuff.YP(1) = pts.YMP;
    }
    place_and_draw(lproj, n);
    if (pts.LLISTMP) listing(n, colnames);
}

}  // namespace

void mappoint(bool& lproj, int mode) {
    const int u = out();
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(u, "INITIALIZING PARAMETERS");
        pts = PointSettings{};
        return;
    }
    // The map's attributes kept, the points' own made current.
    int line = 0, fill = 0, type = 0;
    float size = 0.0f;
    slinecolor(line, 3);
    sfillcolor(fill, 3);
    ssymboltype(type, 3);
    ssymbolsize(size, 3);
    slinecolor(pts.ILINECOLMP, 1);
    sfillcolor(pts.IFILLCOLMP, 1);
    ssymboltype(pts.ISYMTYPMP, 1);
    ssymbolsize(pts.SYMSIZEMP, 1);
    for (;;) {
        submenuhead(kId);
        menu_body(lproj);
        menutail();
        int code = 99, st = 0;
        inintegdef(code, "your choice", 99, st);
        if (code == 99) break;
        switch (code) {
            case 10: inrealdef(pts.XMP, "X or long-deg", pts.XMP, st); break;
            case 20: inrealdef(pts.YMP, "Y or lat-deg", pts.YMP, st); break;
            case 13: inlogicdef(lproj, "project coordinates ?", lproj, st); break;
            case 14: inlogicdef(pts.LLISTMP, "coord on sreen ?", pts.LLISTMP, st); break;
            case 51: slinecolor(pts.ILINECOLMP, 0); break;
            case 52: sfillcolor(pts.IFILLCOLMP, 0); break;
            case 53: ssymboltype(pts.ISYMTYPMP, 0); break;
            case 54: ssymbolsize(pts.SYMSIZEMP, 0); break;
            case 100: plot_request(lproj, false); break;
            case 200: plot_request(lproj, true); break;
            default: break;
        }
    }
    slinecolor(line, 1);
    sfillcolor(fill, 1);
    ssymboltype(type, 1);
    ssymbolsize(size, 1);
}

}  // namespace vuk
