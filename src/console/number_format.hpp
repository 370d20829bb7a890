// Numbers written into texts: integers in as many characters as they need,
// reals in fixed-point form of the smallest width, reals in a field of a
// given width, and the fixed-point and exponent fields themselves. A number
// that cannot be written gives an error box and a filled text; the caller
// goes on.
#pragma once
#include "base/fixed_text.hpp"

namespace vuk {

// The integer from position 1 of text; nchar characters used. With too small
// a maximum the first `maximum` characters become 9 and nchar = maximum.
void intg2char(TextRef text, int& nchar, int maximum, int value);

// The real in fixed-point form with `decimals` decimals and the smallest
// width (nchar), fewer decimals when the width would pass the maximum.
void real2charf1(TextRef text, int& nchar, int decimals, int maximum, float value);
// True when real2charf1 writes the value without its error box: finite and
// within the maximum with the decimals it may drop.
bool real2charf1fits(int decimals, int maximum, float value);
// The integer digits m and the width nchar that real2charf1 gives a finite
// value with n decimals before any reduction to its maximum (a guard of one
// unit in the last decimal lets a carry add an integer digit). Any n may be
// given: a width beyond the integer range comes back as INT_MAX.
void real2charf1size(int& m, int& nchar, int n, float value);

// The real in a field of exactly `width` characters, fixed-point or exponent
// form by magnitude.
void real2charfe(TextRef text, int width, float value);

// The real in a fixed-point field (width, decimals); an invalid pair fills
// the text with X.
void careafmpn(TextRef text, int width, int decimals, float value);

// The real in an exponent field (width, digits); an invalid pair fills the
// text with X.
void careaempn(TextRef text, int width, int decimals, float value);

}  // namespace vuk
