#include "console/file_open.hpp"

#include <algorithm>
#include <cerrno>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/pictures.hpp"
#include "console/prompts.hpp"
#include "console/stop_levels.hpp"
#include "console/text_functions.hpp"
#include "console/yes_no.hpp"
#include "host/channels.hpp"

namespace vuk {
namespace {

const Ident kOpef1{"opef1", " 1.1", "2024-05-29"};
const Ident kOpef2{"opef2", " 5.2", "2023-04-25", 20};

// Exit status of a run that ends after an error.
constexpr int kStoppedAfterError = 1;

// The file name is worked on in a text of this length; a typed answer fills
// at most its first 80 characters.
constexpr int kNameLen = 250;

// The question asked for the name: the label and " file name", cut at 40.
FText<40> question_text(std::string_view label) {
    std::string q(trim(label));
    q += " file name";
    return FText<40>(q);
}

void announce(const Ident& id, std::string_view label) {
    submenuhead(id);
    say(iocom.IUNITOUT, "OPENING", trim(label), "FILE");
    menutail();
}

// Why the last opening failed, in the words of its box: a folder, a named
// pipe, a device or a socket is no regular file; anything else has the
// system's reason ("NO SUCH FILE OR DIRECTORY", "FILE EXISTS", ...).
std::string opening_failure() {
    const host::Failure f = host::last_failure();
    return f.not_regular || f.error == EISDIR ? "NOT A REGULAR FILE" : host::error_words(f.error);
}

// The lines that name the file that failed, on the given channel, and the
// cause when one is given.
void name_lines(int unit, std::string_view head, std::string_view label, std::string_view cause,
                const FText<kNameLen>& local, int chan) {
    say(unit, head, trim(label), "FILE");
    if (!cause.empty()) say(unit, cause);
    say(unit, "File name =", local.view());
    say(unit, "for unit =", fi(chan, 4));
}

// A typed answer holds at most this many characters: the text prompt reads
// no more, and cuts what goes on past them.
constexpr int kTypedNameLen = 80;

// Numbered names tried when the default has to be replaced by a free one.
constexpr int kMaxNumbered = 999;

// What a name must be for the caller. Its base name goes back into the
// caller's text, which offers it at the next opening: a file written under
// a name that does not fit would come back cut. A file opened for writing
// must be one the opening may make or replace.
struct NameRules {
    int room;     // length of the caller's name text
    bool writes;  // any status but "old"
    bool fresh;   // status "new": nothing may be found at the name
    bool (*may_replace)(std::string_view path);
};

NameRules rules_for(int room, std::string_view status, bool (*may_replace)(std::string_view)) {
    const std::string_view st = trim(status);
    return {room, st != "old", st == "new", may_replace};
}

int base_length(std::string_view path) {
    FText<kNameLen> base;
    int count = 0;
    path2basename(count, base, path);
    return count;
}

// An existing file that the caller keeps (with may_replace): a symbolic
// link, which is never written through, a named pipe or a device, never
// written to (a write could wait for ever), or a regular file for which
// may_replace answers false.
bool kept_file(const NameRules& r, std::string_view path) {
    return r.may_replace && (host::is_link(path) || host::is_special_file(path) ||
                             (host::is_regular_file(path) && !r.may_replace(path)));
}

// Whether a file to be written could be opened under the name as it
// stands: nothing found there, or (not for a new file) a regular file that
// the caller does not keep.
bool usable(const NameRules& r, std::string_view path) {
    if (trim(path).empty() || host::has_control_byte(path) || base_length(path) > r.room) return false;
    if (kept_file(r, path)) return false;
    if (!host::name_taken(path)) return true;
    return !r.fresh && host::is_regular_file(path) && !host::is_link(path);
}

// The default offered after a name was refused, or a file to be written
// was found in the way: the default offered before when it can be used,
// else the first free name numbered after it in the same folder
// ("vuk.ps", then "vuk_1.ps", "vuk_2.ps", ...). A file to be read keeps
// the default offered before: only the user knows another name.
std::string usable_default(const NameRules& r, const std::string& before) {
    if (!r.writes || usable(r, before)) return before;
    const std::string path(trim(before));
    if (path.empty() || host::has_control_byte(path)) return before;
    const std::size_t slash = path.rfind('/');
    const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot <= from) dot = path.size();  // no extension (or a hidden name)
    for (int k = 1; k <= kMaxNumbered; ++k) {
        const std::string numbered = path.substr(0, dot) + "_" + std::to_string(k) + path.substr(dot);
        if (usable(r, numbered)) return numbered;
    }
    return before;
}

void refusal_box(const Ident& id, const std::string& why) {
    errorhead(id);
    say(iocom.IUNITOUT, why);
    say(iocom.IUNITOUT, "===> ASKING AGAIN");
    errortail00();
}

// A typed name with a control byte (a NUL cuts it, an escape sequence hides
// part of it) is refused, and so is one longer than a typed answer holds
// (cut, it would name another file) or, for a file to be written, one
// whose base name does not fit the caller's text: the box says why, with
// the limit that was passed.
bool refused_name(const Ident& id, const NameRules& r, const FText<kNameLen>& local, bool cut) {
    if (host::has_control_byte(local.view())) {
        refusal_box(id, "FILE NAME HOLDS A CONTROL CHARACTER");
        return true;
    }
    if (cut) {
        refusal_box(id, "FILE NAME LONGER THAN " + std::to_string(kTypedNameLen) + " CHARACTERS");
        return true;
    }
    if (!r.writes || base_length(local.view()) <= r.room) return false;
    const bool folder = local.view().find('/') != std::string_view::npos;
    refusal_box(id, std::string("FILE NAME ") + (folder ? "WITHOUT ITS FOLDER " : "") + "LONGER THAN " +
                        std::to_string(r.room) + " CHARACTERS");
    return true;
}

// The warning of a name that is no regular file (a named pipe, a device, a
// socket), which no opening takes: the name is asked again.
void not_regular_box(const Ident& id, int out, std::string_view label, const FText<kNameLen>& local) {
    warninghead(id);
    say(out, "NOT A REGULAR FILE:", trim(local.view()));
    say(out, "IT CANNOT BE OPENED AS", trim(label), "FILE");
    say(out, "===> GIVE ANOTHER NAME");
    warningtail00();
}

// Asks the name (mode 0) with `offered` as default. A refused name is not
// offered again: false, and `offered` holds a default that can be used.
bool ask_name(const Ident& id, const NameRules& r, FText<kNameLen>& local, std::string_view question,
              std::string& offered) {
    bool cut = false;
    int st = 0;
    inchardef(local, question, offered, st, &cut);
    if (!refused_name(id, r, local, cut)) return true;
    offered = usable_default(r, offered);
    return false;
}

void hand_back(TextRef name, const FText<kNameLen>& local) {
    int count;
    path2basename(count, name, local.view());
}

}  // namespace

