/*
 * Asks yes/no questions on the console and returns a boolean. Each asking is one loop: print the
 * question, read a line, and judge its first character. The loop repeats on a failed read, on a
 * help request (h or H, which shows the help box) and on any unknown character. It returns only
 * once the answer is yes, no or the default. The two public entry points differ only in their
 * channels, their identifier and the text for asking again, and in `always`, which makes the
 * framing and instructions print even when iocom.LWITO(2) is false.
 */
#include "console/yes_no.hpp"

#include <string>

#include "base/fixed_text.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"

namespace vuk {
namespace {

const Ident kLogic{"inlogicdef", " 1.4", "2024-02-05"};
const Ident kLogic2{"inlogicdef2", " 1.0", "08-03-2000"};

// Padded to three characters so "Yes" and "No " take the same width.
std::string yn(bool v) { return v ? "Yes" : "No "; }

void helpbox(const Ident& id, int unit) {
    submenuhead(id);
    say(unit, "   To         type           ");
    say(unit, "-----------------------------");
    say(unit, "get help      h or H         ");
    say(unit, "answer Yes    y or Y or 1    ");
    say(unit, "answer No     n or N or 0    ");
    say(unit, "use default   Carriage Return");
    menutail();
}

enum class Answer { yes, no, dflt, help, wrong };

// Only the first character of the line counts, so "yes" and "y" both give yes, and "nope" gives
// no.
Answer classify(char c) {
    switch (c) {
        case 'y': case 'Y': case '1': return Answer::yes;
        case 'n': case 'N': case '0': return Answer::no;
        case '\n': case '\r': case ' ': return Answer::dflt;
        case 'h': case 'H': return Answer::help;
        default: return Answer::wrong;
    }
}

// Reads from the standard input channel in force at each asking: a command
// file that ends while the question is pending hands the input back to the
// keyboard, and the next asking must read there, not from the closed file.
constexpr int kStandardInput = -1;

// One question cycle on channel uin (or kStandardInput). `always` writes
// every line at every level (the questions on the error channels).
void ask(const Ident& id, bool& value, std::string_view question, bool def, int uin, int uout, bool always,
         std::string_view again) {
    const std::string dtext = yn(def);
    const std::string_view q = trim(question);
    // When lv2 is false, only the bare question, the error reports, the help box and the new value
    // are written.
    const bool lv2 = always || iocom.LWITO(2);
    bool first = true;
    std::string line;
    for (;;) {
        // In the `always` mode the top rule is written only before the first asking; otherwise it
        // is written again on every repeat.
        if (lv2 && (!always || first)) wline(uout, " " + rule('.', 42));
        first = false;
        // Kept as a callable and passed to dialogue_read as well as called here, so the reader
        // receives the same lines that were printed.
        const auto question_lines = [&] {
            say(uout, std::string(q) + " ?");
            if (lv2) {
                if (always)
                    say(uout, "Enter", "(0/1)(n/y)(N/Y)");
                else
                    say(uout, "Enter (0/1)(n/y)(N/Y) to answer");
                say(uout, "or return for default value or h for help");
                say(uout, "Default =", dtext);
            }
        };
        question_lines();
        const int unit = uin == kStandardInput ? iocom.IUNITIN : uin;
        // The loop has no limit on retries: a read that keeps failing keeps printing the error and
        // asking again.
        if (dialogue_read(unit, line, question_lines) != host::ReadStatus::ok) {
            errorhead(id);
            say(uout, "could not read answer to", question);
            say(uout, again);
            errortail00();
            continue;
        }
        // An empty line becomes ' ', which classify maps to the default. For example, with def
        // false, Enter sets value to false and prints "New value = No ".
        const char c = line.empty() ? ' ' : line[0];
        const Answer a = classify(c);
        if (a == Answer::help) {
            helpbox(id, uout);
            continue;
        }
        if (a == Answer::wrong) {
            errorhead(id);
            say(uout, "incorrect answer:", std::string(1, c));
            say(uout, again);
            errortail00();
            helpbox(id, uout);
            continue;
        }
        // Yes and no override def; only the default case (newline, return, space or an empty line)
        // takes def.
        value = a == Answer::yes ? true : a == Answer::no ? false : def;
        say(uout, "New value =", " " + yn(value));
        if (lv2) wline(uout, " " + rule('.', 42));
        return;
    }
}

}  // namespace

void inlogicdef(bool& value, std::string_view question, bool def, int& status) {
    // status is set to 0 on every path, since ask returns only after a valid answer.
    status = 0;
    ask(kLogic, value, question, def, kStandardInput, iocom.IUNITOUT, false, "==> ASKING AGAIN");
}

void inlogicdef2(bool& value, std::string_view question, bool def, int unitin, int unitout, int& status) {
    status = 0;
    ask(kLogic2, value, question, def, unitin, unitout, true, "==> WILL ASK QUESTION AGAIN");
}

}  // namespace vuk
