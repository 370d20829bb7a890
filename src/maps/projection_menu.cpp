// The projection menu and the fixed order of the set-up of each projection:
// ellipsoid (ellipsoidal ones), description, parameters, pre-computation,
// origin. Settings that would leave no map are refused here: a view angle of
// the perspective projections outside (0, 180) degrees, conic parallels
// symmetric about the equator, and equal parallels of the modified
// polyconic; the dialogue asks again, a silent call resets them with a
// warning.
#include "maps/projection_menu.hpp"

#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "maps/line_files.hpp"
#include "maps/ellipsoids.hpp"
#include "maps/map_boxes.hpp"
#include "maps/ellipsoid_projections.hpp"
#include "maps/projection_params.hpp"
#include "maps/sphere_projections.hpp"
#include "maps/projection_state.hpp"

namespace vuk {
namespace {

const Ident kSprojll2{"sprojll2", " 3.7", "2024-09-08"};

constexpr int kDefaultProjection = 15;  // spherical Mercator
constexpr float kSafeViewAngle = 90.0f;  // degrees: the reset of an impossible view angle

const char* const kPicture[12] = {
    "                   &&&&&&                  ", "                 &&&&&&&&&&                ",
    "                &&&&&&&&&&&&               ", "               &&&&&&&&&&&&&&              ",
    "                &&&&&&&&&&&&               ", "                 &&#&&&&&&&                ",
    "                  /&&&&&&                  ", "                 /                         ",
    "   /************|*************************/", "  /             V                        / ",
    " /              #                       /  ", "/**************************************/   "};

// Description lines of each projection, written after the head box.
const std::vector<std::vector<const char*>> kDescriptions = {
    {"TRANSVERSE MERCATOR SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
    {"TRANSVERSE MERCATOR ELLIPSOIDAL EARTH", "1 parameter:", "  1 central meridien"},
    {"LAMBERT CONFORMAL CONICAL SPHERICAL EARTH", "3 parameters:", "  1 central meridien",
     "  2 standard parallels"},
    {"LAMBERT CONFORMAL CONICAL ELLIPSOIDAL EARTH", "3 parameters:", "  1 central meridien",
     "  2 standard parallels"},
    {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "POLAR", "1 parameter:",
     "  1 maximum angle from center"},
    {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "OBLIQUE", "3 parameters:",
     "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"},
    {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "POLAR ", "1 parameter:",
     "  1 maximum angle from center"},
    {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "OBLIQUE", "3 parameters:",
     "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"},
    {"ORTHOGRAPHIC SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 maximum angle from center"},
    {"ORTHOGRAPHIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien", "  1 central parallel"},
    {"PERSPECTIVE SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 angle of view"},
    {"PERSPECTIVE SPHERICAL EARTH", "OBLIQUE", "3 parameters:", "  1 angle of view", "  1 central meridien",
     "  1 central parallel"},
    {"POLYCONIC SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
    {"LALLEMAND POLYCONIC ELLIPSOIDAL EARTH", "Used by the International Map of the World", "4 parameters:",
     "  1 central meridien", "  1 true scale meridien (+2\u00b0E of central)", "  1 northernmost parallel",
     "  1 southernmost parallel"},
    {"MERCATOR SPHERICAL EARTH"},
    {"MERCATOR ELLIPSOIDAL EARTH"},
    {"GNOMOMIC SPHERICAL EARTH", "POLAR "},
    {"GNOMOMIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien", "  1 central parallel"},
    {"ALBERS SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
    {"BONNE SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
    {"WERNER SPHERICAL EARTH"},
    {"SANSON-FLAMSTEED SPHERICAL EARTH"},
    {"LAMBERT CYLINDRICAL NORMAL EQUIVALENT", "SPHERICAL EARTH    -   LAMBERT (1772)"},
    {"MOLLWEIDE SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
    {"VAN DER GRINTEN SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
};

bool valid(int k) { return k >= 1 && k <= 25; }
bool ellipsoidal(int k) { return k == 2 || k == 4 || k == 14 || k == 16; }

void menu_body(int pending) {
    const int out = iocom.IUNITOUT;
    const std::string d = dashline();
    say(out, "           EARTH MAP PROJECTIONS");
    say(out, "    (longitude,latitude) -------> (x,y)");
    say(out, d);
    say(out, " current projection number:", fi(projtype.iproj, 4));
    say(out, " setting projection number:", fi(pending, 4));
    for (const char* l :
         {"-", "I    - SPHERICAL - CONFORMAL", " Transverse mercator ...................1",
          " Lambert conformal conical  ............3", " Stereographic (inversion) polar........7",
          " Stereographic (inversion) oblique .....8", " Mercator .............................15", "-",
          "II   - SPHERICAL - EQUIVALENT", " Lambert azimutal equal area polar......5",
          " Lambert azimutal equal area oblique ...6", " Albers ...............................19",
          " Bonne ................................20", " Werner ...............................21",
          " Sanson-Flamsteed .....................22", " Lambert cylindrical normal equivalent 23",
          " Mollweide ............................24", "-", "III  - SPHERICAL - OTHERS",
          " Orthographic polar.....................9", " Orthographic oblique .................10",
          " Perspective polar.....................11", " Perspective oblique ..................12",
          " Polyconical ..........................13", " Gnonomic polar........................17",
          " Gnonomic oblique .....................18", " Van Der Grinten ......................25", "-",
          "IV  - ELLIPSOIDAL - CONFORMAL", " Transverse mercator ...................2",
          " Lambert conformal conical .............4", " Mercator .............................16", "-",
          "V   - ELLIPSOIDAL - EQUIVALENT", "-", "VI  - ELLIPSOIDAL - OTHERS",
          " Lallemand modified polyconical .......14", "-", "SET AND EXIT ..........................99"}) {
        say(out, std::string(l) == "-" ? d : std::string(l));
    }
}

void warn(const std::vector<std::string>& lines) { map_warning(kSprojll2, lines); }

// The view angle of the perspective projections: at 180 degrees the eye
// sits on the sphere and the map collapses, at 0 or beyond 180 it has no
// meaning. The central angle kept for the azimuthal projections starts at
// 180 (the whole sphere): the dialogue then offers the safe angle instead,
// so that accepting the offered value is never refused; after a refused
// angle the dialogue offers again that angle, not the refused one.
void view_angle(int dmode) {
    float v = 0.0f;
    float offered = kSafeViewAngle;
    if (dmode % 2 == 0) {
        sangle1(v, 3);
        if (v > 0.0f && v < 180.0f) offered = v;
        v = offered;
        sangle1(v, 0);
    } else {
        sangle1(v, dmode);
    }
    while (!(v > 0.0f && v < 180.0f)) {
        if (dmode % 2 == 0) {
            warn({"angle of view = " + ff(v, 8, 3), "OUTSIDE ]0,180[ DEGREES", "==> ENTER ANOTHER ANGLE"});
            v = offered;
            sangle1(v, 0);
        } else {
            warn({"angle of view = " + ff(v, 8, 3), "OUTSIDE ]0,180[ DEGREES",
                  "==> RESET TO: " + ff(kSafeViewAngle, 8, 3)});
            v = kSafeViewAngle;
            sangle1(v, 1);
        }
    }
    spers2();
}

// The two parallels of the conics and of the modified polyconic, asked
// again (dialogue) or reset to 30 and 60 degrees (silent) while `bad` holds.
// Asked again, they start from the pair held before, when that one could be
// used, else from 30 and 60: not from the refused pair.
template <typename Bad>
void parallels(int dmode, Bad bad, const char* why) {
    float first = 30.0f, second = 60.0f;
    if (!bad()) {
        first = deg(llpparam.PLAT1);
        second = deg(llpparam.PLAT2);
    }
    float v = 0.0f;
    slat1(v, dmode);
    slat2(v, dmode);
    while (bad()) {
        if (dmode % 2 == 0) {
            warn({why, "==> ENTER OTHER PARALLELS"});
            v = first;
            slat1(v, 0);
            v = second;
            slat2(v, 0);
        } else {
            warn({why, "==> RESET TO 30 AND 60 DEGREES"});
            v = 30.0f;
            slat1(v, 1);
            v = 60.0f;
            slat2(v, 1);
        }
    }
}

bool no_cone() { return llpparam.PLAT1 == -llpparam.PLAT2; }

// Parameter dialogues and pre-computation of projection k.
void set_parameters(int k, int dmode) {
    float v = 0.0f, w = 0.0f;
    switch (k) {
        case 1: case 2: case 13: case 24: case 25: slong1(v, dmode); break;
        case 3:
        case 4:
            slong1(v, dmode);
            parallels(dmode, no_cone, "PARALLELS SYMMETRIC ABOUT THE EQUATOR: NO CONE");
            if (k == 3) slcc2(); else slcce2();
            break;
        case 5: case 7: case 9: sangle1(v, dmode); break;
        case 6: case 8: sangle1(v, dmode); soblique(v, w, dmode); break;
        case 10: case 18: soblique(v, w, dmode); break;
        case 11: view_angle(dmode); break;
        case 12: view_angle(dmode); soblique(v, w, dmode); break;
        case 14:
            slong1(v, dmode);
            v += 2.0f;  // the meridian of true scale, 2 degrees east of the central one
            slong2(v, dmode - 2);
            parallels(dmode, [] { return llpparam.PLAT1 == llpparam.PLAT2; },
                      "EQUAL PARALLELS: NO SHEET BETWEEN THEM");
            simwpoly2();
            break;
        case 19: slat1(v, dmode); salbesph2(); break;
        case 20: slat1(v, dmode); sbonnesph2(); break;
        default: break;
    }
}

}  // namespace

void screenproj() {
    for (const char* l : kPicture) say(iocom.IUNITOUT, l);
}

void sprojll2(int& iproj, int mode) {
    const int out = iocom.IUNITOUT;
    const bool even = mode % 2 == 0;
    if (mode == 2 || mode == 3) {
        iproj = projtype.iproj;
    } else if (mode == 4 || mode == 5) {
        iproj = kDefaultProjection;
        submenuhead(kSprojll2);
        say(out, "INITIALIZING MAP PROJECTION");
        say(out, "(longitude, latitude) --> (x, y)");
        screenproj();
        say(out, "Default projection  = Spherical Mercator");
        say(out, "projection number =", fi(iproj, 4));
        projtype.iproj = iproj;
        float a = 0.0f, b = 0.0f;
        int ell = 0;
        sllorig(a, b, mode);
        slong1(a, mode);
        slong2(a, mode);
        slat1(a, mode);
        slat2(a, mode);
        sangle1(a, mode);
        sellipsoid(ell, mode);
        soblique(a, b, mode);
        contours1(a, a, a, a, mode);
    } else if (!valid(iproj)) {
        map_error(kSprojll2, {" projection nb = " + fi(iproj, 4), "==> NO SUCH PROJECTION NB", "==> RESETTING TO:",
                              " projection nb = " + fi(kDefaultProjection, 4)});
        iproj = kDefaultProjection;
    }
    if (even && iocom.LWITO(2)) screenproj();
    if (even) {
        for (;;) {
            submenuhead(kSprojll2);
            if (iocom.LWITO(2)) {
                menu_body(iproj);
                menutail();
            }
            int choice = 99, st;
            inintegdef(choice, "your choice", 99, st);
            if (choice == 99) break;
            if (valid(choice)) {
                iproj = choice;
                continue;
            }
            warn({"UNKNOWN ANSWER !", "==> BACK TO MENU WITHOUT ACTION"});
        }
    }
    if (!valid(iproj)) {
        map_error(kSprojll2, {"iproj = " + fi(projtype.iproj, 4), "NO SUCH PROJECTION AVALAIBLE", "===> NO ACTION"});
        return;
    }
    projtype.iproj = iproj;
    const int dmode = even ? 2 : 3;
    if (ellipsoidal(iproj)) {
        int ell = 0;
        sellipsoid(ell, dmode);
    }
    submenuhead(kSprojll2);
    for (const char* l : kDescriptions[static_cast<std::size_t>(iproj - 1)]) say(out, l);
    set_parameters(iproj, dmode);
    float lon = 0.0f, lat = 0.0f;
    sllorig(lon, lat, dmode);
}

}  // namespace vuk
