/*
 * Checks the table helpers against small tables of known values. ival2ind1 finds a value within an
 * index range of an int table, whose first element carries the range's first index. It returns the
 * position and a flag, which is 1 when the value is absent. orderline and ordercol rearrange the
 * leading lines, or chosen columns, of a column-major float table through a work array. After each
 * call the test compares the touched elements, and also the ones that must stay as they were.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/table_index.hpp"

namespace vuk {
namespace {

TEST(TypeIdLookup, FindsFaultTypeIdsAndReportsMissingOnes) {
    const int ids[] = {0, 100, 110, 150, 200, 300, 313, 320, 323, 400, 411};
    struct Case {
        int value, index, flag;
    };
    for (const Case c : {Case{150, 3, 0}, Case{0, 0, 0}, Case{411, 10, 0}, Case{999, 1, 1}}) {
        // Seeded with -7 so that a call that never writes them fails the checks.
        int index = -7, flag = -7;
        // With first index 0 each position equals the C index, so 150 (ids[3]) gives 3; 999 is
        // absent and gives flag 1, index 1.
        ival2ind1(index, c.value, ids, 0, 10, flag);
        EXPECT_EQ(index, c.index) << c.value;
        EXPECT_EQ(flag, c.flag) << c.value;
    }
}

TEST(TypeIdLookup, FirstOfTwoEqualValuesAndEmptyRange) {
    const int a[] = {5, 7, 7, 9};  // indices 1..4
    int index, flag;
    // With first index 1, element k is a[k-1], so the 7s sit at 2 and 3 and the first one is
    // returned.
    ival2ind1(index, 7, a, 1, 4, flag);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(flag, 0);
    ival2ind1(index, 5, a, 2, 1, flag);  // first above last: nothing scanned
    EXPECT_EQ(index, 1);
    EXPECT_EQ(flag, 1);
}

TEST(TableReordering, OrderlineReordersTheFirstLinesOnly) {
    std::vector<float> tab(3000);
    for (int i = 0; i < 3000; ++i) tab[i] = static_cast<float>(i + 1);
    std::vector<float> w(3000, -1.0f);
    const int ind[] = {3, 1, 4, 2};
    orderline(tab.data(), w.data(), ind, 3000, 1, 4, 1);
    EXPECT_EQ((std::vector<float>{tab[0], tab[1], tab[2], tab[3], tab[4]}),
              (std::vector<float>{3, 1, 4, 2, 5}));
    EXPECT_EQ(w[4], -1.0f);  // work array untouched beyond the count
}

TEST(TableReordering, OrdercolSwapsColumnsInAllLinesAndRepeatsDuplicate) {
    // 9 lines x 3 columns: element (i,j) = 10 j + i.
    std::vector<float> tab(27);
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 9; ++i) tab[(i - 1) + 9 * (j - 1)] = static_cast<float>(10 * j + i);
    std::vector<float> w(3);
    const int swap[] = {2, 1};
    // Column j of the result is old column swap[j], but only for the two listed columns, so column
    // 3 keeps its 30s.
    ordercol(tab.data(), w.data(), swap, 9, 3, 9, 2);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(tab[i - 1], 20 + i);
        EXPECT_EQ(tab[(i - 1) + 9], 10 + i);
        EXPECT_EQ(tab[(i - 1) + 18], 30 + i);
    }
    const int dup[] = {3, 3, 3};
    ordercol(tab.data(), w.data(), dup, 9, 3, 1, 3);
    EXPECT_EQ(tab[0], 31);
    EXPECT_EQ(tab[9], 31);
    EXPECT_EQ(tab[1], 22);  // line 2 untouched
}

TEST(TableReordering, ZeroCountsLeaveEverythingAlone) {
    std::vector<float> tab{1, 2, 3, 4}, w{9, 9};
    const int ind[] = {2, 1};
    // A count of zero must touch neither the table nor the work array.
    orderline(tab.data(), w.data(), ind, 2, 2, 0, 2);
    ordercol(tab.data(), w.data(), ind, 2, 2, 2, 0);
    EXPECT_EQ(tab, (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(w, (std::vector<float>{9, 9}));
}

}  // namespace
}  // namespace vuk
