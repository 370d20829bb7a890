// The 15 stored axes: set, query, reset or edit one axis, or its label
// alone, and an editing menu for an axis description held by a caller.
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "figures/axes.hpp"
#include "figures/figure_text.hpp"

namespace vuk {

using namespace fig;

// The stored axes: the numeric fields are in axisblk7a and the labels in axisblk7b, both addressed
// by axis numbers 1..kMaxAxes as axis_ok admits them.
AxisBlk7a axisblk7a;
AxisBlk7b axisblk7b;

namespace {

const Ident kAx1Id{"s1axis1", " 7.1", "2016-10-18"};
const Ident kAxId{"s1axis", " 7.0", "2016-10-18"};
const Ident kLabId{"s1axlabel", " 1.0", "2016-10-18"};

// The label given by the resets of modes 4 and 5, padded to the caller's length.
constexpr const char* kGenericLabel = "Generic 0-10 axis";

// The digits after the decimal point of the annotations, within what their
// field can show.
void ask_digits(int& nawdig) {
    int st = 0;
    // The count of digits is kept within 0..kMaxAnnotationDigits.
    inintegvindef(nawdig, "nb of digits after dec. point", nawdig, 0, kMaxAnnotationDigits, st);
}

// True for an axis number 1..15; any other is reported.
inline bool axis_ok(const Ident& id, int iaxis) {
    // A failure is reported here, and the callers then return without reading or storing anything.
    if (iaxis >= 1 && iaxis <= kMaxAxes) return true;
    bad_axis_box(id, iaxis, kMaxAxes);
    return false;
}

void init_line(const Ident& id, int iaxis) {
    submenuhead(id);
    say(iocom.IUNITOUT, "INITIALIZING AXIS NB", fi(iaxis, 4));
}

// Working values of one axis during a set-up.
struct Work {
    // A working copy, so that menu edits and increment corrections touch neither the caller's
    // values nor the block until the end. walab keeps the caller's length.
    float usa1, usa2, wau1, wau2, waud, walas;
    std::string walab;  // the caller's length
    int nawdig, nasubint, nlabintk;
};

// Shared set-up of s1axis1 (full: ticks per label and the scaled link) and
// s1axis (older: neither).
void setup(const Ident& id, bool full, float& usa1, float& usa2, float& wau1, float& wau2, float& waud,
           float& walas, TextRef walab, int& nawdig, int& nasubint, int* nlabintk, int iaxis, int mode) {
    // With a bad axis number nothing is read, stored or written back.
    if (!axis_ok(id, iaxis)) return;
    const int u = iocom.IUNITOUT;
    AxisBlk7a& a = axisblk7a;
    const int k = iaxis;
    // Starts from the caller's values; nlabintk is 1 when s1axis passes none.
    Work w{usa1, usa2, wau1, wau2, waud, walas, std::string(walab.view()), nawdig, nasubint,
           nlabintk ? *nlabintk : 1};
    // Modes 2, 3 and 10 start from the stored axis, its label padded or cut to the caller's
    // length. Modes 4 and 5 start from a generic axis: user and annotation bounds 0..10, increment
    // 5, size 0.5 cm, no decimals, 5 sub-intervals, a label at every tick.
    if (mode == 2 || mode == 3 || mode == 10) {
        w = Work{a.USA1(k), a.USA2(k), a.WAU1(k), a.WAU2(k), a.WAUD(k), a.WALAS(k),
                 padded(axisblk7b.WALAB(k).view(), walab.n), a.NAWDIG(k), a.NASUBINT(k), a.NLABINTK(k)};
    } else if (mode == 4 || mode == 5) {
        init_line(id, k);
        w = Work{0.0f, 10.0f, 0.0f, 10.0f, 5.0f, 0.5f, padded(kGenericLabel, walab.n), 0, 5, 1};
    }
    // The link type is read once. Type 1 ties the user bounds to the annotation bounds, so items 1
    // and 2 are hidden and ignored.
    const int link = a.IUSWDTYP(k);
    for (;;) {
        // Menu (even modes).
        if (mode % 2 == 0) {
            for (;;) {
                submenuhead(id);
                if (iocom.LWITO(2)) {
                    say(u, "Sizes:");
                    say(u, "max nb of axis    =", fi(kMaxAxes, 4));
                    say(u, "axis label length =", fi(kAxisLabLen, 4));
                    say(u, kDash43);
                    say(u, "SETTING UP AXIS #", fi(k, 4));
                    say(u, std::string(13, '-'));
                    if (link == 1) {
                        say(u, "user space = annotation");
                    } else {
                        say(u, "user space:");
                        say(u, "initial value ....................1", r93(w.usa1));
                        say(u, "final   value ....................2", r93(w.usa2));
                        say(u, std::string(13, '-'));
                        say(u, "annotation:");
                    }
                    say(u, "initial value ...................20", r93(w.wau1));
                    say(u, "final   value ...................21", r93(w.wau2));
                    say(u, "increment .......................22", r93(w.waud));
                    say(u, "size in cm ......................23", r93(w.walas));
                    say(u, "nb of digits after dec. point ...24", fi(w.nawdig, 4));
                    say(u, "nb of subtics intervals..........25", fi(w.nasubint, 4));
                    say(u, "axis label ......................26", w.walab);
                    if (full) say(u, "nb of tics intervals for label ..27", fi(w.nlabintk, 4));
                    say(u, kDash43);
                    say(u, "EXIT.............................99");
                    menutail();
                }
                const int irep = choice99();
                if (irep == 99) break;
                int st = 0;
                switch (irep) {
                    case 1:
                        if (link != 1) inrealdef(w.usa1, "user initial value", w.usa1, st);
                        break;
                    case 2:
                        if (link != 1) inrealdef(w.usa2, "user final value", w.usa2, st);
                        break;
                    case 20: inrealdef(w.wau1, "annotation initial value", w.wau1, st); break;
                    case 21: inrealdef(w.wau2, "annotation final value", w.wau2, st); break;
                    case 22: inrealdef(w.waud, "annotation increment", w.waud, st); break;
                    case 23: inrealdef(w.walas, "annotation size in cm", w.walas, st); break;
                    case 24: ask_digits(w.nawdig); break;
                    case 25: inintegdef(w.nasubint, "nb of intervals between tics", w.nasubint, st); break;
                    case 26: inchardef(TextRef(w.walab.data(), walab.n), "axis label", w.walab, st); break;
                    case 27:
                        if (full) inintegdef(w.nlabintk, "nb of tics intervals for label", w.nlabintk, st);
                        break;
                    default: break;
                }
            }
        }
        // Increment check: not 0, and signed like the annotation bounds.
        const bool bad = w.waud == 0.0f || (w.waud > 0.0f && w.wau1 > w.wau2) || (w.waud < 0.0f && w.wau1 < w.wau2);
        // After a correction, even modes show the menu again with the corrected increment; odd
        // modes check the corrected value at once.
        if (!bad) break;
        warninghead(id);
        say(u, "Inconsistent annotation increment:");
        increment_lines(w.wau1, w.wau2, w.waud);
        // A zero increment becomes half the span, carrying the span's sign (0..10 gives 5). A
        // wrong sign is flipped (0..10 with -2 gives 2).
        if (w.waud == 0.0f) {
            w.waud = (w.wau2 - w.wau1) * 0.5f;
            // Equal bounds would give 0 again and the check would never
            // pass: any non-zero increment stands for equal bounds.
            if (w.waud == 0.0f) w.waud = 1.0f;
        } else {
            w.waud = -w.waud;
        }
        say(u, "=> RESET increment =", r93(w.waud));
        warningtail00();
    }
    // Store, the user bounds by link type.
    if (link == 1) {
        a.USA1(k) = w.wau1;
        a.USA2(k) = w.wau2;
    } else if (link == 2 && full) {
        a.USA1(k) = w.wau1 / a.WAOUS(k);
        a.USA2(k) = w.wau2 / a.WAOUS(k);
    } else {
        a.USA1(k) = w.usa1;
        a.USA2(k) = w.usa2;
    }
    a.WAU1(k) = w.wau1;
    a.WAU2(k) = w.wau2;
    a.WAUD(k) = w.waud;
    a.WALAS(k) = w.walas;
    axisblk7b.WALAB(k) = w.walab;
    a.NAWDIG(k) = w.nawdig;
    a.NASUBINT(k) = w.nasubint;
    // s1axis leaves the stored ticks-per-label as they were.
    if (full) a.NLABINTK(k) = w.nlabintk;
    // The caller gets the working values. Its usa1 and usa2 are the working user bounds, not the
    // bounds stored above for links 1 and 2.
    usa1 = w.usa1;
    usa2 = w.usa2;
    wau1 = w.wau1;
    wau2 = w.wau2;
    waud = w.waud;
    walas = w.walas;
    walab = w.walab;
    nawdig = w.nawdig;
    nasubint = w.nasubint;
    if (nlabintk) *nlabintk = w.nlabintk;
}

}  // namespace

void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, TextRef walab,
             int& nawdig, int& nasubint, int& nlabintk, int iaxis, int mode) {
    // The full set-up: menu item 27 for ticks per label, and the link-2 scaling of the user
    // bounds.
    setup(kAx1Id, true, usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, &nlabintk, iaxis, mode);
}

