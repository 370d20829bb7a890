// Nine reference ellipsoids and the constants the ellipsoidal projections
// read: eccentricities and the coefficients of the series of the meridian
// arc, every operation in single precision in a fixed order.
#include "maps/ellipsoids.hpp"

#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "host/fields.hpp"
#include "maps/map_boxes.hpp"

namespace vuk {

// Holds the axes and derived constants of the last ellipsoid set by sellipsoid; the projection
// formulas read it, so it is only meaningful after the first call.
Ellipsoid ellipsoid;

namespace {

// Head of the menu and of its warning and error boxes alike.
const Ident kSellipsoid{"sellipsoid", " 3.7", "2024-09-08"};

struct EllipsoidDef {
    const char* menu;
    const char* name;
    float a, b;  // metres, as stored
};

// The position gives the number: entry k-1 is ellipsoid k, the number at the end of its menu line,
// and sellipsoid indexes by number - 1.
constexpr EllipsoidDef kEllipsoids[kNbEllipsoids] = {
    {"GRS80    1980 .......................1", "GRS80 1980 ELLIPSOID", 6378137.0f, 6356752.5f},
    {"IUGG     1967 .......................2", "IUGG 1967 ELLIPSOID", 6378160.0f, 6356775.0f},
    {"Hayford  1909 .......................3", "HAYFORD 1909 ELLIPSOID", 6378388.0f, 6356912.0f},
    {"Clarke   1880 .......................4", "CLARKE 1880 ELLIPSOID", 6378249.0f, 6356515.0f},
    {"Clarke   1866 .......................5", "CLARKE 1866 ELLIPSOID", 6378206.5f, 6356584.0f},
    {"Bessel   1841 .......................6", "BESSEL 1841 ELLIPSOID", 6377397.0f, 6356079.0f},
    {"Everest  1830 .......................7", "EVEREST 1830 ELLIPSOID", 6377276.5f, 6356075.5f},
    {"Plessis  1810 .......................8", "PLESSIS 1810 ELLIPSOID", 6376523.0f, 6355863.0f},
    {"Delambre 1810 .......................9", "DELAMBRE 1810 ELLIPSOID", 6376985.0f, 6356323.5f},
};

// 0 until sellipsoid first succeeds; modes 2 and 3 load it, so before any initialisation they
// start from 0 and go through the error loop.
int stored_number = 0;

bool valid(int k) { return k >= 1 && k <= kNbEllipsoids; }

void show_menu(int setting) {
    const int out = iocom.IUNITOUT;
    submenuhead(kSellipsoid);
    say(out, "           ELLIPSOIDS SET UP");
    say(out, dashline());
    say(out, " current ellipsoid number:", fi(stored_number, 3));
    say(out, " setting ellipsoid number:", fi(setting, 3));
    say(out, dashline());
    for (const auto& e : kEllipsoids) say(out, e.menu);
    say(out, dashline());
    say(out, "SET AND EXIT .......................99");
    menutail();
}

// One answer of the menu: true when the dialogue ends (99).
bool menu_answer(int& setting) {
    // An answer outside 1..9 and not 99 leaves `setting` unchanged and returns false, so the
    // caller redraws the menu.
    int choice = 99, st;
    inintegdef(choice, "Ellipsoid number or 99", 99, st);
    if (choice == 99) return true;
    if (valid(choice)) {
        setting = choice;
        return false;
    }
    map_warning(kSellipsoid,
                {"ANSWER = " + fi(choice, 3), "NEITHER IN [1,9] NOR = 99", "==> BACK TO MENU WITHOUT ACTION"});
    return false;
}

// e^2 and the meridian-arc coefficients, in the order and with the
// constants written as the published series gives them.
void derive_constants(float a, float b) {
    // Example for the first entry: e2 = 1 - b^2/a^2 is about 0.00669 and ELLEP2 = e2/(1 - e2)
    // about 0.00674.
    Ellipsoid& E = ellipsoid;
    E.ELLA = a;
    E.ELLB = b;
    E.ELLE2 = 1.0f - (b * b) / (a * a);
    E.ELLE = std::sqrt(E.ELLE2);
    E.ELLE4 = E.ELLE2 * E.ELLE2;
    E.ELLE6 = E.ELLE2 * E.ELLE2 * E.ELLE2;
    E.ELLEP2 = E.ELLE2 / (1.0f - E.ELLE2);
    const float e2 = E.ELLE2, e4 = E.ELLE4, e6 = E.ELLE6;
    // These four coefficients give the meridian arc in equatorial radii as M1 f + M2 sin 2f + M3
    // sin 4f + M4 sin 6f, which the projections use.
    E.ELLM(1) = 1.0f - 0.25f * e2 - 0.046875f * e4 - 0.01953125f * e6;
    E.ELLM(2) = -(0.375f * e2) - 0.09375f * e4 - 0.0439453125f * e6;
    E.ELLM(3) = 0.05859375f * e4 + 0.0439453125f * e6;
    E.ELLM(4) = -0.011393229f * e6;  // -35/3072
}

}  // namespace

int stored_ellipsoid() { return stored_number; }

// Modes 4 and 5 reset to 1, modes 2 and 3 load the stored number, and any other mode checks the
// caller's number and resets it to 1 if invalid; even modes then open the menu.
void sellipsoid(int& number, int mode) {
    const int out = iocom.IUNITOUT;
    const bool even = mode % 2 == 0;
    if (mode == 4 || mode == 5) {
        number = 1;
        submenuhead(kSellipsoid);
        say(out, "INITIALIZING ELLIPSOID");
    } else if (mode == 2 || mode == 3) {
        number = stored_number;
    } else if (!valid(number)) {
        map_error(kSellipsoid, {" ellipsoid nb = " + fi(number, 3), "==> NO SUCH ELLIPSOID NB", "==> RESETTING TO:",
                                " ellipsoid nb = " + fi(1, 3)});
        number = 1;
    }
    bool ask = even;
    // In an odd mode with an invalid number, each menu visit takes one answer before the number is
    // checked again; even modes keep asking until 99.
    bool once = false;  // odd mode after an invalid stored number: one answer only
    // Only a valid number leaves this loop. Example: mode 3 before initialisation loads 0, fails
    // the check, prints the error, then asks once; answering 99 repeats the error.
    for (;;) {
        if (ask) {
            for (;;) {
                show_menu(number);
                const bool done = menu_answer(number);
                if (done || once) break;
            }
        }
        if (valid(number)) break;
        // Only before the first initialisation: nothing stored yet.
        map_error(kSellipsoid, {"ellipsoid number = " + fi(number, 3), "NO SUCH ELLIPSOID AVALAIBLE"});
        ask = true;
        once = !even;
    }
    // The loop guarantees a number in 1..kNbEllipsoids here, so number - 1 indexes the table.
    const EllipsoidDef& def = kEllipsoids[number - 1];
    stored_number = number;
    // Mode 5 prints the report without the head box and tail line.
    if (mode != 5) submenuhead(kSellipsoid);
    say(out, def.name);
    say(out, "Ellipsoid number  =", fi(number, 3));
    say(out, "Equatorial radius =", ff(def.a, 10, 1), "m");
    say(out, "Polar      radius =", ff(def.b, 10, 1), "m");
    if (mode != 5) menutail();
    // Runs on every call, even when the number is unchanged, after stored_number is updated, so
    // ellipsoid always matches the number just reported.
    derive_constants(def.a, def.b);
}

}  // namespace vuk
