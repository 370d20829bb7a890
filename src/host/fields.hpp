// Fixed-width field writers in the manner of formatted output: integer
// (iW), fixed (fW.D), exponent (eW.D), general (gW.D), logical (lW).
// A value that does not fit is written as W asterisks. Exact ties round away
// from zero; a value that needs the room drops the zero before the point.
#pragma once
#include <string>

namespace vuk {

std::string fi(int v, int w);
std::string ff(float v, int w, int d);
std::string fe(float v, int w, int d);
std::string fg(float v, int w, int d);
std::string fl(bool v, int w);

}  // namespace vuk
