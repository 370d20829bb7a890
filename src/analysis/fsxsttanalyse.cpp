/*
 * Modes 4 and 5 print the submenu header and an initialization notice; every other mode returns at
 * once.
 */
#include "analysis/fsxsttanalyse.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void fsxsttanalyse(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"fsxsttanaly", "29.0", "2020-11-09"});
    say(iocom.IUNITOUT, "INITIALIZING PARAMETERS");
}

}  // namespace vuk
