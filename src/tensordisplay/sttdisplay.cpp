/*
 * Modes 4 and 5 print the stress data display initialisation line under its menu head; any other
 * mode returns without output.
 */
#include "tensordisplay/sttdisplay.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void sttdisplay(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"sttdisplay", "12.0", "2020-10-19"});
    say(iocom.IUNITOUT, "INITIALIZING STRESS DATA DISPLAY");
}

}  // namespace vuk
