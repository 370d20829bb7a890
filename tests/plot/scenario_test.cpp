// The plot file through the main menu: 10 opens it, 20 or 9999 close it,
// and a session whose input ends leaves it complete.
#include <gtest/gtest.h>

#include <sstream>

#include "console_harness.hpp"
#include "scenario.hpp"

namespace vuk::test {
namespace {

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> r;
    std::istringstream s(text);
    for (std::string l; std::getline(s, l);) r.push_back(l);
    return r;
}

const std::vector<std::string> kOnePage = {"%!", "%%BoundingBox:    0    0  595  842", "% Ready to go",
                                           "%%Page:   1   1", "showpage", "%%Trailer", "%%Pages:   1", "%%EOF"};

TEST(PlotFileSession, MainMenuOpensAndClosesThePlotFile) {
    // Banner pause, 10, default format, default name, 20, Return, quit.
    const vuk::test::Run r = run_vuk({"", "10", "", "", "20", "", "9999"});
    EXPECT_EQ(r.status, 0);
    ASSERT_TRUE(r.exists("vuk.ps"));
    EXPECT_LINES(split(r.file("vuk.ps")), kOnePage);
    EXPECT_EQ(r.file("tarvo9_ini.txt"), "  1 'Portrait A4'\n \n");
    EXPECT_LINES(r.lines, {" OPENING PostScript plot FILE", " The PostScript plot file is closed"});
    EXPECT_EQ(ghostscript_errors(r.dir + "/vuk.ps"), "");
}

TEST(PlotFileSession, QuitAndEndOfInputCloseAnOpenPlotFile) {
    const vuk::test::Run quit = run_vuk({"", "10", "", "", "9999", ""});
    EXPECT_EQ(quit.status, 0);
    EXPECT_LINES(split(quit.file("vuk.ps")), kOnePage);
    EXPECT_EQ(ghostscript_errors(quit.dir + "/vuk.ps"), "");

    const vuk::test::Run ended = run_vuk({"", "10", "", ""});
    EXPECT_EQ(ended.status, 2);
    EXPECT_LINES(split(ended.file("vuk.ps")), kOnePage);
    EXPECT_EQ(ghostscript_errors(ended.dir + "/vuk.ps"), "");
}

}  // namespace
}  // namespace vuk::test
