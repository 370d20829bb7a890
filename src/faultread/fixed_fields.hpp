// Numeric fields of fixed-column records: the field of w columns from
// column `col` (1-based) of a line, blanks inside it ignored, an all-blank
// field (or one past the end of the line) read as 0. A real written without
// a decimal point takes its last d digits as the fraction. Any character
// that cannot belong to the number (in an integer field also a decimal
// point) makes the field unreadable: false, v unchanged.
#pragma once
#include <string>
#include <string_view>

#include "host/free_format.hpp"

namespace vuk {

// The field's characters without blanks.
inline std::string fixed_field(std::string_view line, int col, int w) {
    std::string s;
    for (int c = col; c < col + w; ++c) {
        if (c < 1 || c > static_cast<int>(line.size())) continue;
        const char ch = line[static_cast<std::size_t>(c - 1)];
        if (ch != ' ') s.push_back(ch);
    }
    return s;
}

inline bool fixed_int(std::string_view line, int col, int w, int& v) {
    const std::string s = fixed_field(line, col, w);
    if (s.empty()) {
        v = 0;
        return true;
    }
    return parse_int(s, v);
}

// A real field of w columns with d implied decimals.
inline bool fixed_real(std::string_view line, int col, int w, int d, float& v) {
    std::string f;
    for (int c = col; c < col + w; ++c)
        f.push_back(c >= 1 && c <= static_cast<int>(line.size()) ? line[static_cast<std::size_t>(c - 1)] : ' ');
    return fixed_real(f, d, v);
}

// The character of one column, a blank past the end of the line.
inline char fixed_char(std::string_view line, int col) {
    return col >= 1 && col <= static_cast<int>(line.size()) ? line[static_cast<std::size_t>(col - 1)] : ' ';
}

}  // namespace vuk
