/*
 * Modes 4 and 5 print the S1,2,3 to Sh,h,v initialisation line under the menu head; other modes do
 * nothing.
 */
#include "tensordisplay/stt2shv.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void stt2shv(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"stt2shv", " 1.4", "23-01-2008"});
    say(iocom.IUNITOUT, "INITIALIZING S1,2,3 -> SH,h,v");
}

}  // namespace vuk
