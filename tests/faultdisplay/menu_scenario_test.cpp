// Main-menu 111 through the whole program: the refusal of a set without a
// type, the listing of the fault parameters, the command checks and their
// boxes, the plane-mode reset, and every page of the menu for a small set of
// fault-plane solutions with coordinates, rendered by Ghostscript.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../faults/faults_support.hpp"
#include "base/fixed_text.hpp"
#include "console_harness.hpp"
#include "scenario.hpp"
#include "session_data.hpp"

namespace vuk {
namespace {

using Typed = std::vector<std::string>;

Typed operator+(Typed a, const Typed& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Main-menu 100 reading a column file with the offered answers.
Typed read_column(const std::string& file) { return {"100", "1000", file, "", "", "", "99"}; }
using test::read_313;

const test::FileSpec kTwo = {"two.txt", "'Two faults'\n'strike'\t'dip'\t'rake'\n40\t50\t-70\n70\t80\t160\n"};
const test::FileSpec kFps = test::fps3_file();

std::string f61(double v) {
    char b[32];
    std::snprintf(b, sizeof b, " %6.1f", v);
    return b;
}

// Listing lines of one datum with slip (independent double-precision frame).
std::vector<std::string> listed(int k, double s, double d, double r) {
    const test::Fault f = test::fault_deg(s, d, r);
    char no[64];
    std::snprintf(no, sizeof no, " Fault & slip data no. %6d", k);
    std::vector<std::string> l = {no, " strike    dip   rake", f61(s) + f61(d) + f61(r), " Eg matrix",
                                  "     e1     e2     e3"};
    const test::Vec* e[3] = {&f.e1, &f.e2, &f.e3};
    for (int row = 0; row < 3; ++row) {
        std::string line;
        for (int c = 0; c < 3; ++c) {
            const double v = row == 0 ? e[c]->x : row == 1 ? e[c]->y : e[c]->z;
            // The data are chosen clear of rounding ties and of zero.
            EXPECT_GT(std::fabs(std::fabs(v * 10) - std::floor(std::fabs(v * 10)) - 0.5), 1e-3);
            EXPECT_GT(std::fabs(v), 0.05);
            line += f61(v);
        }
        l.push_back(line);
    }
    l.push_back(" " + std::string(20, '='));
    return l;
}

TEST(DisplayMenuScenario, SetWithoutTypeIsRefused) {
    const auto r = test::run_vuk({"", "111", "", "9999"});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" Data name = " + padded("FAULT(NONE YET)", 25), " Data ID   =   0",
                           " CANNOT DISPLAY THIS DATA TYPE", " ===> EXITING WITHOUT ACTION"});
    for (const auto& l : r.lines) EXPECT_NE(l, " FAULT PARAMETERS:");  // no menu
}

TEST(DisplayMenuScenario, ListingCoversTheWholeSetWhateverTheRange) {
    const auto r = test::run_vuk(Typed{""} + read_column("two.txt") + Typed{"111", "51", "2", "800", "99", "9999"},
                                 {kTwo});
    EXPECT_EQ(r.status, 0);
    const std::string sep = " " + std::string(20, '=');
    EXPECT_LINES(r.lines, {" nb of data to display:      1", " initial fault data ....................51      2"});
    EXPECT_LINES(r.lines, Typed{sep, " Active plane parameters", sep} + listed(1, 40, 50, -70) + listed(2, 70, 80, 160));
}

TEST(DisplayMenuScenario, CommandChecksWarnAndSettingsShowInTheMenu) {
    // 130 on a one-plane set; 400 with no coordinate (its page is still
    // started: the file opens); 61 offers plane 1 only (2 refused); 35 to
    // roses; 20 closes, 20 again warns.
    const Typed typed = Typed{""} + read_column("two.txt") +
                        Typed{"111", "130", "", "400", "", "", "", "61", "2", "", "1", "35", "0", "20", "", "20", "",
                              "99", "9999"};
    const auto r = test::run_vuk(typed, {kTwo});
    EXPECT_EQ(r.status, 0);
    const std::string mode = " " + padded("ACTIVE PLANE ONLY", 35);
    const std::string name = " Data name = " + padded("FAULT+SLIP", 25);
    EXPECT_LINES(r.lines, {mode, " Command   =    130", name, " Data ID   =    100", " BEACH BALL PLOT NOT POSSIBLE",
                           " WITH THIS DATA TYPE", " ==> SKIPPING BEACH BALL PLOT"});
    EXPECT_LINES(r.lines, {mode, " Command   =    400", name, " Data ID   =    100", " Coord to plot   =   0",
                           " Coord available =   0", " COORDINATE PLOT NOT POSSIBLE", " WITH THIS DATA TYPE",
                           " ==> SKIPPING COORDINATE PLOT"});
    const std::string d35 = " " + std::string(35, '-');
    EXPECT_LINES(r.lines, {" PLANE TO PLOT:", d35, " Active fault plane only ..........1", d35,
                           " Enter which planes to plot", " inside  [1,1]"});
    for (const auto& l : r.lines) EXPECT_NE(l, " Both planes together .............2");
    EXPECT_LINES(r.lines, {" Rose ..................................35 T", " The plot window or file is already closed"});
    EXPECT_TRUE(r.exists("fs.ps"));
    EXPECT_EQ(test::ghostscript_errors(r.dir + "/fs.ps"), "");
}

TEST(DisplayMenuScenario, TwoPlaneModeFallsBackOnAOnePlaneSet) {
    // Side by side on generated solutions, 101 refused; then a one-plane set.
    const Typed typed = {"",    "120", "10", "5",   "20",  "300", "100", "99", "111", "61", "3", "101", "", "99",
                         "120", "20",  "100", "100", "99", "111", "99",  "9999"};
    const auto r = test::run_vuk(typed);
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" 6 stereos 2X(planes,poles,slip) ......100", " FPS beach balls ......................130",
                           " SIDE BY SIDE PLOT NOT AVALAIBLE", " WITH THIS COMMAND", " ==> SKIPPING PLOT",
                           " Plane to plot index =   3", " Number of planes =   1", " ==> Reset plot index =   1",
                           " Planes to plot: " + padded("ACTIVE PLANE ONLY", 35)});
    EXPECT_FALSE(r.exists("fs.ps"));  // the refused 101 starts no page
}

