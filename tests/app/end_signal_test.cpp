// A termination request during the long loops of the program (a random
// search that draws every tensor, the optimisation, the analysis pages, a
// map's line file): whatever the loop is doing, the run ends within about a
// second of the signal, with status 128 + the signal and the plot file
// complete (trailer written, rendering in Ghostscript). So it does when the
// console output waits for a reader that never comes, and a report cut
// short says so in its last line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "console_harness.hpp"
#include "scenario.hpp"
#include "session_files.hpp"

namespace vuk {
namespace {

using test::operator+;

#ifdef __SANITIZE_ADDRESS__
constexpr double kBound = 3.0;  // seconds: the sanitizer build runs several times slower
#else
constexpr double kBound = 1.0;  // seconds, the helper's 0.05 s polling included
#endif

// 600 faults spread over every strike, dip and rake: enough work for the
// optimisation and the analysis to last several seconds.
test::FileSpec many_faults() {
    std::string t = "'Many'\n'strike'\t'dip'\t'rake'\n";
    for (int i = 0; i < 600; ++i)
        t += std::to_string(i * 37 % 360) + "\t" + std::to_string(10 + i * 13 % 80) + "\t" +
             std::to_string(-180 + i * 53 % 360) + "\n";
    return {"many.txt", t};
}

// A line file of 100 lines of 1000 points (latitude, longitude).
test::FileSpec coast() {
    std::string t;
    char row[48];
    for (int s = 0; s < 100; ++s) {
        for (int k = 0; k < 1000; ++k) {
            std::snprintf(row, sizeof row, "%.4f %.4f\n", 34 + 2 * std::sin(k * 0.01 + s),
                          -117 + 3 * std::cos(k * 0.013 + s * 0.7));
            t += row;
        }
        t += "\n";
    }
    return {"coast.txt", t};
}

// The last line of a report that a stop cut short.
const std::string kReportStopped = " ==> RUN STOPPED WHILE THIS REPORT WAS WRITTEN: REPORT INCOMPLETE";

struct Loop {
    const char* name;
    std::vector<std::string> typed;  // after the banner's Return
    std::vector<test::FileSpec> files;
    std::string wait_for;  // a console line shown once the loop runs
    std::string plot;      // its plot file
};

std::vector<Loop> loops() {
    using test::read_columns;
    // 250 tries 1 000 000 tensors, drawing each (the default); the third
    // batch's line.
    Loop search{"search", read_columns("site.txt") + std::vector<std::string>{"250", "63", "1000000", "100", "", ""},
                {test::site_file()}, "      3   5995      6   3000", "random.tensor.ps"};
    // 1000 tensors kept from a search without drawing, then optimised; the
    // table of the 100th.
    Loop optimise{"optimisation",
                  read_columns("many.txt") + std::vector<std::string>{"250", "63", "3000", "62", "1000", "14", "0",
                                                                      "100", "99", "260", "100", "", ""},
                  {many_faults()}, " |    nb|     100|    1100|", "sttoptim.ps"};
    // The one-tensor pages (301) of 300 of 2999 tensors against 600 faults,
    // each new page taken as offered; the 20th tensor's line.
    std::vector<std::string> pages = read_columns("many.txt") +
                                     std::vector<std::string>{"250", "63", "3000", "62", "2999", "14", "0", "100",
                                                              "99", "300", "62", "300", "301", "", ""};
    pages.insert(pages.end(), 300, "");
    Loop analyse{"analysis", pages, {many_faults()}, " Stress tensor no.     20", "fsxstt.ps"};
    // A projected map (warning pause, projection on, contours on), drawn
    // into a new plot file, reading the line file again and again.
    std::vector<std::string> map = test::read_hash("hash.txt") +
                                   std::vector<std::string>{"310", "", "30", "1", "34", "1", "1000", "", ""};
    for (int i = 0; i < 30; ++i) map = map + std::vector<std::string>{"4", "coast.txt"};
    Loop lines{"line files", map, {test::hash_file(), coast()}, " USGS ASCII dump line (no clipping) ", "vuk_map.ps"};
    return {search, optimise, analyse, lines};
}

TEST(EndSignal, EndsEveryLongLoopWithinASecondWithACompletePlotFile) {
    for (const Loop& l : loops()) {
        for (const int sig : {SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(l.name) + " signal " + std::to_string(sig));
            const test::Run r = test::run_vuk_signalled(std::vector<std::string>{""} + l.typed, sig, l.wait_for, 1,
                                                        l.files);
            ASSERT_EQ(r.status, 128 + sig);
            EXPECT_GE(r.signal_delay, 0.0);
            EXPECT_LT(r.signal_delay, kBound);
            // The signal came while the loop ran: its end is not on the console.
            for (const std::string& line : r.lines) EXPECT_EQ(line.find("END OF INPUT"), std::string::npos);
            EXPECT_EQ(test::plot_file_faults(r.dir + "/" + l.plot), "");
        }
    }
}

// Each end signal during the search on every core (600 faults: the engine
// shares each batch among the pool's threads, and the ranking runs beside
// the histograms), sent in its second batch: the same end, within the same
// bound.
TEST(EndSignal, EachEndSignalEndsTheSearchOnEveryCore) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE("signal " + std::to_string(sig));
        const test::Run r = test::run_vuk_signalled(
            std::vector<std::string>{""} + test::read_columns("many.txt") +
                std::vector<std::string>{"250", "63", "1000000", "100", "", ""},
            sig, "      2   3000      6   3000", 1, {many_faults()});
        ASSERT_EQ(r.status, 128 + sig);
        EXPECT_GE(r.signal_delay, 0.0);
        EXPECT_LT(r.signal_delay, kBound);
        EXPECT_EQ(test::plot_file_faults(r.dir + "/random.tensor.ps"), "");
    }
}

