#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/utsname.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/shell.hpp"
#include "host/system_time.hpp"
#include "host/thread.hpp"
#include "host/window_settings.hpp"

namespace vuk::host {
namespace {

TEST(WindowSettings, AnswersTheHostsQuestions) {
    EXPECT_EQ(_AWE_getStackSize(), 33554432);
    EXPECT_EQ(_AWE_getMdiMode(), 0);
    EXPECT_EQ(_AWE_getShowMaximized(), 0);
    EXPECT_EQ(_AWE_promptSaveOnExit(), 1);
    EXPECT_EQ(_AWE_getMainWindowWidth(), 340);
    EXPECT_EQ(_AWE_getMainWindowHeight(), 700);
    EXPECT_EQ(_AWE_getMdiTextWindowWidth(), 255);
    EXPECT_EQ(_AWE_getMdiTextWindowHeight(), 525);
    EXPECT_EQ(_AWE_defaultFontSize(), 10);
    EXPECT_EQ(_AWE_autoSave(), 0);
    EXPECT_EQ(_AWE_closeOnProgramFinish(), 1);
    EXPECT_EQ(_AWE_showDefaultOutputWindow(), 1);
}

TEST(WindowSettings, FontFamilyFillsTheBufferOrKeepsItsStart) {
    char buf[31];
    buf[30] = '#';
    _AWE_defaultFontFamily(buf, 30);
    EXPECT_EQ(std::string(buf, 30), "Monaco" + std::string(24, ' '));
    EXPECT_EQ(buf[30], '#');
    char small[4] = {'x', 'x', 'x', 'x'};
    _AWE_defaultFontFamily(small, 3);
    EXPECT_EQ(std::string(small, 4), "Monx");
    _AWE_defaultFontFamily(small, -2);
    EXPECT_EQ(std::string(small, 4), "Monx");
}

int g_depth_ok = 0;
void deep_recursion_probe() {
    // Needs far more than the usual 8 MiB default of a thread.
    volatile char big[20 * 1024 * 1024];
    big[0] = 1;
    big[sizeof big - 1] = 1;
    g_depth_ok = big[0] + big[sizeof big - 1];
}

TEST(ProgramThread, RunsTheRoutineWithTheRequestedStack) {
    EXPECT_EQ(run_on_thread(deep_recursion_probe, static_cast<std::size_t>(_AWE_getStackSize())), 0);
    EXPECT_EQ(g_depth_ok, 2);
}

TEST(Shell, AnswersTheTwoInformationQueriesFromThisSystem) {
    int ex = -1, st = -1;
    std::string msg;
    execute_command_line("sw_vers -productVersion > host_test_sys.txt", true, ex, st, msg);
    EXPECT_EQ(st, 0);
    std::string line;
    std::getline(std::ifstream("host_test_sys.txt"), line);
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    EXPECT_EQ(line, u.release);

    execute_command_line("sysctl -n machdep.cpu.brand_string > host_test_cpu.txt", true, ex, st, msg);
    EXPECT_EQ(st, 0);
    std::getline(std::ifstream("host_test_cpu.txt"), line);
    EXPECT_FALSE(line.empty());

    execute_command_line("rm host_test_sys.txt host_test_cpu.txt", true, ex, st, msg);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(ex, 0);
    EXPECT_FALSE(std::ifstream("host_test_sys.txt").good());
}

TEST(Shell, OtherCommandsRunWithTheirExitStatus) {
    int ex = -1, st = -1;
    std::string msg;
    execute_command_line("exit 3", true, ex, st, msg);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(ex, 3);
}

// "rm" with plain names is done without a shell; a word that is an option
// or holds a character the shell would interpret hands the whole command to
// the shell, which does what an unlink of the words could not: a folder
// removed with -r, a pattern expanded, a quoted name with a blank.
TEST(Shell, ARemovalWithAnOptionOrAShellCharacterIsHandedToTheShell) {
    namespace fs = std::filesystem;
    fs::create_directories("sub/deeper");
    for (const char* f : {"a1", "a2", "b1", "q q"}) std::ofstream(f) << "x\n";
    int ex = -1, st = -1;
    std::string msg;
    execute_command_line("rm -r sub", true, ex, st, msg);
    EXPECT_EQ(ex, 0) << msg;
    EXPECT_FALSE(fs::exists("sub"));
    execute_command_line("rm a*", true, ex, st, msg);
    EXPECT_EQ(ex, 0) << msg;
    EXPECT_FALSE(fs::exists("a1"));
    EXPECT_FALSE(fs::exists("a2"));
    EXPECT_TRUE(fs::exists("b1"));
    execute_command_line("rm 'q q'", true, ex, st, msg);
    EXPECT_EQ(ex, 0) << msg;
    EXPECT_FALSE(fs::exists("q q"));
}

// A query writes only into a file it makes: something found at the name
// (a user's file, a link to nowhere) is left as it is, nothing is made
// through the link, and the query fails.
TEST(Shell, AQueryNeverWritesIntoWhatIsFoundAtItsName) {
    std::ofstream("mine.txt") << "my notes\n";
    std::filesystem::create_symlink("made.txt", "link.txt");
    for (const char* name : {"mine.txt", "link.txt"}) {
        int ex = -1, st = -1;
        std::string msg;
        execute_command_line(std::string("sw_vers -productVersion > ") + name, true, ex, st, msg);
        EXPECT_EQ(st, 0);
        EXPECT_EQ(ex, 1) << name;
        EXPECT_EQ(msg, std::string("cannot write ") + name + ": File exists");
    }
    std::string line;
    std::getline(std::ifstream("mine.txt"), line);
    EXPECT_EQ(line, "my notes");
    EXPECT_FALSE(std::filesystem::exists("made.txt"));
}

TEST(Clock, CountsWithinItsRangeAndGoesForward) {
    int c1, c2, rate, max;
    system_clock(c1, rate, max);
    EXPECT_EQ(rate, 1000);
    EXPECT_EQ(max, 2147483647);
    EXPECT_GE(c1, 0);
    // 50 ms by the standard library's steady clock, counted in milliseconds.
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    system_clock(c2, rate, max);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    const long long counted = static_cast<long long>(c2) - c1 + (c2 < c1 ? max : 0);
    EXPECT_GE(counted, 45);
    EXPECT_LE(counted, ms + 5);
    std::string d, t;
    date_time_digits(d, t);
    EXPECT_EQ(d.size(), 8u);
    EXPECT_EQ(t.size(), 6u);
}

}  // namespace
}  // namespace vuk::host
