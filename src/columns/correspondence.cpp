// Correspondence of the reader: which file column feeds each variable and
// which column of the caller's array receives it, with its dialogue.
#include <algorithm>
#include <string>

#include "columns/messages.hpp"
#include "columns/column_reader.hpp"
#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "host/channels.hpp"

namespace vuk {
namespace {

// kId names this routine in the head and tail boxes of the menus, warnings and errors it prints.
const Ident kId{"scol2var2", " 4.0", "2024-06-08"};

// Default name of variable i, e.g. "Variable.3"; var_defaults and the mode 4/5 reset of the shared
// setup use it.
std::string varname(int i) { return "Variable." + std::to_string(i); }
// Name given to array column j while no variable is stored in it, e.g. "Nodata.3".
std::string nodataname(int j) { return "Nodata." + std::to_string(j); }

// Defaults of variable i of a caller's tables.
void var_defaults(int i, int* jcola, int* jfcola, FText<10>* namvara, int maxcol) {
    // The tables are 1-based, so entry i sits at index i-1. Both column numbers are clipped to
    // what exists: with maxcol 4, variable 6 gets file column 6 and array column 4.
    jfcola[i - 1] = std::min(i, kMaxFileCol);
    jcola[i - 1] = std::min(i, maxcol);
    namvara[i - 1] = varname(i);
}

// Items of a line with a number: label, number right-aligned in 3, word.
void numline(int unit, std::string_view label, int v, std::string_view word = {}) {
    // Without a word only label and number are printed, so no empty item trails the line.
    if (word.empty()) {
        say(unit, label, msgnum(v));
    } else {
        say(unit, label, msgnum(v), word);
    }
}

// One "|nb|name" cell of the tables: a two-digit number and the name padded to 10. Rows are
// several cells joined, closed by a final "|".
std::string cell(int nb, std::string_view name) { return "|" + fi(nb, 2) + "|" + padded(name, 10); }

}  // namespace

// Fills the caller's 1-based tables jcola, jfcola and namvara and the shared readrealsetup. A mode
// switch picks where the tables start from. Then one pass, or in even modes a loop, clips every
// column number, reads the header names and rebuilds namrcol. The dialogue redisplays the state
// after each edit. The final tables are copied back into readrealsetup on exit.
void scol2var2(int& status, int* jcola, int* jfcola, FText<10>* namvara, int& n, int nvarmax, FText<10>* namrcol,
               int& ncoluse, int maxcol, std::string_view fname, int unit, int iedit, int inter) {
    // Menus and notes go to out; warning and error boxes go to err.
    const int out = iocom.IUNITOUT;
    const int err = iocom.IUNITERROUT;
    ReadRealSetup& rs = readrealsetup;
    const std::string_view name = trim(fname);

    // Set to 1 when the title or the header cannot be read. It is never cleared, so a failure in
    // any pass of the loop stays reported.
    status = 0;
    // Listing type of the dialogue: 1 adds the array status table. Only choice 300 changes it, and
    // it lasts for this call only.
    int ilist = 0;
    // The variable count is bounded by both the caller's table size and the file column limit; a
    // negative nvarmax gives 0. E.g. nvarmax 150 gives lmax = kMaxFileCol.
    const int lmax = std::max(0, std::min(nvarmax, kMaxFileCol));

    // A mode outside 0..5 is replaced by the value mode_outside_warning returns.
    const int mode = inter < 0 || inter > 5 ? mode_outside_warning(kId, inter) : inter;

    // Modes 0/1 keep the caller's tables, 2/3 load them from the shared setup, and 4/5 reset both
    // to defaults.
    switch (mode) {
        case 0:
        case 1:
            // Only the count is clipped; entries past lmax stay in the tables unused.
            if (n > lmax) {
                warninghead(kId);
                numline(err, "Trying to set nvar =", n, "variables");
                numline(err, "Max nb of variables =", lmax);
                n = lmax;
                numline(err, "===> RESET nvar =", n);
                warningtail00();
            }
            break;
        case 2:
        case 3:
            // The shared count itself is corrected, so the setup stays within bounds for later
            // calls too.
            if (rs.nvar > lmax) {
                errorhead(kId);
                numline(err, "Currently set nvar =", rs.nvar, "variables");
                numline(err, "Max nb of variables =", lmax);
                rs.nvar = lmax;
                numline(err, "===> RESET nvar =", rs.nvar);
                errortail00();
            }
            n = rs.nvar;
            for (int i = 1; i <= n; ++i) {
                jcola[i - 1] = rs.JCOL(i);
                jfcola[i - 1] = rs.JFCOL(i);
                namvara[i - 1] = rs.NAMVAR(i);
            }
            break;
        // Gives all nvarmax caller entries and all kMaxFileCol shared entries their defaults. It
        // starts with no variable planned (n = 0) until the dialogue raises the count.
        default:  // 4, 5
            submenuhead(kId);
            say(out, "INITIALIZING VARIABLES<->COLUMNS");
            n = 0;
            for (int i = 1; i <= nvarmax; ++i) var_defaults(i, jcola, jfcola, namvara, maxcol);
            rs.nvar = 0;
            for (int i = 1; i <= kMaxFileCol; ++i) {
                rs.JFCOL(i) = i;
                rs.JCOL(i) = std::min(i, maxcol);
                rs.NAMVAR(i) = varname(i);
            }
            ncoluse = 0;
            for (int j = 1; j <= maxcol; ++j) namrcol[j - 1] = nodataname(j);
            break;
    }
    // In modes 0/1 the count comes from the caller and may be negative.
    if (n < 0) n = 0;  // a negative count means no variable

    // Even modes run the dialogue. Odd modes only validate and read the header, then leave the
    // loop after one pass.
    const bool dialogue = mode % 2 == 0;
    // Checked once; the file state is taken as fixed for the whole call.
    const bool lopen = host::is_open(unit);

    // The title is only shown in the dialogue; it stays "Untitled" unless getftitle1 reads one.
    FText<50> title("Untitled");
    if (dialogue) {
        if (lopen) {
            int st = 0;
            // getftitle1 is called with mode 1, which reads without showing its own result box.
            getftitle1(st, title, fname, unit, rs.ititle, 1);
            if (st != 0) status = 1;
        } else if (mode == 4) {
            submenuhead(kId);
            say(out, "Input file not yet open");
            say(out, "===> initializing title =", title.trimmed());
        } else {
            warninghead(kId);
            say(err, "Input file is not opened");
            say(err, "===> cannot read title");
            say(err, "setting title =", title.trimmed());
            warningtail00();
        }
    }

    // Each pass revalidates the tables, rereads the header names and rebuilds namrcol. An edit
    // made in the menu therefore takes effect on the next pass. The loop ends only after a
    // non-dialogue pass or on choice 99.
    for (;;) {
        // File columns: 1..99. A number out of range, below 1 as well as
        // above 99, would index outside the tables: it becomes 1.
        rs.nfcol = 0;
        for (int i = 1; i <= n; ++i) {
            int& jf = jfcola[i - 1];
            if (jf > kMaxFileCol || jf < 1) {
                warninghead(kId);
                numline(err, "            variable nb =", i);
                numline(err, "    file col nb to read =", jf);
                numline(err, "max file col nb to read =", kMaxFileCol);
                jf = 1;
                numline(err, "====> RESET file col nb =", jf);
                warningtail00();
            }
            // nfcol ends as the highest file column used, which is how many header names must be
            // read. E.g. file columns 3, 7, 2 give nfcol 7.
            rs.nfcol = std::max(rs.nfcol, jf);
        }
        // Array columns: 1..maxcol; above the width becomes maxcol, below 1
        // becomes 1.
        ncoluse = 0;
        for (int i = 1; i <= n; ++i) {
            int& jc = jcola[i - 1];
            if (jc > maxcol || jc < 1) {
                warninghead(kId);
                numline(err, "               variable nb =", i);
                numline(err, "    array col nb to store  =", jc);
                numline(err, "max array col nb available =", maxcol);
                // Unlike file columns, an array column is clipped to the nearer bound: with maxcol
                // 5, 8 becomes 5 and 0 becomes 1.
                jc = jc < 1 ? 1 : maxcol;
                warningtail00();
            }
            // ncoluse ends as the highest array column used.
            ncoluse = std::max(ncoluse, jc);
        }

        // Stays true when the header read fails or the file is closed, and then default names are
        // written below.
        bool defaults = true;
        if (lopen) {
            int st = 0;
            // Names are read into NAMFCOL from entry 1 on, rs.nfcol of them at most. Mode 0 makes
            // getfnamcol list them.
            getfnamcol(st, rs.NAMFCOL.at(1), kMaxFileCol, rs.nfcol, fname, unit, rs.iheader, 0);
            if (st != 0) {
                errorhead(kId);
                say(err, "COULD NOT READ COLUMN HEADERS");
                say(err, "IN FILE:", name);
                say(err, "===> setting default header");
                errortail00();
                status = 1;
            } else {
                defaults = false;
            }
        } else if (mode == 4 || mode == 5) {
            submenuhead(kId);
            say(out, "Input file not yet open");
            say(out, "===> initializing header");
        } else {
            warninghead(kId);
            say(err, "Input file is not opened");
            say(err, "===> cannot read header");
            say(err, "===> setting default header");
            warningtail00();
        }
        // Default header names "File.col.j" for the file columns in use.
        if (defaults)
            for (int j = 1; j <= rs.nfcol; ++j) rs.NAMFCOL(j) = "File.col." + std::to_string(j);

        // namrcol is rebuilt from scratch each pass, so a column no variable uses any more returns
        // to its Nodata name.
        for (int j = 1; j <= maxcol; ++j) namrcol[j - 1] = nodataname(j);
        // When two variables share an array column, the later variable's file column name is the
        // one kept.
        for (int i = 1; i <= n; ++i) namrcol[jcola[i - 1] - 1] = rs.NAMFCOL(jfcola[i - 1]);

        if (!dialogue) break;

        // iedit sets how much may change: 1 file column only, 2 also the array column, 3 also the
        // variable name, 4 also the number of variables.
        const bool editable = iedit >= 1 && iedit <= 4;
        submenuhead(kId);
        say(out, "        PROGRAM            <-->  INPUT FILE");
        say(out, "-------------------------------------------");
        say(out, "VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN");
        say(out, "RECORD   <--> ARRAY LINE   <--> FILE LINE");
        say(out, " CAN ALTER THE COLUMN CORRESPONDANCE ONLY ");
        say(out, "-------------------------------------------");
        say(out, "    Input file status");
        say(out, "Input file name:", name);
        say(out, "Title:", title.trimmed());
        say(out, "    Number of variable status");
        numline(out, "Could read up to     :", lmax);
        numline(out, "Planning to read     :", n);
        say(out, "    Number of array columns status");
        numline(out, "Can use up to        :", maxcol);
        numline(out, "Planning to use up to:", ncoluse);
        say(out, "    Number of input file columns status");
        numline(out, "Can read up to       :", kMaxFileCol);
        numline(out, "Planning to read     :", rs.nfcol);
        say(out, "    Listing type");
        numline(out, "ilist                :", ilist);
        // Listing type 1 shows every array column with its current name before the correspondence
        // table.
        if (ilist == 1) {
            say(out, "|-----------------------------------------|");
            say(out, "|               ARRAY STATUS              |");
            say(out, "|-----------------------------------------|");
            say(out, "|  ARRAY col  |                           |");
            say(out, "|-------------|---------------------------|");
            say(out, "|nb|   name   |                           |");
            say(out, "|--|----------|---------------------------|");
            for (int j = 1; j <= maxcol; ++j) say(out, cell(j, namrcol[j - 1].view()) + "|");
        }
        say(out, "|-----------------------------------------|");
        say(out, "|          CORRESPONDANCE STATUS          |");
        say(out, "|-----------------------------------------|");
        say(out, "|   VARIABLE  |  ARRAY col  |  FILE col   |");
        say(out, "|-------------|-------------|-------------|");
        say(out, "|nb|   name   |nb|   name   |nb|   name   |");
        say(out, "|--|----------|--|----------|--|----------|");
        for (int i = 1; i <= n; ++i) {
            const int jc = jcola[i - 1];
            const int jf = jfcola[i - 1];
            std::string row = cell(i, namvara[i - 1].view()) + cell(jc, namrcol[jc - 1].view()) +
                              cell(jf, rs.NAMFCOL(jf).view()) + "|";
            // On editable rows the variable number is repeated at the right as the command that
            // edits it.
            if (editable) row += fi(i, 2);
            say(out, row);
        }
        if (editable) {
            say(out, "------------------------------------------- |");
            say(out, "Command to modify correspondance <----------+");
        } else {
            say(out, "-------------------------------------------");
        }
        // Only iedit 4 offers the change of count.
        if (iedit == 4) say(out, "Change nb of variables to read...200");
        say(out, "Change listing type .............300");
        say(out, "SET UP IS OK, EXIT AND PROCEED ...99");
        menutail();
        int choice = 99, st = 0;
        // 99 is the default answer and exits.
        inintegdef(choice, "your choice", 99, st);

        // New count bounded by 0..lmax. Growing gives the added entries their defaults. Shrinking
        // leaves the entries past the new count in the tables but out of use.
        if (iedit == 4 && choice == 200) {
            int nn = n;
            inintegvindef(nn, "total nb of variables to store", n, 0, lmax, st);
            for (int i = std::max(n, 1); i <= nn; ++i) var_defaults(i, jcola, jfcola, namvara, maxcol);
            n = nn;
        } else if (editable && choice >= 1 && choice <= n && choice != 99) {
            const int k = choice;
            say(out, "Modifying correspondance");
            say(out, " Variable name  =", namvara[k - 1].view());
            numline(out, " Array col nb   =", jcola[k - 1]);
            say(out, " Array col name =", namrcol[jcola[k - 1] - 1].view());
            numline(out, " File col nb    =", jfcola[k - 1]);
            say(out, " File col name  =", rs.NAMFCOL(jfcola[k - 1]).view());
            if (iedit >= 3) {
                // A copy of the current name serves as the prompt's default, since the prompt
                // writes into the same entry.
                const FText<10> cur = namvara[k - 1];
                inchardef(namvara[k - 1], "New variable name", cur.view(), st);
            }
            if (iedit >= 2) {
                int v = jcola[k - 1];
                inintegvindef(v, "New array column nb", v, 1, maxcol, st);
                jcola[k - 1] = v;
            }
            int v = jfcola[k - 1];
            inintegvindef(v, "New file column nb", v, 1, kMaxFileCol, st);
            jfcola[k - 1] = v;
        } else if (choice == 300) {
            inintegvindef(ilist, "Show array status ? (0/1)", ilist, 0, 1, st);
        } else if (choice == 99) {
            break;
        }
    }

    // The final correspondence is stored in the shared setup, where modes 2/3 of later calls
    // reload it.
    rs.nvar = n;
    for (int i = 1; i <= n; ++i) {
        rs.JCOL(i) = jcola[i - 1];
        rs.JFCOL(i) = jfcola[i - 1];
        rs.NAMVAR(i) = namvara[i - 1];
    }
}

}  // namespace vuk
