// Sub-plot scaling: the user-to-centimetre map of a sub-plot, set as an
// affine map (sus2cm1) or as a window (sus2cm3), and the initialisation or
// update of all 40 sub-plots when a plot file opens (splotscaling).
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/yes_no.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"

namespace vuk {
namespace {

const Ident kSplotscaling{"splotscaling", " 1.2", "2010-01-12", 20};
const Ident kSus2cm3{"sus2cm3", " 1.2", "2010-01-12"};
const Ident kMus2cm1{"mus2cm1", " 1.1", "2010-01-12"};
const Ident kMus2cm3{"mus2cm3", " 1.1", "2010-01-12"};

int out() { return iocom.IUNITOUT; }
std::string equals() { return rule('=', 42); }
std::string dashes42() { return rule('-', 42); }
// r7 and r9 format a real 7 or 9 characters wide with 3 decimals.
std::string r7(float v) { return ff(v, 7, 3); }
std::string r9(float v) { return ff(v, 9, 3); }

// Asks one real of a scaling dialogue, its current value as default.
void askreal(float& v, const char* prompt) {
    int st = 0;
    // The value is both the target and the default, so an empty answer keeps it.
    inrealdef(v, FText<25>(prompt).view(), v, st);
}

// "Do you want to alter this", default no.
bool alter() {
    bool yes = false;
    int st = 0;
    // With the default false, an empty answer leaves the set-up as shown.
    inlogicdef(yes, "Do you want to alter this", false, st);
    return yes;
}

// The head of both dialogues: the title and the diagram from user units to
// centimetres (its seven lines differ in the length of the arrows).
void diagram(const char* const (&lines)[7]) {
    const int u = out();
    say(u, equals());
    say(u, "          CONVERSION SET UP               ");
    say(u, equals());
    for (const char* l : lines) say(u, l);
}

// An empty user interval has no scale; the scaling is refused.
bool emptyinterval(float xumin, float xumax, float yumin, float yumax, float sx, float sy) {
    // Refuses when either interval has equal bounds or a scale is not finite. For example, xumin =
    // xumax = 5 makes sx = xlcm/0. The store returns before writing anything, so the sub-plot
    // keeps its earlier scaling.
    if (xumax != xumin && yumax != yumin && std::isfinite(sx) && std::isfinite(sy)) return false;
    const int u = out();
    warninghead(kSus2cm3);
    say(u, "EMPTY OR INVALID USER INTERVAL:");
    say(u, "xumin =", r9(xumin), "xumax =", r9(xumax));
    say(u, "yumin =", r9(yumin), "yumax =", r9(yumax));
    say(u, "===> NO ACTION");
    say(u, "==> previous scaling kept");
    warningtail00();
    return true;
}

// Recomputes the derived maps of sub-plot k (the current sub-plot is kept).
void derive(int k) {
    // scm2us and sus2de work on the sub-plot chosen by ISUBPLOT. It is switched to k for the two
    // calls and then restored, so the user's selection is unchanged.
    const int keep = plt1blk.ISUBPLOT;
    plt1blk.ISUBPLOT = k;
    scm2us();
    // The user-to-device map is built from the centimetre-to-device map, which is set only while a
    // plot file is open (splotscaling calls scm2de then).
    if (iocom.LPLOTOPEN) sus2de();
    plt1blk.ISUBPLOT = keep;
}

// An unset or out-of-range ISUBPLOT counts as sub-plot 1, the same rule as cur in the conversions.
int current() { return plt1blk.ISUBPLOT >= 1 && plt1blk.ISUBPLOT <= kNSubplots ? plt1blk.ISUBPLOT : 1; }

// The set-up step common to sus2cm1 and sus2cm3, for the current sub-plot
// or all 40 (modes 6, 7): the stored values (2, 3; 3 returns them), the
// defaults (4 to 7), the dialogue (even modes), the store (which may refuse
// the values) and the derived maps.
template <typename Load, typename Defaults, typename Dialog, typename Store>
void setupstep(int inter, Load load, Defaults defaults, Dialog dialog, Store store) {
    // Modes 2 and 3 load the stored values of the current sub-plot. Modes 4 and 5 load the
    // defaults for it, and 6 and 7 load the defaults for each of the 40. Even modes then run the
    // dialogue; modes such as 0 or 1 store the caller's values directly.
    const bool all = inter == 6 || inter == 7;
    const int k1 = all ? 1 : current();
    const int k2 = all ? kNSubplots : k1;
    for (int k = k1; k <= k2; ++k) {
        if (inter == 2 || inter == 3) {
            load(k);
            // Mode 3 only reads: it returns the loaded values and skips the store and the derived
            // maps.
            if (inter == 3) return;
        } else if (inter >= 4 && inter <= 7) {
            defaults();
        }
        // In mode 6 the dialogue runs once per sub-plot, each time starting from the defaults.
        if (inter % 2 == 0) dialog();
        // The derived maps are recomputed only when the store accepted the values.
        if (store(k)) derive(k);
    }
}

}  // namespace

// The map is xcm = xx·xu + xy·yu + xcm0 and ycm = yx·xu + yy·yu + ycm0; its store accepts every
// value.
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter) {
    setupstep(
        inter,
        [&](int k) {
            xcm0 = plt1blk.US0TOCM(1, k);
            ycm0 = plt1blk.US0TOCM(2, k);
            xx = plt1blk.USTOCM(1, 1, k);
            xy = plt1blk.USTOCM(1, 2, k);
            yx = plt1blk.USTOCM(2, 1, k);
            yy = plt1blk.USTOCM(2, 2, k);
        },
        [&] {
            // Defaults: an identity scale, so one user unit is one centimetre, with the user
            // origin at (10, 10) cm.
            xcm0 = 10.0f;
            ycm0 = 10.0f;
            xx = 1.0f;
            xy = 0.0f;
            yx = 0.0f;
            yy = 1.0f;
        },
        [&] { mus2cm1(xcm0, ycm0, xx, xy, yx, yy); },
        [&](int k) {
            plt1blk.US0TOCM(1, k) = xcm0;
            plt1blk.US0TOCM(2, k) = ycm0;
            plt1blk.USTOCM(1, 1, k) = xx;
            plt1blk.USTOCM(1, 2, k) = xy;
            plt1blk.USTOCM(2, 1, k) = yx;
            plt1blk.USTOCM(2, 2, k) = yy;
            return true;
        });
}

