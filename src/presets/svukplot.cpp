/*
 * For modes 4 and 5 only, prints the plot-scaling heading and message; other modes return at once.
 */
#include "presets/svukplot.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void svukplot(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"svukplot", " 5.0", "2020-11-20"});
    say(iocom.IUNITOUT, "INITIALIZING PLOT SCALING");
}

}  // namespace vuk
