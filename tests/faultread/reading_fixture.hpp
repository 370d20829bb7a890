// Common set-up of the fault-slip reading tests: the fault-slip set and the
// reading menu at their start-up values, and the answers a user types to choose a type and format and to read a file.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_harness.hpp"
#include "faultread/reading_menu.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"
#include "geometry/angles.hpp"
#include "host/channels.hpp"
#include "scenario.hpp"
#include "tempdir.hpp"

namespace vuk::test {

// The start of the program as far as reading fault-slip data needs it.
inline void reset_fault_reading() {
    Console quiet;
    trigoset();
    int id = 0;
    fstype(id, 5);
    fsread0(5);
}



// Reading-menu answers that choose a type (through the type selection) and
// one of its formats.
inline std::vector<std::string> choose(int type, int format) {
    return {"100", std::to_string(type), "99", std::to_string(format)};
}

// Answers of a column read taken as offered: go, file name, header menu,
// correspondence menu, "READ AND EXIT".
inline std::vector<std::string> column_read(const std::string& file) { return {"1000", file, "99", "99", "1000"}; }

// Value of variable k of datum i as stored (reals only).
inline float stored(int i, int k) { return fsblk1.RFS(i, fsblk1.JFSACOL(k)); }

// Each test runs in a working folder of its own (the test main routine).
class FsReadTest : public ::testing::Test {
protected:
    void SetUp() override { reset_fault_reading(); }
    void TearDown() override { host::close_channel(12); }

    // Reads `content` as file "in.txt" with the type and format given: the
    // answers after the file name, `pauses` boxes answered with Return, and
    // the menu left; gives the console lines.
    static std::vector<std::string> read_as(int type, int format, const std::string& content,
                                            const std::vector<std::string>& answers, int pauses);
};

inline std::vector<std::string> FsReadTest::read_as(int type, int format, const std::string& content,
                                                    const std::vector<std::string>& answers, int pauses) {
    write_file("in.txt", content);
    std::vector<std::string> typed = choose(type, format) + std::vector<std::string>{"1000", "in.txt"} + answers;
    typed.insert(typed.end(), static_cast<std::size_t>(pauses), "");
    typed.push_back("99");
    Console con(typed);
    fsread0(0);
    EXPECT_EQ(con.unread(), "");
    return con.lines();
}

}  // namespace vuk::test
