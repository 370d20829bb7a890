// The parameter menus of the map projections: five one-value menus built on
// one table row each, the origin (whose offsets are the origin projected with
// everything else already in force) and the oblique centre.
//
// The angles are asked inside intervals: longitudes within a turn either
// way, latitudes between the poles, the central angle (an angular distance
// from the centre, or an angle of view) within half a turn. A value beyond
// (such as 1e38, whose sine and cosine are noise) would only draw a
// degenerate map.
#include "maps/projection_params.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "geometry/figures.hpp"
#include "geometry/matrix.hpp"
#include "host/fields.hpp"
#include "maps/map_boxes.hpp"
#include "maps/projection_state.hpp"

namespace vuk {
namespace {

// Label, one blank, value in 8 columns with 3 decimals.
inline std::string f83(float v) { return ff(v, 8, 3); }

// The intervals of the angles, degrees.
struct Range {
    float lo, hi;
};
constexpr Range kLongitudes{-360.0f, 360.0f};
constexpr Range kLatitudes{-90.0f, 90.0f};
constexpr Range kCentralAngles{0.0f, 180.0f};

void ask_angle(float& value, const char* prompt, Range r) {
    int st = 0;
    inrealvindef(value, prompt, value, r.lo, r.hi, st);
}

struct OneValue {
    Ident id;
    float* field;  // in llpparam, radians
    float def;     // degrees
    const char* init1;
    const char* init2;
    const char* title;
    const char* status;
    const char* header;
    const char* line;
    const char* prompt;
    Range range;
};

void one_value(const OneValue& t, float& value, int mode) {
    const int out = iocom.IUNITOUT;
    if (mode == 2 || mode == 3) {
        value = deg(*t.field);
    } else if (mode == 4 || mode == 5) {
        value = t.def;
        submenuhead(t.id);
        say(out, t.init1);
        say(out, t.init2, f83(value));
    }
    if (mode % 2 == 0) {
        for (;;) {
            submenuhead(t.id);
            say(out, dashline());
            say(out, t.title);
            say(out, dashline());
            say(out, t.status, f83(deg(*t.field)));
            say(out, dashline());
            say(out, t.header);
            say(out, t.line, f83(value));
            say(out, dashline());
            say(out, "UPDATE & EXIT THIS SUBROUTINE .........99");
            menutail();
            int choice = 99, st;
            inintegdef(choice, "your choice", 99, st);
            if (choice == 99) break;
            if (choice == 1) ask_angle(value, t.prompt, t.range);
        }
    }
    *t.field = rad(value);
}

bool level2() { return iocom.LWITO(2); }

// The five one-value menus, in the order of the enum below.
enum OneValueIndex { kAngle, kLong1, kLong2, kLat1, kLat2 };
const OneValue kOneValues[] = {
    {{"sangle1", " 1.3", "2024-09-08"}, &llpparam.PANGLE, 180.0f, "INITIALIZING CENTRAL ANGLE ", "central angle =",
     "CENTRAL ANGLE SET UP (degrees)", "Current angle =", "New central angle to set:         command",
     " central angle .........................1", "central angle in degrees", kCentralAngles},
    {{"slong1", " 2.3", "2024-09-07"}, &llpparam.PLONG1, 0.0f, "INITIALIZING CENTRAL LONGITUDE ", "central longitude =",
     "CENTRAL LONGITUDE 1 SET UP (degrees)", "Current longitude 1 =", "New longitude 1 to set:           command",
     " central longitude 1 ...................1", "central longitude 1 in degrees", kLongitudes},
    {{"slong2", " 2.3", "2024-09-07"}, &llpparam.PLONG2, 0.0f, "INITIALIZING CENTRAL LONGITUDE ", "central longitude =",
     "CENTRAL LONGITUDE 2 SET UP (degrees)", "Current longitude 2 =", "New longitude 2 to set:           command",
     " central longitude 2 ...................1", "central longitude 2 in degrees", kLongitudes},
    {{"slat1", " 1.3", "2024-09-07"}, &llpparam.PLAT1, 30.0f, "INITIALIZING FIRST LATITUDE ", "first latitude =",
     "FIRST LATITUDE SET UP (degrees)", "Current latitude =", "New latitude to set:              command",
     " first latitude ........................1", "first latitude in degrees", kLatitudes},
    {{"slat2", " 1.3", "2024-09-07"}, &llpparam.PLAT2, 60.0f, "INITIALIZING SECOND LATITUDE ", "second latitude =",
     "SECOND LATITUDE SET UP (degrees)", "Current latitude =", "New latitude to set:              command",
     " second latitude .......................1", "second latitude in degrees", kLatitudes},
};

}  // namespace

void sangle1(float& value, int mode) { one_value(kOneValues[kAngle], value, mode); }
void slong1(float& value, int mode) { one_value(kOneValues[kLong1], value, mode); }
void slong2(float& value, int mode) { one_value(kOneValues[kLong2], value, mode); }
void slat1(float& value, int mode) { one_value(kOneValues[kLat1], value, mode); }
void slat2(float& value, int mode) { one_value(kOneValues[kLat2], value, mode); }

namespace {

const Ident kSllorig{"sllorig", " 1.5", "2024-09-08"};

// The origin projected with the offsets at zero: its raw map position.
void raw_origin(float lon, float lat, float& x0, float& y0) {
    llorig.ORIGXOFF = 0.0f;
    llorig.ORIGYOFF = 0.0f;
    projlln(&x0, &y0, &lon, &lat, 1);
}

void origin_menu(float lond, float latd, float x0, float y0, float xoff_in, float yoff_in) {
    const int out = iocom.IUNITOUT;
    submenuhead(kSllorig);
    if (!level2()) return;
    say(out, dashline());
    say(out, "MAP PROJECTION ORIGIN SET UP (degrees)");
    say(out, dashline());
    // The stored offsets are cleared while the origin is projected: the
    // menu shows the offsets that were in force when the routine was called.
    say(out, "Current origin:");
    say(out, " central longitude =", f83(deg(llorig.ORIGLONG)));
    say(out, " central latitude  =", f83(deg(llorig.ORIGLAT)));
    say(out, " X offset          =", f83(xoff_in));
    say(out, " Y offset          =", f83(yoff_in));
    say(out, dashline());
    say(out, " central longitude .....................1", f83(lond));
    say(out, " central latitude  .....................2", f83(latd));
    say(out, " X offset ...............................", f83(x0));
    say(out, " Y offset ...............................", f83(y0));
    say(out, dashline());
    say(out, "UPDATE & EXIT THIS SUBROUTINE .........99");
    menutail();
}

void no_finite_origin(const char* action) {
    map_warning(kSllorig, {"ORIGIN HAS NO FINITE PROJECTION", action});
}

}  // namespace

void sllorig(float& lon, float& lat, int mode) {
    const int out = iocom.IUNITOUT;
    const float xoff_in = llorig.ORIGXOFF, yoff_in = llorig.ORIGYOFF;
    float lonr, latr;  // the working origin, radians
    if (mode == 2 || mode == 3) {
        lonr = llorig.ORIGLONG;
        latr = llorig.ORIGLAT;
        lon = deg(lonr);
        lat = deg(latr);
    } else {
        if (mode == 4 || mode == 5) {
            lon = 0.0f;
            lat = 45.0f;
            submenuhead(kSllorig);
            say(out, "MAP PROJECTION ORIGIN SET UP");
            say(out, "INITIALIZING ORIGIN TO");
            say(out, "longitude =", f83(lon));
            say(out, "latitude  =", f83(lat));
        }
        lonr = rad(lon);
        latr = rad(lat);
    }
    float x0, y0;
    raw_origin(lonr, latr, x0, y0);
    if (mode % 2 == 0) {
        // The last origin with a projection: a refused origin gives way to
        // it, so that the menu and its questions do not offer the refused
        // one again.
        struct Origin {
            float lon, lat, lonr, latr;
        } usable{lon, lat, lonr, latr};
        bool have_usable = has_projection(x0, y0);
        for (;;) {
            origin_menu(lon, lat, x0, y0, xoff_in, yoff_in);
            int choice = 99, st;
            inintegdef(choice, "your choice", 99, st);
            if (choice == 99) {
                if (has_projection(x0, y0)) break;
                no_finite_origin("==> CHOOSE ANOTHER ORIGIN");
                if (have_usable) {
                    lon = usable.lon;
                    lat = usable.lat;
                    lonr = usable.lonr;
                    latr = usable.latr;
                    raw_origin(lonr, latr, x0, y0);
                }
                continue;
            }
            if (choice == 1) {
                ask_angle(lon, "origin longitude in degrees", kLongitudes);
                lonr = rad(lon);
            } else if (choice == 2) {
                ask_angle(lat, "origin latitude in degrees", kLatitudes);
                latr = rad(lat);
            }
            raw_origin(lonr, latr, x0, y0);
            if (has_projection(x0, y0)) {
                usable = {lon, lat, lonr, latr};
                have_usable = true;
            }
        }
    } else if (!has_projection(x0, y0)) {
        // Offsets of NaN would take every point of the map with them.
        no_finite_origin("==> OFFSETS SET TO 0");
        x0 = 0.0f;
        y0 = 0.0f;
    }
    llorig.ORIGLONG = lonr;
    llorig.ORIGLAT = latr;
    llorig.ORIGXOFF = x0;
    llorig.ORIGYOFF = y0;
}

namespace {

const Ident kSoblique{"soblique", " 4.3", "2024-09-08"};

// The oblique centre as stored, radians.
float oblique_lon = 0.0f, oblique_lat = 0.0f;

void oblique_menu(float lond, float latd) {
    const int out = iocom.IUNITOUT;
    submenuhead(kSoblique);
    if (!level2()) return;
    say(out, dashline());
    say(out, "OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP");
    say(out, dashline());
    say(out, "Current central location (degrees):");
    say(out, " central longitude =", f83(deg(oblique_lon)));
    say(out, " central latitude  =", f83(deg(oblique_lat)));
    say(out, dashline());
    say(out, "New central location to set:      command");
    say(out, " central longitude .....................1", f83(lond));
    say(out, " central latitude ......................2", f83(latd));
    say(out, dashline());
    say(out, "UPDATE & EXIT THIS SUBROUTINE .........99");
    menutail();
}

}  // namespace

void soblique(float& lon, float& lat, int mode) {
    const int out = iocom.IUNITOUT;
    if (mode == 2 || mode == 3) {
        lon = deg(oblique_lon);
        lat = deg(oblique_lat);
    } else if (mode == 4 || mode == 5) {
        lon = 0.0f;
        lat = 45.0f;
        submenuhead(kSoblique);
        say(out, "INITIALIZING CENTRAL LOCATION ");
        say(out, "FOR OBLIQUE PROJECTIONS ");
        say(out, "central longitude =", f83(lon));
        say(out, "central latitude  =", f83(lat));
    }
    if (mode % 2 == 0) {
        for (;;) {
            oblique_menu(lon, lat);
            int choice = 99, st;
            inintegdef(choice, "your choice", 99, st);
            if (choice == 99) break;
            if (choice == 1) ask_angle(lon, "central longitude in degrees", kLongitudes);
            if (choice == 2) ask_angle(lat, "central latitude in degrees", kLatitudes);
        }
    }
    oblique_lon = rad(lon);
    oblique_lat = rad(lat);
    // GLOCAL is the transpose of the local frame at the centre (columns
    // south, east, centre): its rows are those three directions.
    Arr2<float, 3, 3> G{};
    ll2g2g1(G.v, oblique_lon, oblique_lat);
    mnntransp(localframe.GLOCAL.v, G.v, 3);
}

}  // namespace vuk