void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, TextRef walab,
            int& nawdig, int& nasubint, int iaxis, int mode) {
    // No ticks-per-label pointer, so NLABINTK is neither taken from the caller nor stored.
    setup(kAxId, false, usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nullptr, iaxis, mode);
}

void s1axlabel(TextRef walab, int iaxis, int mode) {
    // The label alone, with the same modes as the full set-up; the other stored fields are left
    // untouched.
    if (!axis_ok(kLabId, iaxis)) return;
    const int u = iocom.IUNITOUT;
    std::string lab(walab.view());
    if (mode == 2 || mode == 3 || mode == 10) {
        lab = padded(axisblk7b.WALAB(iaxis).view(), walab.n);
    } else if (mode == 4 || mode == 5) {
        init_line(kLabId, iaxis);
        lab = padded(kGenericLabel, walab.n);
    }
    if (mode % 2 == 0) {
        for (;;) {
            submenuhead(kLabId);
            say(u, "Sizes:");
            say(u, "max nb of axis    =", fi(kMaxAxes, 4));
            say(u, "axis label length =", fi(kAxisLabLen, 4));
            say(u, std::string(42, '-'));
            say(u, "SETTING UP AXIS   #", fi(iaxis, 4));
            say(u, "axis label ......................26", lab);
            say(u, kDash43);
            say(u, "EXIT.............................99");
            menutail();
            const int irep = choice99();
            if (irep == 99) break;
            if (irep == 26) {
                int st = 0;
                inchardef(TextRef(lab.data(), walab.n), "axis label", lab, st);
            }
        }
    }
    // The label is stored and written back in every mode once the axis number is valid.
    axisblk7b.WALAB(iaxis) = lab;
    walab = lab;
}

