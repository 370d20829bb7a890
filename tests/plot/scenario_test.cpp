// The plot file through the main menu: 10 opens it, 20 or 9999 close it,
// and a session whose input ends leaves it complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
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

const std::vector<std::string> kOnePage = {"%!PS-Adobe-3.0", "%%BoundingBox:    0    0  595  842", "% Ready to go",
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

TEST(PlotFileSession, ChangedPageFormatAndSecondOpeningAndClosing) {
    // 10 with another format (4, landscape letter) and name; 10 again and 20
    // twice only warn (each warning pauses for one Return).
    const vuk::test::Run r = run_vuk({"", "10", "n", "4", "land.ps", "10", "", "20", "", "20", "", "9999"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.file("tarvo9_ini.txt"), "  4 'Landscape US Letter'\n \n");
    EXPECT_LINES(r.lines, {" Landscape US Letter  .................. 4", " Plot file or window is already opened",
                           " ==> appending to current plot file/window", " The PostScript plot file is closed",
                           " The plot window or file is already closed"});
    const auto ps = split(r.file("land.ps"));
    EXPECT_LINES(ps, {"%%BoundingBox:    0    0  612  792", " 612    0 translate 90 rotate", "%%Page:   1   1",
                      "%%Pages:   1", "%%EOF"});
    EXPECT_EQ(std::count(ps.begin(), ps.end(), "%!PS-Adobe-3.0"), 1);
    EXPECT_EQ(ghostscript_errors(r.dir + "/land.ps"), "");
}

TEST(PlotFileSession, SignalsEndTheRunWithACompletePlotFile) {
    // The plot file is open and the main menu waits for a choice when the
    // signal comes.
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        const vuk::test::Run r = run_vuk_signalled({"", "10", "", ""}, sig, " Enter your choice", 2);
        EXPECT_EQ(r.status, 128 + sig) << sig;
        const auto ps = split(r.file("vuk.ps"));
        EXPECT_LINES(ps, kOnePage);
        ASSERT_FALSE(ps.empty()) << sig;
        EXPECT_EQ(ps.back(), "%%EOF") << sig;
        EXPECT_EQ(ghostscript_errors(r.dir + "/vuk.ps"), "") << sig;
    }
}

TEST(PlotFileSession, AFileSizeLimitFailsTheWritesInsteadOfEndingTheRun) {
    // No byte may be written (a full disk): the defaults file and the plot
    // file fail and are reported, each with its pause, and the run goes on
    // to its own end. Banner, 10, default format, error pause, default
    // name, 20, Return, error pause, quit.
    const vuk::test::Run r = run_vuk_for(60, {"", "10", "", "", "", "20", "", "", "9999"}, {}, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" COULD NOT WRITE tarvo9_ini.txt (FILE TOO LARGE)",
                           " Could not update or create tarvo9_ini.txt",
                           " COULD NOT WRITE THE PLOT FILE (FILE TOO LARGE)", " File name = vuk.ps"});
    EXPECT_EQ(r.names(), (std::vector<std::string>{"vuk.ps"}));
    EXPECT_EQ(r.file("vuk.ps"), "");
}

TEST(PlotFileSession, ClosedConsoleOutputEndsTheRunAsTheEndOfInput) {
    // `vuk | head -n 1000`: the reader goes away after the plot file was
    // opened (about 430 lines), while the session would go on listing the
    // input/output status.
    std::vector<std::string> typed = {"", "10", "", ""};
    typed.insert(typed.end(), 400, "1");
    typed.push_back("9999");
    const vuk::test::Run r = run_vuk_head(typed, 1000);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.lines.size(), 1000u);
    const auto ps = split(r.file("vuk.ps"));
    EXPECT_LINES(ps, kOnePage);
    EXPECT_EQ(ghostscript_errors(r.dir + "/vuk.ps"), "");
}

