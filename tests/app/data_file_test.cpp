// Files read in the whole program: at every path that reads a file (the data
// files of main-menu 100 and 200, the command file, a map line file, the
// colour table, the page-format defaults), a name that is no regular file
// (a named pipe nobody writes, /dev/zero) is refused and asked again; a line
// longer than any record is reported without being read whole. Either way
// the run goes on and ends normally, soon.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/fixed_text.hpp"
#include "console_harness.hpp"
#include "scenario.hpp"
#include "session_files.hpp"
#include "tempdir.hpp"

namespace vuk {
namespace {

using test::operator+;

// Seconds a run may take: each takes well under one.
constexpr int kLimit = 20;

// A reading road: the answers up to the file name, the good file read in the
// end and the answers after it, back to the main menu; the opening role, the
// default the question offers, and the start of the line that tells that the
// good file was read.
struct Road {
    const char* what;
    std::vector<std::string> to_name;
    test::FileSpec good;
    std::vector<std::string> after;
    std::string role;
    std::string offered = "none";
    std::string read = " Actually read";
};

// A dek moment-tensor event: T, N, P of plunges 45, 45, 0 and azimuths 300,
// 120, 30 (orthogonal axes).
const std::string kDekEvent =
    "EVT00001  some text here       1378  -88.78 193.0 rest\nsecond line\nthird line\n"
    "   1.32 45 300  -0.03 45 120  -1.29  0  30 more\n";

std::vector<Road> roads() {
    return {
        {"100, column file", {"100", "1000"}, test::site_file(), {"", "", "", "99"}, "FAULT+SLIP data input"},
        {"100, FPFIT",
         {"100", "100", "313", "99", "5", "1000"},
         {"fp.txt", test::fpfit_line("12", 'S', "30.00", "12", ' ', "30.00", 45, 60, -90)},
         {"99"},
         "FPS+3D coord data input"},
        {"200, column file", {"200", "1000"}, test::euler_file(), {"99", "99", "1000", "99"}, "Si(Euler)+r0 data input"},
        {"200, CMT dek", {"200", "100", "253", "99", "3", "1000"}, {"cat.dek", kDekEvent}, {"99"},
         "Si(Az,Pl)+r0+3cc data input"},
    };
}

// A map line file: the USGS dump (type 4) drawn at the map run, line files on.
const std::string kCoast = "34.0 -117.0\n34.5 -116.5\n35.0 -116.0\n";

// The paths that read other files than data: the command file (which ends
// the run itself), a map line file and the colour table.
std::vector<Road> other_roads() {
    return {
        {"5000/5001, command file", {"5000", "5001"}, {"cmd.txt", "1\n5000\n5003\n"}, {}, "alternate standard input",
         "cmd380.txt", "    Command file: cmd.txt"},
        {"310/34/1000, map line file",
         test::read_hash("hash.txt") + std::vector<std::string>{"310", "", "30", "1", "34", "1", "1000", "", "", "4"},
         {"coast.txt", kCoast}, {"99", "", "99"}, "USGS ASCII dump line", "none",
         " USGS ASCII dump line (no clipping) "},
        {"12/50/300, colour table", {"12", "50", "300"}, {"col.txt", "2\n0 0 0 0 black\n1 1 0 0 red\n2 0 0 1 blue\n"},
         {"", "99", "99"}, "color table input", " "},
    };
}

TEST(DataFiles, NamedPipesAndDevicesAreRefusedAndTheNameAskedAgain) {
    std::vector<Road> every_road = roads();
    for (const Road& road : other_roads()) every_road.push_back(road);
    for (const Road& road : every_road) {
        for (const std::string bad : {"pipe.txt", "/dev/zero"}) {
            SCOPED_TRACE(std::string(road.what) + ", " + bad);
            const test::Run r = test::run_vuk_for(
                kLimit, std::vector<std::string>{""} + road.to_name + std::vector<std::string>{bad, "", road.good.name} +
                            road.after + std::vector<std::string>{"9999", ""},
                {road.good, test::hash_file(), {"pipe.txt", "", true}});
            EXPECT_FALSE(r.timed_out);
            EXPECT_EQ(r.status, 0);
            EXPECT_LINES(r.lines, {" OPENING " + road.role + " FILE", " NOT A REGULAR FILE: " + bad,
                                   " IT CANNOT BE OPENED AS " + road.role + " FILE", " ===> GIVE ANOTHER NAME",
                                   " OPENING " + road.role + " FILE", " Default = " + road.offered});
            bool read = false;
            for (const std::string& l : r.lines) read = read || l.rfind(road.read, 0) == 0;
            EXPECT_TRUE(read) << "the good file was not read";
        }
    }
}

// The page-format defaults file, read at every plot-file opening, as a
// named pipe: said, the built-in format used, and the pipe replaced by the
// defaults written (the name is the program's own; nothing is written
// through the pipe). Banner, 10, the box's pause, default format, default
// name, 20, Return, quit.
TEST(DataFiles, APageFormatDefaultsFileThatIsANamedPipeIsNotRead) {
    const test::Run r = test::run_vuk_for(kLimit, {"", "10", "", "", "", "20", "", "9999"},
                                          {{"tarvo9_ini.txt", "", true}});
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" PAGE-FORMAT DEFAULTS FILE NOT A REGULAR FILE: tarvo9_ini.txt",
                           " ==> BUILT-IN DEFAULT USED: Portrait A4", " ===> HIT RETURN TO CONTINUE",
                           " tarvo9_ini.txt updated or created", " The PostScript plot file is closed"});
    EXPECT_EQ(r.file("tarvo9_ini.txt"), "  1 'Portrait A4'\n \n");
    EXPECT_EQ(test::plot_file_faults(r.dir + "/vuk.ps"), "");
}

