/*
 * Two menus over the three output-level flags in iocom.LWITO. moutputn lists each level with its
 * flag and command number. A choice of 1 to 3 opens moutput1 in mode 2, which loads the stored
 * flag, lets the user change it and writes it back when 99 is chosen. Only 99 leaves the list; any
 * other number draws it again.
 */
#include "console/output_levels.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/yes_no.hpp"

namespace vuk {
namespace {

// A namelen of 20 pads these names to 20 characters in the menu and box heads, not to the usual
// 11.
const Ident kN{"moutputn", " 2.1", "2019-09-20", 20};
const Ident k1{"moutput1", " 2.1", "2019-09-20", 20};

void dashes() { wline(iocom.IUNITOUT, " " + rule('-', 43)); }

}  // namespace

void moutputn(int /*mode*/) {
    const int u = iocom.IUNITOUT;
    for (;;) {
        submenuhead(kN);
        dashes();
        say(u, "STANDARD OUTPUT CONTROLS");
        dashes();
        wline(u, " |level|enabled|" + rule('.', 11) + "command");
        for (int i = 1; i <= 3; ++i)
            wline(u, " |  " + fi(i, 1) + "  |   " + fl(iocom.LWITO(i), 1) + "   |" + rule('.', 16) + fi(i, 2));
        dashes();
        say(u, "EXIT THIS SUBROUTINE ..................99");
        menutail();
        int choice = 99, st = 0;  // "/" keeps the exit choice
        inintegdef(choice, "your choice", 99, st);
        if (choice >= 1 && choice <= 3) {
            bool work = false;
            // work is scratch: mode 2 overwrites it from the stored flag before the menu shows it,
            // so its false start value is never used.
            moutput1(work, choice, 2);
        } else if (choice == 99) {
            return;
        }
    }
}

void moutput1(bool& enabled, int level, int mode) {
    const int u = iocom.IUNITOUT;
    if (level < 1 || level > 3) {
        errorhead(k1);
        say(u, "output level =", fi(level, 4));
        say(u, "level min    = 1");
        say(u, "level max    = ", fi(3, 4));
        say(u, "OUT OF RANGE");
        say(u, "===> EXITING WITHOUT ACTION");
        errortail00();
        return;
    }
    // In modes 0 and 1 the caller's value is kept, so it replaces the stored flag at the end.
    if (mode == 2 || mode == 3) enabled = iocom.LWITO(level);
    // Odd modes skip the menu. Mode 1 stores the caller's value at once, and mode 3 writes the
    // stored value back unchanged.
    if (mode % 2 == 0) {
        for (;;) {
            submenuhead(k1);
            dashes();
            say(u, "STANDARD OUTPUT CONTROLS");
            dashes();
            say(u, "Output level =", fi(level, 4));
            say(u, "Enabled      =", fl(enabled, 1));
            dashes();
            say(u, "Modify set up .........................10");
            say(u, "SET & EXIT ............................99");
            menutail();
            int choice = 99, st = 0;  // "/" keeps the exit choice
            inintegdef(choice, "your choice", 99, st);
            if (choice == 10) {
                const std::string q = "enable level " + std::to_string(level) + " output";
                // The current value is offered as the default answer.
                const bool def = enabled;
                inlogicdef(enabled, q, def, st);
            } else if (choice == 99) {
                break;
            }
        }
    }
    // The early return for a level outside 1..3 keeps this index valid. In menu modes this line is
    // reached only after 99.
    iocom.LWITO(level) = enabled;
}

}  // namespace vuk
