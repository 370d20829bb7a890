#include "stereo/triangle.hpp"

#include "console/io.hpp"
#include "console/iocom.hpp"

namespace vuk {

void sfrohproj(int& iproj, int mode) {
    if (mode == 5) {
        iproj = 1;
        say(iocom.IUNITOUT, "INITIALIZING TRIANGULAR PROJECTION");
    }
}

void sfrohrep(int mode) {
    if (mode == 9) say(iocom.IUNITOUT, "INITIALIZING TRIANGULAR FRAME");
}

}  // namespace vuk
