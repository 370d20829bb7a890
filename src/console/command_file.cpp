/*
 * Switches the dialogue's standard input between the keyboard and a command file. altsio2 shows
 * the menu and passes the choice to beginaltsi2 or endaltsi2. beginaltsi2 opens the file on
 * channel 15 through opef1; only after that succeeds does it make the file IUNITIN, set LCMDOPEN,
 * turn level 2 output off and register ended_early for an early end of file. stop_file undoes
 * these changes in iocom. Both endaltsi2 and ended_early use stop_file, and ended_early takes the
 * name kept in g_running.
 */
#include "console/command_file.hpp"

#include "console/boxes.hpp"
#include "console/file_open.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/stop_levels.hpp"
#include "host/channels.hpp"

namespace vuk {
namespace {

const Ident kAlt{"altsio2", " 2.0", "2024-06-03"};
const Ident kBegin{"beginaltsi2", " 4.0", "2024-06-03"};
const Ident kEnd{"endaltsi2", " 4.0", "2024-06-05"};

// This is the fixed channel of the command file, which beginaltsi2 stores in IUNITCMD.
constexpr int kCmdUnit = 15;

// After a failed opening the start goes on with its own error box.
constexpr int kNoStopLevel = -1;

// Name of the running command file, for the report when it ends early.
FText<80> g_running;

void stop_file(std::string_view name) {
    host::close_channel(iocom.IUNITCMD);
    // Channel 5 is the keyboard value that initsio2 also sets for the standard input.
    iocom.IUNITIN = 5;
    iocom.LCMDOPEN = false;
    iocom.LWITO(2) = true;
    if (iocom.LWITO(1)) {
        const int u = iocom.IUNITOUT;
        submenuhead(kEnd);
        say(u, "Command file", trim(name), "closed");
        say(u, "Standard input redirected from keyboard");
        say(u, "Level 2 standard output enabled");
    }
}

// The file ended before its closing lines: as 5002, and the user is told.
void ended_early() {
    stop_file(g_running.view());
    const int u = iocom.IUNITOUT;
    warninghead(kEnd);
    say(u, "COMMAND FILE ENDED BEFORE ITS CLOSING LINES (5000 + 5002 OR 5003)");
    say(u, "==> STANDARD INPUT GIVEN BACK TO THE KEYBOARD");
    say(u, "==> LEVEL 2 STANDARD OUTPUT ENABLED");
    say(u, "==> THE PENDING QUESTION IS ANSWERED FROM THE KEYBOARD");
    warningtail00();
}

}  // namespace

void altsio2(TextRef cmdfile, int& choice, int mode) {
    const int u = iocom.IUNITOUT;
    for (;;) {
        submenuhead(kAlt);
        wline(u, " " + rule('-', 43));
        say(u, "ALTERNATE STANDARD INPUT");
        wline(u, " " + rule('-', 43));
        say(u, "START COMMAND FILE ..................5001");
        say(u, "EXIT COMMAND FILE AND CONTINUE.......5002");
        say(u, "EXIT COMMAND FILE AND QUIT ..........5003");
        say(u, "EXIT THIS SUBROUTINE ..................99");
        menutail();
        // choice starts at 99 and is passed to inintegdef as the default answer.
        choice = 99;
        int st;
        inintegdef(choice, "your choice", choice, st);
        switch (choice) {
            case 5001:
                beginaltsi2(cmdfile, mode);
                return;
            case 5002:
            case 5003:
                endaltsi2(cmdfile, mode);
                // 5003 closes the file the same way as 5002, then reports 9999 to the caller in
                // choice.
                if (choice == 5003) choice = 9999;
                return;
            case 99:
                return;
            // In mode 1 an unknown answer ends in an error box with stop level 1, while in any
            // other mode the menu is shown again.
            default:
                if (mode == 1) {
                    errorhead(kAlt);
                    wline(u, " Unknown answer irep = " + fi(choice, 6));
                    say(u, "===> CANNOT PROCEED");
                    errortailstop(1);
                    return;
                }
        }
    }
}

void beginaltsi2(TextRef cmdfile, int mode) {
    iocom.IUNITCMD = kCmdUnit;
    iocom.ICMDLINE = 0;
    const int u = iocom.IUNITOUT;
    // A second start neither reopens nor replaces a running file.
    if (iocom.LCMDOPEN) {
        warninghead(kBegin);
        say(u, "COMMAND FILE ALREADY OPEN");
        say(u, "==> NO ACTION");
        warningtail00();
        return;
    }
    if (iocom.LWITO(1)) submenuhead(kBegin);
    int ierr = 0;
    // Status "old" needs an existing file, and mode 0 lets opef1 ask for the name.
    opef1(cmdfile, "alternate standard input", iocom.IUNITCMD, "old", "read", mode, kNoStopLevel, ierr);
    if (ierr != 0) {
        errorhead(kBegin);
        say(u, "COULD NOT OPEN COMMAND FILE", trim(cmdfile.view()));
        say(u, "==> NO ACTION");
        errortail00();
        return;
    }
    // The redirection happens only after a successful open, so a failed start leaves the keyboard
    // as the input.
    iocom.IUNITIN = iocom.IUNITCMD;
    iocom.LCMDOPEN = true;
    iocom.LWITO(2) = false;
    // The name is kept because ended_early takes no arguments and has to report it through
    // stop_file.
    g_running = cmdfile.view();
    set_command_file_end_handler(ended_early);
    if (iocom.LWITO(1)) {
        say(u, "Standard input redirected from");
        say(u, "   Command file:", trim(cmdfile.view()));
        say(u, "Response to error or warning");
        say(u, "   remains from keyboard");
        say(u, "Level 2 standard output disabled");
        menutail();
    }
}

// mode is not used here, and the name is only printed in the closing report.
void endaltsi2(TextRef cmdfile, int /*mode*/) {
    if (iocom.LCMDOPEN) {
        stop_file(cmdfile.view());
        return;
    }
    const int u = iocom.IUNITOUT;
    warninghead(kEnd);
    say(u, "NO OPEN COMMAND FILE");
    say(u, "==> NO ACTION");
    warningtail00();
}

}  // namespace vuk