// Builds the map from a user window and a paper rectangle; the window values are kept and the
// affine map is derived from them.
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy, int inter) {
    setupstep(
        inter,
        [&](int k) {
            xcm0 = plt1blk.USMINTOCM(1, k);
            ycm0 = plt1blk.USMINTOCM(2, k);
            xlcm = plt1blk.CMAXLENGTH(1, k);
            ylcm = plt1blk.CMAXLENGTH(2, k);
            xumin = plt1blk.USEXTR(1, 1, k);
            xumax = plt1blk.USEXTR(2, 1, k);
            yumin = plt1blk.USEXTR(1, 2, k);
            yumax = plt1blk.USEXTR(2, 2, k);
            ixy = plt1blk.ISOXY(k);
        },
        [&] {
            // The defaults map the user square −10..10 onto 15 cm in each direction, starting at
            // (2, 2) cm.
            xcm0 = 2.0f;
            ycm0 = 2.0f;
            xlcm = 15.0f;
            ylcm = 15.0f;
            xumin = -10.0f;
            xumax = 10.0f;
            yumin = -10.0f;
            yumax = 10.0f;
            ixy = 1;
        },
        [&] { mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy); },
        [&](int k) {
            // Scale in cm per user unit. With the defaults this is 15 / (10 − (−10)) = 0.75.
            float sx = xlcm / (xumax - xumin);
            float sy = ylcm / (yumax - yumin);
            if (emptyinterval(xumin, xumax, yumin, yumax, sx, sy)) return false;
            plt1blk.USMINTOCM(1, k) = xcm0;
            plt1blk.USMINTOCM(2, k) = ycm0;
            plt1blk.CMAXLENGTH(1, k) = xlcm;
            plt1blk.CMAXLENGTH(2, k) = ylcm;
            plt1blk.USEXTR(1, 1, k) = xumin;
            plt1blk.USEXTR(2, 1, k) = xumax;
            plt1blk.USEXTR(1, 2, k) = yumin;
            plt1blk.USEXTR(2, 2, k) = yumax;
            plt1blk.ISOXY(k) = ixy;
            // With ixy = 1 the larger scale, by magnitude, is cut to the smaller one, keeping its
            // sign. Example: xlcm = ylcm = 15 over x range 20 and y range 10 gives sx = 0.75 and
            // sy = 1.5; sy becomes 0.75. Any other ixy keeps both scales.
            if (ixy == 1) {
                if (std::fabs(sx) > std::fabs(sy))
                    sx = sx >= 0.0f ? std::fabs(sy) : -std::fabs(sy);
                else
                    sy = sy >= 0.0f ? std::fabs(sx) : -std::fabs(sx);
            }
            // Only the diagonal is set, so the axes are scaled, never rotated or sheared.
            plt1blk.USTOCM(1, 1, k) = sx;
            plt1blk.USTOCM(2, 2, k) = sy;
            plt1blk.USTOCM(1, 2, k) = 0.0f;
            plt1blk.USTOCM(2, 1, k) = 0.0f;
            // Places xumin at xcm0. With the defaults this is 2 − 0.75·(−10) = 9.5, so xu = −10
            // lands at 2 cm and xu = 10 at 17 cm.
            plt1blk.US0TOCM(1, k) = xcm0 - sx * xumin - 0.0f * yumin;
            plt1blk.US0TOCM(2, k) = ycm0 - 0.0f * xumin - sy * yumin;
            return true;
        });
}

