/*
 * Checks the text helpers: textlen finds the one-based first and last non-blank positions, FText
 * compares on its trimmed part, integlen counts an integer's characters, and path2basename gives
 * the last path component and its length.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/fixed_text.hpp"
#include "console/text_functions.hpp"

namespace vuk {
namespace {

TEST(TextLength, TrimmedPartPositions) {
    struct Case {
        std::string text;
        int first, last;
    };
    const Case cases[] = {
        {"  ab c  ", 3, 6}, {"x", 1, 1}, {"        ", 8, 8}, {"", 1, 0}, {"\tab ", 1, 3},
    };
    for (const auto& c : cases) {
        int f, l;
        textlen(f, l, c.text);
        EXPECT_EQ(f, c.first) << "[" << c.text << "]";
        EXPECT_EQ(l, c.last) << "[" << c.text << "]";
    }
}

TEST(FixedText, ComparedOnTheTrimmedPart) {
    const FText<6> blank;
    EXPECT_TRUE(blank == "");
    EXPECT_TRUE(blank == "   ");
    EXPECT_TRUE(FText<6>("ab") == "  ab ");
    EXPECT_FALSE(FText<6>("ab") == "a b");
    EXPECT_FALSE(blank == "x");
}

TEST(IntegerLength, SinglePrecisionCount) {
    const std::pair<int, int> cases[] = {
        {0, 1},      {9, 1},        {10, 2},      {-1, 2},          {-10, 3},       {1000, 4},
        {999999, 7}, {1000000, 7},  {INT_MIN, 11}, {INT_MAX, 10},   {-999, 4},
    };
    for (const auto& [v, want] : cases) {
        int n;
        integlen(n, v);
        EXPECT_EQ(n, want) << v;
    }
}

TEST(BaseName, PartAfterTheLastSlash) {
    struct Case {
        std::string path;
        const char* name;
        int count;
    };
    const Case cases[] = {
        {"data/run1/faults.txt", "faults.txt", 10},
        {"faults.txt", "faults.txt", 10},
        {"/x", "x", 1},
        {"a/b/", "b/", 2},
        {"dir/", "dir/", 4},
        {"q", "q", 1},
        {std::string(80, ' '), " ", 1},
        {"  data/f.txt   ", "f.txt", 5},
    };
    for (const auto& c : cases) {
        FText<12> name("zzz");
        int n;
        path2basename(n, name, c.path);
        EXPECT_EQ(name.view(), padded(c.name, 12)) << "[" << c.path << "]";
        EXPECT_EQ(n, c.count) << "[" << c.path << "]";
    }
    // The name is cut to the FText's 3 characters, while n still counts all 6 characters of
    // "abcdef".
    FText<3> shortname;
    int n;
    path2basename(n, shortname, "dir/abcdef");
    EXPECT_EQ(shortname.view(), "abc");
    EXPECT_EQ(n, 6);
}

}  // namespace
}  // namespace vuk
