// The axes menu over the 15 stored axes, and the link of each axis's user
// units to its annotations.
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "figures/axes.hpp"
#include "figures/figure_text.hpp"

namespace vuk {

using namespace fig;

namespace {

const Ident kMenuId{"snaxis", " 2.0", "2016-10-18"};
const Ident kLinkId{"s1axuswdtyp", " 1.0", "2016-10-18"};

// One axis edited from the menu: its link first when asked, then the axis.
void edit_axis(int k, int mode) {
    // A mode of 10 or more first opens the link menu of this axis; mode 2 is even, so s1axuswdtyp
    // starts from the stored link and lets the user edit it, and the zero and one passed here are
    // overwritten.
    if (mode >= 10) {
        int t = 0;
        float s = 1.0f;
        s1axuswdtyp(t, s, k, 2);
    }
    float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
    FText<kAxisLabLen> lab;
    int ndig = 0, nsub = 0, nlab = 0;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, lab, ndig, nsub, nlab, k, 2);
}

}  // namespace

void snaxis(int mode) {
    const int u = iocom.IUNITOUT;
    // The reset runs in two passes over all 15 axes. First each link goes back to type 0 and scale
    // 1: mode 1 is odd and in range, so it is stored without a menu. Then each axis becomes the
    // generic 0-10 axis.
    if (mode == 4 || mode == 5) {
        submenuhead(kMenuId);
        say(u, "INITIALIZING AXES");
        for (int k = 1; k <= kMaxAxes; ++k) {
            int t = 0;
            float s = 1.0f;
            s1axuswdtyp(t, s, k, 1);
        }
        for (int k = 1; k <= kMaxAxes; ++k) {
            float usa1 = 0, usa2 = 10, wau1 = 0, wau2 = 10, waud = 5, walas = 0.5f;
            FText<kAxisLabLen> lab("Generic 0-10 axis");
            int ndig = 0, nsub = 5, nlab = 1;
            s1axis1(usa1, usa2, wau1, wau2, waud, walas, lab, ndig, nsub, nlab, k, 1);
        }
    }
    // Odd modes end after any reset; mode 5 therefore resets without opening the menu. Even modes
    // go on to the menu, with mode 4 resetting first.
    if (mode % 2 != 0) return;
    for (;;) {
        submenuhead(kMenuId);
        // LWITO(2) only decides whether the menu text is printed; a choice is read either way.
        if (iocom.LWITO(2)) {
            say(u, "AXIS SET UP");
            say(u, kDash43);
            say(u, "axis label" + std::string(18, ' ') + "axis nb");
            say(u, std::string(35, '-'));
            for (int k = 1; k <= kMaxAxes; ++k)
                say(u, axisblk7b.WALAB(k).view().substr(0, 20), std::string(12, '.') + fi(k, 2));
            say(u, kDash43);
            say(u, "Go through all axes.............100");
            say(u, "EXIT.............................99");
            menutail();
        }
        const int irep = choice99();
        if (irep == 99) return;
        // Any other choice than 1..15, 99 or 100 simply shows the menu again.
        if (irep >= 1 && irep <= kMaxAxes) {
            edit_axis(irep, mode);
        } else if (irep == 100) {
            for (int k = 1; k <= kMaxAxes; ++k) edit_axis(k, mode);
        }
    }
}

void s1axuswdtyp(int& itype, float& scale, int iaxis, int mode) {
    const int u = iocom.IUNITOUT;
    // An axis number outside 1..15 is reported and nothing is stored.
    if (iaxis < 1 || iaxis > kMaxAxes) {
        bad_axis_box(kLinkId, iaxis, kMaxAxes);
        return;
    }
    int t = itype;
    float s = scale;
    // Modes 2, 3 and 10 start from the stored link and ignore itype and scale. Modes 4 and 5 start
    // from type 0 and scale 1. Other modes take the caller's values, and a type outside 0..2 falls
    // back to 0 with a warning.
    if (mode == 2 || mode == 3 || mode == 10) {
        t = axisblk7a.IUSWDTYP(iaxis);
        s = axisblk7a.WAOUS(iaxis);
    } else if (mode == 4 || mode == 5) {
        submenuhead(kLinkId);
        say(u, "INITIALIZING US-WD FOR AXIS NB", fi(iaxis, 4));
        t = 0;
        s = 1.0f;
    } else if (t < 0 || t > 2) {
        warninghead(kLinkId);
        say(u, "trying to set us/wd type =", fi(t, 4));
        say(u, "UNKNOWN TYPE");
        t = 0;
        say(u, "==> RESET TYPE =", fi(t, 4));
        warningtail00();
    }
    // Only even modes run the menu. A scale of 0 is replaced by 1 on each pass before the menu is
    // shown, so entering 0 at choice 20 becomes 1 on the next pass.
    if (mode % 2 == 0) {
        for (;;) {
            if (s == 0.0f) {
                warninghead(kLinkId);
                say(u, "trying to set wd/us scaling =", fg(s, 13, 6));
                s = 1.0f;
                say(u, "==> RESET SCALING =", fg(s, 13, 6));
                warningtail00();
            }
            submenuhead(kLinkId);
            if (iocom.LWITO(2)) {
                say(u, "SETTING UP AXIS #", fi(iaxis, 4));
                say(u, "max nb of axis  =", fi(kMaxAxes, 4));
                say(u, kDash43);
                if (t == 1) {
                    say(u, "user space = annotation");
                } else if (t == 0) {
                    say(u, "user space and annotations independent");
                } else {
                    say(u, "annotation = user * scale ........2");
                }
                say(u, "user space versus annotations ...10", fi(t, 4));
                say(u, "annotations/user scaling  .......20", fg(s, 13, 6));
                say(u, kDash43);
                say(u, "EXIT.............................99");
                menutail();
            }
            const int irep = choice99();
            if (irep == 99) break;
            int st = 0;
            if (irep == 10) {
                say(u, "link between user units and annotations:");
                say(u, "annotation & user independent ....0");
                say(u, "annotation = user ................1");
                say(u, "annotation = user * scale ........2");
                inintegvindef(t, "your choice (0-2)", t, 0, 2, st);
            } else if (irep == 20) {
                inrealdef(s, "annotation/user scaling", s, st);
            }
        }
    }
    // Every mode that passes the axis check stores t and s, including mode 3, which writes back
    // the values it just read.
    axisblk7a.IUSWDTYP(iaxis) = t;
    axisblk7a.WAOUS(iaxis) = s;
}

}  // namespace vuk
