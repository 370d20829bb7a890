// Opening, paging and closing of the plot file; iocom.LPLOTOPEN, set and
// cleared by the PostScript layer, says whether one is open.
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "plot/plot.hpp"
#include "plot/ps_device.hpp"

namespace vuk {
namespace {

const Ident kPlinit{"plinit", " 1.3", "2010-01-12"};
const Ident kNewpage{"newpage", " 1.1", "2010-01-12"};
const Ident kPlend{"plend", " 1.1", "2010-01-12"};

}  // namespace

void plinit(TextRef plotfile, int mode) {
    const int u = iocom.IUNITOUT;
    if (iocom.LPLOTOPEN) {
        warninghead(kPlinit);
        say(u, "Plot file or window is already opened");
        say(u, "==> appending to current plot file/window");
        warningtail00();
        return;
    }
    int ierr = 0;
    intplinit(plotfile, mode, ierr);
    if (ierr != 0) return;  // no plot file: nothing is open
    const int m = mode == 2 || mode == 3 ? 7 : 5;
    splotscaling(m);
    splotattributes(m);
}

void newpage() {
    const int u = iocom.IUNITOUT;
    submenuhead(kNewpage);
    say(u, "IT IS SUGGESTED TO CLEAR THE PLOT");
    say(u, "You can:");
    say(u, "clear the window / add a page to the file ..0");
    say(u, "close the window / file and open a new one .1");
    say(u, "append to the current window / file ........2");
    menutail();
    int choice = 0;
    int st = 0;
    inintegvindef(choice, "your choice", 0, 0, 2, st);
    if (choice == 0) {
        intnewpage();
    } else if (choice == 1) {
        plend();
        FText<50> next("Next_plot");
        plinit(next, 2);
    }
}

void plend() {
    if (iocom.LPLOTOPEN) {
        intplend();  // clears iocom.LPLOTOPEN with the trailer
        return;
    }
    warninghead(kPlend);
    say(iocom.IUNITOUT, "The plot window or file is already closed");
    warningtail00();
}

}  // namespace vuk
