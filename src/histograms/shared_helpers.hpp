// Line layouts shared by the histogram routines: integers in 3 columns,
// reals in 12 columns with 3 decimals, each item after one blank.
#pragma once
#include <cmath>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "figures/figure_text.hpp"
#include "histograms/store_block.hpp"
#include "host/fields.hpp"

namespace vuk::hst {

using fig::choice99;
using fig::kDash43;
inline const std::string kDash32(32, '-');

inline std::string i3(int v) { return fi(v, 3); }
inline std::string r12(float v) { return ff(v, 12, 3); }

// A stored Y extreme in the 8-column field of the integer status lines:
// rounded to a whole number; asterisks when it does not fit (or is NaN).
inline std::string whole8(float v) {
    if (!(v > -1e7f && v < 1e8f)) return std::string(8, '*');
    return fi(static_cast<int>(std::lround(v)), 8);
}

// "nb is outside [ 1 , NHST0 ]"
inline void outside_line(std::string_view text, int lo, int hi) {
    say(iocom.IUNITOUT, text, i3(lo), ",", i3(hi), "]");
}

// The three lines "histogram nb =", "current number ...", "maximum number
// ..." and the interval line, in the order most routines write them.
inline void bad_number_lines(int nb) {
    const int u = iocom.IUNITOUT;
    say(u, "histogram nb =", i3(nb));
    say(u, "current number of histograms =", i3(blkhst8.NHST0));
    say(u, "maximum number of histograms =", i3(kMaxHst));
    outside_line("nb is outside [", 1, blkhst8.NHST0);
}

// The Y range of histogram n by its rule: 1 maximum := largest count,
// 2 minimum := minimum slot, 3 both; any other rule leaves it.
void apply_yrule(int n);

// Rose diagrams (plot types 2..9): angle 0 along X, X, Y, Y, -X, -X, -Y, -Y
// of the page, counterclockwise for even types, clockwise for odd ones. The
// point (r cos t, r sin t) gets x negated, y negated, then x and y exchanged.
inline bool rose_type(int t) { return t >= 2 && t <= 9; }
inline bool rose_negx(int t) { return t >= 6 && t <= 9; }
inline bool rose_negy(int t) { return t == 3 || t == 4 || t == 6 || t == 9; }
inline bool rose_swap(int t) { return t == 4 || t == 5 || t == 8 || t == 9; }

// The box of a drawing routine given a histogram number outside 1..NHST0:
// the number becomes NHST0 and the drawing goes on; false (nothing to draw)
// when no histogram is in use.
bool drawing_number(const Ident& id, int& nb);

inline bool in_use(int nb) { return nb >= 1 && nb <= blkhst8.NHST0; }

// The three status lines of the item menus ("Histogram nb" or, in some
// menus, "histogram nb").
inline void histogram_lines(int nb, std::string_view first = "Histogram nb            :") {
    const int u = iocom.IUNITOUT;
    say(u, first, i3(nb));
    say(u, "Current nb of histograms:", i3(blkhst8.NHST0));
    say(u, "Maximum nb of histograms:", i3(kMaxHst));
}

// The head of the menu of one integer item: title, the histogram lines, and
// the stored and the edited value ("Current " / "New     " + what).
inline void item_head(std::string_view title, int nb, std::string_view what, int current, int value) {
    const int u = iocom.IUNITOUT;
    say(u, kDash43);
    say(u, title);
    say(u, kDash43);
    histogram_lines(nb);
    say(u, kDash43);
    say(u, "Current " + std::string(what), i3(current));
    say(u, "New     " + std::string(what), i3(value));
    say(u, kDash43);
}

// The Y extremes of the Y range menus: 100 the maximum, 200 the minimum.
inline void ask_yrange(int irep, float& ymin, float& ymax) {
    int st = 0;
    if (irep == 100) inrealdef(ymax, "y axis max value", ymax, st);
    if (irep == 200) inrealdef(ymin, "y axis min value", ymin, st);
}

// The X axis and Y range status block of the Y range menus, down to the
// largest count.
inline void yrange_status(int nb) {
    const int u = iocom.IUNITOUT;
    const BlkHst8& h = blkhst8;
    const int ix = h.IXHST0(nb);
    say(u, kDash32);
    say(u, "X axis    nb              :", i3(ix));
    say(u, "Max nb of x axes          :", i3(kMaxHst));
    say(u, "Current nb of x intervals :", i3(h.NBINHST0(ix)));
    say(u, "Max nb of x intervals     :", i3(kMaxBins));
    say(u, kDash32);
    say(u, "current ymax              :", whole8(h.YMAXHST0(nb)));
    say(u, "current ymin              :", whole8(h.YMINHST0(nb)));
    say(u, "current mode              :", fi(h.MODEHST0(nb), 8));
}

// A set-up menu: head, body (output level 2 only) and tail, then "your
// choice" with default 99, until 99; every other answer goes to act.
template <typename Body, typename Act>
void menu_loop(const Ident& id, Body body, Act act) {
    for (;;) {
        submenuhead(id);
        if (iocom.LWITO(2)) {
            body();
            menutail();
        }
        const int irep = choice99();
        if (irep == 99) return;
        act(irep);
    }
}

// The refusal of a histogram number by the label routines.
inline void label_number_refusal(const Ident& id, int n) {
    const int u = iocom.IUNITOUT;
    errorhead(id);
    say(u, "current number of histograms =", i3(blkhst8.NHST0));
    say(u, "maximum number of histograms =", i3(kMaxHst));
    say(u, "histogram nb =", i3(n));
    outside_line("nb is outside [", 1, blkhst8.NHST0);
    say(u, "==> NO ACTION");
    errortail00();
}

// The lines of a modification switch outside 0..3 inside an open error box;
// the switch becomes 1.
inline void switch_reset(int& sw) {
    const int u = iocom.IUNITOUT;
    say(u, "modification switch min      =", i3(0));
    say(u, "modification switch max      =", i3(3));
    say(u, "modification switch          =", i3(sw));
    outside_line("is outside [", 0, 3);
    sw = 1;
    say(u, "==> RESET switch             =", i3(sw));
}

// The part of a stored label shown in a table column of n characters.
inline std::string_view head(const FText<kHstLabLen>& t, int n) { return t.view().substr(0, static_cast<std::size_t>(n)); }

}  // namespace vuk::hst
