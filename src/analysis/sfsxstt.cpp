/*
 * Prints the fault x tensor set-up head and line for modes 4 and 5; other modes return at once.
 */
#include "analysis/sfsxstt.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void sfsxstt(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"sfsxstt", " 1.6", "2016-05-25"});
    say(iocom.IUNITOUT, "INITIALIZING FAULT x TENSOR array");
}

}  // namespace vuk
