/*
 * Only in modes 4 and 5, announces the map projection's set-up on the console and sets the
 * projection number to 15.
 */
#include "maps/sprojll2.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void sprojll2(int& iproj, int mode) {
    // Any other mode returns at once, leaving iproj as given.
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"sprojll2", " 3.7", "2024-09-08"});
    say(iocom.IUNITOUT, "INITIALIZING MAP PROJECTION");
    iproj = 15;
}

}  // namespace vuk
