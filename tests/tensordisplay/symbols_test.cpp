// Stereonet symbols of the stress axes (main-menu 290).
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "tensordisplay/stress_axis_symbols.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk::test {
namespace {

// Collects the six symbols in menu order: S1 down, S1 up, S2 down, S2 up, S3 down, S3 up.
std::vector<int> symbols() {
    std::vector<int> r;
    for (int i = 1; i <= 6; ++i) r.push_back(sttblk1.ISYMBSTT(i));
    return r;
}

TEST(StressSymbols, ResetShowsTheDefaultsInTheMenu) {
    Console con({"99"});
    sstt(4);  // defaults, then the menu
    EXPECT_EQ(symbols(), (std::vector<int>{5, 9, 4, 40, 3, 6}));
    EXPECT_LINES(con.lines(), {" INITIALIZING STRESS TENSOR PARAMETERS", " STRESS TENSOR PARAMETERS:",
                               " S1 down plot symbol........10    5", " S1 up   plot symbol........10    9",
                               " S2 down plot symbol........20    4", " S2 up   plot symbol........20   40",
                               " S3 down plot symbol........30    3", " S3 up   plot symbol........30    6",
                               " EXIT ......................99"});
}

TEST(StressSymbols, EditingOneAxisChangesOnlyItsPair) {
    {
        Console quiet;
        // Mode 5 restores the defaults 5, 9, 4, 40, 3, 6 quietly, so the expected values below
        // follow from them.
        sstt(5);
    }
    // S2, then standard symbol -4 in the axis-symbol set-up; unknown code 7;
    // an empty answer leaves.
    Console con({"20", "10", "-4", "99", "7", "", "30", "99", ""});
    sstt(2);
    // Only the third entry, S2 down, changes; S2 up keeps its 40.
    EXPECT_EQ(symbols(), (std::vector<int>{5, 9, -4, 40, 3, 6}));
    EXPECT_LINES(con.lines(), {" Symbols for S2", " S2 down plot symbol........20   -4", " UNKNOWN ANSWER !",
                               " ==> BACK TO MENU WITHOUT ACTION", " Symbols for S3"});
    EXPECT_EQ(con.unread(), "");
}

TEST(StressSymbols, OddModesDoNothing) {
    {
        Console quiet;
        sstt(5);
    }
    // 7 is no default, so a reset in either mode would show up as a change.
    sttblk1.ISYMBSTT(1) = 7;
    for (int mode : {1, 3}) {
        Console con({"99"});
        sstt(mode);
        EXPECT_TRUE(con.text().empty());
        // Modes 1 and 3 neither print nor read: the "99" stays unread.
        EXPECT_EQ(con.unread(), "99\n");
    }
    EXPECT_EQ(sttblk1.ISYMBSTT(1), 7);
}

}  // namespace
}  // namespace vuk::test
