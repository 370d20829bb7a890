// Converters of one fault written in the letter notation: a strike naming
// either end of the strike line with the letter of the dip quadrant, and a
// slip given as a rake of 0..90 degrees counted from the strike end named
// by a letter, or as a slip azimuth, with a fault-type letter ("N" normal,
// "I" reverse, "S" sinistral, "D" dextral). They give the right-hand-rule
// strike in [0, 360), the dip in [0, 90] and the Aki-Richards rake, all in
// degrees. Only the upper-case letters are accepted; every repair is shown
// in a box, and status 1 tells that the record was corrected (0: accepted,
// possibly after a warning). A letter is the first character of its text,
// a blank when the text is empty.
#pragma once
#include <string_view>

namespace vuk {

// Strike and dip of a plane from the strike, dip and dip-quadrant letter
// as read: the strike is turned by 180 degrees when the letter names its
// left-hand side; out-of-range values and letters are repaired.
void addh2ad(float& strike_out, float& dip_out, int& status, float strike_in, float dip_in,
             std::string_view dip_quadrant);

// Aki rake in (-180, 180] from a rake of 0..90 counted from the strike end
// named by rake_quadrant, on a plane of right-hand-rule strike.
void arrhft2r(float& rake_out, int& status, float strike, float rake_in, std::string_view rake_quadrant,
              std::string_view fault_type);

// Aki rake in [-180, 180] from the azimuth of the slip's horizontal
// projection. A vertical plane (dip exactly 90) cannot place the slip: its
// dip is set to 89 in `dip` and the rake computed with it.
void adaft2r(float& rake_out, float& dip, int& status, float strike, float slip_azimuth, std::string_view fault_type);

}  // namespace vuk
