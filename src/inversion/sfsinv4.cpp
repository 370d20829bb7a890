/*
 * At start-up only (modes 4 and 5) prints the inversion head and sets 100 percent and types 1, 1,
 * 1; other modes change nothing.
 */
#include "inversion/sfsinv4.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void sfsinv4(float& pct, int& iftmg, int& ifp, int& iftm, int unit, int mode) {
    (void)unit;
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"sfsinv", " 5.7", "2016-05-25"});
    say(iocom.IUNITOUT, "INITIALIZING INVERSION PARAMETERS");
    pct = 100.0f;
    iftmg = 1;
    ifp = 1;
    iftm = 1;
}

}  // namespace vuk
