/*
 * Only the start-up modes 4 and 5 do anything here: they print the header box and a line
 * announcing the set-up of the fault-plane-solution plot parameters, and every other mode returns
 * at once.
 */
#include "faultdisplay/fpsbchbll.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void fpsbchbll(float* s1, float* d1, float* r1, float* s2, float* d2, float* r2, TextRef labels, int ld, int n,
               int isubplot, int irad, int mode) {
    (void)s1; (void)d1; (void)r1; (void)s2; (void)d2; (void)r2; (void)labels;
    (void)ld; (void)n; (void)isubplot; (void)irad;
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"fpsbchbll", " 9.0", "2020-11-07"});
    say(iocom.IUNITOUT, " INITIALIZING FPS PLOT PARAMETERS");
}

}  // namespace vuk
