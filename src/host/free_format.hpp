// Free-format (list-directed) conversion of one value from a text.
// Blanks before the value are skipped; the value ends at a blank, a comma, a
// slash or the end of the text, and the rest is ignored. A slash, a comma
// before any value, or an empty text give no value ("null": the variable
// keeps what it held). "nan" and "inf" are not numbers.
#pragma once
#include <string_view>

namespace vuk {

enum class FreeRead { value, null, fail };

FreeRead free_int(std::string_view text, int& v);
FreeRead free_real(std::string_view text, float& v);

// The next value's item from position pos on: skips blanks, tabs and one
// comma separator; returns the item (empty for a null item) and moves pos
// past it. Returns false at the end of the text or at a slash.
bool free_item(std::string_view text, std::size_t& pos, std::string_view& item);

// Converts one item (no blanks) to a number.
bool parse_int(std::string_view item, int& v);
bool parse_real(std::string_view item, float& v);

// A numeric field of a fixed-column record (the text of its columns), read
// with `decimals` implied decimals: blanks are ignored, an all-blank field is
// 0, digits without a decimal point take their last `decimals` digits as
// decimals; a sign and an exponent are accepted. Anything else (a letter)
// is a read error: false, v unchanged.
bool fixed_real(std::string_view field, int decimals, float& v);

// True for a line of blanks and TABs only (or an empty one): the fixed-column
// catalogue readers pass over such lines.
inline bool blank_line(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace vuk
