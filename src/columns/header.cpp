// Header lines of column data files: layout menu, display of the first
// lines, title and column names.
#include <string>

#include "host/list_read.hpp"
#include "columns/messages.hpp"
#include "columns/column_reader.hpp"
#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/file_open.hpp"
#include "console/prompts.hpp"
#include "host/channels.hpp"

namespace vuk {

// Shared reader setup: sfheader1 stores the header layout in it, and scol2var2 reads and stores
// the column correspondence.
ReadRealSetup readrealsetup;

namespace {

// Identifiers printed in the boxes of the four routines below.
const Ident kIdHeader{"sfheader1", " 3.0", "2024-06-08"};
const Ident kIdShow{"showfhead1", " 4.0", "2024-06-08"};
const Ident kIdTitle{"getftitle1", " 2.0", "2024-06-08"};
const Ident kIdNames{"getfnamcol", " 2.0", "2024-06-08"};

// Header lines are shown and skipped as texts of this length.
constexpr int kLineLen = 400;
// Most lines that can be asked to skip or show.
constexpr int kMaxLines = 999999;

// A space and n dashes.
std::string dashes(int n) { return " " + rule('-', n); }

// Shows the accepted file layout and the meaning of line number 0 for title and header.
void help_box() {
    const int out = iocom.IUNITOUT;
    submenuhead(kIdHeader);
    say(out, "          ACCEPTABLE FILE FORMAT           ");
    wline(out, dashes(43));
    say(out, "Default file header");
    say(out, "line nb", "content");
    wline(out, dashes(43));
    say(out, "1", "  'Title of the data set'");
    say(out, "2", "  'header1'   'header2'   'header3'");
    say(out, "3", "      65.3           5         6.3");
    wline(out, dashes(43));
    say(out, "line nb for title  = 0 => do not read title");
    say(out, "line nb for header = 0 => do not read header");
    wline(out, dashes(43));
    say(out, "numerical data are read in");
    say(out, "  free format (list-directed)");
    say(out, "  => they can be separated by tabs or spaces");
    say(out, " ");
    say(out, "character strings are read in");
    say(out, "  free format (list-directed)");
    say(out, "  => they must be enclosed within quotes");
    say(out, "     as above. If not, do not read them.");
    menutail();
}

// Passes over lines 1..n-1 of the file; k receives the line that failed.
bool skip_lines(int unit, int n, int& k) {
    // Reads n-1 lines, so the next read gets line n; n = 1 reads none. On success k ends at n.
    std::string line;
    for (k = 1; k < n; ++k)
        if (host::read_line(unit, line) != host::ReadStatus::ok) return false;
    return true;
}

}  // namespace

// Sets the header layout: lines to display, dataless header lines, title line and column-name
// line. It validates them, and in even modes runs a menu that shows the file's first lines at each
// pass. The result is stored in readrealsetup in every mode.
void sfheader1(int& status, int& ndisp, int& iskip, int& ititle, int& iheader, std::string_view fname, int unit,
               int mode) {
    const int out = iocom.IUNITOUT;
    const int err = iocom.IUNITERROUT;
    const std::string_view name = trim(fname);
    ReadRealSetup& rs = readrealsetup;

    if (mode == 2 || mode == 3) {
        ndisp = rs.ndisp;
        iskip = rs.iskip;
        ititle = rs.ititle;
        iheader = rs.iheader;
    } else if (mode == 4 || mode == 5) {
        submenuhead(kIdHeader);
        say(out, "INITIALIZING INPUT FILE HEADER");
        ndisp = 3;
        iskip = 2;
        ititle = 1;
        iheader = 2;
    } else if (mode < 0 || mode > 5) {
        // Only a warning: processing goes on with the caller's values.
        mode_outside_warning(kIdHeader, mode);
    }

    // A negative count of header lines would leave no line number to accept
    // for the title and the names.
    if (iskip < 0) {
        warninghead(kIdHeader);
        say(err, "iskip =", msgnum(iskip), "< 0");
        iskip = 0;
        say(err, "===> RESET iskip =", msgnum(iskip));
        warningtail00();
    }
    // A title or column-name line past the last header line is not read.
    const auto within_header = [&](int& line, std::string_view what) {
        if (line <= iskip) return;
        warninghead(kIdHeader);
        say(err, std::string(what) + " =", msgnum(line), "> iskip =", msgnum(iskip));
        line = 0;
        say(err, "===> RESET " + std::string(what) + " =", msgnum(line));
        warningtail00();
    };
    within_header(ititle, "ititle");
    within_header(iheader, "iheader");

    if (mode % 2 == 0) {
        for (;;) {
            // The header is shown again at each pass, so each change is seen against the file.
            if (host::is_open(unit)) {
                showfhead1(status, fname, unit, ndisp, iskip, ititle, iheader);
            } else {
                warninghead(kIdHeader);
                say(err, "Input file", name, "is not opened");
                say(err, "======> cannot display header");
                warningtail00();
            }
            submenuhead(kIdHeader);
            say(out, "            FILE HEADER SET UP             ");
            wline(out, dashes(43));
            say(out, "nb of lines to display in dialog.100", msgnum(ndisp));
            say(out, "nb of header lines without data .110", msgnum(iskip));
            say(out, "line nb to read title ...........120", msgnum(ititle));
            say(out, "line nb to read column header....130", msgnum(iheader));
            say(out, "HELP ............................900");
            say(out, "SET UP IS OK, EXIT AND PROCEED ...99");
            menutail();
            int choice = 99, st = 0;
            inintegdef(choice, "your choice", 99, st);
            if (choice == 99) break;
            switch (choice) {
                case 100: inintegdef(ndisp, "Number of header lines to display", ndisp, st); break;
                case 110: inintegvindef(iskip, "Number of dataless lines to skip", iskip, 0, kMaxLines, st); break;
                // The title and names lines are bounded by the current iskip.
                case 120: inintegvindef(ititle, "line number to read title from", ititle, 0, iskip, st); break;
                case 130:
                    inintegvindef(iheader, "line number to read column headers from", iheader, 0, iskip, st);
                    break;
                case 900: help_box(); break;
                default: break;
            }
        }
    }

    rs.ndisp = ndisp;
    rs.iskip = iskip;
    rs.ititle = ititle;
    rs.iheader = iheader;
}

void showfhead1(int& status, std::string_view fname, int unit, int ndisp, int iskip, int ititle, int iheader) {
    const int out = iocom.IUNITOUT;
    const std::string_view name = trim(fname);
    status = 0;
    submenuhead(kIdShow);
    say(out, "         DISPLAYING FILE HEADER            ");
    say(out, "OF FILE:", name);
    wline(out, dashes(43));
    std::string line;
    for (int i = 1; i <= ndisp; ++i) {
        const std::string n = msgnum(i);
        // A line that is both title and column-name line gets both labels.
        if (i > iskip) {
            say(out, "==>Line nb:", n, "= Data ====================");
        } else {
            if (i != ititle && i != iheader) say(out, "==>Line nb:", n, "= Header to skip ==========");
            if (i == ititle) say(out, "==>Line nb:", n, "= Header: Title ===========");
            if (i == iheader) say(out, "==>Line nb:", n, "= Header: Column names ====");
        }
        const host::ReadStatus st = host::read_line(unit, line);
        if (st != host::ReadStatus::ok) {
            if (st == host::ReadStatus::eof) {
                warninghead(kIdShow);
                say(out, "REACHED END OF FILE");
                say(out, "IN FILE:", name);
                say(out, "WHILE READING", n, "th LINE");
            } else {
                errorhead(kIdShow);
                say(out, "WHILE READING", n, "th LINE");
                say_line_too_long(out, unit);
                say(out, "IN FILE:", name);
            }
            // Rewound on failure too, so the file position matches the success path.
            host::rewind_channel(unit);
            say(out, "==> FILE", name, "IS REWOUND");
            status = 1;
            if (st == host::ReadStatus::eof) {
                warningtail00();
            } else {
                errortail00();
            }
            return;
        }
        // Padded to kLineLen; textlen gives the last non-blank column, and the text is printed in
        // pieces of 100. E.g. last 250 prints 0-99, 100-199 and 200-249.
        const std::string text = padded(line, kLineLen);
        int first, last;
        textlen(first, last, text);
        for (int b = 0; b < last; b += 100) say(out, std::string_view(text).substr(b, std::min(100, last - b)));
    }
    wline(out, " " + rule('=', 43));
    host::rewind_channel(unit);
    say(out, "==> FILE", name, "IS REWOUND");
    menutail();
}

// Reads the title from line ititle. status 0 means read, 1 the title read failed, 2 skipping the
// lines before it failed. The title is set to "Untitled" first so any failure leaves that default.
void getftitle1(int& status, TextRef title, std::string_view fname, int unit, int ititle, int mode) {
    const int out = iocom.IUNITOUT;
    const std::string_view name = trim(fname);
    status = 0;
    title = "Untitled";
    // With no title line the file is not read, so no rewind is needed.
    if (ititle < 1) {
        warninghead(kIdTitle);
        say(out, "Input file name  :", name);
        say(out, "Title line nb =", msgnum(ititle));
        say(out, "==> NOT ATTEMPTING TO READ TITLE");
        say(out, "Title set to default:", trim(title.view()));
        say(out, "INPUT FILE", name, "UNTOUCHED");
        warningtail00();
        return;
    }
    int k = 0;
    if (!skip_lines(unit, ititle, k)) {
        errorhead(kIdTitle);
        say(out, "READING ERROR WHILE SKIPPING", msgnum(k), "th LINE");
        say_line_too_long(out, unit);
        status = 2;
    } else {
        // The title is read list-directed, so the help box asks for it in quotes.
        ListRead rd(unit);
        if (rd.text(title) != host::ReadStatus::ok) {
            errorhead(kIdTitle);
            say(out, "WHILE TRYING TO READ TITLE IN", msgnum(ititle), "th LINE");
            say_line_too_long(out, unit);
            status = 1;
        }
    }
    host::rewind_channel(unit);
    if (status != 0) {
        say(out, "==> COULD NOT READ TITLE");
        say(out, "IN INPUT FILE:", name);
        say(out, "==> SETTING title =", trim(title.view()));
        say(out, "INPUT FILE", name, "IS REWOUND");
        errortail00();
        return;
    }
    // Odd modes stay silent on success.
    if (mode % 2 != 0) return;
    submenuhead(kIdTitle);
    say(out, "Input file name:", name);
    say(out, "Read title from header:", trim(title.view()));
    say(out, "INPUT FILE", name, "IS REWOUND");
    menutail();
}

// Reads count names, capped at dim, from line iheader into names. Status codes are as in
// getftitle1, and the file is rewound after any read.
void getfnamcol(int& status, FText<11>* names, int dim, int count, std::string_view fname, int unit, int iheader,
                int mode) {
    const int out = iocom.IUNITOUT;
    const std::string_view name = trim(fname);
    status = 0;
    if (count > dim) count = dim;
    // Defaults are written first, so names past a failed read keep them.
    for (int j = 1; j <= count; ++j) names[j - 1] = "File.col." + std::to_string(j);
    if (iheader < 1) {
        warninghead(kIdNames);
        say(out, "Input file name  :", name);
        say(out, "Column headers line nb =", msgnum(iheader));
        say(out, "==> NOT ATTEMPTING TO READ HEADERS");
        say(out, "==> Headers set to defaults:");
        if (mode == 0)
            for (int j = 1; j <= count; ++j) say(out, "Name of column", msgnum(j), trim(names[j - 1].view()));
        warningtail00();
        return;
    }
    int k = 0;
    if (!skip_lines(unit, iheader, k)) {
        errorhead(kIdNames);
        say(out, "WHILE SKIPPING", msgnum(k), "th LINE");
        say_line_too_long(out, unit);
        status = 2;
    } else {
        ListRead rd(unit);
        host::ReadStatus st = count > 0 ? host::ReadStatus::ok : rd.none();
        // Stops at the first failed name.
        for (int j = 1; j <= count && st == host::ReadStatus::ok; ++j) st = rd.text(names[j - 1]);
        if (st != host::ReadStatus::ok) {
            errorhead(kIdNames);
            say(out, "WHILE TRYING TO READ HEADERS IN", msgnum(iheader), "th LINE");
            say_line_too_long(out, unit);
            status = 1;
        }
    }
    host::rewind_channel(unit);
    if (status != 0) {
        say(out, "IN FILE:", name);
        say(out, "INPUT FILE", name, "IS REWOUND");
        errortail00();
        return;
    }
    submenuhead(kIdNames);
    // Mode 0 lists the names read; the result box is shown in any mode.
    if (mode == 0) {
        say(out, "Input file name  :", name);
        for (int j = 1; j <= count; ++j) say(out, "Name of column", msgnum(j), trim(names[j - 1].view()));
    }
    say(out, "INPUT FILE", name, "IS REWOUND");
    menutail();
}

}  // namespace vuk
