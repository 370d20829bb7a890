// Mode checks shared by the attribute setters and the colour setters.
#pragma once
#include "console/io.hpp"

namespace vuk {

// A mode outside 0..hi: warning box with "inter =" (the mode `width` wide)
// and the accepted range; true when refused.
bool moderefused(const Ident& id, int m, int hi, int width);
// Modes 6 and 7 with no plot file open: the propagation warning.
void closedfilewarning(const Ident& id, int m);

}  // namespace vuk
