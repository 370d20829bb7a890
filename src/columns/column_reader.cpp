// The records of a column data file and the driver of a whole reading.
#include <algorithm>
#include <string>

#include "host/list_read.hpp"
#include "columns/messages.hpp"
#include "columns/column_reader.hpp"
#include "console/boxes.hpp"
#include "console/file_open.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "host/channels.hpp"

namespace vuk {
namespace {

// Identities passed to the box heads printed by getfreal and readreal6.
const Ident kIdGet{"getfreal", " 6.0", "2024-06-08"};
const Ident kIdRead{"readreal6", " 4.0", "2024-06-06"};

// Rewinds the channel and reports it, so the next attempt reads the file again from its first
// line.
void rewound(int unit, std::string_view name) {
    host::rewind_channel(unit);
    say(iocom.IUNITOUT, "input file", name, "rewound");
}

void closed(int unit, std::string_view name) {
    host::close_channel(unit);
    say(iocom.IUNITOUT, "input file", name, "closed");
}

// A line of the file could not be read: error box naming the line and a
// line too long to be read as the cause, the file left open and rewound
// for another attempt.
void line_failure(int unit, std::string_view name, int k, std::string_view kind) {
    const int out = iocom.IUNITOUT;
    errorhead(kIdGet);
    say(out, "WHILE READING", msgnum(k), kind);
    say_line_too_long(out, unit);
    say(out, "IN FILE:", name);
    // The channel is left open and rewound, not closed, so that readreal6's "try again" choice can
    // read the same file without reopening it.
    rewound(unit, name);
    errortail00();
}

}  // namespace

void getfreal(int& status, int& nread, int& ncoluse, float* rdat, int ndmax, int maxcol, std::string_view fname,
              int unit, int mode) {
    const int out = iocom.IUNITOUT;
    ReadRealSetup& rs = readrealsetup;
    const std::string_view name = trim(fname);
    status = 0;
    ncoluse = 0;

    // Only the correspondence sets these; keep them inside the tables all
    // the same, whatever was stored before.
    const int nvar = std::clamp(rs.nvar, 0, kMaxFileCol);
    // nfcol is the count handed to read_reals for RR, so it must stay within kMaxFileCol.
    rs.nfcol = std::clamp(rs.nfcol, 0, kMaxFileCol);
    for (int i = 1; i <= nvar; ++i) {
        int& jf = rs.JFCOL(i);
        // A file column outside 1..nfcol is silently set to 1, so RR(JFCOL(i)) always refers to a
        // value that was just read.
        if (jf < 1 || jf > rs.nfcol) jf = 1;
        int& jc = rs.JCOL(i);
        if (jc > maxcol || jc < 1) {
            errorhead(kIdGet);
            say(out, "         variable nb   =", msgnum(i));
            say(out, "array col nb to fill   =", msgnum(jc));
            say(out, "max array col nb       =", msgnum(maxcol));
            // Out-of-range array columns are pulled to the nearest end: with maxcol 5, 8 becomes 5
            // and 0 becomes 1. Reading still goes on with status 2, so two variables may then fill
            // the same column.
            jc = jc < 1 ? 1 : maxcol;
            say(out, "==> RESET array col nb =", msgnum(jc));
            say(out, "==> NEED TO GO BACK TO SETTINGS");
            say(out, "==> AND READ THE FILE AGAIN");
            errortail00();
            status = 2;
        }
        // ncoluse ends as the highest array column any variable fills, after any reset.
        ncoluse = std::max(ncoluse, jc);
    }
    // When there are variables but no file columns, one value per record is still read, so the
    // reset JFCOL value of 1 is valid.
    if (rs.nfcol < 1 && nvar > 0) rs.nfcol = 1;

    FText<50> title;
    int st = 0;
    // The title's status is ignored here. The skip below then counts its header lines from
    // wherever getftitle1 leaves the file.
    getftitle1(st, title, fname, unit, rs.ititle, 0);

    std::string line;
    // A header line that fails to read is reported by its number k, and the reading stops with
    // status 1.
    for (int k = 1; k <= rs.iskip; ++k) {
        if (host::read_line(unit, line) != host::ReadStatus::ok) {
            status = 1;
            line_failure(unit, name, k, "th HEADER LINE");
            return;
        }
    }

    int r = 1;
    bool full = true;
    for (; r <= ndmax; ++r) {
        // Each record is read free-format into RR(1..nfcol), by file column.
        const host::ReadStatus rst = read_reals(unit, rs.RR.at(1), rs.nfcol);
        if (rst == host::ReadStatus::eof) {
            full = false;
            break;
        }
        if (rst == host::ReadStatus::error) {
            status = 1;
            line_failure(unit, name, r, "th DATA LINE");
            return;
        }
        // With no array columns, records are still read and counted, but nothing is stored.
        if (maxcol < 1) continue;  // an array without columns receives nothing
        for (int i = 1; i <= nvar; ++i) {
            // The offset is column-major, with ndmax rows per column: for ndmax 1000, row 3 and
            // array column 2 it is 2 + 1000 = 1002.
            const std::size_t at = static_cast<std::size_t>(r - 1) +
                                   static_cast<std::size_t>(ndmax) * static_cast<std::size_t>(rs.JCOL(i) - 1);
            rdat[at] = rs.RR(rs.JFCOL(i));
        }
    }
    // full means ndmax records were read without reaching end of file, so the file may hold more.
    // Otherwise nread is r - 1: end of file met on the 11th attempt gives 10 lines.
    if (full) {
        warninghead(kIdGet);
        say(out, "The array size has been reached");
        say(out, "==> the data may not have been fully read");
        warningtail00();
        nread = std::max(ndmax, 0);
    } else {
        nread = r - 1;
    }
    host::close_channel(unit);

    submenuhead(kIdGet);
    // Odd modes print a one-line summary; even modes print the full report of file, title,
    // variables and array use.
    if (mode % 2 != 0) {
        say(out, "Stored", msgnum(nvar), "variables and", msgnum(nread), "lines");
    } else {
        say(out, "Input file name:", name);
        say(out, "Title:", title.trimmed());
        say(out, "    Number of variable status");
        say(out, "Could read up to:", msgnum(kMaxFileCol));
        say(out, "Actually read   :", msgnum(nvar));
        say(out, "        Array status             ");
        say(out, "Could read up to:", msgnum(ndmax, 5), "lines");
        say(out, "Actually read   :", msgnum(nread, 5), "lines");
        say(out, "Can use up to   :", msgnum(maxcol), "columns");
        say(out, "Actually used   :", msgnum(ncoluse), "columns");
    }
    say(out, "input file", name, "closed");
    menutail();
}

void readreal6(int& status, TextRef title, TextRef fname, std::string_view label, int unit, int& ndisp, int& iskip,
               int& ititle, int& iheader, int* jcola, int* jfcola, FText<10>* namvara, int& nvar, int nvarmax,
               float* rdat, FText<10>* namrcol, int& nread, int& ncoluse, int ndmax, int maxcol, int iedit,
               int mode) {
    const int out = iocom.IUNITOUT;
    const int err = iocom.IUNITERROUT;
    status = 0;

    // Modes 4 and 5 only set up the header layout and the correspondence. They open and read
    // nothing and leave status at 0.
    if (mode == 4 || mode == 5) {
        submenuhead(kIdRead);
        say(out, "INITIALIZING INPUT FILE TYPE");
        int st = 0;
        sfheader1(st, ndisp, iskip, ititle, iheader, fname.view(), unit, mode);
        scol2var2(st, jcola, jfcola, namvara, nvar, nvarmax, namrcol, ncoluse, maxcol, fname.view(), unit, 1, mode);
        return;
    }
    // A mode outside 0..5 is replaced by what mode_outside_warning returns, and that value also
    // decides below whether there is a dialogue.
    const int m = mode < 0 || mode > 5 ? mode_outside_warning(kIdRead, mode) : mode;
    const bool dialogue = m % 2 == 0;

    for (;;) {  // opening
        // opef2 gets 0 in dialogue and 1 otherwise. Each pass of the outer loop opens a file
        // again, possibly under a new name.
        opef2(fname, label, unit, "old", dialogue ? 0 : 1);
        for (;;) {  // one attempt on the open file
            const std::string name(trim(fname.view()));
            const char* reason = nullptr;
            bool head = true;

            int hst = 0;
            // The layout is read into its own status, hst, because st is reused by the later
            // stages.
            sfheader1(hst, ndisp, iskip, ititle, iheader, fname.view(), unit, m);
            int st = 0;
            if (hst == 1) {
                reason = "WHILE READING HEADER LINES";
            } else {
                getftitle1(st, title, fname.view(), unit, readrealsetup.ititle, 0);
                if (st == 1) reason = "WHILE READING TITLE";
            }
            if (reason == nullptr) {
                scol2var2(st, jcola, jfcola, namvara, nvar, nvarmax, namrcol, ncoluse, maxcol, fname.view(), unit,
                          iedit, m);
                if (st == 1) reason = "WHILE READING COLUMN HEADERS";
            }
            if (reason == nullptr) {
                // Without dialogue the choice stays at 1000, so reading starts without asking.
                int choice = 1000;
                if (dialogue) {
                    submenuhead(kIdRead);
                    say(out, "READ AND EXIT ..................1000");
                    say(out, "EXIT WITHOUT READING .............99");
                    menutail();
                    inintegdef(choice, "your choice", 1000, st);
                }
                if (choice == 1000) {
                    getfreal(st, nread, ncoluse, rdat, ndmax, maxcol, fname.view(), unit, m);
                    // A getfreal status of 2 also returns here, leaving readreal6's status at 0;
                    // only a data line that could not be read falls through to the failure box.
                    if (st != 1) return;
                    reason = "WHILE READING DATA";
                } else if (choice == 99) {
                    host::close_channel(unit);
                    submenuhead(kIdRead);
                    say(out, "EXITING WITHOUT READING DATA FILE");
                    say(out, "input file", name, "closed");
                    menutail();
                    status = 1;
                    return;
                } else {
                    // Any other answer skips the error head and reason, and goes straight to the
                    // failure options.
                    head = false;
                }
            }

            // Failure: try again, another file, or give up.
            if (head) {
                errorhead(kIdRead);
                say(err, reason);
                say_line_too_long(err, unit);
            }
            say(err, "IN FILE:", name);
            say(err, rule('-', 30));
            say(err, "Try again on same file ......1");
            say(err, "New file ....................0");
            say(err, "Exit .......................99");
            errortail00();
            int choice = 0;
            inintegdef(choice, "your choice", 0, st);
            // Choice 1 rewinds the file and repeats the whole attempt, from the header layout on,
            // on the same open file. Any other answer closes the file.
            if (choice == 1) {
                rewound(unit, name);
                continue;
            }
            closed(unit, name);
            // Breaking out of the inner loop goes back to opef2, so another file can be chosen.
            // Any other answer ends with status 1.
            if (choice == 0) break;
            status = 1;
            return;
        }
    }
}

}  // namespace vuk
