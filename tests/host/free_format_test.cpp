#include <gtest/gtest.h>

#include <string>

#include "host/free_format.hpp"

namespace vuk {
namespace {

struct IntCase {
    const char* text;
    FreeRead r;
    int v;  // the value after the read (starting from 99)
};

TEST(FreeFormatInteger, FirstValueOfTheText) {
    const IntCase cases[] = {
        {"12 34", FreeRead::value, 12},
        {"12,34", FreeRead::value, 12},
        {"   -7   ", FreeRead::value, -7},
        {"+8", FreeRead::value, 8},
        {"\t5", FreeRead::value, 5},
        {"3*8", FreeRead::value, 8},      // repeat count
        {"2*", FreeRead::null, 99},       // repeated null value
        {"/", FreeRead::null, 99},        // slash: no value, the variable keeps its own
        {"  / 5", FreeRead::null, 99},
        {",5", FreeRead::null, 99},       // comma before any value
        {"", FreeRead::null, 99},
        {"5/", FreeRead::value, 5},
        {"abc", FreeRead::fail, 99},
        {"12.5", FreeRead::fail, 99},
        {"1e3", FreeRead::fail, 99},
        {"-", FreeRead::fail, 99},
        {"x*5", FreeRead::fail, 99},
        {"0*5", FreeRead::fail, 99},      // a repeat count is at least 1
        {"2147483647", FreeRead::value, 2147483647},
        {"-2147483648", FreeRead::value, -2147483647 - 1},
        {"2147483648", FreeRead::fail, 99},
    };
    for (const auto& c : cases) {
        int v = 99;
        EXPECT_EQ(free_int(c.text, v), c.r) << "[" << c.text << "]";
        EXPECT_EQ(v, c.v) << "[" << c.text << "]";
    }
}

struct RealCase {
    const char* text;
    FreeRead r;
    float v;
};

TEST(FreeFormatReal, NotationsAndRefusals) {
    const RealCase cases[] = {
        {"1.5e3", FreeRead::value, 1500.0f},
        {"1.5D3", FreeRead::value, 1500.0f},
        {"2.5E-1", FreeRead::value, 0.25f},
        {"1+2", FreeRead::value, 100.0f},  // exponent without its letter
        {".5", FreeRead::value, 0.5f},
        {"5.", FreeRead::value, 5.0f},
        {"-2", FreeRead::value, -2.0f},
        {"12.5 7", FreeRead::value, 12.5f},
        {"0.25,9", FreeRead::value, 0.25f},
        {"1.5/", FreeRead::value, 1.5f},
        {"2*3.5", FreeRead::value, 3.5f},
        {"/", FreeRead::null, 7.0f},
        {",", FreeRead::null, 7.0f},
        {"nan", FreeRead::fail, 7.0f},
        {"NaN", FreeRead::fail, 7.0f},
        {"inf", FreeRead::fail, 7.0f},
        {"-Infinity", FreeRead::fail, 7.0f},
        {"1e39", FreeRead::fail, 7.0f},  // beyond the range of a real
        {"1.5.2", FreeRead::fail, 7.0f},
        {"e5", FreeRead::fail, 7.0f},
        {"1.5e", FreeRead::fail, 7.0f},
        {".", FreeRead::fail, 7.0f},
        {"abc", FreeRead::fail, 7.0f},
    };
    for (const auto& c : cases) {
        float v = 7.0f;
        EXPECT_EQ(free_real(c.text, v), c.r) << "[" << c.text << "]";
        EXPECT_EQ(v, c.v) << "[" << c.text << "]";
    }
}

TEST(FreeFormatItems, WalksValuesAndStopsAtSlash) {
    const std::string text = " 1, 2 ,,3 / 4";
    std::size_t pos = 0;
    std::string_view item;
    std::string got;
    while (free_item(text, pos, item)) got += "[" + std::string(item) + "]";
    EXPECT_EQ(got, "[1][2][][3]");
}

// Numeric fields of fixed-column records, with implied decimals. Values are
// those of the decimal texts, rounded once to single precision.
TEST(FixedColumnField, ImpliedDecimalsBlanksAndErrors) {
    struct Case {
        const char* field;
        int decimals;
        bool ok;
        float v;  // after the read, starting from 99
    } cases[] = {
        {"  13.78", 2, true, 13.78f},
        {"   1378", 2, true, 13.78f},   // no point: the last 2 digits are decimals
        {"  1 378", 2, true, 13.78f},   // blanks inside are ignored
        {" -88.78 ", 2, true, -88.78f},
        {" -8878", 2, true, -88.78f},
        {"     5", 2, true, 0.05f},     // fewer digits than decimals
        {"193.0", 1, true, 193.0f},
        {" 29", 0, true, 29.0f},
        {"   ", 0, true, 0.0f},         // all blank reads as 0
        {"", 3, true, 0.0f},
        {"1.5e2", 3, true, 150.0f},     // a point keeps its own decimals
        {"15e2", 1, true, 150.0f},      // implied decimals before the exponent
        {"1.5-3", 3, true, 0.0015f},    // exponent given by its sign
        {"+12", 1, true, 1.2f},
        {" 2a9", 0, false, 99.0f},
        {"N", 0, false, 99.0f},
        {"-", 2, false, 99.0f},
        {"1.2.3", 1, false, 99.0f},
        {"9e99", 0, false, 99.0f},      // beyond the range of a real
    };
    for (const auto& c : cases) {
        float v = 99.0f;
        EXPECT_EQ(fixed_real(c.field, c.decimals, v), c.ok) << "[" << c.field << "]";
        EXPECT_EQ(v, c.v) << "[" << c.field << "]";
    }
}

}  // namespace
}  // namespace vuk
