/*
 * Only modes 4 and 5 do anything: they print the optimisation's head box and its initialising
 * line; other modes return at once.
 */
#include "inversion/sttoptim.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void sttoptim(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"sttoptim", "10.0", "2020-11-08"});
    say(iocom.IUNITOUT, "INITIALIZING PARAMETERS");
}

}  // namespace vuk
