// The pages of the tensor search (main-menu 250), the r0 scan of the kept
// tensors (260), the optimal stress of each fault (255) and the analysis
// (300: pages 200, 201, 205 and 301), read back as texts with their boxes:
// no two texts overprint or run together and every text stays on the page.
// The fault-slip net's "FAULT+SLIP" stands beside the next net's corner
// label and the misfit histograms' annotations stand apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pstext.hpp"
#include "scenario.hpp"
#include "session_files.hpp"

namespace vuk {
namespace {

using Typed = std::vector<std::string>;
using test::operator+;

// 56 0 and 66 0: no ids on the symbols, whose places are the data's (two
// faults with one optimal stress put their ids one over the other).
const Typed kNoIds = {"56", "0", "66", "0"};

TEST(ResultPageTexts, SearchScanOptimalStressAndAnalysisPages) {
    const Typed typed =
        Typed{""} + test::read_columns("site.txt") + test::read_tensors("eu.txt") +
        Typed{"250", "56", "0", "63", "2000", "33", "0", "100", "", "", "20", "", "99"} +  // 2000 random tensors
        Typed{"260"} + kNoIds + Typed{"100", "", "", "20", "", "99"} + Typed{"255"} + kNoIds +
        Typed{"100", "", "opt.ps", "99", "20", ""} +
        // The analysis of tensor 1 (62): pages 200, 201, 205 and 301, each
        // after the first on a new page (Return).
        Typed{"300"} + kNoIds + Typed{"200", "", "", "62", "1", "201", "", "205", "", "301", "", "20", "", "99"} +
        Typed{"9999"};
    const auto r = test::run_vuk(typed, {test::site_file(), test::euler_file()});
    ASSERT_EQ(r.status, 0);
    struct File {
        const char* name;
        std::size_t pages;
    };
    for (const File f :
         {File{"random.tensor.ps", 1}, File{"sttoptim.ps", 1}, File{"opt.ps", 1}, File{"fsxstt.ps", 4}}) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(r.exists(f.name));
        const std::string path = r.dir + "/" + f.name;
        EXPECT_EQ(test::plot_file_faults(path), "");
        EXPECT_EQ(test::read_plot_texts_file(path).pages.size(), f.pages);
        EXPECT_EQ(test::text_layout_faults(path), "");
    }
}

}  // namespace
}  // namespace vuk
