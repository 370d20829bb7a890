/*
 * Writes the set-up header and an initialisation line in modes 4 and 5 only; other modes return at
 * once.
 */
#include "maps/fsxsttmap.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void fsxsttmap(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"fsxsttmap", " 5.1", "2024-09-13"});
    say(iocom.IUNITOUT, "INITIALIZING PARAMETERS");
}

}  // namespace vuk
