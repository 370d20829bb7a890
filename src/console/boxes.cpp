/*
 * Draws the framed lines of the console: menu heads and the menu tail on the standard output
 * channel, and warning and error boxes on the error output channel. A box is a head and a tail
 * called in pairs (warninghead with warningtail00, errorhead with errortail00), with the caller's
 * own lines between them. Both tails first go through boxpause, which waits only while LPAUSE is
 * set. write_error_box and field_overflow_box are whole boxes built from the error pair.
 */
#include "console/boxes.hpp"

#include <algorithm>
#include <string>

#include "base/fixed_text.hpp"
#include "console/console_block.hpp"
#include "host/channels.hpp"

namespace vuk {
namespace {

// The routine name as a text of its declared length; a longer name keeps
// all its characters (a 13-character name is not cut to 11).
std::string name_text(const Ident& id) {
    const int n = std::max(id.namelen, static_cast<int>(id.name.size()));
    return padded(id.name, n);
}

std::string menuhead_line(std::string_view lead, const Ident& id) {
    // lead + name padded/cut to fill 33 characters, version mark right-aligned
    // in 5 columns after a blank, the date in 10 after a blank.
    std::string title(lead);
    title += name_text(id);
    title = padded(title, 33);
    std::string mark = "v";
    mark += trim(id.vers);
    std::string s = " " + title + " ";
    // The version mark is right-aligned in 5 columns. For example, " 5.0" trims to "v5.0", which
    // is 4 characters and gets one leading blank; a mark of 5 or more characters gets no blank and
    // keeps all its characters.
    s += std::string(mark.size() < 5 ? 5 - mark.size() : 0, ' ') + mark;
    s += " " + padded(id.date, 10);
    return s;
}

std::string box_name_line(char fr, const Ident& id) {
    std::string name = name_text(id);
    // Cutting the name at 13 keeps the line at 3 + 10 + 11 + 13 + 10 + 3 = 50 characters after the
    // leading blank, and a shorter name is right-aligned within the 13.
    if (name.size() > 13) name.resize(13);
    std::string f(3, fr);
    return " " + f + std::string(10, ' ') + "subroutine " + std::string(13 - name.size(), ' ') + name +
           std::string(10, ' ') + f;
}

}  // namespace

void submenuhead(const Ident& id) {
    const int u = iocom.IUNITOUT;
    wline(u, " " + rule('@', 50));
    wline(u, menuhead_line("@ subroutine ", id));
    wline(u, " @" + rule('=', 49));
}

void mainmenuhead(const Ident& id) {
    const int u = iocom.IUNITOUT;
    wline(u, " " + rule('@', 50));
    wline(u, menuhead_line("@ main program ", id));
    wline(u, " @" + rule('=', 49));
}

void menutail() { wline(iocom.IUNITOUT, " " + rule('@', 50)); }

void warninghead(const Ident& id) {
    const int u = iocom.IUNITERROUT;
    wline(u, " " + rule('/', 50));
    wline(u, box_name_line('/', id));
    // The WARNING line is 3 + 18 + 8 + 18 + 3 = 50 characters after its leading blank, the same as
    // box_name_line.
    wline(u, " ///" + std::string(18, ' ') + "WARNING " + std::string(18, ' ') + "///");
    wline(u, " " + rule('/', 50));
}

void errorhead(const Ident& id) {
    const int u = iocom.IUNITERROUT;
    const std::string stars = " " + rule('*', 50);
    // Both the blank line (3 + 44 + 3) and the ERROR line (3 + 19 + 6 + 19 + 3) are 50 characters
    // after the leading blank.
    const std::string blank = " ***" + std::string(44, ' ') + "***";
    wline(u, stars);
    wline(u, stars);
    wline(u, blank);
    wline(u, box_name_line('*', id));
    wline(u, blank);
    wline(u, " ***" + std::string(19, ' ') + "ERROR " + std::string(19, ' ') + "***");
    wline(u, blank);
    wline(u, stars);
    wline(u, stars);
}

void boxpause() {
    // With LPAUSE off, the tails close the box at once and read no input.
    if (!iocom.LPAUSE) return;
    // The pause line is written again each time pause_read returns false, and its wording depends
    // on whether a command file is running.
    do {
        wline(iocom.IUNITERROUT,
              iocom.LCMDOPEN ? " ===> HIT RETURN TO RESUME COMMANDS" : " ===> HIT RETURN TO CONTINUE");
    } while (!pause_read());
}

void warningtail00() {
    boxpause();
    wline(iocom.IUNITERROUT, " " + rule('/', 50));
}

void errortail00() {
    boxpause();
    wline(iocom.IUNITERROUT, " " + rule('*', 50));
}

void write_error_box(const Ident& id, std::string_view file, std::string_view outcome) {
    const int u = iocom.IUNITERROUT;
    errorhead(id);
    // The cause comes from host::last_failure, so it describes the failed write only when this box
    // follows it with no later channel failure in between.
    say(u, "COULD NOT WRITE TO OUTPUT FILE (" + host::error_words(host::last_failure().error) + ")");
    say(u, "File name =", trim(file));
    say(u, outcome);
    errortail00();
}

void field_overflow_box(const Ident& id, const FieldOverflow& o, std::initializer_list<std::string_view> outcome) {
    const int u = iocom.IUNITERROUT;
    errorhead(id);
    say(u, "VALUE TOO WIDE FOR ITS FIELD");
    say(u, "data number  =", fi(o.record, 6));
    say(u, o.what, "=", o.value);
    for (std::string_view l : outcome) say(u, l);
    errortail00();
}

}  // namespace vuk
