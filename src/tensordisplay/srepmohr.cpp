/*
 * Sets the Mohr frame defaults in modes 4 and 5 only (labels Sn, tau and Reduced Mohr, 200 points,
 * type 2), after the initialisation line; other modes leave every argument unchanged.
 */
#include "tensordisplay/srepmohr.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void srepmohr(TextRef xlab, TextRef ylab, TextRef glab, int& npts, int& itype, int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"srepmohr", " 2.1", "2015-06-01"});
    say(iocom.IUNITOUT, "INITIALIZING MOHR FRAME PARAMETERS");
    xlab = "Sn";
    ylab = "tau";
    glab = "Reduced Mohr";
    npts = 200;
    itype = 2;
}

}  // namespace vuk
