// Corrupted variants of valid input files, and a way to run one reading of
// such a file in a child process, so that a crash, a hang or an early end of
// the program is reported for that file alone.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace vuk::test {

// A copy of `valid` with one to three damages chosen by `seed`: a line cut
// short, junk bytes, a number made huge, a number made "nan", "inf" or
// hexadecimal, an emptied field, CR line ends, a line dropped or repeated,
// the file cut short. `what` receives a short account of the damages.
std::string corrupt(const std::string& valid, std::uint32_t seed, std::string* what = nullptr);

// A copy of a file of events of `lines` lines each with blank lines around
// the events: one before the first, one of blanks and a TAB after each, and
// one more at the end. Readers pass over such lines: the events stay the
// same.
std::string with_blank_lines(const std::string& file, int lines);

// A copy of a data file whose field number `field` (1-based; fields are
// separated by blanks, commas or TABs) of each data line after `header`
// lines is, on about every third line chosen by `seed`, replaced by a dip
// outside [0, 90]: a typing error (600 for 60, 100), a negative dip, 90.5,
// 1e38. `what` receives the data numbers changed.
std::string with_dips_out_of_range(const std::string& file, int header, int field, std::uint32_t seed,
                                   std::string* what = nullptr);

// A fault-plane-solution file of one nodal plane a line made from a file of
// two planes a line: the first `fields` fields of each data line after
// `header` lines (strike, dip, rake), the rest dropped. Read with a
// two-plane format it pairs the planes of consecutive events.
std::string one_plane_a_line(const std::string& file, int header, int fields = 3);

// How a child run ended.
struct ChildEnd {
    bool exited = false;  // ended through exit (else a signal or the time limit)
    int status = -1;      // exit status when exited
    int signal = 0;       // signal that ended it otherwise
    bool timed_out = false;
};

// Runs `body` in a forked child and waits at most `seconds`; the child
// exits with the value `body` returns.
ChildEnd run_in_child(const std::function<int()>& body, int seconds);

}  // namespace vuk::test