// Main-menu 12: the attributes menu, before and while a plot file is open.
TEST(AttributesSession, LineWidthReachesTheFileOpenedAfterAndTheOpenFile) {
    const vuk::test::Run before = run_vuk({"", "12", "10", "0.2", "99", "10", "", "", "20", "", "9999"});
    EXPECT_EQ(before.status, 0);
    // Start-up resets every attribute with its initialisation line.
    EXPECT_LINES(before.lines, {" INITIALIZING PLOT ATTRIBUTESS", " INITIALIZING COLOR TABLE WITH 19 COLORS",
                                " INITIALISING LINE COLOR TO: Black   ", " INITIALISING FILL COLOR TO: Grey20  ",
                                " INITIALISING SYMBOL TYPE =    1", " INITIALISING TEXT FONT TO: 1 = Helvetica",
                                "  thickness ................10"});
    const auto ps = split(before.file("vuk.ps"));
    EXPECT_LINES(ps, {"%%Page:   1   1", "5.67 setlinewidth", "showpage"});
    for (const auto& l : ps) EXPECT_NE(l, "0.57 setlinewidth");
    EXPECT_EQ(ghostscript_errors(before.dir + "/vuk.ps"), "");

    const vuk::test::Run open = run_vuk({"", "10", "", "", "12", "10", "0.2", "99", "20", "", "9999"});
    EXPECT_EQ(open.status, 0);
    EXPECT_LINES(split(open.file("vuk.ps")), {"0.57 setlinewidth", "5.67 setlinewidth", "showpage"});
    EXPECT_LINES(open.lines, {"           LINE THICKNESS", " Enter line thickness in cm"});
    EXPECT_EQ(ghostscript_errors(open.dir + "/vuk.ps"), "");
}

TEST(AttributesSession, OneColourMakesABlackAndWhitePlotAndResetsTheFillColour) {
    // 50 colour table, 100 number of colours, 10 and 1, 99 update; the
    // fill colour 8 is beyond the count: warning and its pause.
    const vuk::test::Run r =
        run_vuk({"", "12", "50", "100", "10", "1", "99", "", "99", "99", "10", "", "", "20", "", "9999"});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" NB of colors =   1 ==> Black & White plot", " The nb of colors has been reduced",
                           " trying to set color nb =      8", " when max color nb      =      1",
                           " ===> RESET color nb    =      1", " ==> checking done", " Current nb of colors:    1"});
    const auto ps = split(r.file("vuk.ps"));
    ASSERT_FALSE(ps.empty());
    for (const auto& l : ps) EXPECT_EQ(l.find("rgbcolor"), std::string::npos) << l;
    EXPECT_EQ(ghostscript_errors(r.dir + "/vuk.ps"), "");
}

TEST(AttributesSession, ColourTableFileChangesTheColoursWritten) {
    const std::string table =
        "2\n"
        "0 100 100 100 White\n"
        "1 0 0 50 'Dark blue'\n"
        "2 100 0 0 Red\n";
    // Reading it brings the fill colour 8 down to 2 (a warning and its pause).
    const vuk::test::Run r = run_vuk(
        {"", "12", "50", "300", "table.txt", "", "99", "99", "10", "", "", "20", "", "9999"}, {{"table.txt", table}});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" OPENING color table input FILE", " Input file table.txt is closed",
                           " Actually read   :    2 DATA", " |    1|  Dark blu|   0.0|   0.0|  50.0|"});
    EXPECT_LINES(split(r.file("vuk.ps")), {" 0.000  0.000  0.500 setrgbcolor", "% Ready to go"});
    EXPECT_EQ(ghostscript_errors(r.dir + "/vuk.ps"), "");
}

TEST(AttributesSession, BadColourTableFileKeepsTheCurrentTable) {
    const vuk::test::Run r = run_vuk({"", "12", "50", "300", "bad.txt", "", "99", "99", "10", "", "", "20", "", "9999"},
                                     {{"bad.txt", "eighteen colours\n0 0 0 0 Black\n"}});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" WHILE READING LINE NUMBER    1", " Input file bad.txt is closed",
                           " ===> HIT RETURN TO CONTINUE", " Current nb of colors:   18",
                           " |    0|  White-bk| 100.0| 100.0| 100.0|"});
    EXPECT_LINES(split(r.file("vuk.ps")), {" 0.000  0.000  0.000 setrgbcolor", "% Ready to go"});
    EXPECT_EQ(ghostscript_errors(r.dir + "/vuk.ps"), "");
}

}  // namespace
}  // namespace vuk::test
