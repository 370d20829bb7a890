/*
 * Modes 4 and 5 print the display menu's header and a start-up line; every other mode returns
 * without output.
 */
#include "faultdisplay/fsdisplay.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void fsdisplay(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"fsdisplay", "12.0", "2020-10-19"});
    say(iocom.IUNITOUT, "INITIALIZING FAULT DATA DISPLAY");
}

}  // namespace vuk
