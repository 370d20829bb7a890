// The number of histograms in use, NHST0 (0..12): every store operation
// accepts histogram numbers 1..NHST0 only.
#include "console/prompts.hpp"
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"

namespace vuk {

using namespace hst;

namespace {
const Ident kNbId{"shstnb", " 4.1", "03-09-2009"};
}

// n: in (modes 0, 1) and out; NHST0 equals n on return. A value outside
// 0..12 becomes 12 and the menu follows, also in a silent mode.
void shstnb(int& n, int mode) {
    const int u = iocom.IUNITOUT;
    int m = mode;
    if (m == 4 || m == 5) {
        submenuhead(kNbId);
        n = 0;
        say(u, "INITIALISING NB OF HISTOGRAMS TO:", i3(n));
    } else if (m == 2 || m == 3) {
        n = blkhst8.NHST0;
    } else if (n < 0 || n > kMaxHst) {
        errorhead(kNbId);
        say(u, "setting nb of histogram =", i3(n));
        say(u, "maximum nb of histogram =", i3(kMaxHst));
        n = kMaxHst;
        say(u, "==> RESET nb of histogram to max=", i3(n));
        errortail00();
        if (m % 2 != 0) m -= 1;
    }
    if (m % 2 == 0) {
        menu_loop(
            kNbId,
            [&] {
                say(u, kDash43);
                say(u, "Setting number of histograms");
                say(u, kDash43);
                say(u, "Maximum nb of histograms:", i3(kMaxHst));
                say(u, "Current nb of histograms:", i3(blkhst8.NHST0));
                say(u, "New     nb of histograms:", i3(n));
                say(u, kDash43);
                say(u, "Choose nb of histograms ...100");
                say(u, kDash43);
                say(u, "EXIT .......................99");
            },
            [&](int irep) {
                int st = 0;
                if (irep == 100) inintegvindef(n, "nb of histograms to use", n, 1, kMaxHst, st);
            });
    }
    blkhst8.NHST0 = n;
}

}  // namespace vuk
