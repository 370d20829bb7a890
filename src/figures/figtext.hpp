// Small helpers shared by the menus and messages of this folder.
#pragma once
#include <string>
#include <string_view>

#include "base/ftext.hpp"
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

}  // namespace vuk::fig
