// Plot symbols: the current symbol type.
#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "plot/plotstate.hpp"

namespace vuk {
namespace {

const Ident kSsymboltype{"ssymboltype", " 1.1", "2010-01-12"};

const char* const kCodeList[] = {
    "circle   .................. 0", "circle   .................. 1", "circle   .................. 2",
    "triangle .................. 3", "square   .................. 4", "pentagon .................. 5",
    "hexagon  .................. 6", "heptagon .................. 7", "octogon  .................. 8",
    "enneagon .................. 9", "   .     ................. 10", "   -     ................. 11",
    "   |     ................. 12", "   +     ................. 13", "   x     ................. 14",
    "   *     ................. 15", "   *     ................. 16", "   *     ................. 17",
    "circle . ................. 20", "circle - ................. 21", "circle | ................. 22",
    "circle + ................. 23", "square   ..................40", "circle   ....... other values"};

}  // namespace

void ssymboltype(int& type, int mode) {
    const int m = mode;
    const int u = iocom.IUNITOUT;
    if (m == 2 || m == 3) type = plt2blk.ISYMBOLTYPE;
    if (m == 4 || m == 5) {
        type = 1;
        if (m == 5) {
            submenuhead(kSsymboltype);
            say(u, "INITIALISING SYMBOL TYPE =", fi(type, 4));
        }
    }
    if (m % 2 == 0) {
        if (m != 102) submenuhead(kSsymboltype);
        if (iocom.LWITO(2)) {
            const std::string d = rule('-', 43);
            if (m != 102) {
                say(u, d);
                say(u, "SYMBOL TYPE:");
                say(u, " Negative number => filled symbol");
                say(u, " N.B. Symbols also depend on");
                say(u, "      polygon & line attributes");
                say(u, d);
                if (m == 200) {
                    say(u, "ready to set type =", fi(type, 4));
                } else {
                    say(u, "currently stored type =", fi(plt2blk.ISYMBOLTYPE, 4));
                    say(u, "ready to  store  type =", fi(type, 4));
                }
                say(u, d);
                say(u, "Symbol type ... symbol number");
            }
            for (const char* l : kCodeList) say(u, l);
            if (m == 102) return;
            menutail();
        }
        int st = 0;
        inintegdef(type, "symbol number", type, st);
    }
    if (m >= 0 && m <= 5) {
        plt2blk.ISYMBOLTYPE = type;
        return;
    }
    if (m == 200) return;
    warninghead(kSsymboltype);
    say(u, "inter =", fi(m, 4));
    say(u, "===> NO ACTION");
    warningtail00();
}

}  // namespace vuk
