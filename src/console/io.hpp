// Console lines and dialogue reads, on the channels of iocom.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "host/channels.hpp"
#include "host/fields.hpp"

namespace vuk {

// Routine identity shown in menu heads and message boxes: the name is shown
// blank-padded to namelen characters (11 for most routines, 20 for a few);
// a longer name is shown whole.
struct Ident {
    std::string_view name;
    std::string_view vers;
    std::string_view date;
    int namelen = 11;
};

// Write one line exactly as given.
inline void wline(int unit, std::string_view s) { host::write_line(unit, s); }

// Write one line of items, each preceded by one blank: the console line of
// the whole program (format "(5(1x,a))" and its kin).
template <typename... T>
void say(int unit, const T&... items) {
    std::string s;
    ((s += ' ', s += std::string_view(items)), ...);
    host::write_line(unit, s);
}

// A line of n copies of c, after the leading blank.
std::string rule(char c, int n);

// The line of 43 dashes that frames the sections of most menus.
inline std::string dashline() { return rule('-', 43); }

// Read one line for the dialogue from a standard input channel. The end of
// a command file hands the input back to the keyboard (as its closing lines
// would) and the line is read there, after `reask` has shown the pending
// question again; the end of the keyboard input ends the run. Returns ok or
// error.
host::ReadStatus dialogue_read(int unit, std::string& line, const std::function<void()>& reask = {});

// The end of the input met on `unit` by a reader of the standard input that
// reads with its own rules: an ended command file hands the input back to
// the keyboard (as its closing lines would; the caller asks again there),
// the end of the keyboard input ends the run.
void dialogue_end(int unit);

// Read one line of the error input for a pause. Returns false after a read
// error (the pause is asked again); the end of the input counts as Return.
bool pause_read();

// The end of the keyboard input: one line says so, the run ends (status 2)
// after the stop functions (the plot file is closed properly).
[[noreturn]] void end_of_input();

// Called when the command file ends before its closing lines; set by the
// command-file routines. Must leave iocom.IUNITIN on the keyboard.
void set_command_file_end_handler(void (*fn)());

}  // namespace vuk
