// Line layouts shared by the histogram routines: integers in 3 columns,
// reals in 12 columns with 3 decimals, each item after one blank.
#pragma once
#include <cmath>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "figures/figtext.hpp"
#include "histograms/hstblk.hpp"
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

// The three status lines of the item menus.
inline void histogram_lines(int nb) {
    const int u = iocom.IUNITOUT;
    say(u, "Histogram nb            :", i3(nb));
    say(u, "Current nb of histograms:", i3(blkhst8.NHST0));
    say(u, "Maximum nb of histograms:", i3(kMaxHst));
}

// The part of a stored label shown in a table column of n characters.
inline std::string_view head(const FText<kHstLabLen>& t, int n) { return t.view().substr(0, static_cast<std::size_t>(n)); }

}  // namespace vuk::hst
