/*
 * Checks the framed boxes written to the console: the menu head and tail, and the warning and
 * error boxes with their pause line. Heads take a name, version and date from an Ident. Frame
 * lines are 51 characters long, a leading space and then 50 frame characters, and the tests pin
 * down the index where each field starts. The pause reads one typed line, changes its text when a
 * command file is open, and is dropped when pausing is off.
 */
#include <gtest/gtest.h>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console_harness.hpp"
#include "console_test_util.hpp"

namespace vuk {
namespace {

using test::rep;
using test::sp;

const Ident kInit{"initsio2", " 4.0", "2012-04-25"};
const Ident kLong{"abcdefghijklmnopqrst", "12.7", "2016-10-18", 20};

TEST(MenuHead, ColumnsOfTitleVersionAndDate) {
    test::Console con;
    submenuhead(kInit);
    const auto l = con.lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], " " + rep('@', 50));
    // " @ subroutine " is 14 characters, and initsio2 with 12 spaces fills a 20-wide name field.
    // The version then ends at index 39, followed by a space and the date, for 51 characters.
    EXPECT_EQ(l[1], " @ subroutine initsio2" + sp(12) + " " + " v4.0" + " " + "2012-04-25");
    EXPECT_EQ(l[1].substr(35, 5), " v4.0");  // columns 36 to 40
    EXPECT_EQ(l[2], " @" + rep('=', 49));
    for (const auto& s : l) EXPECT_EQ(s.size(), 51u);
}

TEST(MenuHead, TwentyCharacterNameFillsTheTitle) {
    test::Console con;
    submenuhead(kLong);
    const auto l = con.lines();
    ASSERT_EQ(l.size(), 3u);
    // A 20-character name fills the field with no padding, and the longer version v12.7 uses the
    // space in front of it.
    EXPECT_EQ(l[1], " @ subroutine abcdefghijklmnopqrst v12.7 2016-10-18");
}

TEST(MenuHead, MainProgramAndTail) {
    test::Console con;
    mainmenuhead(Ident{"vuk", "38.4", "2024-09-14"});
    menutail();
    const auto l = con.lines();
    ASSERT_EQ(l.size(), 4u);
    // " @ main program " is 16 characters, and the version still ends at index 39 as in the
    // subroutine head, so the date lines up in both.
    EXPECT_EQ(l[1], " @ main program vuk" + sp(15) + " v38.4 2024-09-14");
    EXPECT_EQ(l[3], " " + rep('@', 50));
}

TEST(WarningBox, HeadNameAlignedPauseAndClosingLine) {
    test::Console con({""});
    warninghead(kInit);
    warningtail00();
    const auto l = con.lines();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], " " + rep('/', 50));
    EXPECT_EQ(l[1], " ///" + sp(10) + "subroutine " + sp(2) + "initsio2   " + sp(10) + "///");
    // The name starts at index 27: a leading space, three slashes, 10 spaces, "subroutine " and 2
    // more spaces add up to 27 characters.
    EXPECT_EQ(l[1].find("initsio2"), 27u);  // column 28
    EXPECT_EQ(l[2], " ///" + sp(18) + "WARNING " + sp(18) + "///");
    EXPECT_EQ(l[3], " " + rep('/', 50));
    EXPECT_EQ(l[4], " ===> HIT RETURN TO CONTINUE");
    EXPECT_EQ(l[5], " " + rep('/', 50));
    EXPECT_EQ(con.unread(), "");
}

TEST(ErrorBox, NineHeadLinesAndLongNameCut) {
    test::Console con({"x"});
    errorhead(kLong);
    errortail00();
    const auto l = con.lines();
    ASSERT_EQ(l.size(), 11u);
    const std::string stars = " " + rep('*', 50);
    const std::string framed = " ***" + sp(44) + "***";
    EXPECT_EQ(l[0], stars);
    EXPECT_EQ(l[1], stars);
    EXPECT_EQ(l[2], framed);
    // The error head keeps only 13 characters of the name, which with its frame gives 4 + 10 + 11
    // + 13 + 10 + 3 = 51.
    EXPECT_EQ(l[3], " ***" + sp(10) + "subroutine abcdefghijklm" + sp(10) + "***");
    EXPECT_EQ(l[4], framed);
    EXPECT_EQ(l[5], " ***" + sp(19) + "ERROR " + sp(19) + "***");
    EXPECT_EQ(l[6], framed);
    EXPECT_EQ(l[7], stars);
    EXPECT_EQ(l[8], stars);
    EXPECT_EQ(l[9], " ===> HIT RETURN TO CONTINUE");
    EXPECT_EQ(l[10], stars);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(l[i].size(), 51u) << l[i];
}

TEST(BoxPause, CommandFileTextAndNoPauseWhenOff) {
    {
        test::Console con({"", "left"});
        iocom.LCMDOPEN = true;
        errortail00();
        EXPECT_EQ(con.lines()[0], " ===> HIT RETURN TO RESUME COMMANDS");
        EXPECT_EQ(con.unread(), "left\n");  // one line read, from the keyboard
    }
    {
        test::Console con({"kept"});
        iocom.LPAUSE = false;
        warningtail00();
        // With pausing off, only the closing line is written and the typed line stays unread.
        EXPECT_EQ(con.lines(), std::vector<std::string>{" " + rep('/', 50)});
        EXPECT_EQ(con.unread(), "kept\n");
    }
}

TEST(BoxPause, EndOfInputGoesOnAsReturn) {
    test::Console con;  // nothing typed
    errortail00();
    const auto l = con.lines();
    // With nothing to read, the pause still writes its prompt and then the closing line, as if
    // return had been hit.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1], " " + rep('*', 50));
}

}  // namespace
}  // namespace vuk
