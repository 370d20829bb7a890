/*
 * Holds the single console block iocom and resets it. initsio2 sets channel 5 for both inputs and
 * channel 6 for both outputs, clears the command-file and plot-file flags, enables output levels 1
 * and 2 and the pause, and with mode 0 prints the result through writesio.
 */
#include "console/console_block.hpp"

#include "console/boxes.hpp"

namespace vuk {

IoCom iocom;

namespace {
const Ident kInit{"initsio2", " 4.0", "2012-04-25"};
const Ident kWrite{"writesio", " 2.0", "2024-06-05"};
}  // namespace

void initsio2(int mode) {
    iocom.IUNITIN = 5;
    iocom.IUNITOUT = 6;
    iocom.IUNITERRIN = 5;
    iocom.IUNITERROUT = 6;
    iocom.LPLOTOPEN = false;
    iocom.LCMDOPEN = false;
    iocom.LWITO(1) = true;
    iocom.LWITO(2) = true;
    iocom.LWITO(3) = false;
    iocom.LPAUSE = true;
    submenuhead(kInit);
    say(iocom.IUNITOUT, "INITIALIZING INPUT/OUTPUT");
    if (mode == 0) writesio(iocom.IUNITOUT);
}

void writesio(int unit) {
    submenuhead(kWrite);
    say(unit, "INPUT/OUTPUT SET UP:");
    say(unit, "standard  input unit        =", fi(iocom.IUNITIN, 2));
    say(unit, "standard output unit        =", fi(iocom.IUNITOUT, 2));
    say(unit, "error     input unit        =", fi(iocom.IUNITERRIN, 2));
    say(unit, "error    output unit        =", fi(iocom.IUNITERROUT, 2));
    // The three output levels are printed in LWITO order 1 to 3, each as a logical in a 2-column
    // field.
    say(unit, "minimum output enabled      :", fl(iocom.LWITO(1), 2));
    say(unit, "more    output enabled      :", fl(iocom.LWITO(2), 2));
    say(unit, "maximum output enabled      :", fl(iocom.LWITO(3), 2));
    say(unit, "command file open status    :", fl(iocom.LCMDOPEN, 2));
    // The command-file channel and line index are shown only while a file is open.
    if (iocom.LCMDOPEN) {
        say(unit, "command file input unit     =", fi(iocom.IUNITCMD, 2));
        say(unit, "command file input index    =", fi(iocom.ICMDLINE, 2));
    }
    say(unit, "plot    file open status    :", fl(iocom.LPLOTOPEN, 2));
    say(unit, "pause after warning or error:", fl(iocom.LPAUSE, 2));
    menutail();
}

}  // namespace vuk
