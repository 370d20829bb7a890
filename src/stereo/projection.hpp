// Stereonet projection set-up.
#pragma once

namespace vuk {

// Projection number in and out; mode 5 resets to the Schmidt net.
void sspro(int& iproj, int mode);

}  // namespace vuk
