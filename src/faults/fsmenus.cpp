/*
 * Start-up handlers for the fault-slip menus: in modes 4 and 5 each one announces its
 * initialisation, and sfs also sets the sixteen plot symbols and the two plane colours; any other
 * mode does nothing.
 */
#include "faults/fsmenus.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "faults/fsblk.hpp"

namespace vuk {
namespace {

const Ident kSfs{"sfs", " 1.8", "2016-05-26"};
const Ident kRan{"fsrangene", " 1.5", "2016-05-26"};
const Ident kWrite{"fswrite", " 9.1", "2020-09-24"};

// Opens the announcement box and returns true only for modes 4 and 5; on false the caller returns
// at once, so other modes change no state.
bool announce(const Ident& id, int mode, const char* line) {
    if (mode != 4 && mode != 5) return false;
    submenuhead(id);
    say(iocom.IUNITOUT, line);
    return true;
}

}  // namespace

void sfs(int mode) {
    if (!announce(kSfs, mode, "INITIALIZING FAULT AND SLIP PARAMETERS")) return;
    static constexpr int kSymb[16] = {101, 101, 1, 5, 1, 5, 1, 5, 101, 101, 6, 8, 6, 8, 6, 8};
    // ISYMBFS counts from 1, so kSymb[0] goes to ISYMBFS(1).
    for (int i = 1; i <= 16; ++i) fsblk1.ISYMBFS(i) = kSymb[i - 1];
    fsblk1.ICOLORNPFS(1) = 4;
    fsblk1.ICOLORNPFS(2) = 2;
}

void fsrangene(int mode) { announce(kRan, mode, "INITIALIZING FAULT RANDOM GENERATION"); }

void fswrite0(int mode) { announce(kWrite, mode, "INITIALIZING FAULT DATA OUTPUT"); }

}  // namespace vuk
