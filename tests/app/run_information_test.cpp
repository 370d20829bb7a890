#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/banner.hpp"
#include "console/pictures.hpp"
#include "console/run_info.hpp"
#include "console/system_info.hpp"
#include "console_harness.hpp"
#include "corrupt.hpp"
#include "host/shell.hpp"
#include "host/signals.hpp"
#include "host/system_time.hpp"
#include "tempdir.hpp"
#include "unprivileged.hpp"

namespace vuk {
namespace {

using test::Console;

// ---- injected clock, date and time ----
int g_count, g_rate, g_max;
std::string g_time6 = "123456";
void fake_clock(int& c, int& r, int& m) {
    c = g_count;
    r = g_rate;
    m = g_max;
}
void fake_datetime(std::string& d, std::string& t) {
    d = "20240914";
    t = g_time6;
}

class TailReport : public ::testing::Test {
protected:
    void SetUp() override {
        host::set_system_clock(fake_clock);
        host::set_date_time(fake_datetime);
        runinfo3com = RunInfo3Com{};
        runinfo3com.ROUTNAME(1) = "vuk";
        runinfo3com.ROUTVERS(1) = "38.4";
        runinfo3com.DATE0 = "2024-09-14";
        runinfo3com.TIME0 = "10:00:00";
        runinfo3com.CPUTIME0 = host::cpu_time();
    }
    void TearDown() override {
        host::set_system_clock(nullptr);
        host::set_date_time(nullptr);
    }
    std::vector<std::string> tail(int c0, int c, int rate, int max = INT_MAX) {
        runinfo3com.ICLOCK0 = c0;
        g_count = c;
        g_rate = rate;
        g_max = max;
        Console con;
        progtail2();
        return con.lines();
    }
};

TEST_F(TailReport, ElapsedTimeInSecondsUpTo120ThenInMinutes) {
    struct Case {
        int c0, c;
        const char* line;
    };
    for (const Case k : {Case{1000, 91000, " @ ELAPSED TIME =      90.000 seconds"},
                         Case{0, 120000, " @ ELAPSED TIME =     120.000 seconds"},
                         Case{5, 121005, " @ ELAPSED TIME =       2.017 mn"}}) {
        const auto lines = tail(k.c0, k.c, 1000);
        EXPECT_LINES(lines, {" @ PROGRAM vuk", " @ Version: 38.4", " @ STARTED    ON: 2024-09-14 AT 10:00:00",
                             " @ TERMINATED ON: 2024-09-14 AT 12:34:56", k.line,
                             " @       modulo     35791.395 mn"});
    }
}

TEST_F(TailReport, RunWithinOneTickIsNoFullWrap) {
    EXPECT_LINES(tail(777, 777, 1000), {" @ ELAPSED TIME =       0.000 seconds"});
}

TEST_F(TailReport, WrappedCounterAddsTheMaximumOnceWithoutOverflow) {
    // 1000 counts before the maximum, 4000 after: 5 seconds.
    EXPECT_LINES(tail(INT_MAX - 1000, 4000, 1000), {" @ ELAPSED TIME =       5.000 seconds"});
}

TEST_F(TailReport, ClockWithoutRate) {
    const auto lines = tail(0, 10, 0);
    EXPECT_LINES(lines, {" @ Could not compute elapsed system clock time"});
    for (const auto& l : lines) EXPECT_EQ(l.find("ELAPSED TIME"), std::string::npos);
    bool cpu = false;
    for (const auto& l : lines) cpu = cpu || l.rfind(" @ CPU TIME     =", 0) == 0;
    EXPECT_TRUE(cpu);
}

std::vector<std::string> picture(void (*fn)()) {
    Console con;
    fn();
    return con.lines();
}

TEST_F(TailReport, PictureFollowsTheLastDigitOfTheSeconds) {
    struct Case {
        const char* time6;
        void (*pic)();
    };
    for (const Case k : {Case{"000000", happyface}, Case{"000001", sator}, Case{"000002", carmag33},
                         Case{"000003", endfun1}, Case{"000004", tetrakis}, Case{"000005", tetratemple1},
                         Case{"000006", tetratemple2}, Case{"000007", graben}, Case{"000008", horst},
                         Case{"000009", tetrakis}}) {
        g_time6 = k.time6;
        const auto want = picture(k.pic);
        const auto lines = tail(0, 1000, 1000);
        EXPECT_LINES(lines, want);
        EXPECT_EQ(lines.back(), " " + std::string(50, '@'));
    }
    g_time6 = "123456";
}

// ---- injected shell ----
std::string g_answer;   // what the information command writes
bool g_write = true;    // whether it writes its file at all
int g_info_stat = 0;    // command status of the information command
int g_rm_stat = 0;
std::vector<std::string> g_commands;

void fake_shell(std::string_view cmd, bool, int& ex, int& st, std::string& msg) {
    g_commands.emplace_back(cmd);
    ex = 0;
    msg.clear();
    std::string c(cmd);
    if (c.rfind("rm ", 0) == 0) {
        st = g_rm_stat;
        if (st == 0) std::remove(c.substr(3, c.find(' ', 3) - 3).c_str());
        return;
    }
    st = g_info_stat;
    if (st != 0) {
        msg = "no shell";
        return;
    }
    const std::string file = c.substr(c.find('>') + 2, c.find(' ', c.find('>') + 2) - c.find('>') - 2);
    if (g_write) {
        std::ofstream o(file);
        o << g_answer;
    }
}

class SystemInfo : public ::testing::Test {
protected:
    void SetUp() override {
        host::set_shell(fake_shell);
        g_commands.clear();
        g_write = true;
        g_info_stat = 0;
        g_rm_stat = 0;
    }
    void TearDown() override { host::set_shell(nullptr); }
    static bool exists(const char* f) { return std::ifstream(f).good(); }
};

TEST_F(SystemInfo, ProcessorNameIsShapedAndTheFileRemoved) {
    struct Case {
        const char* line;
        const char* want;
    };
    for (const Case k : {Case{"Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\n", "Core i7-8700 CPU @ 3.20GHz"},
                         Case{"Intel(R) Core(TM)\n", "Core"},
                         Case{"   AMD EPYC 7B13 64-Core Processor with a long name\n", "AMD EPYC 7B13 64-Core Processo"}}) {
        g_answer = k.line;
        Console con;
        FText<30> cpu;
        hardinfo(cpu);
        EXPECT_EQ(cpu.trimmed(), k.want);
        EXPECT_EQ(con.lines().size(), 0u) << "no warning box";
        EXPECT_FALSE(exists("cpu_info_tmp_001.txt"));
    }
    ASSERT_GE(g_commands.size(), 2u);
    EXPECT_EQ(g_commands[0], "sysctl -n machdep.cpu.brand_string > cpu_info_tmp_001.txt" + std::string(8, ' '));
    EXPECT_EQ(g_commands[1], "rm cpu_info_tmp_001.txt" + std::string(42, ' '));
}

TEST_F(SystemInfo, SystemVersionIsReadIntoEightCharacters) {
    Console con;
    FText<13> os;
    g_answer = "14.2\n";
    osversion(os);
    EXPECT_EQ(os.trimmed(), "Linux_14.2");
    g_answer = "6.1.0-18-amd64\n";
    osversion(os);
    EXPECT_EQ(os.view(), "Linux_6.1.0-1");
    EXPECT_FALSE(exists("sys_version_tmp_001.txt"));
}

TEST_F(SystemInfo, CommandNotRunGivesTheBoxAndTheFallback) {
    g_info_stat = 1;
    Console con;
    FText<30> cpu;
    hardinfo(cpu);
    EXPECT_EQ(cpu.trimmed(), "Macintosh");
    EXPECT_LINES(con.lines(), {" " + std::string(50, '/'),
                               " ///          subroutine     hardinfo           ///",
                               " COULD NOT DETERMINE CPU INFO", " filename = cpu_info_tmp_001.txt     ",
                               " wait     =      1", " cmdstat  =      1",
                               " => SETTING CPU INFO = Macintosh", " " + std::string(50, '/')});
    EXPECT_EQ(g_commands.size(), 1u) << "nothing removed";
}

TEST_F(SystemInfo, CommandThatPrintedNothingFallsBackAndStillRemovesTheFile) {
    g_answer = "";
    Console con;
    FText<13> os;
    osversion(os);
    EXPECT_EQ(os.trimmed(), "MacOSX");
    EXPECT_LINES(con.lines(), {" ///          subroutine     osversion          ///",
                               " COULD NOT DETERMINE SYSTEM VERSION", " => SETTING SYSTEM VERSION = MacOSX"});
    EXPECT_FALSE(exists("sys_version_tmp_001.txt"));
    ASSERT_EQ(g_commands.size(), 2u);
    EXPECT_EQ(g_commands[1].rfind("rm sys_version_tmp_001.txt", 0), 0u);
}

TEST_F(SystemInfo, FileOfTheTemporaryNameAlreadyThereIsLeftAlone) {
    // A file of the user's with the temporary file's name: no command runs
    // (it would overwrite the file, then remove it), the fallback is taken.
    for (const char* f : {"cpu_info_tmp_001.txt", "sys_version_tmp_001.txt"}) std::ofstream(f) << "user's notes\n";
    Console con;
    FText<30> cpu;
    FText<13> os;
    hardinfo(cpu);
    osversion(os);
    EXPECT_EQ(cpu.trimmed(), "Macintosh");
    EXPECT_EQ(os.trimmed(), "MacOSX");
    EXPECT_TRUE(g_commands.empty());
    EXPECT_LINES(con.lines(), {" EXISTING CPU INFO FILE LEFT UNTOUCHED", " => SETTING CPU INFO = Macintosh",
                               " EXISTING SYSTEM VERSION FILE LEFT UNTOUCHED", " => SETTING SYSTEM VERSION = MacOSX"});
    for (const char* f : {"cpu_info_tmp_001.txt", "sys_version_tmp_001.txt"}) {
        std::ifstream in(f);
        std::string l;
        std::getline(in, l);
        EXPECT_EQ(l, "user's notes") << f;
    }
}

TEST_F(SystemInfo, FailedRemovalKeepsTheValue) {
    g_answer = "AMD Ryzen\n";
    g_rm_stat = 2;
    Console con;
    FText<30> cpu;
    hardinfo(cpu);
    EXPECT_EQ(cpu.trimmed(), "AMD Ryzen");
    EXPECT_LINES(con.lines(), {" COULD NOT REMOVE CPU INFO FILE", " cmdstat  =      2"});
    std::remove("cpu_info_tmp_001.txt");
}

TEST(SystemInfoLinux, RealQueriesGiveValuesWithoutWarning) {
    Console con;
    FText<30> cpu;
    FText<13> os;
    hardinfo(cpu);
    osversion(os);
    EXPECT_EQ(con.lines().size(), 0u) << con.text();
    EXPECT_NE(cpu.trimmed(), "Macintosh");
    EXPECT_EQ(os.view().substr(0, 6), "Linux_");
}

// The query files are removed without a shell: a program named rm first on
// the PATH (here one that only notes that it ran and removes nothing) never
// runs, and both files are gone without a warning.
TEST(SystemInfoLinux, QueryFilesAreRemovedWithoutAProgramOfThePath) {
    const test::TempDir bin("vuk_bin");
    std::ofstream(bin / "rm") << "#!/bin/sh\necho \"$@\" >> '" << bin / "ran" << "'\n";
    std::filesystem::permissions(bin / "rm", std::filesystem::perms(0755));
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    ::setenv("PATH", (bin.path() + ":" + path).c_str(), 1);
    Console con;
    FText<30> cpu;
    FText<13> os;
    hardinfo(cpu);
    osversion(os);
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(std::ifstream(bin / "ran").good()) << "the PATH's rm ran for: " << test::read_file(bin / "ran");
    for (const char* f : {"cpu_info_tmp_001.txt", "sys_version_tmp_001.txt"}) EXPECT_FALSE(std::ifstream(f).good()) << f;
    EXPECT_EQ(con.lines().size(), 0u) << con.text();
    EXPECT_NE(cpu.trimmed(), "Macintosh");
}

// ---- the platform's shell run from a test's shell ----
host::ShellFn g_outer = nullptr;  // the test's shell, put back after each command
void (*g_after_query)() = nullptr;  // what happens once a query has written its file

void platform_shell(std::string_view cmd, bool wait, int& ex, int& st, std::string& msg) {
    host::set_shell(nullptr);
    host::execute_command_line(cmd, wait, ex, st, msg);
    host::set_shell(g_outer);
}

// The platform's commands, with g_after_query run between a query's writing
// of its file and the next command (its removal).
void holding_shell(std::string_view cmd, bool wait, int& ex, int& st, std::string& msg) {
    platform_shell(cmd, wait, ex, st, msg);
    if (cmd.rfind("rm ", 0) != 0 && g_after_query) g_after_query();
}

// An end signal sent to the run once a query has written its file, and the
// run held there until the signal's thread has stopped it.
void signal_and_wait() {
    ::kill(::getpid(), SIGTERM);
    for (;;) ::pause();
}

// A stop that comes between a query's writing of its file and its removal
// (here a SIGTERM sent at that point, the run held there) removes the file:
// a later run would find it and take it for the user's. A file of the other
// query's name that was there before is the user's, and stays as it was.
// Each case in a child, which the signal ends with 128 + 15.
TEST(SystemInfoLinux, AStopBetweenAQueryAndItsRemovalLeavesNoQueryFile) {
    struct Case {
        const char* made;   // the query file made before the stop
        const char* users;  // the user's file of the other name
        void (*query)();
    };
    const Case cases[] = {
        {"cpu_info_tmp_001.txt", "sys_version_tmp_001.txt",
         [] {
             FText<30> cpu;
             hardinfo(cpu);
         }},
        {"sys_version_tmp_001.txt", "cpu_info_tmp_001.txt",
         [] {
             FText<13> os;
             osversion(os);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        std::ofstream(c.users) << "user's notes\n";
        const test::ChildEnd end = test::run_in_child(
            [&c] {
                host::watch_end_signals();
                g_outer = holding_shell;
                g_after_query = signal_and_wait;
                host::set_shell(holding_shell);
                c.query();
                return 1;  // the query ended: no stop came
            },
            20);
        EXPECT_TRUE(end.exited);
        EXPECT_EQ(end.status, 128 + SIGTERM);
        EXPECT_FALSE(std::filesystem::exists(c.made)) << "left by the stop";
        EXPECT_EQ(test::read_file(c.users), "user's notes\n");
        std::filesystem::remove(c.users);
    }
}

// The query file cannot be removed (its folder became read-only once it was
// written; on a thread without privileges, as root may remove anything):
// the removal's box names the file and rm's cause, and the value read is
// kept; the run goes on (the next query is asked and answers).
TEST(SystemInfoLinux, AQueryFileThatCannotBeRemovedIsSaidAndTheValueKept) {
    namespace fs = std::filesystem;
    fs::create_directory("ro");
    fs::current_path("ro");
    g_outer = holding_shell;
    g_after_query = [] { fs::permissions(".", fs::perms(0555)); };
    Console con;
    FText<30> cpu;
    const bool ran = test::without_privileges([&cpu] {
        host::set_shell(holding_shell);
        hardinfo(cpu);
        host::set_shell(nullptr);
    });
    g_after_query = nullptr;
    fs::permissions(".", fs::perms(0755));
    const bool left = fs::exists("cpu_info_tmp_001.txt");
    fs::remove("cpu_info_tmp_001.txt");
    fs::current_path("..");
    ASSERT_TRUE(ran);
    EXPECT_TRUE(left);
    EXPECT_NE(cpu.trimmed(), "Macintosh");
    EXPECT_FALSE(cpu.trimmed().empty());
    EXPECT_LINES(con.lines(), {" ///          subroutine     hardinfo           ///",
                               " COULD NOT REMOVE CPU INFO FILE", " filename = cpu_info_tmp_001.txt     ",
                               " command  = rm cpu_info_tmp_001.txt" + std::string(42, ' '), " exitstat =      1",
                               " cmdstat  =      0",
                               " cmdmsg   = " + padded("cannot remove cpu_info_tmp_001.txt: Permission denied", 120),
                               " " + std::string(50, '/')});
    const std::vector<std::string> lines = con.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " ===> HIT RETURN TO CONTINUE"), 0) << "a box without pause";
    // The run goes on: the next query answers as usual.
    FText<13> os;
    osversion(os);
    EXPECT_EQ(os.view().substr(0, 6), "Linux_");
}

TEST(DateTime, FormsOfTheDateAndTime) {
    host::set_date_time(fake_datetime);
    FText<10> d;
    FText<8> t;
    date10_time8(d, t);
    host::set_date_time(nullptr);
    EXPECT_EQ(d.view(), "2024-09-14");
    EXPECT_EQ(t.view(), "12:34:56");
}

// ---- run-information code and routine levels ----
TEST(RunInfoCode, SilentModesAndTheRangeWarning) {
    Console con({""});
    runinfo3com.IRUNINFO = 2;
    int code = -5;
    swpinfo(code, 3);
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(con.lines().empty());
    code = 3;
    swpinfo(code, 1);
    EXPECT_EQ(runinfo3com.IRUNINFO, 3);
    code = 4;
    swpinfo(code, 1);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(runinfo3com.IRUNINFO, 0);
    EXPECT_LINES(con.lines(), {" RUN INFO CODE OUT OF RANGE:", "  run info code =     4",
                               " ==> RESET run info code =     0"});
}

TEST(RunInfoCode, RefusedModeChangesNothing) {
    Console con({""});
    runinfo3com.IRUNINFO = 1;
    int code = 3;
    swpinfo(code, 6);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(runinfo3com.IRUNINFO, 1);
    EXPECT_LINES(con.lines(), {" inter =     6", " ===> NO ACTION"});
}

TEST(RoutineLevels, FourthLevelIsCountedNotStoredAndLevelOneCannotBeLeft) {
    Console con({"", ""});
    runinfo3com = RunInfo3Com{};
    runinfo3com.IROUTLEV = 1;
    runinfo3com.ROUTNAME(1) = "vuk";
    ssubinfo2("fsdisplay", "12.0", "2020-10-19");
    ssubinfo2("fsxsttwrite", " 9.2", "2020-07-10");
    ssubinfo2("deeper", " 1.0", "2024-01-01");
    EXPECT_EQ(runinfo3com.IROUTLEV, 4);
    EXPECT_EQ(runinfo3com.ROUTNAME(3).trimmed(), "fsxsttwrite");
    EXPECT_LINES(con.lines(), {" Current routine level =    4", " Can store up to level =    3",
                               " => Subroutine information not registered"});
    con.clear();
    for (int i = 0; i < 3; ++i) ssubexitinfo("x", "1.0", "2024-01-01");
    EXPECT_EQ(runinfo3com.IROUTLEV, 1);
    EXPECT_TRUE(con.lines().empty());
    ssubexitinfo("x", " 1.0", "2024-01-01");
    EXPECT_EQ(runinfo3com.IROUTLEV, 1);
    EXPECT_LINES(con.lines(), {" Current routine level =    1", " Cannot decrease subroutine level"});
    scmndinfo(-42);
    EXPECT_EQ(runinfo3com.ICMND, -42);
}

}  // namespace
}  // namespace vuk
