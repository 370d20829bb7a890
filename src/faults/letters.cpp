#include "faults/letters.hpp"

#include "geometry/angles.hpp"

namespace vuk {

void azd2cp0(TextRef letter, float azimuth) {
    float a = azimuth;
    if (!(a >= 0.0f && a < 360.0f)) modulr(&a, &a, 360.0f, 1);
    if (a < 45.0f) letter = "N";
    else if (a < 135.0f) letter = "E";
    else if (a < 225.0f) letter = "S";
    else if (a < 315.0f) letter = "W";
    else letter = "N";
}

// Bands of the rake r, reduced to (-180, 180] degrees, each with its type
// letter and the end of the strike line (strike or strike + 180) towards
// which the slip line plunges.
void ak2etd(TextRef dipletter, float& rakeout, TextRef rakeletter, TextRef typeletter, float strike, float /*dip*/,
            float rakein) {
    azd2cp0(dipletter, strike + 90.0f);
    float r = rakein;
    moducr(&r, &r, 360.0f, 1);
    float end = strike;  // azimuth of the end of the strike line the rake is counted from
    if (r < -135.0f) {
        end = strike + 180.0f, typeletter = "D", rakeout = 180.0f + r;
    } else if (r < -90.0f) {
        end = strike + 180.0f, typeletter = "N", rakeout = 180.0f + r;
    } else if (r < -45.0f) {
        typeletter = "N", rakeout = -r;
    } else if (r < 0.0f) {
        typeletter = "S", rakeout = -r;
    } else if (r < 45.0f) {
        end = strike + 180.0f, typeletter = "S", rakeout = r;
    } else if (r < 90.0f) {
        end = strike + 180.0f, typeletter = "I", rakeout = r;
    } else if (r < 135.0f) {
        typeletter = "I", rakeout = 180.0f - r;
    } else {
        typeletter = "D", rakeout = 180.0f - r;
    }
    azd2cp0(rakeletter, end);
}

}  // namespace vuk
