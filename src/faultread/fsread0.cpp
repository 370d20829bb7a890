/*
 * Prints the fault-data input menu heading, but only when called with mode 4 or 5.
 */
#include "faultread/fsread0.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void fsread0(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"fsread", "12.7", "2016-10-18"});
    say(iocom.IUNITOUT, "INITIALIZING FAULT DATA INPUT");
}

}  // namespace vuk
