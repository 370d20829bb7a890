// Whole roads of a user's session through the running program: fault-slip
// data read from a column file and from a catalogue, both sets written and
// read back, faults and tensors displayed, a random search and an
// optimisation, the optimal stresses and planes, the analysis down to its
// report and a projected map; then the same session replayed from a command
// file writes the same files, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "console_harness.hpp"
#include "scenario.hpp"
#include "session_files.hpp"

namespace vuk {
namespace {

using Typed = std::vector<std::string>;
using test::operator+;

// Writer dialogue taken as offered: write (1000), the offered name, confirm,
// leave the menu.
const Typed kWrite = {"", "", "", ""};

// A page of a plotting menu: its first page command opens the plot file
// (default page format, offered name), 20 closes it (Return), 99 leaves.
Typed one_page(const std::string& menu) { return {menu, "100", "", "", "20", "", "99"}; }

// The road of a geologist's session, from the main menu back to it.
Typed road() {
    return test::read_columns("site.txt") + Typed{"101"} + kWrite + one_page("111") + test::read_tensors("eu.txt") +
           Typed{"201"} + kWrite + one_page("211") +
           Typed{"250", "63", "2000", "33", "0", "100", "", "", "20", "", "99"} +  // search 2000 tensors
           Typed{"260", "100", "", "", "20", "", "99"} +                          // scan r0 of the kept ones
           Typed{"201"} + kWrite +
           Typed{"255", "100", "", "opt.ps", "99", "20", ""} +  // optimal stress of each fault
           Typed{"155", "100", "", "cps.ps", "99", "20", ""} +  // optimal planes of those tensors
           // Analysis: page 200 of all tensors opens fsxstt.ps (default
           // settings, offered name); the range cut to tensor 1 (62) so that
           // page 301 draws one page (new page: Return); the report under its
           // offered name; 20 closes the plot file.
           Typed{"300", "200", "", "", "62", "1", "301", "", "100", "", "20", "", "99"} +
           // Map: projection on (30), ellipsoidal Mercator (16) on Clarke
           // 1880 (ellipsoid 4) with origin 10E 40N; 1000 draws into
           // vuk_map.ps (default settings, offered name), Return to the two
           // warnings (neither set has coordinates), 20 closes the file.
           Typed{"310", "30", "1", "31", "16", "99", "4", "99", "1", "10", "2", "40", "99", "1000", "", "", "", "", "20",
                 "", "99"};
}

// Fields of the data lines (after title and column names), tab separated.
std::vector<std::vector<std::string>> rows(const std::string& csv) {
    std::vector<std::vector<std::string>> r;
    std::istringstream in(csv);
    std::string line;
    for (int skip = 0; skip < 2 && std::getline(in, line); ++skip) {
    }
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::istringstream fs(line);
        for (std::string x; std::getline(fs, x, '\t');) f.push_back(x);
        r.push_back(f);
    }
    return r;
}

std::vector<std::string> masked_lines(const std::string& content) {
    std::vector<std::string> r;
    std::istringstream in(content);
    for (std::string l; std::getline(in, l);) r.push_back(test::mask_line(l));
    return r;
}

TEST(RoadScenario, ColumnFaultsWrittenAndReadBackGiveTheSameFile) {
    // The written file (strike, dip, rake, slip azimuth and plunge) read
    // again with the column format and written again: nothing moves.
    const auto r = test::run_vuk(Typed{""} + test::read_columns("site.txt") + Typed{"101"} + kWrite +
                                     test::read_columns("site.txt_fs_sdr.csv") + Typed{"101"} + kWrite +
                                     Typed{"9999"},
                                 {test::site_file()});
    ASSERT_EQ(r.status, 0);
    const std::string first = r.file("site.txt_fs_sdr.csv");
    // Slip of 30/60/-90: down the dip, azimuth 120 and plunge 60.
    EXPECT_EQ(first.rfind(" 'Site C'\n 'strike'\t'dip'\t'rake'\t'slip_azimuth'\t'slip_plunge'\n"
                          "   30.0\t  60.0\t -90.0\t 120.0\t  60.0\n",
                          0),
              0u)
        << first;
    EXPECT_EQ(r.file("site.txt_fs_sdr.csv_fs_sdr.csv"), first);
    EXPECT_EQ(rows(first).size(), 5u);
}

TEST(RoadScenario, CatalogueFaultsWrittenAndReadBackKeepEveryNumber) {
    // HASH events written with both planes and coordinates, read back with
    // the column format of the same type: every number comes back. The
    // column format reads no labels: the events are numbered again.
    const std::string out = "hash.txt_fps_2(sdr)3c.csv";
    const auto r = test::run_vuk(Typed{""} + test::read_hash("hash.txt") + Typed{"101"} + kWrite +
                                     Typed{"100", "1", "1000", out, "", "", "", "99", "101"} + kWrite + Typed{"9999"},
                                 {test::hash_file()});
    ASSERT_EQ(r.status, 0);
    const auto a = rows(r.file(out)), b = rows(r.file(out + "_fps_2(sdr)3c.csv"));
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    // First event: 45/60/-80 with its coordinates (longitude, latitude, depth).
    EXPECT_EQ(Typed(a[0].begin(), a[0].begin() + 3), (Typed{"   45.0", "  60.0", " -80.0"}));
    EXPECT_EQ(Typed(a[0].begin() + 6, a[0].begin() + 9), (Typed{"  -116.5432", "    34.1235", "     7.2500"}));
    const std::size_t label = 10;
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(a[i].size(), 15u);
        ASSERT_EQ(b[i].size(), 15u);
        for (std::size_t k = 0; k < a[i].size(); ++k)
            if (k != label) EXPECT_EQ(a[i][k], b[i][k]) << "event " << i + 1 << " field " << k + 1;
    }
    EXPECT_EQ(a[0][label], "'2003-11-29 23:02:17.1'");
    EXPECT_EQ(b[0][label], "'1'");
}