void m1axis01(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, TextRef walab,
              int& nawdig, int& nasubint) {
    // Edits the caller's values in place until 99 is chosen. Nothing is stored in the axis blocks
    // and the increment is not checked.
    const int u = iocom.IUNITOUT;
    for (;;) {
        say(u, kDash43);
        say(u, "SET UP: AXIS INFO FOR BOXHV");
        say(u, kDash43);
        say(u, "user space:");
        say(u, "initial value ....................1", r83(usa1));
        say(u, "final   value ....................2", r83(usa2));
        say(u, kDash43);
        say(u, "annotation:");
        say(u, "initial value ...................20", r83(wau1));
        say(u, "final   value ...................21", r83(wau2));
        say(u, "increment .......................22", r83(waud));
        say(u, "size in cm ......................23", r83(walas));
        say(u, "nb of digits after dec. point ...24", fi(nawdig, 6));
        say(u, "nb of subtics ...................25", fi(nasubint, 6));
        say(u, "axis label ......................26", walab.view());
        say(u, kDash43);
        say(u, "EXIT.............................99");
        say(u, kDash43);
        const int irep = choice99();
        if (irep == 99) return;
        int st = 0;
        switch (irep) {
            case 1: inrealdef(usa1, "user initial value", usa1, st); break;
            case 2: inrealdef(usa2, "user final value", usa2, st); break;
            case 20: inrealdef(wau1, "annotation initial value", wau1, st); break;
            case 21: inrealdef(wau2, "annotation final value", wau2, st); break;
            case 22: inrealdef(waud, "annotation increment", waud, st); break;
            case 23: inrealdef(walas, "annotation size in cm", walas, st); break;
            case 24: ask_digits(nawdig); break;
            case 25: inintegdef(nasubint, "nb of subtics between tics", nasubint, st); break;
            // The current label, copied into a string, is passed as its own default.
            case 26: inchardef(walab, "axis label (character*20)", std::string(walab.view()), st); break;
            default: break;
        }
    }
}

}  // namespace vuk