void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
    const int u = out();
    submenuhead(kMus2cm1);
    if (iocom.LWITO(2)) {
        diagram({"|  cm  |                   |user units|", "|  on  | <---------------- |   used   |",
                 "| plot |                   | in calls |", " ", " |xcm|                         |xu|",
                 " |   | <---------------------- |  |", " |ycm|                         |yu|"});
        say(u, " ");
        say(u, " |xcm|     |xx   xy|   |xu|   |xcm0|");
        say(u, " |   |  =  |       | * |  | + |    |");
        say(u, " |ycm|     |yx   yy|   |yu|   |ycm0|");
        say(u, equals());
        say(u, "            Current set up:");
        say(u, equals());
        say(u, "|xcm|   |" + r7(xx) + " " + r7(xy) + "|   |xu|   |" + r7(xcm0) + "|");
        say(u, "|   | = |" + std::string(15, ' ') + "| * |  | + |" + std::string(7, ' ') + "|");
        say(u, "|ycm|   |" + r7(yx) + " " + r7(yy) + "|   |yu|   |" + r7(ycm0) + "|");
        say(u, equals());
    }
    // Nothing is asked unless the user chooses to alter it; the values then stay as the caller
    // passed them.
    if (!alter()) return;
    askreal(xcm0, "xcm0");
    askreal(ycm0, "ycm0");
    askreal(xx, "xx");
    askreal(xy, "xy");
    askreal(yx, "yx");
    askreal(yy, "yy");
}

void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy) {
    const int u = out();
    submenuhead(kMus2cm3);
    if (iocom.LWITO(2)) {
        const std::string d = dashes42();
        diagram({"|  cm  |                     |user units|", "|  on  | <------------------ |   used   |",
                 "| plot |                     | in calls |", " ", " |xcm|                           |xu|",
                 " |   | <------------------------ |  |", " |ycm|                           |yu|"});
        say(u, equals());
        say(u, "            Current set up:");
        say(u, equals());
        say(u, d);
        say(u, "     1 - USER UNITS IN USER SPACE         ");
        say(u, d);
        say(u, "   _|_________________|_  yumax = " + r9(yumax));
        say(u, "    |                 |");
        say(u, "    |                 |");
        say(u, "   _|_________________|_  yumin = " + r9(yumin));
        say(u, "    |                 |");
        say(u, "  xumin             xumax");
        wline(u, "  " + r9(xumin) + std::string(9, ' ') + r9(xumax));
        say(u, "");
        say(u, " user limits:          xu,yu in user units");
        say(u, " xumin = " + r9(xumin), " yumin = " + r9(yumin));
        say(u, " xumax = " + r9(xumax), " yumax = " + r9(yumax));
        say(u, d);
        say(u, "     2 - CM UNITS ON PLOT                 ");
        say(u, d);
        say(u, "   _|_________________|_  ");
        say(u, "    |                 |  |");
        say(u, "    |                 |  | ylcm = " + r9(ylcm));
        say(u, "   _|_________________|_ | _ ycm0 = " + r9(ycm0));
        say(u, "    |                 |");
        say(u, "    <---- xlcm -------> ");
        say(u, "    |   " + r9(xlcm));
        say(u, "  xcm0 = " + r9(xcm0));
        say(u, "");
        say(u, " paper limits:               xcm,ycm in cm");
        say(u, " xlcm  = " + r9(xlcm), " ylcm  = " + r9(ylcm));
        say(u, " xcm0  = " + r9(xcm0), " ycm0  = " + r9(ycm0));
        say(u, d);
        if (ixy == 1) {
            say(u, "X & Y scale imposed equal");
        } else if (ixy == 0) {
            say(u, "X & Y scale will adjust xlcm & ylcm");
        } else {
            say(u, "WARNING: ixy = ", fi(ixy, 8), " neither 0 nor 1");
            say(u, "      will have same effect as ixy = 0");
        }
        say(u, d);
    }
    if (!alter()) return;
    askreal(xumin, "xumin");
    askreal(xumax, "xumax");
    askreal(yumin, "yumin");
    askreal(yumax, "yumax");
    askreal(xcm0, "xcm0");
    askreal(ycm0, "ycm0");
    askreal(xlcm, "xlcm");
    askreal(ylcm, "ylcm");
    int st = 0;
    int v = ixy;
    // Only 0 or 1 is accepted here. A value outside that range set by the caller gets the warning
    // above and behaves as 0 in the store.
    inintegvindef(v, FText<25>("Whether X scale = Y scale").view(), ixy, 0, 1, st);
    ixy = v;
}

