// Texts of the tensor display pages: on the stereonet pages (codes 100, 101,
// 102, with the regime panel and the triangle) and on the compensated
// histogram and rose pages (201, 206), no text overprints another or runs
// into it, and every text stays on the page; the labels that used to
// collide are still there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/iocom.hpp"
#include "display_support.hpp"
#include "pstext.hpp"
#include "scenario.hpp"
#include "tensordisplay/sttdisplay.hpp"

namespace vuk::test {
namespace {

// Normal, strike-slip, reverse and oblique tensors whose axes, regime
// points and triangle points all fall apart, so that no two ids meet.
struct Tensor {
    AxisDeg s1, s2, s3;
    float r0;
};
const Tensor kTensors[] = {
    {{0, 90}, {30, 0}, {120, 0}, 0.25f},
    {{60, 0}, {0, 90}, {150, 0}, 0.5f},
    {{45, 0}, {135, 0}, {0, 90}, 0.75f},
    {{300, 60}, {120, 30}, {30, 0}, 0.4f},
};

class TensorDisplayPageTexts : public ::testing::Test {
protected:
    void SetUp() override {
        display_startup();
        tensor_set(200);
        for (const Tensor& t : kTensors) add_tensor(t.s1, t.s2, t.s3, t.r0);
        compute_shsv();
        // A file name and a title longer than a corner label holds, as the
        // optimal-stress sets get them.
        sttblk2.FNAMESTT = "site.txt_Sopt_p1";
        sttblk2.TITLESTT = "Sopt_p1_site.txt";
    }
    void TearDown() override {
        if (iocom.LPLOTOPEN) close_plot();
    }
    WorkDir dir_{"vuk_stttexts"};
};

bool shows(const PageTexts& p, const std::string& text) {
    return std::any_of(p.texts.begin(), p.texts.end(), [&](const TextBox& t) { return t.text == text; });
}

TEST_F(TensorDisplayPageTexts, StereonetAndRosePagesReadWithoutOverprint) {
    // Code 100 opens t.ps (default page format), each later code a new page.
    Console con({"100", "", "t.ps", "101", "", "102", "", "206", "", "201", "", "99"});
    sttdisplay(0);
    ASSERT_TRUE(iocom.LPLOTOPEN);
    close_plot();
    EXPECT_EQ(ghostscript_errors("t.ps"), "");
    EXPECT_EQ(text_layout_faults("t.ps"), "");
    const PlotTexts all = read_plot_texts_file("t.ps");
    ASSERT_EQ(all.error, "");
    ASSERT_EQ(all.pages.size(), 5u);
    // Pages 100-102: the regime panel keeps "Sv" and its r0 axis below the
    // band box, the triangle its three vertex labels, the r0 panel its axis
    // labels (101: the histogram's "r0").
    for (int p = 0; p < 3; ++p) {
        const PageTexts& page = all.pages[static_cast<std::size_t>(p)];
        for (const char* t : {"Sv", "S3 Compression", "S1 Extension", "S2 Wrench", "Sopt_p1_si"})
            EXPECT_TRUE(shows(page, t)) << "page " << page.page << ": " << t;
        EXPECT_TRUE(shows(page, p == 1 ? "r0" : "Stress tensor nb")) << page.page;
    }
    // Page 206: each compensated rose names its weighted counts; page 201
    // titles the shared Y axis of the plain and weighted histograms once.
    for (const char* t : {"Azimuth S1", "Azimuth S3", "Plunge S1", "Plunge S3", "Wtd N"})
        EXPECT_TRUE(shows(all.pages[3], t)) << t;
    EXPECT_TRUE(shows(all.pages[4], "Plunge weighted N"));
}

}  // namespace
}  // namespace vuk::test
