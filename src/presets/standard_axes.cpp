/*
 * For modes 4 and 5 only, prints the axis initialisation heading, calls snaxis in mode 5, then
 * registers thirteen preset axes from a fixed table through s1axis1. Each row gives a usa pair, a
 * wau pair with waud, and the nawdig, nasubint and nlabintk counts. The angle rows take radian usa
 * bounds from anglerad and degree wau bounds.
 */
#include "presets/standard_axes.hpp"

#include "base/fixed_text.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "figures/axes.hpp"
#include "geometry/angles.hpp"

namespace vuk {

namespace {

struct PresetAxis {
    const char* label;
    float usa1, usa2, wau1, wau2, waud;
    int nawdig, nasubint, nlabintk;
};

}  // namespace

void svukaxis(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"svukaxis", " 3.5", "2016-10-24"});
    say(iocom.IUNITOUT, "INITIALIZING VUK AXES");
    // child is 0 for mode 4 and 1 for mode 5, and every s1axis1 call gets it.
    const int child = mode % 2;
    snaxis(5);
    // Radian bounds come from the angle constants, set before this call.
    const AngleRad& a = anglerad;
    const PresetAxis axes[] = {
        {"Fault nb", 0.0f, 50.0f, 0.0f, 50.0f, 5.0f, 0, 5, 2},
        {"Stress tensor nb", 0.0f, 50.0f, 0.0f, 50.0f, 5.0f, 0, 5, 2},
        {"r0 = (s1-s2)/(s1-s3)", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 1, 5, 1},
        {"s0", 0.6f, 1.1f, 0.6f, 1.1f, 0.1f, 1, 0, 1},
        {"Angular Error", 0.0f, 180.0f, 0.0f, 180.0f, 30.0f, 0, 3, 1},
        {"Rake", -180.0f, 180.0f, -180.0f, 180.0f, 30.0f, 0, 3, 1},
        {"Strike mod[180]", 0.0f, a.pi, 0.0f, 180.0f, 30.0f, 0, 3, 1},
        {"Strike", 0.0f, a.twopi, 0.0f, 360.0f, 30.0f, 0, 3, 1},
        {"Dip", 0.0f, a.pi_2, 0.0f, 90.0f, 30.0f, 0, 3, 1},
        {"Rake", -a.pi, a.pi, -180.0f, 180.0f, 30.0f, 0, 3, 1},
        {"X-Longitude (Deg)", -180.0f, 180.0f, -180.0f, 180.0f, 30.0f, 0, 3, 1},
        {"Y-Latitude (Deg)", -90.0f, 90.0f, -90.0f, 90.0f, 30.0f, 0, 3, 1},
        {"Z-Depth (km)", 0.0f, 700.0f, 0.0f, 700.0f, 50.0f, 0, 5, 2},
    };
    // Numbering starts at 3, so the thirteen rows fill axis numbers 3 to 15 in table order.
    int iaxis = 3;
    for (const PresetAxis& p : axes) {
        // Fields are copied into named locals, with walas fixed at 0.5 for every axis, and s1axis1
        // gets those locals rather than table fields.
        float usa1 = p.usa1, usa2 = p.usa2, wau1 = p.wau1, wau2 = p.wau2, waud = p.waud, walas = 0.5f;
        FText<35> label(p.label);
        int nawdig = p.nawdig, nasubint = p.nasubint, nlabintk = p.nlabintk;
        s1axis1(usa1, usa2, wau1, wau2, waud, walas, label, nawdig, nasubint, nlabintk, iaxis, child);
        ++iaxis;
    }
}

}  // namespace vuk
