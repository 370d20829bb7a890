// What the display panels leave in the histogram store, the stored axes,
// the stereonet labels and the work columns of the tensor set.
#include <gtest/gtest.h>

#include <cmath>

#include "console/console_block.hpp"
#include "display_support.hpp"
#include "figures/axes.hpp"
#include "histograms/histograms.hpp"
#include "presets/standard_histograms.hpp"
#include "stereo/frame.hpp"
#include "tensordisplay/display_menu.hpp"

namespace vuk::test {
namespace {

class DisplayPanels : public ::testing::Test {
protected:
    void SetUp() override {
        display_startup();
        tensor_set(200);
    }
    void TearDown() override {
        if (iocom.LPLOTOPEN) close_plot();
    }
    // One display visit that draws the given codes into t.ps.
    static std::vector<std::string> draw(const std::vector<std::string>& codes) {
        std::vector<std::string> typed;
        bool first = true;
        for (const auto& c : codes) {
            typed.push_back(c);
            const int code = std::atoi(c.c_str());
            if (code >= 100 && code <= 700) {
                typed.push_back("");
                if (first) typed.push_back("t.ps");
                first = false;
            }
        }
        typed.push_back("99");
        Console con(typed);
        sttdisplay(0);
        EXPECT_EQ(con.unread(), "");
        return con.lines();
    }
    WorkDir dir_{"vuk_sttpanels"};
};

int count(int pos, int bin) { return blkhst8.NYCTHST0(bin, vukhisblk.IHST(pos)); }

// Azimuth bins of 5 degrees (72), plunge bins of 5 degrees (18): a value on
// an inner boundary goes into the bin above it.
TEST_F(DisplayPanels, UpwardAxesCountAsTheirOppositeDirection) {
    // S3 of each tensor: (30, -22) counts as (210, 22), (202, -22) as
    // (22, 22), (102, 0) keeps its azimuth. (Values off the bin boundaries:
    // degrees come back from radians a rounding away.)
    add_tensor({0, 70}, {0, 0}, {30, -22});
    add_tensor({0, 70}, {0, 0}, {202, -22});
    add_tensor({0, 70}, {0, 0}, {102, 0});
    draw({"200"});
    EXPECT_EQ(count(1, 43), 1);  // 210..215
    EXPECT_EQ(count(1, 5), 1);   // 20..25
    EXPECT_EQ(count(1, 21), 1);  // 100..105
    EXPECT_EQ(blkhst8.NTOTHST0(vukhisblk.IHST(1)), 3);
    EXPECT_EQ(count(2, 5), 2);   // plunge 20..25
    EXPECT_EQ(count(2, 1), 1);   // plunge 0..5
    FText<25> lab;
    int on = 0, k = 5;
    shstlabel(lab, on, k, vukhisblk.IHST(1), 3);
    EXPECT_EQ(lab, "Azimuth S3");
    k = 7;
    shstlabel(lab, on, k, vukhisblk.IHST(2), 3);
    EXPECT_EQ(lab, sttblk2.TITLESTT.trimmed());
}

TEST_F(DisplayPanels, CompensatedPlungesOfSteepAxes) {
    // S3 plunges 87, 82 and 2: weights 22.90, 7.65 and 1 (sin 90 - sin 85
    // against sin 5 - sin 0, the widest band), rounded.
    add_tensor({0, 0}, {90, 3}, {270, 87});
    add_tensor({0, 0}, {90, 8}, {270, 82});
    add_tensor({0, 88}, {90, 0}, {180, 2});
    draw({"201"});
    EXPECT_EQ(count(10, 18), 23);
    EXPECT_EQ(count(10, 17), 8);
    EXPECT_EQ(count(10, 1), 1);
    EXPECT_EQ(count(2, 18), 1);
}

TEST_F(DisplayPanels, SecondAxisTurnedOverAgainstItsCoordinate) {
    tensor_set(203);
    add_tensor({10, 60}, {100, -30}, {190, 0});
    add_tensor({0, 90}, {30, 0}, {120, 0});
    draw({"70", "1", "222"});
    const SttBlk1& b = sttblk1;
    EXPECT_EQ(b.ISTT(1, 4), 1);
    EXPECT_EQ(b.ISTT(2, 4), 0);
    EXPECT_NEAR(deg(b.RSTT(1, 16)), 280.0f, 1e-4f);
    EXPECT_NEAR(deg(b.RSTT(1, 17)), 30.0f, 1e-4f);
    EXPECT_NEAR(deg(b.RSTT(2, 16)), 30.0f, 1e-4f);
    FText<30> l;
    s1axlabel(l, 10, 3);
    EXPECT_EQ(l, "S2 Azimuth");
    s1axlabel(l, 11, 3);
    EXPECT_EQ(l, "S2 Plunge");
}

TEST_F(DisplayPanels, TensorAxisOfTheRatioPanelWithoutAutomaticScale) {
    for (int i = 0; i < 7; ++i) add_tensor({0, 90}, {30, 0}, {120, 0}, 0.1f * static_cast<float>(i));
    float usa1 = 0, usa2 = 0, wau1, wau2, waud0, waud, walas;
    int nd, ns, nl;
    FText<30> lab;
    s1axis1(usa1, usa2, wau1, wau2, waud0, walas, lab, nd, ns, nl, 4, 3);
    draw({"69", "n", "100"});
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, lab, nd, ns, nl, 4, 3);
    EXPECT_EQ(usa1, 0.0f);
    EXPECT_EQ(usa2, 8.0f);
    EXPECT_EQ(wau1, 0.0f);
    EXPECT_EQ(wau2, 8.0f);
    EXPECT_EQ(waud, waud0);
    // Corner labels of the nets: the count, the file, the title, the last axis.
    EXPECT_EQ(stefram2.LABEL(3), "N = 7");
    EXPECT_EQ(stefram2.LABEL(4), "S3");
}

}  // namespace
}  // namespace vuk::test