void splotscaling(int inter) {
    const int u = iocom.IUNITOUT;
    // Only modes 4 (with dialogue), 5 and 7 are accepted.
    if (inter != 4 && inter != 5 && inter != 7) {
        warninghead(kSplotscaling);
        say(u, "inter =", fi(inter, 3));
        say(u, "Accepted values = 4,5,7");
        say(u, "===> NO ACTION");
        warningtail00();
        return;
    }
    // Mode 7 only redoes the user-to-device maps, and those need an open plot file.
    if (inter == 7 && !iocom.LPLOTOPEN) {
        errorhead(kSplotscaling);
        say(u, "TRYING TO UPDATE PLOT SCALING");
        say(u, "WITH CLOSED PLOT FILE");
        say(u, "===> NO ACTION");
        errortail00();
        return;
    }
    submenuhead(kSplotscaling);
    say(u, inter == 7 ? "UPDATING SUBPLOT SCALING" : "INITIALIZING SUBPLOT SCALING");
    if (iocom.LPLOTOPEN) {
        say(u, " 1: CM <-> DE updating (plot file open)");
        // Sets the centimetre-to-device map and origin for all sub-plots.
        scm2de();
    } else {
        say(u, " 1: CM <-> DE untouched (plot file closed)");
    }
    int nb = 1;
    if (inter == 7) {
        say(u, " 2: US <-> CM untouched (set before)");
        say(u, " 3: US <-> DE updating (plot file open)");
        // Each sub-plot is made current in turn because sus2de works on the current one; its
        // user-to-centimetre map is kept.
        for (int i = 1; i <= kNSubplots; ++i) {
            nb = i;
            ssubplot(nb, 1);
            sus2de();
        }
        // nb is 40 here, but mode 5 resets the selection to sub-plot 1 without a box, so sub-plot
        // 1 is current afterwards.
        ssubplot(nb, 5);
        return;
    }
    say(u, " 2: US <-> CM initializing");
    say(u, iocom.LPLOTOPEN ? " 3: US <-> DE updating (plot file open)" : " 3: US <-> DE: untouched (plot file closed)");
    // Mode 5 selects sub-plot 1 without showing the selection box.
    ssubplot(nb, 5);
    float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
    // Mode 4 becomes 6 (defaults, then a dialogue for each of the 40 sub-plots) and mode 5 becomes
    // 7 (defaults only). The derived maps then fill the cm-to-user maps, and the device maps too
    // when the file is open.
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, inter == 4 ? 6 : 7);
    // Resets every title to "Subplot_1" through "Subplot_40", replacing earlier names.
    for (int i = 1; i <= kNSubplots; ++i) pltcharblk.SUBPLOTITLE(i) = "Subplot_" + std::to_string(i);
}

}  // namespace vuk