TEST(RoadScenario, TensorsWrittenAndReadBackKeepTheirAngles) {
    // The search result written, read back and written again: Euler angles,
    // r0 and ids as written; the axes are recomputed from the angles as
    // written (0.001 degree), so they may move by a unit of their last digit.
    const std::string out = "site.txt_st_100b5_3er.csv";
    const auto r = test::run_vuk(Typed{""} + road() + test::read_tensors(out) + Typed{"201"} + kWrite + Typed{"9999"},
                                 {test::site_file(), test::euler_file()});
    ASSERT_EQ(r.status, 0);
    const auto a = rows(r.file(out)), b = rows(r.file(out + "_3er.csv"));
    ASSERT_EQ(a.size(), 10u);  // 5 kept, 5 optimised
    ASSERT_EQ(b.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].size(), 12u);
        ASSERT_EQ(b[i].size(), 12u);
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(a[i][k], b[i][k]) << "tensor " << i + 1 << " field " << k + 1;
        for (std::size_t k = 5; k < 11; ++k)
            EXPECT_NEAR(std::stod(a[i][k]), std::stod(b[i][k]), 0.0015) << "tensor " << i + 1 << " field " << k + 1;
    }
    EXPECT_EQ(a[0][11], "'100% random search'");
    EXPECT_EQ(a[5][11], "'#1 r0 optimized 100% Avg'");
}

TEST(RoadScenario, WholeRoadRendersAndACommandFileReplaysItExactly) {
    const Typed steps = road();
    const auto typed = test::run_vuk(Typed{""} + steps + Typed{"9999"}, {test::site_file(), test::euler_file()});
    ASSERT_EQ(typed.status, 0);
    EXPECT_LINES(typed.lines, {" Currently stored      5 data", " output file site.txt_fs_sdr.csv closed",
                               " output file eu.txt_3er.csv closed", " RANDOM TENSOR SEARCH DONE",
                               " NB OF TENSORS TRIED  :   2000", " NB OF TENSORS SAVED  :      5",
                               " new tensor file name : site.txt_st_100b5",
                               " output file site.txt_st_100b5_3er.csv closed", " COMPUTATION OF",
                               "    from stress tensor  #      1", "    up to stress tensor #      5",
                               " NEW COMPUTATION DONE", " OUTPUT FILE NAME = fsxstt_out.txt", " WRITING COMPLETED",
                               " output file fsxstt_out.txt closed", " CLARKE 1880 ELLIPSOID",
                               " MERCATOR ELLIPSOIDAL EARTH", " PLOTTING LAT LONG GRID", " => NO FAULT MAPPING",
                               " => NO STRESS MAPPING"});
    // The report holds its sections in order, for the five tensors computed.
    EXPECT_LINES(masked_lines(typed.file("fsxstt_out.txt")),
                 {" OUTPUT INFORMATION", " FAULT & SLIP DATA", " STRESS TENSOR", " MISFIT ANALYSIS",
                  " Analysed up to tensor :     5", " ANGLE BETWEEN SHEAR STRESS AND SLIP",
                  " RAKE PREDICTED FROM SHEAR STRESS"});
    for (const char* f : {"fsxstt.ps", "vuk_map.ps"}) {
        const std::string ps = typed.file(f);
        EXPECT_NE(ps.find("%%Trailer"), std::string::npos) << f;
        EXPECT_EQ(ps.find("nan"), std::string::npos) << f;
    }
    const Typed written = {"site.txt_fs_sdr.csv", "eu.txt_3er.csv", "site.txt_st_100b5_3er.csv", "fs.ps", "stt.ps",
                           "random.tensor.ps", "sttoptim.ps", "opt.ps", "cps.ps", "fsxstt.ps", "fsxstt_out.txt",
                           "vuk_map.ps"};
    for (const auto& f : written) {
        ASSERT_TRUE(typed.exists(f)) << f;
        if (f.size() > 3 && f.compare(f.size() - 3, 3, ".ps") == 0)
            EXPECT_EQ(test::plot_file_faults(typed.dir + "/" + f), "") << f;
    }

    // The same answers from a command file, which then ends the run (5003).
    std::string cmd;
    for (const auto& l : steps + Typed{"5000", "5003"}) cmd += l + "\n";
    const auto replay = test::run_vuk({"", "5000", "5001", "road.cmd"},
                                      {test::site_file(), test::euler_file(), {"road.cmd", cmd}});
    ASSERT_EQ(replay.status, 0);
    EXPECT_LINES(replay.lines, {" Standard input redirected from", "    Command file: road.cmd",
                                " Standard input redirected from keyboard"});
    auto names = replay.names();
    std::erase(names, "road.cmd");
    EXPECT_EQ(names, typed.names());
    // Plot files carry the time of the run: dates and times are masked.
    for (const auto& f : typed.names()) {
        const auto a = masked_lines(typed.file(f)), b = masked_lines(replay.file(f));
        EXPECT_EQ(a.size(), b.size()) << f;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << f << " line " << i + 1 << ": [" << a[i] << "] replayed [" << b[i] << "]";
                break;
            }
    }
}

}  // namespace
}  // namespace vuk
