#include "console/file_open.hpp"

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

// The lines that name the file that failed, on the given channel.
void name_lines(int unit, std::string_view head, std::string_view label, const FText<kNameLen>& local, int chan) {
    say(unit, head, trim(label), "FILE");
    say(unit, "File name =", local.view());
    say(unit, "for unit =", fi(chan, 4));
}

// A typed name with a control byte (a NUL cuts it, an escape sequence hides
// part of it) is refused: the box says so and the name is asked again.
bool refused_name(const Ident& id, const FText<kNameLen>& local) {
    if (!host::has_control_byte(local.view())) return false;
    errorhead(id);
    say(iocom.IUNITOUT, "FILE NAME HOLDS A CONTROL CHARACTER");
    say(iocom.IUNITOUT, "===> ASKING AGAIN");
    errortail00();
    return true;
}

void hand_back(TextRef name, const FText<kNameLen>& local) {
    int count;
    path2basename(count, name, local.view());
}

}  // namespace

void opef2(TextRef name, std::string_view label, int unit, std::string_view status, int mode) {
    FText<kNameLen> local(name.view());
    const FText<40> question = question_text(label);
    int st;
    for (;;) {
        if (mode != 7) announce(kOpef2, label);
        if (mode == 0) {
            inchardef(local, question.view(), local.view(), st);
            if (refused_name(kOpef2, local)) continue;
        }
        if (host::open_channel(unit, local.view(), status)) {
            hand_back(name, local);
            return;
        }
        if (mode == 0) {
            warninghead(kOpef2);
            name_lines(iocom.IUNITOUT, "COULD NOT OPEN", label, local, unit);
            say(iocom.IUNITOUT, "===> RETRYING");
            warningtail00();
            continue;
        }
        // Without dialogue there is no way to get another name: stop.
        errorhead(kOpef2);
        name_lines(iocom.IUNITOUT, "COULD NOT OPEN", label, local, unit);
        say(iocom.IUNITOUT, "===> STOPPING EXECUTION");
        errortail00();
        sorryface();
        host::stop(kStoppedAfterError);
    }
}

void opef1(TextRef name, std::string_view label, int unit, std::string_view status, std::string_view access,
           int mode, int stoplevel, int& ierr, bool (*may_replace)(std::string_view path)) {
    FText<kNameLen> local(name.view());
    int st;
    for (;;) {
        ierr = 0;
        const FText<40> question = question_text(label);
        if (mode != 7) announce(kOpef1, label);
        if (mode == 0) {
            inchardef(local, question.view(), local.view(), st);
            if (refused_name(kOpef1, local)) continue;
        }
        // A symbolic link is never written through, a named pipe or a
        // device never written to (a write could wait for ever): each is
        // kept like any other file that may not be replaced.
        if (may_replace && (host::is_link(local.view()) || host::is_special_file(local.view()) ||
                            (host::is_regular_file(local.view()) && !may_replace(local.view())))) {
            const int u = iocom.IUNITERROUT;
            warninghead(kOpef1);
            say(u, "EXISTING FILE KEPT:", trim(local.view()));
            say(u, "IT IS NOT A", trim(label), "FILE");
            if (mode == 0) {
                say(u, "===> GIVE ANOTHER NAME");
                warningtail00();
                continue;
            }
            warningtail00();
            ierr = 1;
            break;
        }
        if (host::open_channel(unit, local.view(), status, access)) {
            hand_back(name, local);
            return;
        }
        ierr = 1;
        if (mode != 0) break;
        const int u = iocom.IUNITERROUT;
        warninghead(kOpef1);
        name_lines(u, "COULD NOT OPEN", label, local, unit);
        say(u, "===> RETRYING TO OPEN THE FILE");
        warningtail00();
        bool retry = true;
        inlogicdef2(retry, "Retry (1) or proceed without retrying (0)", true, iocom.IUNITERRIN, iocom.IUNITERROUT,
                    st);
        if (!retry) break;
    }
    // Given up: the caller's name stays as it was.
    const int u = iocom.IUNITERROUT;
    if (stoplevel >= 0) {
        errorhead(kOpef1);
        name_lines(u, "FAILED TO OPEN", label, local, unit);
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
