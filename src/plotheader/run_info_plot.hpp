// Run information as a header: drawn on a plot page in small lettering, or
// written as text lines to a channel. What it shows follows the
// run-information code and the routine levels of runinfo3com.
#pragma once
#include <string_view>

namespace vuk {

// Header lines drawn from (x, y) centimetres downwards, at half the current
// text height (restored afterwards). A plot file must be open.
void cmplotruninfo2(float x, float y);
// Line n (1 first) of a caller's text block, drawn at the header's height and
// line spacing below (x, y). The last argument is not used.
void cmplotcharinfo2(std::string_view text, int n, float x, float y, float unused = 0.0f);
// Header lines written to a channel open for writing.
void writeruninfo2(int unit);

}  // namespace vuk