// The console output goes into a pipe that nobody reads (a pager left at a
// page): the optimisation fills it and waits in a console write, its plot
// file open. Each end signal ends the run within the bound all the same:
// the console is given up, the plot file closed complete.
TEST(EndSignal, EndsARunWhoseConsoleNobodyReads) {
    const Loop optimise = loops()[1];
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE("signal " + std::to_string(sig));
        const test::Run r =
            test::run_vuk_unread(std::vector<std::string>{""} + optimise.typed, sig, 1 << 17, optimise.files, true);
        std::size_t shown = 0;
        for (const std::string& line : r.lines) shown += line.size() + 1;
        ASSERT_GE(shown, std::size_t{65536}) << "the console pipe was not full at the signal";
        ASSERT_EQ(r.status, 128 + sig);
        EXPECT_GE(r.signal_delay, 0.0);
        EXPECT_LT(r.signal_delay, kBound);
        EXPECT_EQ(test::plot_file_faults(r.dir + "/" + optimise.plot), "");
    }
}

// A named pipe at the plot file's default name (nobody reads it: the
// drawing would wait in a write for ever) is refused, the name asked again;
// the search then draws into the file named instead and the signal ends it
// as it begins.
TEST(EndSignal, PlotFileThatIsANamedPipeIsRefused) {
    const test::Run r = test::run_vuk_signalled(
        std::vector<std::string>{""} + test::read_columns("site.txt") +
            std::vector<std::string>{"250", "63", "1000000", "100", "", "", "", "other.ps"},
        SIGTERM, "  1: CM <-> DE updating (plot file open)", 1, {test::site_file(), {"random.tensor.ps", "", true}});
    ASSERT_EQ(r.status, 128 + SIGTERM);
    EXPECT_LT(r.signal_delay, kBound);
    EXPECT_LINES(r.lines, {" EXISTING FILE KEPT: random.tensor.ps", " IT IS NOT A PostScript plot FILE",
                           " ===> GIVE ANOTHER NAME"});
    struct stat st;
    ASSERT_EQ(::lstat((r.dir + "/random.tensor.ps").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(test::plot_file_faults(r.dir + "/other.ps"), "");
}

// The report of the analysis (main-menu 300, code 100: every matrix of 600
// faults by 2999 tensors, some hundred MB) stopped by a signal while it is
// written: its last line says that it is incomplete, whatever row it cut.
TEST(EndSignal, AReportCutShortSaysSoInItsLastLine) {
    const test::Run r = test::run_vuk_signalled(
        std::vector<std::string>{""} + test::read_columns("many.txt") +
            std::vector<std::string>{"250", "63", "3000", "62", "2999", "14", "0", "100", "99", "300", "100", ""},
        SIGTERM, " OPENING result output FILE", 1, {many_faults()});
    ASSERT_EQ(r.status, 128 + SIGTERM);
    EXPECT_LT(r.signal_delay, kBound);
    const std::string report = r.file("fsxstt_out.txt");
    ASSERT_GT(report.size(), 1000u);
    EXPECT_EQ(report.substr(report.rfind('\n', report.size() - 2) + 1), kReportStopped + "\n");
    // It was stopped indeed: the last matrix is not there.
    EXPECT_EQ(report.find("GLOBAL ERROR IN DEGREES"), std::string::npos);
}

}  // namespace
}  // namespace vuk
