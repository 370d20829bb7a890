/*
 * Ignores its six reference arguments; modes 4 and 5 print the submenu header and an
 * output-initialization notice, and every other mode returns immediately.
 */
#include "analysis/fsxsttwrite.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void fsxsttwrite(int& i1, int& i2, int& i3, int& i4, int& i5, int& i6, int mode) {
    (void)i1; (void)i2; (void)i3; (void)i4; (void)i5; (void)i6;
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"fsxsttwrite", " 9.2", "2020-07-10"});
    say(iocom.IUNITOUT, "INITIALIZING ANALYSIS OUTPUT");
}

}  // namespace vuk
