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
// never overwritten; a stop removes the file made while it holds no
// record, whenever the stop comes, but only while the name still leads to
// that very file and it is still empty: a file the user put at the name
// meanwhile, or wrote into, stays), "unknown", "replace" (records go to a temporary file
// beside the named one, put in its place by close_channel when all was
// written and has reached the disk; the earlier file stays otherwise),
// "renew" (as "replace" over an earlier regular file, which the user must
// be allowed to write, without waiting for the disk; a new file is written
// at its name as by "unknown"); access: "read", "write" or empty (both).
// An earlier regular file that "replace" or "renew" cannot replace, because
// nothing can be made beside it (a folder the user may not write) or its
// folder refuses the rename (see writes_in_place), is emptied and written
// in place when the user may write it. A file made or emptied for writing
// is never reached through a symbolic link: a link at the name makes the
// opening fail ("replace" replaces the link itself). Every opening that may
// read ("old"; "unknown" with an access other than "write") takes a regular
// file only: a named pipe, a device or a socket (reading one may wait for
// ever, where no stop can end it, or never end) makes the opening fail at
// once, without waiting, with last_failure().not_regular; a folder never
// opens (EISDIR; EEXIST under "new", as anything found at the name).
// Leading and trailing blanks of the name are ignored; an empty name and a
// name holding a control byte (a NUL would cut it) fail.
bool open_channel(int unit, std::string_view name, std::string_view status,
                  std::string_view access = {});
bool is_open(int unit);
// True while a channel writes beside the file it replaces ("replace", or
// "renew" over an earlier file): that file stays as it was unless the
// channel closes with everything written.
bool writes_beside(int unit);
// Why a "replace" or "renew" channel writes over the earlier file itself,
// where a failed write leaves it incomplete: no file can be made in its
// folder, or the folder has the sticky bit (as /tmp) and neither the file
// nor the folder is the user's, so that only their owner may replace it.
enum class InPlace { no, folder_not_writable, sticky_folder };
InPlace writes_in_place(int unit);
// True when the name is an existing regular file (not a folder, a device).
bool is_regular_file(std::string_view name);
// True when the name is something other than a regular file or a folder:
// a named pipe, a device, a socket (a write to one may wait for ever).
bool is_special_file(std::string_view name);
// True when the name is a symbolic link (whether or not it leads anywhere).
bool is_link(std::string_view name);
// True when something is found at the name: a file of any kind, a folder,
// or a symbolic link (also one that leads nowhere).
bool name_taken(std::string_view name);
// True when the name is a regular file, or a symbolic link to one, that
// the user's permissions do not let him write (a read-only file system is
// not asked). A link that leads nowhere, or to no regular file, is not.
bool may_not_write(std::string_view name);
// True when the name is an existing regular file of 0 bytes.
bool is_empty_file(std::string_view name);
// True when the file can be read and begins with the prefix.
bool file_starts_with(std::string_view name, std::string_view prefix);
// True when the text holds a byte below 32 or DEL (NUL, CR, escape, ...).
bool has_control_byte(std::string_view text);
// Closes a file channel; false when what was written did not all reach the
// file (a full disk, a write error), or a replacing channel could not put
// its file in place. True for a channel that was not open.
bool close_channel(int unit);
// Flushes a file channel; false when a write or the flush has failed since
// it was opened (full disk, I/O error). True for a channel that is not open.
bool channel_ok(int unit);

// Why the last open_channel, close_channel, channel_ok or flush of a file
// channel that failed on this thread failed: the step and the system's
// error number (errno; 0 when none was given).
struct Failure {
    enum class Step { none, opening, writing, replacing };
    Step step = Step::none;
    int error = 0;
    bool not_regular = false;  // opening: a named pipe, a device or a socket
};
Failure last_failure();
// The system's words for an error number, in capitals as the boxes show
// them ("NO SPACE LEFT ON DEVICE"); "UNKNOWN CAUSE" for 0.
std::string error_words(int error);
void rewind_channel(int unit);

// The longest line read from a file channel: longer than any record of the
// files read (a line of 99 numbers takes a few thousand characters).
constexpr int kMaxLineLength = 65536;

// Read one record (without its line end). The console output is flushed
// before a console read. A console output that can no longer be written
// (closed by its reader) ends the run as the end of the input does. A file
// line longer than kMaxLineLength is not read whole (a file of one endless
// line would fill the memory): the read stops there with an error, and the
// next reads pass over the rest of that line first, each at most
// kMaxLineLength characters of it and failing as long as it goes on.
ReadStatus read_line(int unit, std::string& line);
// True when the last read of the file channel stopped at a line longer than
// kMaxLineLength (until the next read, opening or closing).
bool line_too_long(int unit);
// The number of the line (1 for the first) that the last read of the file
// channel read or stopped in, counted from the opening or the last rewind;
// 0 before the first read.
int line_number(int unit);
// True when the line that the last read of the file channel read holds a
// control byte other than TAB (a NUL, an escape, DEL): binary junk, which
// no text reader takes.
bool line_has_control(int unit);
// Write one record and a line end.
void write_line(int unit, std::string_view line);
// False when the buffered records could not be written.
bool flush(int unit);
void flush_all();

// Files that the run makes for its own use and removes itself (the
// start-up's query files). make_own_file makes a new file holding the text,
// never over anything found at the name and never through a link;
// remove_file removes a file as rm does (not a folder). A stop removes every
// file made so and not yet removed, whenever it comes: no stop leaves one
// behind. Once a stop has begun in another thread, both wait for the end.
// False, with errno set, on failure.
bool make_own_file(std::string_view name, std::string_view text);
bool remove_file(std::string_view name);

// For tests: the letters that end the name of a replacing channel's
// temporary file (six of them, "old.ps.Ab3xYz") come from fn, which may
// repeat a name; nullptr gives back the random ones.
void set_temporary_letters(std::string (*fn)());
// For tests: fn runs with the write lock held where a slow disk holds the
// run: right after a file of the run's own, a "new" channel's file or a
// replacing channel's temporary file is made (making), and in close_channel before the records
// go to the file (closing; a "replace" channel waits there for its data to
// reach the disk). For a "new" channel's file and a temporary file, also
// where the file stands on the disk but its making has not returned to the
// run yet, which knows nothing of that file then (creating, before making).
// nullptr: nothing.
enum class DiskStep { making, closing, creating };
void set_slow_disk(void (*fn)(DiskStep));

// Run-end services: functions run once by stop() before the process ends
// (the plot file closes its trailer there).
void at_stop(void (*fn)());
// Orderly stop: run the stop functions, close every file channel, flush
// the console, end the process with the given exit status. Safe from
// another thread: records are written whole, and nothing is written after
// the stop began but by the stopping thread: the stop waits for at most the
// record being written, and any other thread that comes to write (or stop)
// waits for the end of the process. A write that has not ended after a
// short wait (nobody reads the console or the named pipe written, a closing
// waits for a slow disk) is given up: that channel is left as it is, but
// for the temporary file of a replacing channel, which is removed (the file
// it was to replace stays as it was); the others are closed as usual. A
// stop that comes while the stopping thread waits in its last console
// write ends the process after the same wait.
[[noreturn]] void stop(int exit_status);
// Flush and close every channel without ending the process; a replacing
// channel still open is dropped (the earlier file stays).
void close_all();

}  // namespace vuk::host
