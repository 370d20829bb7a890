// Runs the built program in a fresh temporary folder with a typed session on
// standard input, and gives back its console lines, exit status and files.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tempdir.hpp"

namespace vuk::test {

struct Run {
    int status = -1;                   // exit status of the program
    std::vector<std::string> lines;    // console lines, varying ones masked
    std::string dir;                   // the folder it ran in, kept while a copy of the Run lives
    std::shared_ptr<TempDir> folder;   // removes that folder with the last copy
    bool timed_out = false;            // stopped at the time limit of run_vuk_for
    double signal_delay = -1;          // run_vuk_signalled: seconds from the signal to the end
    std::string file(const std::string& name) const;  // content of a file written there
    bool exists(const std::string& name) const;
    std::vector<std::string> names() const;  // the files there, sorted (the runner's own left out)
};

struct FileSpec {
    std::string name;
    std::string content;
    bool fifo = false;  // a named pipe at the name instead (content unused)
};

// Typed lines one after the other.
inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs `vuk` with the lines typed on standard input (end of input after the
// last one). Files are written into the folder first.
Run run_vuk(const std::vector<std::string>& typed, const std::vector<FileSpec>& files = {});

// The same, stopped after `seconds` (then timed_out is set): a session that
// hangs is reported instead of holding up the test. With `max_file_bytes`
// (a multiple of 512, 0 included) no file can grow beyond it, as on a full
// disk; the console is not limited.
Run run_vuk_for(int seconds, const std::vector<std::string>& typed, const std::vector<FileSpec>& files = {},
                long max_file_bytes = -1);

// Runs `vuk` with the typed lines and its input left open; once the console
// shows `wait_for` `times` times, sends the signal and waits for the end
// (signal_delay says how long that took, to 0.05 s).
// The status is what the shell reports (128 + the signal if it killed it).
Run run_vuk_signalled(const std::vector<std::string>& typed, int signal, const std::string& wait_for, int times = 1,
                      const std::vector<FileSpec>& files = {});

// Runs `vuk` with its input left open and its console output (with its
// errors) going into a pipe of `pipe_bytes` (at least a page) that nobody
// reads, as behind a pager left at a page. Once the pipe has taken nothing
// new for 0.3 s (it is full, or the program waits for an answer or
// computes), or with `until_full` once it is also full (more than half
// its size: the program waits in a console write), sends the signal and waits for the end (signal_delay as
// for run_vuk_signalled; -1 when the program had ended by itself before).
// The signal comes after 30 s at the latest. `lines` holds what the pipe
// took.
Run run_vuk_unread(const std::vector<std::string>& typed, int signal, int pipe_bytes,
                   const std::vector<FileSpec>& files = {}, bool until_full = false);

// Runs `vuk` with its console output read by `head -n <lines>`, which closes
// the pipe after that many lines; the status is vuk's own.
Run run_vuk_head(const std::vector<std::string>& typed, int lines, const std::vector<FileSpec>& files = {});

// Dates, times, user, host, system and processor names vary from run to run:
// they are replaced by fixed marks so that lines can be compared.
std::string mask_line(const std::string& line);

// Renders a PostScript file with Ghostscript; returns an empty text when it
// renders without error, else what Ghostscript said.
std::string ghostscript_errors(const std::string& path);

// What is wrong with a plot file the program has finished with: empty when it
// ends with its trailer ("%%Trailer", "%%Pages:", "%%EOF") and renders
// without error.
std::string plot_file_faults(const std::string& path);

}  // namespace vuk::test
