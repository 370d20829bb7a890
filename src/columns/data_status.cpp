/*
 * Prints the status of a data set on a channel: an identification block, optionally the
 * variable-to-array table and the names of the three arrays' columns. datastatus4 first settles
 * the listing level against ilistsaved, a file-scope value kept across calls. It then lists
 * through display, and in even modes offers a menu to change the level and list again. typestatus1
 * prints the status box of one data type, with fewer lines as its level grows.
 */
#include "columns/data_status.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "host/fields.hpp"

namespace vuk {
namespace {

// Identifiers printed in the head boxes of datastatus4 and typestatus1.
const Ident kIdStatus{"datastatus", " 4.2", "2013-02-26"};
const Ident kIdType{"typestatus1", " 2.0", "12-06-2007"};

// Listing level in force at the last return, for modes 2 and 3 and for the
// reset of a bad level.
int ilistsaved = 0;

// A space and 43 dashes, the width of the boxes printed here.
std::string dashes() { return " " + rule('-', 43); }

// A text right-aligned in a field of w columns (cut to w when longer).
std::string ralign(std::string_view s, int w) {
    // E.g. "abc" in 5 gives "  abc", and "abcdefg" in 5 gives "abcde".
    if (static_cast<int>(s.size()) >= w) return std::string(s.substr(0, static_cast<std::size_t>(w)));
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + std::string(s);
}

// Name of column j of a table of `width` names; blank when j lies outside
// the table, so no listing reads past what the caller declared.
std::string_view colname(const FText<10>* names, int width, int j) {
    // Static, so the returned view stays valid after the call.
    static const FText<10> blank;
    // A null table, or a column outside 1..width, gives the blank name.
    if (names == nullptr || j < 1 || j > width) return blank.view();
    return names[j - 1].view();
}

// Lists one data set at level ilist. The head box opens only in dialogue modes or when a table is
// listed; the caller closes it.
void display(std::string_view setname, std::string_view typname, int idtype, std::string_view fname,
             std::string_view title, int ndata, int maxdata, const FText<10>* varnam, int nvar, int maxvar,
             const int* ivatype, const int* jacol, const FText<10>* const names[3], const int widths[3],
             int ilist, int unit, int mode) {
    if (mode % 2 == 0 || ilist >= 1) submenuhead(kIdStatus);

    wline(unit, dashes());
    say(unit, std::string(trim(setname)) + " DATA STATUS");
    wline(unit, dashes());
    say(unit, "type name      :", trim(typname));
    say(unit, "type index     :", fi(idtype, 6));
    say(unit, "nb of variables:", fi(nvar, 6));
    say(unit, "nb of data     :", fi(ndata, 6));
    say(unit, "max nb of data :", fi(maxdata, 6));
    say(unit, "input file name:", trim(fname));
    say(unit, "title          :", trim(title));

    // Levels 1 and 3 add the variable table.
    if (ilist == 1 || ilist == 3) {
        wline(unit, " |-----------------------------------------|");
        wline(unit, " |              DATA <-> ARRAY LINE        |");
        wline(unit, " |-----------------------------------------|");
        wline(unit, " |Number of data = nb of lines = " + fi(ndata, 9) + " |");
        wline(unit, " |-----------------------------------------|");
        wline(unit, " |          VARIABLE <-> ARRAY NB + COLUMN |");
        wline(unit, " |--------------------|--------------------|");
        wline(unit, " |nb|      name       |n|co|    name       |");
        wline(unit, " |--|-----------------|-|--|---------------|");
        // Never past the declared size of the variable tables.
        const int n = nvar < maxvar ? nvar : maxvar;
        for (int i = 1; i <= n; ++i) {
            // ivatype picks which of the three column-name tables (1..3) holds the variable; any
            // other value skips the row.
            const int k = ivatype[i - 1];
            if (k < 1 || k > 3) continue;
            // jacol is the variable's column in that array. colname blanks the name when the
            // column lies outside the array's width.
            const int jc = jacol[i - 1];
            wline(unit, " |" + fi(i, 2) + "|" + ralign(varnam[i - 1].view(), 17) + "|" + fi(k, 1) + "|" +
                            fi(jc, 2) + "|" + ralign(colname(names[k - 1], widths[k - 1], jc), 15) + "|");
        }
    }

    if (ilist == 2 || ilist == 3) {
        for (int k = 1; k <= 3; ++k) {
            wline(unit, " |-----------------------------------------|");
            wline(unit, " |              ARRAY " + std::to_string(k) + " COLUMNS            |");
            wline(unit, " |-----------------------------------------|");
            wline(unit, " |co|      name       |co|      name       |");
            wline(unit, " |--|-----------------|--|-----------------|");
            const int w = widths[k - 1];
            // Two columns per row: width 5 gives rows (1,2), (3,4) and (5) alone.
            for (int j = 1; j <= w; j += 2) {
                std::string row = " |" + fi(j, 2) + "|" + ralign(colname(names[k - 1], w, j), 17) + "|";
                if (j < w) row += fi(j + 1, 2) + "|" + ralign(colname(names[k - 1], w, j + 1), 17) + "|";
                wline(unit, row);
            }
        }
    }
}

}  // namespace

// ilistsaved carries the level between calls: each return stores the level in force, and modes
// 0..3 read it back.
void datastatus4(std::string_view setname, std::string_view typname, int idtype,
                 std::string_view fname, std::string_view title, int ndata, int maxdata,
                 const FText<10>* varnam, int nvar, int maxvar, const int* ivatype, const int* jacol,
                 const FText<10>* rcolnam, int /*nrcol*/, int maxrcol,
                 const FText<10>* icolnam, int /*nicol*/, int maxicol,
                 const FText<10>* ccolnam, int /*nccol*/, int maxccol,
                 int& ilist, int unit, int mode) {
    const int out = iocom.IUNITOUT;
    switch (mode) {
        case 0:
        case 1:
            // A level outside 0..3 falls back to the one saved at the last return.
            if (ilist < 0 || ilist > 3) {
                warninghead(kIdStatus);
                say(out, "Wrong values of ilist", fi(ilist, 6));
                say(out, "===> RESET to last value: ilist =", fi(ilistsaved, 6));
                warningtail00();
                ilist = ilistsaved;
            }
            break;
        case 2:
        case 3:
            // Modes 2/3 ignore the level passed in and reuse the saved one.
            ilist = ilistsaved;
            break;
        // Reset only: the level goes to 0 and nothing is listed.
        case 4:
        case 5:
            submenuhead(kIdStatus);
            say(out, "INITIALIZING DATA STATUS DISPLAY");
            say(out, "ilist =", fi(0, 6));
            menutail();
            ilist = 0;
            ilistsaved = 0;
            return;
        // Other modes list with the level as given.
        default:
            break;
    }

    const FText<10>* const names[3] = {rcolnam, icolnam, ccolnam};
    const int widths[3] = {maxrcol, maxicol, maxccol};
    const bool dialogue = mode % 2 == 0;

    for (;;) {
        display(setname, typname, idtype, fname, title, ndata, maxdata, varnam, nvar, maxvar, ivatype, jacol,
                names, widths, ilist, unit, mode);
        // In odd modes display opened a head box only for a non-zero level, so only then is it
        // closed here.
        if (!dialogue) {
            if (ilist != 0) menutail();
            ilistsaved = ilist;
            return;
        }
        wline(out, dashes());
        say(out, "Change display and show again....100");
        say(out, "EXIT AND PROCEED .................99");
        menutail();
        int choice = 99, st = 0;
        // The answer is bounded to 99..100, so 100 is the only other command.
        inintegvindef(choice, "your choice", 99, 99, 100, st);
        if (choice == 99) {
            ilistsaved = ilist;
            return;
        }
        wline(out, dashes());
        say(out, "           DISPLAY SET UP");
        say(out, "current =", fi(ilist, 6));
        wline(out, dashes());
        say(out, "Format......................Command");
        say(out, "Basic.............................0");
        say(out, "Basic + Variables list ...........1");
        say(out, "Basic + Array list ...............2");
        say(out, "Basic + Variables + Array list ...3");
        wline(out, dashes());
        int lv = ilist;
        // The new level is bounded to 0..3; the loop then lists again with it.
        inintegvindef(lv, "your choice", ilist, 0, 3, st);
        ilist = lv;
    }
}

// Each level drops lines from the top and bottom of the box. E.g. level 2 prints dashes, the word
// line, dashes, the four fields and dashes; level 5 prints only name, id, index and maximum index;
// level 8 prints nothing.
void typestatus1(std::string_view word, std::string_view label, std::string_view typname, int id, int index,
                 int maxindex, int unit, int level) {
    if (level == 1) {
        submenuhead(kIdType);
    } else if (level <= 4) {
        wline(unit, dashes());
    }
    if (level <= 3) {
        say(unit, trim(word), std::string(trim(label)) + " DATA TYPE");
        wline(unit, dashes());
    }
    if (level <= 7) say(unit, "Type name    :", trim(typname));
    if (level <= 6) {
        say(unit, "Type ID      :", fi(id, 3));
        say(unit, "Type index   :", fi(index, 3));
    }
    if (level <= 5) say(unit, "Maximum index:", fi(maxindex, 3));
    if (level == 1) {
        menutail();
    } else if (level <= 2) {
        wline(unit, dashes());
    }
}

}  // namespace vuk
