#include "analysis/result_slots.hpp"

#include "analysis/result_block.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"

namespace vuk {

void sfsxstt(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(Ident{"sfsxstt", " 1.6", "2016-05-25"});
    say(iocom.IUNITOUT, "INITIALIZING FAULT x TENSOR array");
    FsxsttBlk& b = fsxsttblk;
    // Plane p owns slots 5p-4 .. 5p; the datum's error comes last.
    for (int p = 1; p <= 2; ++p) {
        b.KDRAKE(p) = 5 * p - 4;
        b.KTAU(p) = 5 * p - 3;
        b.KSIGN(p) = 5 * p - 2;
        b.KPRAKE(p) = 5 * p - 1;
        b.KR0MATCH(p) = 5 * p;
    }
    b.KERR = 11;
}

}  // namespace vuk
