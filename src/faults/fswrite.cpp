/*
 * Announces the initialization of fault data output in modes 4 and 5; other modes do nothing.
 */
#include "faults/fswrite.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void fswrite0(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"fswrite", " 9.1", "2020-09-24"});
    say(iocom.IUNITOUT, "INITIALIZING FAULT DATA OUTPUT");
}

}  // namespace vuk
