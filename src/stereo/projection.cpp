#include "stereo/projection.hpp"

#include "console/io.hpp"
#include "console/iocom.hpp"

namespace vuk {

void sspro(int& iproj, int mode) {
    if (mode == 5) {
        iproj = 4;
        say(iocom.IUNITOUT, "INITIALIZING STEREOGRAPHIC PROJECTION");
    }
}

}  // namespace vuk
