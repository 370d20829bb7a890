/*
 * Checks an id against parallel type tables of names and ids indexed 0..maxindex, and lets the
 * user choose another. typeselect1 looks the id up with ival2ind1, falling back to entry 0 when it
 * is absent. In even modes it then loops over a menu that shows the selected type through
 * typestatus1 and the list of types. Each id typed in replaces the selection until 99 is entered.
 */
#include "columns/data_type.hpp"

#include <string>

#include "columns/data_status.hpp"
#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "host/fields.hpp"

namespace vuk {
namespace {

const Ident kId{"typeselect1", " 1.3", "2019-07-26"};

// First position of v in table[first..last]; false when absent.
bool ival2ind1(int& pos, int v, const int* table, int first, int last) {
    for (int i = first; i <= last; ++i) {
        if (table[i] == v) {
            pos = i;
            return true;
        }
    }
    pos = 1;
    return false;
}

}  // namespace

void typeselect1(int& index, int& id, std::string_view label, const FText<25>* nametype, const int* idtype,
                 int maxindex, int headflag, int mode) {
    const int out = iocom.IUNITOUT;
    int pos = 0;
    // The search starts at 0, so the empty type's id is also accepted.
    if (ival2ind1(pos, id, idtype, 0, maxindex)) {
        index = pos;
    } else {
        errorhead(kId);
        say(out, std::string(trim(label)) + " data id =", fi(id, 4));
        say(out, "NO SUCH DATA TYPE AVALAIBLE");
        index = 0;
        // Falls back to entry 0, the empty type, for both index and id.
        id = idtype[0];
        say(out, "==> RESETTING TO:");
        say(out, " index =", fi(index, 4));
        say(out, " id    =", fi(id, 4));
        say(out, " name  =", nametype[0].view());
        errortail00();
    }
    // Odd modes only check the id.
    if (mode % 2 != 0) return;

    for (;;) {
        if (headflag == 1) submenuhead(kId);
        // The status box and the type list are printed only when iocom.LWITO(2) holds; the prompt
        // always appears.
        if (iocom.LWITO(2)) {
            typestatus1("SELECTED", label, nametype[index].view(), idtype[index], index, maxindex, out, 2);
            say(out, "SELECT DATA TYPE:");
            say(out, "Name" + std::string(25, ' ') + "ID = Command");
            // Entry 0 is not listed, though its id is still accepted below.
            for (int i = 1; i <= maxindex; ++i) {
                const std::string_view nm = trim(nametype[i].view());
                // Dots fill each line to 37 characters so the ids line up; a longer name gets no
                // dots.
                const int dots = 37 - static_cast<int>(nm.size());
                say(out, std::string(nm) + " " + std::string(dots > 0 ? dots : 0, '.') + fi(idtype[i], 3));
            }
            wline(out, " " + rule('-', 43));
            say(out, "EXIT ..................................99");
            menutail();
        }
        int v = 99, st = 0;
        inintegdef(v, "your choice", 99, st);
        if (v == 99) return;
        if (ival2ind1(pos, v, idtype, 0, maxindex)) {
            index = pos;
            id = v;
        } else {
            // An unknown id leaves the current selection unchanged.
            say(out, "UNKNOWN TYPE ID =", fi(v, 4));
            say(out, "==> BACK TO MENU WITHOUT ACTION");
        }
    }
}

}  // namespace vuk
