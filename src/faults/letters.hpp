// Letter notation of faults: strike, dip, the cardinal letter of the dip
// direction, a rake of 0 to 90 degrees counted from one end of the strike
// line (its cardinal letter), and the letter of the type of slip
// ("N" normal, "I" inverse, "S" sinistral, "D" dextral). Angles in degrees.
#pragma once

#include "base/fixed_text.hpp"

namespace vuk {

// Cardinal letter ("N", "E", "S", "W") of an azimuth of any value, reduced
// to [0, 360): N below 45 and from 315 on, E from 45, S from 135, W from 225.
void azd2cp0(TextRef letter, float azimuth);

// One fault from the Aki-Richards rake to the letter notation: the letter of
// the dip direction (strike + 90), the rake out in [0, 90], the letter of
// the end of the strike line from which it is counted (the end towards which
// the slip line plunges; for a horizontal slip, the end opposite to the
// strike when the rake is 0, the strike end when it is 180) and the type
// letter, naming the larger of the strike-slip and dip-slip components (ties
// at 45 degrees settled by the bands). The rake in may be of any value; the
// dip is not read (the letter notation keeps the dip as it is).
void ak2etd(TextRef dipletter, float& rakeout, TextRef rakeletter, TextRef typeletter, float strike, float dip,
            float rakein);

}  // namespace vuk
