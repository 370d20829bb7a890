// Curve-family set-up: fixed parameters, level parameter and running point
// initialised together, summarised or edited from one menu.
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "figures/curves.hpp"
#include "figures/figure_text.hpp"

namespace vuk {

using namespace fig;

namespace {

// Passed to each head box that menu() and summary() open.
const Ident kId{"scall", " 7.1", "2015-11-16"};

// The fixed-parameter header and one row per current parameter; the index
// at the end of a row is its menu code.
void fixed_table() {
    const int u = iocom.IUNITOUT;
    const PfixBlock& b = pfixblock;
    wline(u, " name       value     type   index");
    // Rows stop at nparfix, so slots beyond the count stay hidden even when they hold values;
    // scall fills all four slots while leaving the count at 0.
    for (int i = 1; i <= b.nparfix; ++i) {
        std::string row = " ";
        row += b.PFIXNAME(i).view().substr(0, 10);
        row += ' ';
        row += b.PFIXVALUE(i).view().substr(0, 9);
        row += "  ";
        const int t = b.IPFIXTYPE(i);
        // A type outside 0..9 cannot be shown as one digit and is shown as '*'; scparfix1 keeps
        // the stored types in 0..3.
        row += (t >= 0 && t <= 9) ? std::string(1, static_cast<char>('0' + t)) : std::string("*");
        row += " .......";
        // The index, printed with width 2, is the code that menu() accepts for editing this row,
        // 1..nparfix.
        row += fi(i, 2);
        wline(u, row);
    }
}

// The running point as the summary and the menu list it, each with its own
// labels.
using PointLabels = const char* const[7];
PointLabels kSummaryPointLabels = {"max nb of points .........:", "nb of points to draw .....:",
                                   "nb of segments to draw ...:", "initial value ............:",
                                   "final   value ............:", "increment ................:",
                                   "name .....................:"};
// Menu labels end with the choice code that menu() tests. The first label has no code because mp
// is a constant and cannot be edited. Both arrays must keep the order in which point_lines prints.
PointLabels kMenuPointLabels = {"max nb of points ................", "nb of points to draw .........300",
                                "nb of segments to draw .......300", "initial value ................310",
                                "final   value ................310", "increment ....................320",
                                "name .........................330"};

void point_lines(PointLabels& lab) {
    const int u = iocom.IUNITOUT;
    const PtBlock& p = ptblock;
    say(u, lab[0], fi(mp, 6));
    say(u, lab[1], fi(p.np, 6));
    say(u, lab[2], r83(p.rnseg));
    say(u, lab[3], r83(p.pti));
    say(u, lab[4], r83(p.ptf));
    say(u, lab[5], r83(p.ptd));
    say(u, lab[6], p.ptname.view());
}

// Read-only view for scall mode 6. It shows the same blocks as menu() but has no codes and asks
// for no choice. The single level value line repeats plevi, because a single level is held as the
// initial value.
void summary() {
    const int u = iocom.IUNITOUT;
    const PlevBlock& l = plevblock;
    submenuhead(kId);
    say(u, kDash43);
    say(u, "                 CURVES");
    say(u, "         1 - FIXED PARAMETERS");
    say(u, "max nb of fixed params    :", fi(4, 6));
    say(u, "current nb of fixed params:", fi(pfixblock.nparfix, 6));
    say(u, "current fixed parameters:");
    fixed_table();
    say(u, kDash43);
    say(u, "         2 - LEVEL PARAMETERS");
    say(u, "level name ...............:", l.plevname.view());
    say(u, "level initial value ......:", r83(l.plevi));
    say(u, "level final   value ......:", r83(l.plevf));
    say(u, "level increment ..........:", r83(l.plevd));
    say(u, "single level value .......:", r83(l.plevi));
    say(u, "nb of level curves .......:", fi(l.nplev, 6));
    say(u, kDash43);
    say(u, "         3 - RUNNING POINT PARAMETERS");
    point_lines(kSummaryPointLabels);
    menutail();
}

// Each pass redraws from the blocks, so a value changed by a setter in the previous pass shows at
// once. Any choice that is not listed simply redraws.
void menu() {
    const int u = iocom.IUNITOUT;
    for (;;) {
        const PlevBlock& l = plevblock;
        submenuhead(kId);
        say(u, kDash43);
        say(u, "           CURVES PARAMETERS");
        say(u, kDash43);
        say(u, "         1 - FIXED PARAMETERS");
        say(u, "max nb of fixed params ..........", fi(4, 6));
        say(u, "current nb of fixed params ...100", fi(pfixblock.nparfix, 6));
        say(u, "current fixed parameters:");
        fixed_table();
        say(u, kDash43);
        say(u, "         2 - LEVEL PARAMETERS");
        say(u, "nb of level curves ...........200", fi(l.nplev, 6));
        say(u, "level initial value ..........210", r83(l.plevi));
        say(u, "level final   value ..........210", r83(l.plevf));
        say(u, "level increment ..............210", r83(l.plevd));
        say(u, "single level value ...........210", r83(l.plevi));
        say(u, "level name ...................210", l.plevname.view());
        say(u, kDash43);
        say(u, "         3 - RUNNING POINT PARAMETERS");
        point_lines(kMenuPointLabels);
        say(u, kDash43);
        say(u, "EXIT ..........................99");
        menutail();
        const int irep = choice99();
        // Scratch values: the called routines fill them from their blocks.
        FText<10> name10;
        FText<35> text35;
        int itype = 0, ival = 0, n = 0;
        float a = 0.0f, b = 0.0f, d = 0.0f;
        // Parameter rows are tested first. nparfix is at most 4, so their codes never meet 99 or
        // the codes in the hundreds.
        if (irep >= 1 && irep <= pfixblock.nparfix) {
            int idx = irep;
            // Mode 2 makes each setter load its current value from its block and open its own
            // menu, then write the result back.
            scparfix1(name10, itype, a, ival, text35, idx, 2);
        } else if (irep == 100) {
            scparfixnb(n, 2);
        } else if (irep == 200 || irep == 210) {
            // The level code sets the calculation type that sclevel2 starts from. 200 derives the
            // increment from the number of curves; 210 derives the number of curves from the
            // increment.
            itype = irep == 200 ? 1 : 2;
            sclevel2(a, b, d, n, itype, text35, 2);
        } else if (irep == 300) {
            scptnp(n, 2);
        } else if (irep == 310) {
            scptif(a, b, 2);
        } else if (irep == 320) {
            scptd(d, 2);
        } else if (irep == 330) {
            scptnam(text35, 2);
        } else if (irep == 99) {
            return;
        }
    }
}

}  // namespace

// Modes 4 and 5 reset the whole family to defaults, mode 6 prints the summary, and other even
// modes open the menu.
void scall(int mode) {
    const int u = iocom.IUNITOUT;
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(u, "INITIALIZING CURVES PARAMETERS");
        int n = 4;
        // The count is first set to 4 silently (mode 1), because scparfix1 refuses to write while
        // nparfix is below 1 and checks the index against it. This lets all four slots receive
        // their defaults.
        scparfixnb(n, 1);
        FText<10> name10;
        FText<35> text35;
        int itype = 0, ival = 0;
        float a = 0.0f, b = 0.0f, d = 0.0f;
        // In mode 4, which is even, each scparfix1 call also opens its own menu; mode 5 sets the
        // defaults silently.
        for (int i = 1; i <= 4; ++i) {
            int idx = i;
            scparfix1(name10, itype, a, ival, text35, idx, mode);
        }
        // In modes 4 and 5, scparfixnb starts from 0, so the family ends with no fixed parameter
        // counted even though the four slots hold defaults.
        scparfixnb(n, mode);
        itype = 2;
        sclevel2(a, b, d, n, itype, text35, mode);
        scptnam(text35, mode);
        scptnp(n, mode);
        scptif(a, b, mode);
        scptd(d, mode);
        // Mode 5 is the silent reset; mode 4 goes on into the family menu.
        if (mode == 5) return;
        menu();
        return;
    }
    if (mode == 6) {
        summary();
        return;
    }
    // Any other even mode opens the menu; odd modes other than 5 do nothing here.
    if (mode % 2 == 0) menu();
}

}  // namespace vuk
