/*
 * Handles only modes 4 and 5, printing the menu head and the initializing line.
 */
#include "optimal/stt2cps.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void stt2cps(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"stt2cps", " 2.0", "2020-11-08"});
    say(iocom.IUNITOUT, "INITIALIZING PARAMETERS");
}

}  // namespace vuk
