/*
 * Modes 4 and 5 print the random search's head box and initialising line; every other mode returns
 * without output or change.
 */
#include "inversion/sttransearch.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void sttransearch(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"sttransearc", "28.0", "2020-10-19"});
    say(iocom.IUNITOUT, "INITIALIZING RANDOM TENSOR PARAMETERS");
}

}  // namespace vuk
