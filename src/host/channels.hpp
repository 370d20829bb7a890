// Numbered channels: 5 is the console input, 6 the console output; any other
// number is a sequential text file opened with a status and an access.
#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

namespace vuk::host {

enum class ReadStatus { ok, eof, error };

// Console channels read from / write to these streams (std::cin and
// std::cout unless a test binds its own).
void bind_console(std::istream* in, std::ostream* out);

// Open a file channel. status: "old" (must exist), "new" (must not exist,
// never overwritten), "unknown"; access: "read", "write" or empty (both).
// Leading and trailing blanks of the name are ignored; an empty name and a
// name holding a control byte (a NUL would cut it) fail.
bool open_channel(int unit, std::string_view name, std::string_view status,
                  std::string_view access = {});
bool is_open(int unit);
// True when the text holds a byte below 32 or DEL (NUL, CR, escape, ...).
bool has_control_byte(std::string_view text);
void close_channel(int unit);
void rewind_channel(int unit);

// Read one record (without its line end). The console output is flushed
// before a console read.
ReadStatus read_line(int unit, std::string& line);
// Write one record and a line end.
void write_line(int unit, std::string_view line);
void flush(int unit);
void flush_all();

// Run-end services: functions run once by stop() before the process ends
// (the plot file closes its trailer there).
void at_stop(void (*fn)());
// Orderly stop: run the stop functions, flush and close every channel,
// end the process with the given exit status.
[[noreturn]] void stop(int exit_status);
// Flush and close every channel without ending the process.
void close_all();

}  // namespace vuk::host
