// Small helpers shared by the menus, messages and drawings of this folder.
#pragma once
#include <cmath>
#include <string>
#include <string_view>

#include "base/fixed_text.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "host/fields.hpp"

namespace vuk::fig {

inline const std::string kDash43(43, '-');

// The part of a text from its first to its last non-blank character, one
// blank for an all-blank text.
inline std::string_view tl(std::string_view t) {
    int f, l;
    textlen(f, l, t);
    if (l < f) return {};
    return t.substr(static_cast<std::size_t>(f - 1), static_cast<std::size_t>(l - f + 1));
}

// The menu choice, with 99 as default.
inline int choice99() {
    int irep = 99, st = 0;
    inintegdef(irep, "your choice", 99, st);
    return irep;
}

inline std::string r83(float v) { return ff(v, 8, 3); }
inline std::string r93(float v) { return ff(v, 9, 3); }

// A real truncated toward zero, kept inside the integer range (a value
// beyond it, or not a number, would make the conversion undefined).
inline int trunc_int(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483520.0f) return 2147483520;
    if (v <= -2147483520.0f) return -2147483520;
    return static_cast<int>(v);
}

// The characters real2charf1 writes for v with ndig decimals (none for a
// negative count) in at most maxc characters.
inline std::string charf1(float v, int ndig, int maxc) {
    std::string t(static_cast<std::size_t>(maxc), ' ');
    int nc = 0;
    real2charf1(TextRef(t.data(), maxc), nc, ndig < 0 ? 0 : ndig, maxc, v);
    t.resize(static_cast<std::size_t>(nc < 0 ? 0 : (nc > maxc ? maxc : nc)));
    return t;
}

// The characters intg2char writes for v in at most maxc characters.
inline std::string chari(int v, int maxc) {
    std::string t(static_cast<std::size_t>(maxc), ' ');
    int nc = 0;
    intg2char(TextRef(t.data(), maxc), nc, maxc, v);
    t.resize(static_cast<std::size_t>(nc < 0 ? 0 : (nc > maxc ? maxc : nc)));
    return t;
}

// The bounds and increment of an annotation increment warning.
inline void increment_lines(float wau1, float wau2, float waud) {
    const int u = iocom.IUNITOUT;
    say(u, "initial value      =", r93(wau1));
    say(u, "final   value      =", r93(wau2));
    say(u, "increment          =", r93(waud));
}

// The error box of an axis number outside 1..15; nothing is done.
inline void bad_axis_box(const Ident& id, int iaxis, int maxaxes) {
    const int u = iocom.IUNITOUT;
    errorhead(id);
    say(u, "trying to set axis nb =", fi(iaxis, 4));
    say(u, "max axis nb =", fi(maxaxes, 4));
    say(u, "===> NO ACTION");
    errortail00();
}

}  // namespace vuk::fig
