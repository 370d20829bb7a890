#include "presets/svukhst.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "histograms/histograms.hpp"

namespace vuk {

// Start-up of the histograms: the store reset with all 12 histograms in use.
// The definitions of the standard histograms come with the page presets.
void svukhst(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"svukhst", "11.5", "2013-06-06"});
    say(iocom.IUNITOUT, "INITIALIZING VUK HISTOGRAMS");
    int iswitch = 3;
    shstall(iswitch, mode);
    int n = kMaxHst;
    shstnb(n, 1);
}

}  // namespace vuk
