/*
 * Modes 4 and 5 print the stress tensor initialisation line under the menu head; other modes do
 * nothing.
 */
#include "tensordisplay/sstt.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void sstt(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"sstt", " 2.4", "01-04-2009"});
    say(iocom.IUNITOUT, "INITIALIZING STRESS TENSOR PARAMETERS");
}

}  // namespace vuk
