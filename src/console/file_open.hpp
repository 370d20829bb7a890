// Opening of every data, report, colour-table, command and plot file: the
// announcement, the file-name question with the current name as default,
// and what follows a failure.
#pragma once
#include <string>
#include <string_view>

#include "base/fixed_text.hpp"

namespace vuk {

// Both openings take regular files only (the channels open nothing else:
// reading a named pipe waits for a writer for ever, a device such as
// /dev/zero never ends). A name found to be something else (a named pipe,
// a device, a socket) is refused with its own warning ("NOT A REGULAR
// FILE") and asked again in a dialogue (mode 0); without dialogue it fails
// as an opening that does not succeed.

// Insists: asks again after a failure in a dialogue (mode 0); stops the
// program when a silent opening fails. On return the channel is open and
// name holds the base name of the file.
void opef2(TextRef name, std::string_view label, int unit, std::string_view status, int mode);

// After a read that failed: the line that says so when the last line read
// on the channel was longer than any record (it was not read whole).
void say_line_too_long(int out, int unit);
// The words of that line, for a box written after the channel was closed
// (the channel no longer tells why its last read failed).
std::string line_too_long_words();
// The words that name a line read whole that holds a control byte other
// than TAB (binary junk: a NUL, an escape) as the cause of a failed read.
std::string control_character_words();

// After a fixed-column record that could not be read and holds a TAB among
// the columns read (an editor replaced blanks by TABs): the lines that name
// that cause.
void say_tab_in_fixed_columns(int out);

// Lets the caller go on: after a failure offers a retry (mode 0); when it
// gives up, ierr = 1 and either the stop level (>= 0) or a notice follows.
// With may_replace, an existing regular file for which it answers false, a
// symbolic link, a named pipe and a device are kept: the name is asked again
// (mode 0) or the opening fails.
void opef1(TextRef name, std::string_view label, int unit, std::string_view status, std::string_view access,
           int mode, int stoplevel, int& ierr, bool (*may_replace)(std::string_view path) = nullptr);

}  // namespace vuk