void opef2(TextRef name, std::string_view label, int unit, std::string_view status, int mode) {
    FText<kNameLen> local(name.view());
    const FText<40> question = question_text(label);
    const NameRules rules = rules_for(name.n, status, nullptr);
    std::string offered(local.view());  // the default of the next question
    for (;;) {
        if (mode != 7) announce(kOpef2, label);
        if (mode == 0 && !ask_name(kOpef2, rules, local, question.view(), offered)) continue;
        if (host::open_channel(unit, local.view(), status)) {
            hand_back(name, local);
            return;
        }
        if (mode == 0 && host::last_failure().not_regular) {
            not_regular_box(kOpef2, iocom.IUNITOUT, label, local);
            offered = usable_default(rules, offered);
            continue;
        }
        if (mode == 0) {
            warninghead(kOpef2);
            name_lines(iocom.IUNITOUT, "COULD NOT OPEN", label, opening_failure(), local, unit);
            say(iocom.IUNITOUT, "===> RETRYING");
            warningtail00();
            // The failed name is offered again, unless a file to be written
            // found another in its way: then a name that can be used.
            offered = rules.writes && host::name_taken(local.view()) ? usable_default(rules, offered)
                                                                      : std::string(local.view());
            continue;
        }
        // Without dialogue there is no way to get another name: stop.
        const std::string cause = opening_failure();
        errorhead(kOpef2);
        name_lines(iocom.IUNITOUT, "COULD NOT OPEN", label, cause, local, unit);
        say(iocom.IUNITOUT, "===> STOPPING EXECUTION");
        errortail00();
        sorryface();
        host::stop(kStoppedAfterError);
    }
}

