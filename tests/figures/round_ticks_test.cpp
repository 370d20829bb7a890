// Round tick intervals: rounded origins and intervals on a table of origins,
// ends, bases and axis types.
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "figures/round_ticks.hpp"

namespace vuk::test {
namespace {

// Inputs are origin, end, base and axis type; the expected results are the rounded origin, tick
// interval, subintervals per interval and label step, then the warnings.
struct Case {
    int origin, end, base, type;
    int rorigin, interval, nsub, nlab;
    std::vector<std::string> lines;  // warning lines expected, in order
};

TEST(RoundTicks, LayoutTable) {
    const std::vector<Case> cases = {
        {0, 10, 0, 110, 0, 5, 5, 1, {}},
        {0, 31, 0, 110, 0, 5, 5, 2, {}},
        {-10, 20, 0, 110, -15, 5, 5, 2, {}},  // a negative multiple goes one step down
        {7, 100, 0, 100, 0, 10, 2, 2, {}},
        {10, 0, 0, 100, 15, -5, 5, 1, {}},
        {0, 10, -5, 110, 0, 5, 5, 1, {" End > Origin", " => DIRECT AXIS", " base > 0 REQUIRED", " => WILL USE -BASE"}},
        {10, 0, 5, 110, 15, -5, 5, 1,
         {" Origin =     10", " End    =      0", " End < Origin", " => REVERSE AXIS", " base =      5"}},
        // An origin within one step before 0 steps back so the axis holds it.
        {-3, 20, 0, 110, -5, 5, 5, 1, {}},
        {-3, 20, 5, 110, -5, 5, 5, 1, {}},
        {3, -20, 0, 110, 5, -5, 5, 1, {}},
        {3, -20, -5, 110, 5, -5, 5, 1, {}},
        {0, 20, 0, 110, 0, 5, 5, 1, {}},
        {-5, 20, 0, 110, -10, 5, 5, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin << " " << c.end << " " << c.base << " " << c.type);
        Console con(std::vector<std::string>(5, ""));
        int ro = c.origin, re = c.end, tic = 0, nsub = 0, nlab = 0;
        // The origin is moved outward to a multiple of the interval while the end is unchanged. A
        // negative origin steps down one further interval even when already a multiple: -10 with
        // interval 5 gives -15, and -5 gives -10. A base whose sign disagrees with the axis
        // direction is replaced by -base, with a warning.
        int2ax2(ro, re, tic, nsub, nlab, ro, re, c.base, c.type);
        EXPECT_EQ(ro, c.rorigin);
        EXPECT_EQ(re, c.end);
        EXPECT_EQ(tic, c.interval);
        EXPECT_EQ(nsub, c.nsub);
        EXPECT_EQ(nlab, c.nlab);
        EXPECT_MESSAGES(con.lines(), c.lines);
        // The rounded axis holds the origin.
        if (c.end >= c.origin) {
            EXPECT_LE(ro, c.origin);
        } else {
            EXPECT_GE(ro, c.origin);
        }
    }
}

// The interval grows with the size of the range and depends on the type. With type 100, a range of
// 99 gives 10 in 2 parts and 100 gives 50 in 5. Type 200 steps through 30, 90, 180, 360 and 1800.
// A negative range gives the same interval negated.
TEST(RoundTicks, IntervalsByRangeAndType) {
    struct Row {
        int range, type, tic, nsub, nlab;
    };
    const std::vector<Row> rows = {
        {5, 100, 1, 1, 1},     {9, 100, 2, 2, 1},     {10, 100, 5, 5, 1},    {25, 100, 5, 5, 1},
        {50, 100, 5, 5, 2},    {99, 100, 10, 2, 2},   {100, 100, 50, 5, 1},  {250, 100, 50, 5, 1},
        {500, 100, 50, 5, 2},  {999, 100, 100, 2, 2}, {2500, 100, 500, 5, 1},
        {25, 110, 5, 5, 1},    {99, 110, 5, 5, 2},    {200, 110, 10, 5, 2},  {500, 110, 10, 2, 5},
        {501, 110, 50, 5, 2},  {1000, 110, 100, 5, 2},
        {180, 200, 30, 3, 1},  {181, 200, 90, 3, 1},  {360, 200, 90, 3, 1},  {3601, 200, 1800, 5, 1},
        {30, 200, 5, 5, 1},    {31, 200, 15, 3, 1},   {1440, 200, 180, 2, 1}, {1441, 200, 360, 4, 1},
        {90, 210, 5, 5, 2},    {91, 210, 15, 3, 2},   {720, 210, 90, 3, 1},
        {-180, 200, -30, 3, 1}, {-10, 100, -5, 5, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.range << " type " << r.type);
        Console con;
        int tic = 0, nsub = 0, nlab = 0;
        int2sbint2(tic, nsub, nlab, r.range, r.type);
        EXPECT_EQ(tic, r.tic);
        EXPECT_EQ(nsub, r.nsub);
        EXPECT_EQ(nlab, r.nlab);
        EXPECT_TRUE(con.lines().empty());
    }
}

TEST(RoundTicks, UnknownTypeSpansTheRange) {
    struct Row {
        int range, tic;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {7, 7, {" itype =    120", " UNKNOWN TYPE", " => SETTING SUBINTERVAL = INTERVAL"}},
        {-7, -7, {" UNKNOWN TYPE"}},
        {0, 1, {" UNKNOWN TYPE", " interval width =      0", " UNEXPECTED INTERVAL WIDTH = 0",
                " => SETTING SUBINTERVAL WIDTH = 1"}},
    };
    for (const auto& r : rows) {
        Console con(std::vector<std::string>(4, ""));
        int tic = 0, nsub = 0, nlab = 0;
        // Type 120 is unknown, so the whole range becomes one interval with one subinterval. A
        // range of 0 is replaced by 1.
        int2sbint2(tic, nsub, nlab, r.range, 120);
        EXPECT_EQ(tic, r.tic);
        EXPECT_EQ(nsub, 1);
        EXPECT_EQ(nlab, 1);
        EXPECT_MESSAGES(con.lines(), r.lines);
    }
}

}  // namespace
}  // namespace vuk::test
