// Start-up stand-in of the map line files: the menu comes with the line-file
// readers.
#include "maps/contours.hpp"

#include "console/io.hpp"
#include "console/iocom.hpp"

namespace vuk {

void contours1(float, float, float, float, int mode) {
    if (mode == 4 || mode == 5) return;
    say(iocom.IUNITOUT, "MAP LINE FILES NOT AVAILABLE YET");
}

}  // namespace vuk
