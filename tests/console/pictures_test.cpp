/*
 * Checks the end pictures through the console harness: each function's captured lines are compared
 * with a table of line count, width and indent, then happyface and sorryface are compared line by
 * line, and a few pictures have single lines checked exactly.
 */
#include <gtest/gtest.h>

#include "console/pictures.hpp"
#include "console_harness.hpp"
#include "console_test_util.hpp"

namespace vuk {
namespace {

using test::sp;

// One row per picture: n drawn lines, each w characters wide after k spaces of indent.
struct Picture {
    const char* name;
    void (*fn)();
    int n, w, k;
};

const Picture kPictures[] = {
    {"carmag33", carmag33, 7, 13, 19},       {"endfun1", endfun1, 8, 44, 4},
    {"graben", graben, 8, 40, 6},             {"happyface", happyface, 18, 36, 8},
    {"horst", horst, 8, 40, 6},               {"sator", sator, 5, 9, 21},
    {"sorryface", sorryface, 18, 36, 8},      {"tetrakis", tetrakis, 4, 13, 19},
    {"tetratemple1", tetratemple1, 12, 21, 15}, {"tetratemple2", tetratemple2, 16, 26, 13},
};

TEST(EndPictures, FramedByEmptyLinesIndentedAndCentred) {
    for (const auto& p : kPictures) {
        test::Console con;
        p.fn();
        const auto l = con.lines();
        // The two extra lines are the "  " lines that open and close every picture.
        ASSERT_EQ(static_cast<int>(l.size()), p.n + 2) << p.name;
        EXPECT_EQ(l.front(), "  ") << p.name;
        EXPECT_EQ(l.back(), "  ") << p.name;
        // Indices run from 1 to n to skip the framing lines; for sator each line must be 21 + 9 =
        // 30 characters, all blank in its first 21.
        for (int i = 1; i <= p.n; ++i) {
            EXPECT_EQ(static_cast<int>(l[i].size()), p.k + p.w) << p.name << " line " << i;
            EXPECT_EQ(l[i].substr(0, p.k), sp(p.k)) << p.name << " line " << i;
        }
    }
}

TEST(EndPictures, FacesDifferOnlyInTheMouth) {
    test::Console happy;
    happyface();
    const auto h = happy.lines();
    test::Console sorry;
    sorryface();
    const auto s = sorry.lines();
    ASSERT_EQ(h.size(), s.size());
    for (std::size_t i = 0; i < h.size(); ++i) {
        // Indices count the opening blank line, so 12 and 14 are the twelfth and fourteenth drawn
        // lines; every other line must match.
        if (i == 12 || i == 14)
            EXPECT_NE(h[i], s[i]) << "line " << i;
        else
            EXPECT_EQ(h[i], s[i]) << "line " << i;
    }
    EXPECT_EQ(s[12], sp(8) + " &          &&&&&&&&&&&&          & ");
}

TEST(EndPictures, ContentSpotChecks) {
    {
        test::Console con;
        tetratemple2();
        const auto l = con.lines();
        // The index again counts the opening blank line, so l[5] is the fifth drawn line and its
        // last character is the twenty-sixth.
        EXPECT_EQ(l[5].back(), '/');   // roof edge continues in column 26
        EXPECT_EQ(l[11].back(), '/');  // and the base
        EXPECT_EQ(l[16], sp(13) + "=====================     ");
    }
    {
        test::Console con;
        sator();
        EXPECT_EQ(con.lines()[3], sp(21) + "T E N E T");
    }
    {
        test::Console con;
        carmag33();
        EXPECT_EQ(con.lines()[4], sp(19) + "| 3 | 5 | 7 |");
    }
    {
        test::Console con;
        endfun1();
        const auto l = con.lines();
        EXPECT_EQ(l[2], sp(4) + "       \\|/       @~/ ,. \\~@   o' \\,=./ `o   ");
        EXPECT_EQ(l[6], sp(4) + "|            THAT'S ALL FOLKS !            |");
    }
    {
        test::Console con;
        graben();
        EXPECT_EQ(con.lines()[8], sp(6) + "########\\#####\\###\\##/###/#####/########");
    }
}

}  // namespace
}  // namespace vuk
