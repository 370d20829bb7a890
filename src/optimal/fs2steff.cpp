/*
 * Only modes 4 and 5 act, by printing the submenu head and announcing parameter initialization.
 */
#include "optimal/fs2steff.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void fs2steff(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"fs2steff", " 6.0", "2020-11-08"});
    say(iocom.IUNITOUT, "INITIALIZING PARAMETERS");
}

}  // namespace vuk
