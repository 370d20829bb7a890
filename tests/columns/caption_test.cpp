// Data-set captions drawn on a plot page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "columns/captions.hpp"
#include "columns_fixture.hpp"
#include "console_harness.hpp"
#include "plot/plot.hpp"
#include "scenario.hpp"

namespace vuk::test {
namespace {

using CaptionTest = TempDirTest;

std::string slurp(const std::string& name) {
    std::ifstream f(name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The y (device units) of each "moveto" that precedes a shown text, in order.
std::vector<float> text_rows(const std::string& ps) {
    std::vector<float> ys;
    std::istringstream in(ps);
    std::string line, last_move;
    while (std::getline(in, line)) {
        // Keeps only the latest moveto, so each show is paired with the point set just before it;
        // a show with no earlier moveto is skipped.
        if (line.find("moveto") != std::string::npos) last_move = line;
        if (line.find(" show") != std::string::npos && !last_move.empty()) {
            std::istringstream m(last_move);
            float x = 0, y = 0;
            // A moveto line reads "x y moveto", so the second number is y; if the line cannot be
            // parsed, y stays 0.
            m >> x >> y;
            ys.push_back(y);
        }
    }
    return ys;
}

TEST_F(CaptionTest, CaptionOfASetRendersAndKeepsTheTextHeight) {
    Console con({"", ""});  // page format: keep the defaults; Return to close
    FText<50> plotfile("caption.ps");
    plinit(plotfile, 1);
    ASSERT_TRUE(iocom.LPLOTOPEN);
    float h = 0.4f;
    // Mode 1 sets the half-height and mode 3 reads it back, which shows whether the captions left
    // it unchanged.
    stextsize(h, 1);
    cmplotdatainfo0("FAULT", "FAULT+SLIP", "site_a.txt", "Faults of site (A)", 120, 2.0f, 20.0f, 0);
    cmplotdatainfo1("STRESS TENSOR", "STRESS (NONE YET)", "none", "", 5, 120, 2.0f, 15.0f, 0);
    float after = 0.0f;
    stextsize(after, 3);
    EXPECT_FLOAT_EQ(after, 0.4f);
    plend();

    const std::string ps = slurp("caption.ps");
    // Parentheses inside PostScript strings are escaped with a backslash, hence the \\( in the
    // expected texts.
    for (const char* text : {"(FAULT data type: FAULT+SLIP", "(File name: site_a.txt", "(Title: Faults of site \\(A\\)",
                             "(Number of data: 120", "(STRESS TENSOR data type: STRESS \\(NONE YET\\)",
                             "(Data nb 5 from total of 120"}) {
        EXPECT_NE(ps.find(text), std::string::npos) << text;
    }
    // Four lines each, 1.5 half-heights (0.3 cm) apart.
    const std::vector<float> ys = text_rows(ps);
    // Two captions of four lines each.
    ASSERT_EQ(ys.size(), 8u);
    const float step = ys[0] - ys[1];
    EXPECT_GT(step, 0.0f);
    EXPECT_NEAR(ys[1] - ys[2], step, 0.01f * step);
    EXPECT_NEAR(ys[2] - ys[3], step, 0.01f * step);
    // The captions start at 20 and 15, which is 5 cm apart. One step is 0.3 cm, so the gap is
    // 5/0.3 ≈ 16.7 steps whatever the device scale.
    EXPECT_NEAR((ys[0] - ys[4]) / step, 5.0f / 0.3f, 0.05f);  // the second caption starts 5 cm lower
    EXPECT_EQ(ghostscript_errors("caption.ps"), "");
}

TEST_F(CaptionTest, TooSmallHalfHeightIsRaisedAndRestored) {
    Console con({"", "", ""});  // page format, the pause of the height warning, close
    FText<50> plotfile("small.ps");
    plinit(plotfile, 1);
    float h = 0.04f;
    // 0.04 is below the accepted range. The caption warns with a box that pauses once, draws
    // anyway, and then puts 0.04 back.
    stextsize(h, 1);
    cmplotdatainfo0("FAULT", "FAULT(NONE YET)", "none", "none", 0, 1.0f, 5.0f, 0);
    float after = 0.0f;
    stextsize(after, 3);
    EXPECT_FLOAT_EQ(after, 0.04f);
    plend();
    EXPECT_LINES(con.lines(), {" TEXT HEIGHT (cm) OUT OF RANGE:"});
    EXPECT_NE(slurp("small.ps").find("(Number of data: 0"), std::string::npos);
    EXPECT_EQ(ghostscript_errors("small.ps"), "");
}

TEST_F(CaptionTest, LongTitleAndFileNameAreCutToTheSixtyCharacterLine) {
    // 80-character texts: "Title: " keeps 53 of them, "File name: " 49.
    Console con({"", ""});
    FText<50> plotfile("cut.ps");
    plinit(plotfile, 1);
    ASSERT_TRUE(iocom.LPLOTOPEN);
    // "Title: " has 7 characters, so 53 more fill the 60-character line and every 'b' falls beyond
    // it.
    const std::string title = std::string(53, 'a') + std::string(27, 'b');
    const std::string fname = std::string(49, 'f') + std::string(31, 'g');
    cmplotdatainfo0("FAULT", "FAULT+SLIP", fname, title, 3, 2.0f, 20.0f, 0);
    plend();
    const std::string ps = slurp("cut.ps");
    EXPECT_NE(ps.find("(Title: " + std::string(53, 'a') + ")"), std::string::npos);
    EXPECT_NE(ps.find("(File name: " + std::string(49, 'f') + ")"), std::string::npos);
    // "ab" or "fg" could only appear if a character past the cut had been drawn.
    EXPECT_EQ(ps.find("ab"), std::string::npos);
    EXPECT_EQ(ps.find("fg"), std::string::npos);
    EXPECT_EQ(ghostscript_errors("cut.ps"), "");
}
}  // namespace
}  // namespace vuk::test
