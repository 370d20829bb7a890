#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "host/fields.hpp"

namespace vuk {
namespace {

struct RealCase {
    float v;
    int w, d;
    const char* want;
};

TEST(FixedField, RoundsPadsAndOverflows) {
    const RealCase cases[] = {
        {3.14159f, 4, 2, "3.14"},
        {3.14159f, 7, 2, "   3.14"},
        {-0.5f, 4, 1, "-0.5"},
        {0.25f, 5, 2, " 0.25"},
        {2.5f, 3, 0, " 3."},         // exact tie: away from zero
        {-2.5f, 3, 0, "-3."},
        {0.125f, 5, 2, " 0.13"},     // exact tie in the decimals
        {99.5f, 4, 0, "100."},
        {9.996f, 5, 2, "10.00"},
        {0.5f, 3, 2, ".50"},         // the zero before the point gives way
        {-0.5f, 8, 6, "-.500000"},   // a negative value that needs the room
        {-0.5f, 7, 6, "*******"},
        {1234.5f, 5, 1, "*****"},
        {0.0f, 6, 3, " 0.000"},
        {1.0e10f, 14, 1, " 10000000000.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ff(c.v, c.w, c.d), c.want) << c.v << " f" << c.w << "." << c.d;
}

TEST(FixedField, NotANumberAndInfinities) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ff(std::nanf(""), 6, 2), "   NaN");
    EXPECT_EQ(ff(inf, 9, 2), " Infinity");
    EXPECT_EQ(ff(-inf, 5, 2), " -Inf");
    EXPECT_EQ(ff(inf, 2, 0), "**");
}

TEST(ExponentField, MantissaBelowOneWithTwoExponentDigits) {
    const RealCase cases[] = {
        {-123.456f, 12, 5, "-0.12346E+03"},  // fills the field exactly
        {123.456f, 12, 5, " 0.12346E+03"},
        {0.0f, 9, 2, " 0.00E+00"},
        {1.0e7f, 9, 2, " 0.10E+08"},
        {5.0e-6f, 9, 2, " 0.50E-05"},
        {0.99999f, 9, 2, " 0.10E+01"},  // rounding moves the exponent
        {0.125f, 9, 2, " 0.13E+00"},
        {-1.0e7f, 8, 2, "-.10E+08"},
        {1.0e7f, 6, 2, "******"},
    };
    for (const auto& c : cases) EXPECT_EQ(fe(c.v, c.w, c.d), c.want) << c.v << " e" << c.w << "." << c.d;
}

TEST(GeneralField, FixedFormInsideTheRangeExponentOutside) {
    const RealCase cases[] = {
        {0.0f, 12, 6, " 0.00000    "},  // zero in its fixed form
        {123.456f, 12, 6, " 123.456    "},
        {1.0f, 12, 6, " 1.00000    "},
        {0.1f, 12, 6, "0.100000    "},
        {0.09999999f, 12, 6, "0.100000    "},  // decided on the rounded value
        {0.05f, 12, 6, "0.500000E-01"},
        {999999.0f, 12, 6, " 999999.    "},
        {999999.5f, 12, 6, "0.100000E+07"},
        {-0.5f, 12, 6, "-.500000    "},
        {-2.0f, 12, 6, "-2.00000    "},
        {120.0f, 14, 4, "     120.0    "},
        {12345.0f, 14, 4, "    0.1235E+05"},
        {0.5f, 20, 1, "             0.5    "},
        {0.35f, 20, 1, "             0.3    "},  // 0.35 is stored a little below
        {12.0f, 20, 1, "             0.1E+02"},
        {5.0f, 12, 5, "  5.0000    "},
    };
    for (const auto& c : cases) EXPECT_EQ(fg(c.v, c.w, c.d), c.want) << c.v << " g" << c.w << "." << c.d;
    EXPECT_EQ(fg(std::nanf(""), 12, 6), "         NaN");
}

TEST(IntegerAndLogicalFields, RightAlignedOrStars) {
    EXPECT_EQ(fi(5, 2), " 5");
    EXPECT_EQ(fi(-5, 3), " -5");
    EXPECT_EQ(fi(123, 2), "**");
    EXPECT_EQ(fi(-2147483647 - 1, 11), "-2147483648");
    EXPECT_EQ(fl(true, 2), " T");
    EXPECT_EQ(fl(false, 1), "F");
}

// Widened fields: the ordinary field when the value fits, else the value
// with the characters it needs, never asterisks.
TEST(WidenedFields, FitOrTakeTheRoomTheyNeed) {
    const RealCase reals[] = {
        {-0.5f, 6, 1, "  -0.5"},
        {12345.6f, 6, 1, "12345.6"},
        {999999.875f, 11, 4, "999999.8750"},     // fills the field exactly
        {4123456.75f, 11, 4, "4123456.7500"},
        {-1234567.5f, 11, 4, "-1234567.5000"},
        {1.0e10f, 7, 3, "10000000000.000"},
        {0.5f, 3, 2, ".50"},                      // fits without its zero
        {std::nanf(""), 2, 0, "NaN"},
        {-std::numeric_limits<float>::infinity(), 2, 0, "-Infinity"},
    };
    for (const auto& c : reals) EXPECT_EQ(ff_wide(c.v, c.w, c.d), c.want) << c.v << " f" << c.w << "." << c.d;
    EXPECT_EQ(fi_wide(7, 5), "    7");
    EXPECT_EQ(fi_wide(240511, 5), "240511");
    EXPECT_EQ(fi_wide(-10000, 5), "-10000");
    EXPECT_EQ(fi_wide(99999, 5), "99999");
}

}  // namespace
}  // namespace vuk
