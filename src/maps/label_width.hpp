// The width on the page of the number labels of a map's frame, so that the
// page can leave them the room they need: the plot file aligns texts with
// the interpreter's own font widths, which the program does not otherwise
// know.
#pragma once
#include <string_view>

namespace vuk {

// Width in centimetres of a number label (digits, minus sign, decimal point;
// leading and trailing blanks left out, as the negative alignment codes
// place it) in the current text font and height. The widths are the
// standard fonts' advance widths; any other byte counts as a full em, more
// than any glyph of those fonts.
float label_width_cm(std::string_view text);

}  // namespace vuk
