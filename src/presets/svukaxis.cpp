/*
 * For modes 4 and 5 only, prints the axis heading and message; other modes return at once.
 */
#include "presets/svukaxis.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void svukaxis(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"svukaxis", " 3.5", "2016-10-24"});
    say(iocom.IUNITOUT, "INITIALIZING VUK AXES");
}

}  // namespace vuk
