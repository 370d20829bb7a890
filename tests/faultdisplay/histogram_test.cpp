// Histogram commands of the display menu: what goes into which histogram,
// the work columns of the slip trend and plunge, the compensation and its
// listing, roses in square windows, and the coordinate histograms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../faults/faults_support.hpp"
#include "display_fixture.hpp"
#include "histograms/store_block.hpp"
#include "plot/plot_state.hpp"
#include "plot_capture.hpp"
#include "presets/standard_histograms.hpp"

namespace vuk {
namespace {

using test::Datum;

class DisplayHistograms : public test::DisplayTest {
protected:
    static int total(int k) { return blkhst8.NTOTHST0(vukhisblk.IHST(k)); }
    // Count of the bin of histogram k (quantity number) holding value v.
    static int count_at(int k, float v) {
        const int h = vukhisblk.IHST(k), ix = blkhst8.IXHST0(h);
        for (int b = 1; b <= blkhst8.NBINHST0(ix); ++b)
            if (v >= blkhst8.XBNDHST0(b, ix) && v < blkhst8.XBNDHST0(b + 1, ix)) return blkhst8.NYCTHST0(b, h);
        return -1;
    }
    static std::string label(int k, int l) { return std::string(blkhst8.LABELHST0(l, vukhisblk.IHST(k)).trimmed()); }
};

const std::vector<Datum> kFps = {{0, 45, -90, 1, 0, 0, 0, 180, 45, -90},
                                 {30, 45, 90, 2, 0, 0, 0, 210, 45, 90},
                                 {0, 90, 0, 3, 0, 0, 0, 90, 90, 180}};

TEST_F(DisplayHistograms, BothPlanesTogetherCountEachDatumTwice) {
    load(300, kFps);
    test::PlotCapture cap("both");
    display({"61", "2", "300", "2", "99"});
    std::string gs;
    const test::PsDoc doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_EQ(total(1), 6);
    EXPECT_EQ(total(2), 6);
    EXPECT_EQ(total(3), 6);
    EXPECT_EQ(count_at(2, 45.5f), 4);  // four planes dipping 45
    EXPECT_EQ(count_at(3, -89.5f), 2);  // the normal solution's two rakes of -90
    EXPECT_EQ(label(1, 5), "Strike");
    EXPECT_EQ(label(1, 7), "Test set");  // the title on the rose caption
    int both = 0;
    for (const auto& t : doc.texts) both += t.text == "Both nodal planes together";
    EXPECT_EQ(both, 1);
}

TEST_F(DisplayHistograms, SlipTrendAndPlungeLeftInTheWorkColumns) {
    // 112: trend and plunge of the slip of each displayed datum (range 2..3)
    // from the independent frame; a reverse slip plunges upwards (negative).
    load(100, {{10, 60, 20, 1}, {40, 30, 90, 2}, {250, 70, -120, 3}});
    test::PlotCapture cap("trend");
    display({"51", "2", "112", "2", "99"});
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_EQ(total(1), 2);
    EXPECT_EQ(total(11), 2);
    EXPECT_EQ(label(1, 5), "Trend");
    EXPECT_EQ(label(11, 5), "Plunge");
    const double sdr[2][3] = {{40, 30, 90}, {250, 70, -120}};
    for (int i = 2; i <= 3; ++i) {
        const test::Fault f = test::fault_deg(sdr[i - 2][0], sdr[i - 2][1], sdr[i - 2][2]);
        double trend = std::atan2(f.e1.y, f.e1.x) / test::kD2R;
        if (trend < 0) trend += 360;
        const double plunge = std::asin(f.e1.z) / test::kD2R;
        EXPECT_NEAR(fsblk1.RFS(i, 10) / test::kD2R, trend, 1e-3) << i;
        EXPECT_NEAR(fsblk1.RFS(i, 11) / test::kD2R, plunge, 1e-3) << i;
    }
    EXPECT_NEAR(fsblk1.RFS(2, 11) / test::kD2R, -30.0, 1e-3);
}

TEST_F(DisplayHistograms, CompensatedDipListedAfterTheRawOneOnItsScale) {
    load(100, {{10, 20, 20, 1}, {40, 75, 90, 2}, {250, 80, -120, 3}});
    test::PlotCapture cap("comp");
    const auto l = display({"33", "y", "34", "y", "300", "2", "99"});
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    // The dip histogram is listed before its companion ("Dip weighted N").
    std::size_t raw = l.size(), comp = l.size();
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (raw == l.size() && l[i].find("Dip") != std::string::npos && l[i].find("weighted") == std::string::npos)
            raw = i;
        if (l[i].find("Dip weighted N") != std::string::npos) comp = std::min(comp, i);
    }
    EXPECT_LT(raw, comp);
    ASSERT_LT(comp, l.size());
    const int h = vukhisblk.IHST(2), c = vukhisblk.IHST(10);
    EXPECT_EQ(blkhst8.YMAXHST0(h), blkhst8.YMAXHST0(c));
}

TEST_F(DisplayHistograms, RosesGetASquareWindowOfTheirYMaximum) {
    load(100, {{10, 20, 20, 1}, {15, 25, 30, 2}, {250, 80, -120, 3}});
    test::PlotCapture cap("rose");
    display({"35", "n", "300", "2", "99"});
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    const int h = vukhisblk.IHST(1);
    const float y = blkhst8.YMAXHST0(h);
    EXPECT_GT(y, 0.0f);
    EXPECT_EQ(plt1blk.USEXTR(1, 1, 12), -y);
    EXPECT_EQ(plt1blk.USEXTR(2, 1, 12), y);
    EXPECT_EQ(plt1blk.USEXTR(1, 2, 12), -y);
    EXPECT_EQ(plt1blk.USEXTR(2, 2, 12), y);
    EXPECT_EQ(blkhst8.IPLTYPEHST0(h), 5);
    EXPECT_EQ(blkhst8.IPLTYPEHST0(vukhisblk.IHST(3)), 2);
}

TEST_F(DisplayHistograms, OneCoordinateFillsTheTopBoxOnly) {
    // Type 411: one coordinate, fault planes without slip.
    load(411, {{10, 20, 0, 1, 3.0f}, {15, 25, 0, 2, 7.0f}});
    const int h = vukhisblk.IHST(8);
    hstclear(h);
    test::PlotCapture cap("coord");
    display({"401", "2", "99"});
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_EQ(total(7), 2);
    EXPECT_EQ(blkhst8.NTOTHST0(h), 0);
    EXPECT_EQ(blkhst8.IPLTYPEHST0(vukhisblk.IHST(7)), 1);
}

}  // namespace
}  // namespace vuk
