#include "presets/svukhst.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace vuk {

void svukhst(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"svukhst", "11.5", "2013-06-06"});
    say(iocom.IUNITOUT, "INITIALIZING VUK HISTOGRAMS");
}

}  // namespace vuk
