#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "base/fixed_text.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console_harness.hpp"
#include "console_test_util.hpp"

namespace vuk {
namespace {

using test::rep;
using test::sp;

TEST(IntegerText, UsesAsManyCharactersAsNeeded) {
    struct Case {
        int v, maximum;
        const char* text;
        int nchar;
    };
    const Case cases[] = {
        {0, 9, "0", 1},          {-7, 9, "-7", 2},
        {2024, 9, "2024", 4},    {-10, 9, "-10", 3},
        {999999, 9, "999999", 6},   {1000000, 9, "1000000", 7},
        {999999998, 9, "999999998", 9},  // a float count made it ten wide
        {-999999999, 11, "-999999999", 10}, {INT_MIN, 11, "-2147483648", 11},
        {INT_MAX, 11, "2147483647", 10},
    };
    for (const auto& c : cases) {
        test::Console con;
        FText<11> t("zzzzzzzzzzz");
        int n = -1;
        intg2char(t, n, c.maximum, c.v);
        EXPECT_EQ(t.view(), padded(c.text, 11)) << c.v;
        EXPECT_EQ(n, c.nchar) << c.v;
        EXPECT_TRUE(con.lines().empty());
    }
}

TEST(IntegerText, TooSmallMaximumFillsWithNines) {
    test::Console con({""});
    FText<6> t("abcdef");
    int n;
    intg2char(t, n, 3, 123456);
    EXPECT_EQ(t.view(), "999def");  // characters beyond the maximum keep theirs
    EXPECT_EQ(n, 3);
    EXPECT_LINES(con.lines(), {" ***" + sp(10) + "subroutine   intg2char  " + sp(10) + "***",
                               " Cannot write integer = " + sp(14) + "123456",
                               " with only  " + sp(19) + "3 digits", " ==> NEED LONGER CHARACTER STRING",
                               " ==> fill with 9 and set nchar = " + sp(19) + "3", " ===> HIT RETURN TO CONTINUE"});
}

TEST(IntegerText, TooSmallMaximumKeepsTheMinusSign) {
    test::Console con({""});
    FText<4> t;
    int n;
    intg2char(t, n, 4, -123456);
    EXPECT_EQ(t.view(), "-999");
    EXPECT_EQ(n, 4);
}

TEST(FixedText, SmallestWidthWithinTheMaximum) {
    struct Case {
        float v;
        int decimals, maximum;
        const char* text;
        int nchar;
    };
    const Case cases[] = {
        {3.14159f, 2, 10, "3.14", 4},  {-0.5f, 1, 10, "-0.5", 4},   {0.25f, 2, 10, "0.25", 4},
        {9.996f, 2, 10, "10.00", 5},   {9.99f, 2, 10, " 9.99", 5},  {-123.45f, 2, 10, "-123.45", 7},
        {99.5f, 0, 10, "100.", 4},     {123.45f, 2, 5, " 123.", 5}, {0.0f, 3, 10, "0.000", 5},
        {-9.996f, 2, 10, "-10.00", 6},
        {-9999.96f, 2, 7, "-10000.", 7},  // reduced decimals carry: one less, never asterisks
        {9999.96f, 2, 6, "10000.", 6},
    };
    for (const auto& c : cases) {
        test::Console con;
        FText<10> t;
        int n = -1;
        real2charf1(t, n, c.decimals, c.maximum, c.v);
        EXPECT_EQ(t.view(), padded(c.text, 10)) << c.v;
        EXPECT_EQ(n, c.nchar) << c.v;
        EXPECT_TRUE(con.lines().empty()) << c.v;
    }
}

// Decimal counts far beyond the field (a typed digit count of an axis): the
// width is sized without passing the integer range and the decimals are cut
// to the field, as for any value too wide. By hand: 1.5 with 20 - 1 - 2 = 17
// decimals (room kept for a sign), -2.25 the same in all 20 characters.
TEST(FixedText, HugeDecimalCountsAreCutToTheField) {
    struct Case {
        float v;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {1.5f, INT_MAX, " 1.50000000000000000"},
        {-2.25f, INT_MAX, "-2.25000000000000000"},
        {1.5f, 1000, " 1.50000000000000000"},  // 10^1000 is no float either
        {-2.25f, INT_MAX - 1, "-2.25000000000000000"},
    };
    for (const auto& c : cases) {
        test::Console con;
        FText<20> t;
        int n = -1;
        real2charf1(t, n, c.decimals, 20, c.v);
        EXPECT_EQ(t.view(), c.text) << c.decimals;
        EXPECT_EQ(n, 20) << c.decimals;
        EXPECT_TRUE(con.lines().empty()) << c.decimals;
    }
    // The width before the reduction: beyond the integers, the largest one.
    int m = 0, nchar = 0;
    real2charf1size(m, nchar, INT_MAX, -2.25f);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(nchar, INT_MAX);
}

TEST(FixedText, NoRoomEvenWithoutDecimals) {
    test::Console con({""});
    FText<5> t("abcde");
    int n;
    real2charf1(t, n, 1, 3, 567.8f);
    EXPECT_EQ(t.view(), "999de");
    EXPECT_EQ(n, 3);
    EXPECT_LINES(con.lines(), {" Cannot write real = " + sp(21) + "567.79999", " with only  " + sp(19) + "3 digits"});
}

TEST(FixedText, NoRoomKeepsTheMinusSign) {
    test::Console con({""});
    FText<5> t("abcde");
    int n;
    real2charf1(t, n, 1, 3, -9.5f);  // "-9.5" and "-10." need 4 characters
    EXPECT_EQ(t.view(), "-99de");
    EXPECT_EQ(n, 3);
}

// Whether a value fits tells in advance whether real2charf1 gives its error
// box. By hand: 99.5 with no decimal is "100." in 4; 100 needs "100." plus
// a character kept for a sign; 567.8 and -9.5 as in the cases above; 9999.96
// in 6 is "10000."; NaN and infinity have no size.
TEST(FixedText, FitsTellsWhetherTheBoxComes) {
    struct Case {
        float v;
        int decimals, maximum;
        bool fits;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0.6f, 2, 4, true},     {99.5f, 2, 4, true},       {100.0f, 2, 4, false},         {567.8f, 1, 3, false},
        {-9.5f, 1, 3, false},   {9999.96f, 2, 6, true},    {std::nanf(""), 2, 10, false}, {inf, 2, 10, false},
        {5728.354f, 2, 4, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(real2charf1fits(c.decimals, c.maximum, c.v), c.fits) << c.v;
        test::Console con({""});  // the Return of a box
        FText<10> t;
        int n = 0;
        real2charf1(t, n, c.decimals, c.maximum, c.v);
        EXPECT_EQ(test::has_message_box(con.lines()), !c.fits) << c.v;
    }
}

TEST(FixedText, NotANumberReportedAndWritten) {
    test::Console con({""});
    FText<10> t;
    int n;
    real2charf1(t, n, 2, 10, std::nanf(""));
    EXPECT_EQ(n, 7);
    EXPECT_EQ(t.view(), "    NaN   ");
    EXPECT_LINES(con.lines(), {" Cannot get size of real = " + sp(27) + "NaN", " set n before = " + sp(19) + "4",
                               " set nchar = " + sp(19) + "7", " Watch for NaN or +/-Inf in output ?"});
}

TEST(WidthText, FixedOrExponentByMagnitude) {
    struct Case {
        float v;
        int w;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, 9, " 0.000000"},   {123.456f, 9, " 123.4560"}, {-3.25f, 9, "-3.250000"},
        {1.0e7f, 9, " 0.10E+08"}, {5.0e-6f, 9, " 0.50E-05"},  {-1.0e7f, 9, "-0.10E+08"},
        {9.0f, 5, " 9.00"},       {9.5f, 5, " 9.50"},
        {-9.999f, 5, "-10.0"},    // rounding adds a digit: one decimal less
        {-99.9996f, 7, "-100.00"}, {99.99f, 5, "100.0"},
        {std::nanf(""), 9, "      NaN"},
        {INFINITY, 9, " Infinity"},  // no size to take: the exponent field
        {-INFINITY, 9, "-Infinity"},
    };
    for (const auto& c : cases) {
        test::Console con;
        FText<9> t;
        real2charfe(t, c.w, c.v);
        EXPECT_EQ(t.view(), padded(c.text, 9)) << c.v << " width " << c.w;
        EXPECT_TRUE(con.lines().empty()) << c.v;
    }
}

TEST(WidthText, NegativeValueRoundingUpNeverGivesAsterisks) {
    test::Console con({""});
    FText<5> t;
    real2charfe(t, 5, -99.99f);  // -100.0 needs 6 characters, exponent form 7
    EXPECT_EQ(t.view(), "-9999");
    EXPECT_LINES(con.lines(), {" Cannot write real = -0.99990E+02", " with only  " + sp(19) + "5 digits",
                               " ==> NEED LONGER CHARACTER STRING", " ==> fill with 9"});
}

TEST(WidthText, TooNarrowForAnyForm) {
    test::Console con({"", ""});
    FText<3> t;
    real2charfe(t, 3, 0.0f);
    EXPECT_EQ(t.view(), "999");
    real2charfe(t, 3, 1.0e-9f);
    EXPECT_EQ(t.view(), "999");
    EXPECT_LINES(con.lines(), {" Cannot write real =      0.00000", " Cannot write real =  0.10000E-08"});
}

TEST(Fields, InvalidPairsFillWithX) {
    test::Console con({"", ""});
    FText<8> t;
    careafmpn(t, 5, 5, 1.0f);
    EXPECT_EQ(t.view(), rep('X', 8));
    careaempn(t, 6, 0, 1.0f);
    EXPECT_EQ(t.view(), rep('X', 8));
    EXPECT_LINES(con.lines(), {" m =          5 n =          5", " fm.n is not a valid format", "  ===> fill with X",
                               " m =          6 n =          0", " em.n is not a valid format", "  ===> fill with X"});
}

TEST(Fields, ValidPairsWriteTheField) {
    test::Console con;
    FText<14> t;
    careaempn(t, 12, 5, -123.456f);
    EXPECT_EQ(t.view(), "-0.12346E+03  ");
    careafmpn(t, 7, 2, -3.14159f);
    EXPECT_EQ(t.view(), "  -3.14       ");
    FText<3> shorter;
    careafmpn(shorter, 7, 2, 1.0f);  // nothing written beyond the text
    EXPECT_EQ(shorter.view(), "   ");
    EXPECT_TRUE(con.lines().empty());
}

}  // namespace
}  // namespace vuk
