/*
 * Keeps the six stereonet symbol numbers of the stress axes in the tensor set's ISYMBSTT. Modes 4
 * and 5 reset them to fixed defaults, and an even mode then lets the user edit them through a
 * menu. The menu shows one code per axis (10, 20, 30), and choosing a code hands that axis's down
 * and up pair to sdspaxsymb, which works on them in place. Code 99 leaves, and any other code
 * gives a warning and shows the menu again.
 */
#include "tensordisplay/stress_axis_symbols.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "host/fields.hpp"
#include "stereo/axis_symbols.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {
namespace {

const Ident kSstt{"sstt", " 2.4", "01-04-2009"};

// Down and up symbols of S1, S2, S3: pentagon, enneagon; square, second
// square form; triangle, hexagon.
constexpr int kSymbols[6] = {5, 9, 4, 40, 3, 6};

std::string dashes36() { return rule('-', 36); }

void menu() {
    const int u = iocom.IUNITOUT;
    const Arr1<int, 6>& s = sttblk1.ISYMBSTT;
    submenuhead(kSstt);
    say(u, "STRESS TENSOR PARAMETERS:");
    say(u, dashes36());
    for (int k = 1; k <= 3; ++k) {
        const std::string ax = "S" + std::to_string(k);
        const std::string code = std::to_string(10 * k);
        // Axis k's symbols sit at the 1-based positions 2k-1 (down) and 2k (up); for example, S2
        // under code 20 shows s(3) and s(4).
        say(u, ax + " down plot symbol........" + code, fi(s(2 * k - 1), 4));
        say(u, ax + " up   plot symbol........" + code, fi(s(2 * k), 4));
    }
    say(u, dashes36());
    say(u, "EXIT ......................99");
    menutail();
}

}  // namespace

void sstt(int mode) {
    const int u = iocom.IUNITOUT;
    Arr1<int, 6>& s = sttblk1.ISYMBSTT;
    if (mode == 4 || mode == 5) {
        submenuhead(kSstt);
        say(u, "INITIALIZING STRESS TENSOR PARAMETERS");
        // The default table is 0-based and s is 1-based, hence the i - 1.
        for (int i = 1; i <= 6; ++i) s(i) = kSymbols[i - 1];
        if (mode == 5) return;
    }
    // Mode 5 has already returned, so mode 4 falls through to the menu after the reset, while odd
    // modes stop here.
    if (mode % 2 != 0) return;
    for (;;) {
        // Shown at every output level: the symbols are the answer the user
        // needs to see before changing them.
        menu();
        int code = 99, st = 0;
        inintegdef(code, "your choice", 99, st);
        if (code == 99) return;
        if (code == 10 || code == 20 || code == 30) {
            // Integer division maps codes 10, 20 and 30 to axes 1, 2 and 3, the same layout as the
            // menu lines.
            const int k = code / 10;
            say(u, dashes36());
            say(u, "Symbols for S" + std::to_string(k));
            say(u, dashes36());
            sdspaxsymb(s(2 * k - 1), s(2 * k), 200);
        } else {
            warninghead(kSstt);
            say(u, "UNKNOWN ANSWER !");
            say(u, "==> BACK TO MENU WITHOUT ACTION");
            warningtail00();
        }
    }
}

}  // namespace vuk
