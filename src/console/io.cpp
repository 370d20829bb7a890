/*
 * Handles the end of dialogue input. An ended command file gives the input back to the keyboard
 * through a replaceable handler. An ended keyboard input writes one line and stops the run with
 * status 2. dialogue_read loops past each end, reading next from whatever channel iocom.IUNITIN
 * then names.
 */
#include "console/io.hpp"

#include "console/console_block.hpp"

namespace vuk {
namespace {

// Without the command-file routines, an ended command file simply gives the
// input back to the keyboard.
void default_cmd_end() {
    host::close_channel(iocom.IUNITCMD);
    iocom.IUNITIN = 5;
    iocom.LCMDOPEN = false;
    iocom.LWITO(2) = true;
}

void (*g_cmd_end)() = default_cmd_end;

}  // namespace

std::string rule(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// A null handler restores the default, so g_cmd_end is never null when dialogue_end calls it.
void set_command_file_end_handler(void (*fn)()) { g_cmd_end = fn ? fn : default_cmd_end; }

void end_of_input() {
    say(iocom.IUNITOUT, "END OF INPUT: NO MORE ANSWERS CAN BE READ ==> STOPPING EXECUTION");
    host::stop(2);
}

void dialogue_end(int unit) {
    // Only the end of an open command file on a channel other than 5 can be survived; any other
    // end stops the run here.
    if (!(iocom.LCMDOPEN && unit == iocom.IUNITCMD && unit != 5)) end_of_input();
    g_cmd_end();
    // If the input still names the open command file, the handler did not give it up, and reading
    // on would meet the same end again.
    if (iocom.IUNITIN == iocom.IUNITCMD && iocom.LCMDOPEN) end_of_input();  // handler kept the file
}

host::ReadStatus dialogue_read(int unit, std::string& line, const std::function<void()>& reask) {
    for (;;) {
        const host::ReadStatus st = host::read_line(unit, line);
        // Ok and error go back to the caller; only the end of the input loops.
        if (st != host::ReadStatus::eof) return st;
        dialogue_end(unit);
        unit = iocom.IUNITIN;
        if (reask) reask();
    }
}

bool pause_read() {
    std::string line;
    // The end of the input reads as Return here, so only a read error gives false.
    return host::read_line(iocom.IUNITERRIN, line) != host::ReadStatus::error;
}

}  // namespace vuk