std::string line_too_long_words() {
    return "LINE LONGER THAN " + std::to_string(host::kMaxLineLength) + " CHARACTERS";
}

std::string control_character_words() { return "LINE HOLDS A CONTROL CHARACTER"; }

void say_line_too_long(int out, int unit) {
    if (host::line_too_long(unit)) say(out, line_too_long_words());
}

void say_tab_in_fixed_columns(int out) {
    say(out, "TAB IN FIXED COLUMNS");
    say(out, "==> BLANKS REPLACED BY TABS SHIFT THE COLUMNS");
}

void opef1(TextRef name, std::string_view label, int unit, std::string_view status, std::string_view access,
           int mode, int stoplevel, int& ierr, bool (*may_replace)(std::string_view path)) {
    FText<kNameLen> local(name.view());
    const NameRules rules = rules_for(name.n, status, may_replace);
    std::string offered(local.view());  // the default of the next question
    std::string cause;                  // of the last opening that failed
    int st;
    for (;;) {
        ierr = 0;
        const FText<40> question = question_text(label);
        if (mode != 7) announce(kOpef1, label);
        if (mode == 0 && !ask_name(kOpef1, rules, local, question.view(), offered)) continue;
        if (kept_file(rules, local.view())) {
            const int u = iocom.IUNITERROUT;
            warninghead(kOpef1);
            say(u, "EXISTING FILE KEPT:", trim(local.view()));
            say(u, "IT IS NOT A", trim(label), "FILE");
            if (mode == 0) {
                say(u, "===> GIVE ANOTHER NAME");
                warningtail00();
                offered = usable_default(rules, offered);
                continue;
            }
            warningtail00();
            ierr = 1;
            cause.clear();  // said in the box above
            break;
        }
        if (host::open_channel(unit, local.view(), status, access)) {
            hand_back(name, local);
            return;
        }
        ierr = 1;
        cause = opening_failure();
        if (mode != 0) break;
        const int u = iocom.IUNITERROUT;
        if (host::last_failure().not_regular) {
            not_regular_box(kOpef1, u, label, local);
            offered = usable_default(rules, offered);
            continue;
        }
        warninghead(kOpef1);
        name_lines(u, "COULD NOT OPEN", label, cause, local, unit);
        say(u, "===> RETRYING TO OPEN THE FILE");
        warningtail00();
        bool retry = true;
        inlogicdef2(retry, "Retry (1) or proceed without retrying (0)", true, iocom.IUNITERRIN, iocom.IUNITERROUT,
                    st);
        if (!retry) break;
        offered = local.view();
    }
    // Given up: the caller's name stays as it was.
    const int u = iocom.IUNITERROUT;
    if (stoplevel >= 0) {
        errorhead(kOpef1);
        name_lines(u, "FAILED TO OPEN", label, cause, local, unit);
        errortailstop(stoplevel);
        return;
    }
    if (mode == 7) return;
    wline(u, " " + rule('-', 43));
    say(u, "Could not open", trim(label), "file");
    say(u, "=> Proceeding");
    wline(u, " " + rule('-', 43));
}

}  // namespace vuk
