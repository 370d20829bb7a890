// The test support's Ghostscript run over many files (ghostscript.hpp): each
// file is judged as if it ran alone. Small hand-written files: one that
// defines a name and one that uses it without defining it, one that stops
// with an error after drawing, pages of two sizes.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ghostscript.hpp"
#include "tempdir.hpp"

namespace vuk::test {
namespace {

// A page of w x h points with a black square of side 20 at (x, y), shown.
std::string square_page(int w, int h, int x, int y) {
    return "%!\n<< /PageSize [" + std::to_string(w) + " " + std::to_string(h) + "] >> setpagedevice\n" +
           std::to_string(x) + " " + std::to_string(y) + " 20 20 rectfill showpage\n";
}

TEST(GhostscriptBatch, EachFileRunsAsIfAlone) {
    write_file("defines.ps", "%!\n/vukmark { 0 0 10 10 rectfill } def vukmark showpage\n");
    write_file("leans.ps", "%!\nvukmark showpage\n");  // needs the other file's definition
    write_file("stops.ps", "%!\n100 100 20 20 rectfill\n1 0 div\nshowpage\n");  // drawn, never shown
    write_file("two.ps", square_page(200, 150, 10, 10) + square_page(100, 300, 50, 250));
    write_file("left.ps", "%!\n1 2 3 [ 4 5\n");  // leaves its stacks full
    write_file("after.ps", "%!\ncount 0 ne { undefinedresult } if showpage\n");

    const std::vector<GsFile> r =
        ghostscript_files({"defines.ps", "leans.ps", "stops.ps", "two.ps", "left.ps", "after.ps", "none.ps"}, 72);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].errors, "");
    EXPECT_NE(r[1].errors.find("Error: /undefined in vukmark"), std::string::npos) << r[1].errors;
    EXPECT_NE(r[2].errors.find("Error: /undefinedresult in div"), std::string::npos) << r[2].errors;
    EXPECT_TRUE(r[2].pages.empty());
    EXPECT_EQ(r[3].errors, "");
    EXPECT_EQ(r[4].errors, "");
    EXPECT_EQ(r[5].errors, "");
    EXPECT_NE(r[6].errors.find("Error: /undefinedfilename"), std::string::npos) << r[6].errors;

    // Pages to their files, at their own sizes: 72 dpi puts a pixel on a
    // point. The square drawn by the file that stopped is not on the next
    // page.
    ASSERT_EQ(r[0].pages.size(), 1u);
    ASSERT_EQ(r[3].pages.size(), 2u);
    ASSERT_EQ(r[5].pages.size(), 1u);
    const Picture &a = r[3].pages[0], &b = r[3].pages[1];
    EXPECT_EQ(a.w, 200);
    EXPECT_EQ(a.h, 150);
    EXPECT_EQ(b.w, 100);
    EXPECT_EQ(b.h, 300);
    EXPECT_EQ(a.dark(20, 20, 5), 121);  // the 11 x 11 pixels about its centre
    EXPECT_EQ(a.dark(20, 80, 5), 0);
    EXPECT_EQ(b.dark(60, 260, 5), 121);
    EXPECT_EQ(b.dark(60, 20, 5), 0);
    EXPECT_EQ(a.marked(100, 100, 120, 120), 0) << "the stopped file's square";
    EXPECT_EQ(r[0].pages[0].marked(0, 0, 9, 9, 128), 100);  // 10 x 10 points
}

// A batch fails the test for a file that does not run, under its label, and
// makes each file's check on its own pages.
TEST(GhostscriptBatch, FailsUnderTheLabelOfTheFileAndChecksEachFile) {
    write_file("good.ps", square_page(100, 100, 40, 40));
    write_file("bad.ps", "%!\nnosuchoperator showpage\n");
    std::vector<int> widths;
    EXPECT_NONFATAL_FAILURE(
        {
            GhostscriptBatch batch(36);
            batch.add("good.ps", "the good page", [&widths](const GsFile& f) {
                for (const Picture& p : f.pages) widths.push_back(p.w);
            });
            batch.add("bad.ps", "the page with an unknown name");
            batch.run();
        },
        "the page with an unknown name");
    EXPECT_EQ(widths, std::vector<int>{50});
}

}  // namespace
}  // namespace vuk::test
