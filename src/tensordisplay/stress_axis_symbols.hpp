// Stereonet symbols of the principal stress axes: ISYMBSTT of the tensor
// set holds, for S1, S2 and S3 in turn, the symbol of an axis drawn
// downward (lower hemisphere, its own direction) and of one pointing up
// (drawn as its opposite).
#pragma once

namespace vuk {

// Modes 4 and 5 reset the symbols to 5, 9, 4, 40, 3, 6 (4 then shows the
// menu); other even modes show the menu; odd modes do nothing.
void sstt(int mode);

}  // namespace vuk
