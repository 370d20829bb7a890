// Every page of the display menu through the whole program, read back as
// texts with their boxes: no two texts overprint or run together and every
// text stays on the page, and the pages of stereonets and histograms keep
// their labels and axis titles, for the active plane, both planes together
// and side by side, with dip and plunge histograms compensated, for a set
// of fault-plane solutions, a one-plane set, large sets whose bins count
// tens and hundreds of data and a full set of 3000 fault-plane solutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../app/session_files.hpp"
#include "pstext.hpp"
#include "scenario.hpp"
#include "session_data.hpp"

namespace vuk {
namespace {

using Typed = std::vector<std::string>;
using test::operator+;

// The menu's page commands in the order they are typed; each one after the
// first asks for a new page (Return).
Typed pages(const std::vector<const char*>& codes) {
    Typed t;
    for (const char* c : codes) t = t + Typed{c, ""};
    return t;
}

// How the planes and histograms of a session are shown.
struct Shown {
    bool side_by_side = false;  // 61 3
    bool compensated = false;   // 34 1
};

// The labels and axis titles a page must show, with how often: each net
// its "North" and "East" and a corner label naming what it shows, each X-Y
// histogram its X title and its Y title ("N", or for a compensated dip or
// plunge histogram the weighted one's title, the plain histogram drawn over
// it adding its X title again at the same place). Pages without an entry
// are not checked.
std::map<std::string, int> key_texts(const std::string& code, const Shown& s) {
    const int c = s.compensated ? 1 : 0;
    if (s.side_by_side) {
        if (code == "100") return {{"North", 6}, {"East", 6}, {"FAULT+SLIP", 2}, {"POLES", 2}, {"SLIPS", 2}};
        if (code == "300")
            return {{"Strike", 2}, {"Dip", 2 + 2 * c}, {"Rake", 2}, {"N", 6 - 2 * c}, {"Dip weighted N", 2 * c}};
        if (code == "301") return {{"Trend", 2}, {"Plunge", 2 + 2 * c}, {"N", 4 - 2 * c}, {"Plunge weighted N", 2 * c}};
        return {};
    }
    if (code == "100") return {{"North", 3}, {"East", 3}, {"FAULT+SLIP", 1}, {"POLES", 1}, {"SLIPS", 1}};
    if (code == "101")
        return {{"North", 3}, {"East", 3},          {"FAULT+SLIP", 1}, {"POLES", 1},
                {"SLIPS", 1}, {"Strike", 1},        {"Dip", 1 + c},    {"Rake", 1},
                {"N", 3 - c}, {"Dip weighted N", c}};
    if (code == "110")
        return {{"North", 1}, {"East", 1}, {"FAULT+SLIP", 1}, {"Strike", 1}, {"Dip", 1 + c}, {"N", 2 - c},
                {"Dip weighted N", c}};
    if (code == "111")
        return {{"North", 1}, {"East", 1}, {"POLES", 1}, {"Strike", 1}, {"Dip", 1 + c}, {"N", 2 - c},
                {"Dip weighted N", c}};
    if (code == "112")
        return {{"North", 1}, {"East", 1}, {"SLIPS", 1}, {"Trend", 1}, {"Plunge", 1 + c}, {"N", 2 - c},
                {"Plunge weighted N", c}};
    if (code == "302")
        return {{"Trend", 1}, {"Plunge", 1 + c}, {"Strike", 1}, {"Dip", 1 + c}, {"Rake", 1}, {"N", 5 - 2 * c},
                {"Dip weighted N", c}, {"Plunge weighted N", c}};
    if (code == "303") return {{"Strike", 1}, {"Dip", 1 + c}, {"N", 2 - c}, {"Dip weighted N", c}};
    return {};
}

int count(const test::PageTexts& p, const std::string& text) {
    return static_cast<int>(
        std::count_if(p.texts.begin(), p.texts.end(), [&](const test::TextBox& t) { return t.text == text; }));
}

// The plane mode and compensation the settings leave (61 and 34 pairs).
Shown shown_by(const Typed& settings) {
    Shown s;
    for (std::size_t k = 0; k + 1 < settings.size(); ++k) {
        if (settings[k] == "61") s.side_by_side = settings[k + 1] == "3";
        if (settings[k] == "34") s.compensated = settings[k + 1] == "1";
    }
    return s;
}

// Runs the display menu with the settings and page codes; the plot file is
// checked page by page (page k is codes[k - 1]).
void expect_readable_pages(const Typed& read, const std::vector<test::FileSpec>& files, const Typed& settings,
                           const std::vector<const char*>& codes) {
    // 56 0: no ids on the symbols, whose places are the data's (two data at
    // one place put their ids one over the other on any page).
    const Typed typed = Typed{""} + read + Typed{"111", "56", "0"} + settings + Typed{"100", "", ""} +
                        pages(std::vector<const char*>(codes.begin() + 1, codes.end())) +
                        Typed{"20", "", "99", "9999", ""};
    const auto r = test::run_vuk(typed, files);
    ASSERT_EQ(r.status, 0);
    ASSERT_TRUE(r.exists("fs.ps"));
    EXPECT_EQ(test::plot_file_faults(r.dir + "/fs.ps"), "");
    const test::PlotTexts t = test::read_plot_texts_file(r.dir + "/fs.ps");
    ASSERT_EQ(t.error, "");
    ASSERT_EQ(t.pages.size(), codes.size());
    const Shown shown = shown_by(settings);
    for (std::size_t k = 0; k < codes.size(); ++k) {
        SCOPED_TRACE(std::string("page of command ") + codes[k]);
        EXPECT_EQ(test::text_overlaps(t.pages[k]), "");
        EXPECT_EQ(test::texts_run_together(t.pages[k]), "");
        EXPECT_EQ(test::texts_off_page(t.pages[k]), "");
        for (const auto& [text, times] : key_texts(codes[k], shown)) EXPECT_EQ(count(t.pages[k], text), times) << text;
    }
}

// 100 is always the first: it opens the plot file.
const std::vector<const char*> kAllCodes = {"100", "101", "110", "111", "112", "120", "121", "122",
                                            "200", "201", "300", "301", "302", "303", "400", "401"};

struct Case {
    const char* name;
    Typed settings;  // after the ids are switched off
};

TEST(DisplayPageTexts, FaultPlaneSolutionsInEveryPlaneModeWithAndWithoutCompensation) {
    // 70 3: coordinate Z for 400; 61: planes to plot; 34: compensation.
    const Case cases[] = {
        {"active plane", {"70", "3", "61", "1"}},
        {"active plane, compensated", {"70", "3", "61", "1", "34", "1"}},
        {"both planes, compensated", {"70", "3", "61", "2", "34", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_readable_pages(test::read_313("fps3.txt"), {test::fps3_file()}, c.settings, kAllCodes);
    }
}

TEST(DisplayPageTexts, SideBySidePlanes) {
    // Only 100, 300 and 301 draw side by side.
    for (const char* comp : {"0", "1"}) {
        SCOPED_TRACE(std::string("compensation ") + comp);
        expect_readable_pages(test::read_313("fps3.txt"), {test::fps3_file()}, {"61", "3", "34", comp},
                              {"100", "300", "301"});
    }
}

TEST(DisplayPageTexts, OnePlaneSetWithCompensation) {
    // Captioned "input fault & slip data"; no coordinates, so no 400 or 401.
    expect_readable_pages(
        test::read_columns("site.txt"), {test::site_file()}, {"34", "1"},
        {"100", "101", "110", "111", "112", "120", "121", "122", "200", "201", "300", "301", "302", "303"});
}

// n faults of a site of normal faults, made the same way every run:
// strikes in three groups 15 degrees wide, dips from 40 to 80 (every tenth
// a detachment dipping 1 to 10), rakes from -120 to -60 degrees. With 1500
// faults the strike, dip and rake bins count over a hundred and the gentle
// dips, weighted by the small area of their band (1 - cos 5 against
// cos 85 for the steepest band: 23 times), over a thousand; with 120 faults
// the bins count ten and more, the weighted gentle dips over a hundred.
test::FileSpec normal_fault_site(int n) {
    std::uint32_t x = 20261212u;
    const auto uniform = [&x] {  // 0 to 1, from a fixed linear congruential sequence
        x = x * 1664525u + 1013904223u;
        return static_cast<double>(x >> 8) / 16777216.0;
    };
    const int groups[3] = {20, 110, 250};
    std::string text = "'Normal faults'\n'strike'\t'dip'\t'rake'\n";
    for (int i = 0; i < n; ++i) {
        const int strike = groups[i % 3] + static_cast<int>(15 * uniform());
        const int dip = i % 10 == 9 ? 1 + static_cast<int>(10 * uniform()) : 40 + static_cast<int>(40 * uniform());
        const int rake = -120 + static_cast<int>(60 * uniform());
        text += std::to_string(strike) + "\t" + std::to_string(dip) + "\t" + std::to_string(rake) + "\n";
    }
    return {"site.txt", text};
}

TEST(DisplayPageTexts, LargeSetsWhoseCountsNeedTwoToFourDigits) {
    // The pages that set histograms beside nets or beside each other.
    const std::vector<const char*> codes = {"100", "101", "110", "111", "112", "302", "303"};
    for (const int n : {120, 1500}) {
        for (const char* comp : {"0", "1"}) {
            SCOPED_TRACE(std::to_string(n) + " faults, compensation " + comp);
            expect_readable_pages(test::read_columns("site.txt"), {normal_fault_site(n)}, {"34", comp}, codes);
        }
    }
}

// n fault-plane solutions made the same way every run, each written as its
// two nodal planes: the first plane with strikes over the whole circle, dips
// from 20 to 89 and rakes from -179 to 180 degrees; the second the
// auxiliary plane, whose normal is the first plane's slip and whose slip is
// the first plane's normal (north, east, down axes; upward normals).
test::FileSpec fault_plane_solutions(int n) {
    std::uint32_t x = 20261213u;
    const auto uniform = [&x] {  // 0 to 1, from a fixed linear congruential sequence
        x = x * 1664525u + 1013904223u;
        return static_cast<double>(x >> 8) / 16777216.0;
    };
    const double d2r = 3.14159265358979323846 / 180.0;
    const auto deg = [d2r](double r) { return static_cast<int>(std::lround(r / d2r)); };
    std::string text = "'Many FPS'\n'strike_1'\t'dip_1'\t'rake_1'\t'strike_2'\t'dip_2'\t'rake_2'\n";
    for (int i = 0; i < n; ++i) {
        const double s = d2r * static_cast<int>(360 * uniform()), d = d2r * (20 + static_cast<int>(70 * uniform()));
        const double r = d2r * (-179 + static_cast<int>(360 * uniform()));
        // Upward normal and slip of plane 1.
        const double nv[3] = {-std::sin(d) * std::sin(s), std::sin(d) * std::cos(s), -std::cos(d)};
        double u[3] = {std::cos(r) * std::cos(s) + std::cos(d) * std::sin(r) * std::sin(s),
                       std::cos(r) * std::sin(s) - std::cos(d) * std::sin(r) * std::cos(s), -std::sin(r) * std::sin(d)};
        double v[3] = {nv[0], nv[1], nv[2]};
        if (u[2] > 0) {  // the auxiliary normal upward, its slip turned with it
            for (int k = 0; k < 3; ++k) u[k] = -u[k], v[k] = -v[k];
        }
        const double d2 = std::acos(-u[2]), s2 = std::atan2(-u[0], u[1]);
        const double r2 = std::atan2(-v[2] / std::sin(d2), v[0] * std::cos(s2) + v[1] * std::sin(s2));
        text += std::to_string(deg(s)) + "\t" + std::to_string(deg(d)) + "\t" + std::to_string(deg(r)) + "\t" +
                std::to_string((deg(s2) + 360) % 360) + "\t" + std::to_string(deg(d2)) + "\t" + std::to_string(deg(r2)) +
                "\n";
    }
    return {"fps.txt", text};
}

// Main-menu 100 reading 3000 fault-plane solutions as type 300 (the file
// fills the set: Return to the warning that the array size is reached),
// then the display pages with the settings. One test per plane mode, each
// with plot files of tens of megabytes.
void expect_readable_3000_solutions(const Typed& settings, const std::vector<const char*>& codes) {
    const Typed read = {"100", "100", "300", "99", "1", "1000", "fps.txt", "99", "99", "1000", "", "99"};
    expect_readable_pages(read, {fault_plane_solutions(3000)}, settings, codes);
}

// Every page the type can draw (it has no coordinates for 400 and 401), in
// two halves that each begin with 100 (it opens the plot file): the
// stereonet pages, and the other pages.
const std::vector<const char*> kSolutionNets = {"100", "101", "110", "111", "112", "120", "121", "122"};
const std::vector<const char*> kSolutionOthers = {"100", "200", "201", "300", "301", "302", "303"};

TEST(DisplayPageTexts, ThreeThousandFaultPlaneSolutionsActivePlane) {
    expect_readable_3000_solutions({}, kSolutionNets);
    expect_readable_3000_solutions({}, kSolutionOthers);
}

TEST(DisplayPageTexts, ThreeThousandFaultPlaneSolutionsBothPlanesCompensatedNets) {
    expect_readable_3000_solutions({"61", "2", "34", "1"}, kSolutionNets);
}

TEST(DisplayPageTexts, ThreeThousandFaultPlaneSolutionsBothPlanesCompensatedOthers) {
    expect_readable_3000_solutions({"61", "2", "34", "1"}, kSolutionOthers);
}

TEST(DisplayPageTexts, ThreeThousandFaultPlaneSolutionsSideBySideCompensated) {
    expect_readable_3000_solutions({"61", "3", "34", "1"}, {"100", "300", "301"});
}

}  // namespace
}  // namespace vuk