TEST(DisplayMenuScenario, EveryPageOfTheMenuRendersCleanly) {
    // The first page command opens fs.ps (default settings, offered name);
    // each further one asks for a new page (Return: a new page).
    Typed typed = Typed{""} + read_313("fps3.txt") + Typed{"111", "70", "3", "61", "2", "100", "", ""};
    for (const char* c : {"101", "110", "111", "112", "120", "121", "122", "200", "201", "300", "301", "302", "303",
                          "400", "401"})
        typed = typed + Typed{c, ""};
    typed = typed + Typed{"61", "3", "100", "", "300", "", "301", ""};
    typed = typed + Typed{"20", "", "130", "1000", "", "", "99", "800", "99", "9999", ""};
    const auto r = test::run_vuk(typed, {kFps});
    EXPECT_EQ(r.status, 0);
    ASSERT_TRUE(r.exists("fs.ps"));
    ASSERT_TRUE(r.exists("fps_bb.ps"));
    EXPECT_EQ(test::ghostscript_errors(r.dir + "/fs.ps"), "");
    EXPECT_EQ(test::ghostscript_errors(r.dir + "/fps_bb.ps"), "");
    const std::string ps = r.file("fs.ps");
    EXPECT_NE(ps.find("%%Pages:  19"), std::string::npos);
    EXPECT_LINES(r.lines, {" PLOTTING Page 1/1", " Data 1 -> 3", " plot file name: fps_bb.ps"});
    // 800 lists plane 1 (the active one) even with both planes displayed.
    EXPECT_LINES(r.lines, {" Fault & slip data no.      3", " strike    dip   rake", "    0.0   90.0    0.0"});
}

}  // namespace
}  // namespace vuk
