// Every page of the display menu through the whole program, read back as
// texts with their boxes: no two texts overprint or run together and every
// text stays on the page, for the active plane, both planes together and
// side by side, with dip and plunge histograms compensated, for a set of
// fault-plane solutions and for a one-plane set.
#include <gtest/gtest.h>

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
    for (std::size_t k = 0; k < codes.size(); ++k) {
        SCOPED_TRACE(std::string("page of command ") + codes[k]);
        EXPECT_EQ(test::text_overlaps(t.pages[k]), "");
        EXPECT_EQ(test::texts_run_together(t.pages[k]), "");
        EXPECT_EQ(test::texts_off_page(t.pages[k]), "");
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

}  // namespace
}  // namespace vuk