// The largest resident size among the runs this process waited for, in kB.
// A run started by a fork counts this process's own size too: it must stay
// small.
long children_max_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return u.ru_maxrss;
}

TEST(DataFiles, ALineLongerThanAnyRecordIsReportedNotReadWhole) {
    // After `first`, 150 MB in one line of numbers that a record would take
    // (its first values): read whole it would take as much memory. The
    // files are written piece by piece outside the runs' folders and named
    // by their paths, so that this process stays small.
    const test::TempDir files("vuk_long");
    const auto long_file = [&files](const std::string& name, const std::string& first) {
        const std::string path = files.path() + "/" + name;
        std::ofstream f(path, std::ios::binary);
        f << first;
        for (int k = 0; k < 15'000'000; ++k) f << "30\t60\t-90\t";
        f << "\n";
        return path;
    };
    const std::vector<Road> r = roads();
    const std::string fpfit_error = " " + padded("WHILE READING DATA NUMBER 2", 35);
    struct Case {
        Road road;
        std::string path;
        std::vector<std::string> failure;  // answers after the file name up to the reading menu
        std::vector<std::string> message;
    };
    const std::vector<Case> cases = {
        // The column reader offers to try again: 99 gives up.
        {r[0], long_file("columns.txt", "'Site'\n'strike'\t'dip'\t'rake'\n30\t60\t-90\n210\t45\t90\n"),
         {"", "", "", "", "", "99", ""},
         {" WHILE READING   3 th DATA LINE", " WHILE READING DATA", " LINE LONGER THAN 65536 CHARACTERS",
          " INPUT FILE HAS NOT BEEN READ"}},
        {r[1], long_file("fpfit.txt", r[1].good.content), {"", ""},
         {fpfit_error, " LINE LONGER THAN 65536 CHARACTERS", " INPUT FILE HAS NOT BEEN READ"}},
        {r[3], long_file("tensors.dek", kDekEvent), {"", ""},
         {" WHILE READING DATA NUMBER 2", " LINE LONGER THAN 65536 CHARACTERS", " INPUT FILE HAS NOT BEEN READ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road.what);
        ASSERT_LE(c.path.size(), 80u) << "a typed name holds 80 characters";
        const test::Run run = test::run_vuk_for(
            kLimit, std::vector<std::string>{""} + c.road.to_name + std::vector<std::string>{c.path} + c.failure +
                        std::vector<std::string>{"99", "9999"});
        EXPECT_FALSE(run.timed_out);
        EXPECT_EQ(run.status, 0);
        EXPECT_LINES(run.lines, c.message);
    }
    // A line read whole would have taken at least its 150 MB.
    EXPECT_LT(children_max_rss_kb(), 100 * 1024);
}

}  // namespace
}  // namespace vuk
