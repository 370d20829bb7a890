// Pages of the tensor display rendered by Ghostscript: each mark must stand
// where the axes, the regime index and the triangle put it, inside its
// frame, and nowhere else in the regime box. The texts of the stereonet
// pages and of the compensated histogram and rose pages neither overprint
// nor run into each other, and stay on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "console/console_block.hpp"
#include "display_support.hpp"
#include "picture.hpp"
#include "plot_capture.hpp"
#include "pstext.hpp"
#include "tensordisplay/display_menu.hpp"

namespace vuk::test {
namespace {

struct Tensor {
    AxisDeg s1, s2, s3;
    float r0;
    int isv;  // by hand: the steepest axis
};

// Normal (S1 vertical), strike-slip (S2 vertical) and reverse (S3 vertical)
// tensors, and an oblique one.
const Tensor kTensors[] = {
    {{0, 90}, {30, 0}, {120, 0}, 0.25f, 1},
    {{60, 0}, {0, 90}, {150, 0}, 0.5f, 2},
    {{45, 0}, {135, 0}, {0, 90}, 0.75f, 3},
    {{300, 60}, {120, 30}, {30, 0}, 0.4f, 1},
};

// Plane point of (azimuth, plunge) on the Schmidt net of radius 1 in its
// retrograde orientation (the start-up projection): r = sqrt(2) sin((90 -
// p)/2), x = r sin a, y = r cos a. An upward axis is drawn reversed.
void schmidt(double az, double pl, float& x, float& y) {
    if (pl < 0) {
        pl = -pl;
        az += 180;
    }
    const double d = std::acos(-1.0) / 180;
    const double r = std::sqrt(2.0) * std::sin((90 - pl) * d / 2);
    x = static_cast<float>(r * std::sin(az * d));
    y = static_cast<float>(r * std::cos(az * d));
}

// Device point of a user point of sub-plot k, in the window in force.
void device(int k, float x, float y, float& xd, float& yd) {
    ssubplot(k, 1);
    us2de(&xd, &yd, &x, &y, 1);
}

class DisplayPages : public ::testing::Test {
protected:
    void SetUp() override {
        display_startup();
        tensor_set(200);
        for (const Tensor& t : kTensors) add_tensor(t.s1, t.s2, t.s3, t.r0);
        compute_shsv();
    }
    void TearDown() override {
        if (iocom.LPLOTOPEN) close_plot();
    }
    WorkDir dir_{"vuk_sttpages"};
};

TEST_F(DisplayPages, StereonetsRegimeAndTriangleOfCode100) {
    Console con({"66", "0", "100", "", "t.ps", "99"});
    sttdisplay(0);
    ASSERT_TRUE(iocom.LPLOTOPEN);
    // Where the marks must be, in device points, while the windows of the
    // page are still in force.
    std::vector<std::pair<float, float>> marks;
    const int nets[3] = {6, 5, 4};
    for (int k = 0; k < 3; ++k) {
        for (const Tensor& t : kTensors) {
            const AxisDeg a = k == 0 ? t.s1 : k == 1 ? t.s2 : t.s3;
            float x, y, xd, yd;
            schmidt(a.az, a.pl, x, y);
            device(nets[k], x, y, xd, yd);
            marks.emplace_back(xd, yd);
        }
    }
    // Regime: Gamma = 1 - r0, 1 + r0, 3 - r0 by the vertical axis, at x = 1.
    for (const Tensor& t : kTensors) {
        const float g = t.isv == 1 ? 1 - t.r0 : t.isv == 2 ? 1 + t.r0 : 3 - t.r0;
        float xd, yd;
        device(8, 1.0f, g, xd, yd);
        marks.emplace_back(xd, yd);
    }
    // The regime's data box (x 0.5..1.5, y 0..3), left and right of the
    // column of points: no mark there.
    std::vector<std::array<float, 4>> blank;
    for (const auto& [u1, u2] : {std::pair{0.65f, 0.85f}, std::pair{1.15f, 1.4f}}) {
        float xa, ya, xb, yb;
        device(8, u1, 0.1f, xa, ya);
        device(8, u2, 2.9f, xb, yb);
        blank.push_back({xa, ya, xb, yb});
    }
    // Triangle: window x -a..a, y -2a/3..4a/3 with the vertices of an
    // equilateral triangle about the origin: S3 vertical at (-a, -a/sqrt 3)
    // (X), S1 vertical at (a, -a/sqrt 3) (Y), S2 vertical at (0, 2a/sqrt 3) (Z).
    {
        int k = 7;
        ssubplot(k, 1);
        float x0, y0, xl, yl, x1, x2, y1, y2;
        int ixy;
        sus2cm3(x0, y0, xl, yl, x1, x2, y1, y2, ixy, 3);
        const float a = x2, r3 = std::sqrt(3.0f);
        EXPECT_NEAR(x1, -a, 1e-5f * a);
        const float vx[3] = {a, 0, -a}, vy[3] = {-a / r3, 2 * a / r3, -a / r3};  // S1, S2, S3 vertical
        for (int i = 0; i < 3; ++i) {
            float xd, yd;
            us2de(&xd, &yd, &vx[i], &vy[i], 1);
            marks.emplace_back(xd, yd);
        }
    }
    close_plot();
    EXPECT_EQ(ghostscript_errors("t.ps"), "");
    const Picture pic = render("t.ps", "t.pgm");
    ASSERT_GT(pic.w, 0);
    // Symbols are hollow: look for their outline, within their radius and 2
    // pixels more.
    float size = 0;
    ssymbolsize(size, 3);
    const int hs = static_cast<int>(0.5f * size * 28.35f * 60.0f / 72.0f) + 2;
    for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_GT(pic.dark(marks[i].first, marks[i].second, hs), 0) << i;
    for (const auto& r : blank) EXPECT_EQ(pic.marked(r[0], r[1], r[2], r[3]), 0);
}

bool shows(const PageTexts& p, const std::string& text) {
    return std::any_of(p.texts.begin(), p.texts.end(), [&](const TextBox& t) { return t.text == text; });
}

TEST_F(DisplayPages, StereonetHistogramAndRosePagesReadWithoutOverprint) {
    // A file name and a title longer than a corner label holds, as the
    // optimal-stress sets get them.
    sttblk2.FNAMESTT = "site.txt_Sopt_p1";
    sttblk2.TITLESTT = "Sopt_p1_site.txt";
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

// Texts of a page equal to `text`.
int count(const PageTexts& p, const std::string& text) {
    return static_cast<int>(
        std::count_if(p.texts.begin(), p.texts.end(), [&](const TextBox& t) { return t.text == text; }));
}

// Downward (azimuth, plunge) in degrees of a direction given north, east,
// down; an upward one is turned round.
AxisDeg downward(Vec v) {
    if (v.z < 0) v = {-v.x, -v.y, -v.z};
    double az = std::atan2(v.y, v.x) / kD;
    if (az < 0) az += 360;
    return {static_cast<float>(az), static_cast<float>(std::asin(std::min(1.0, v.z)) / kD)};
}

// 400 tensors of an extensional site, made the same way every run: S1
// plunging 60 to 88 degrees towards three azimuth groups, S3 horizontal
// across S1's azimuth turned about S1 by up to 8 degrees, r0 from 0.3 to
// 0.5. The plunge bins of S2 and S3 then hold 100 and more tensors, the
// weighted S1 plunges several hundred, the azimuth and r0 bins 10 and more.
void add_extensional_set() {
    std::uint32_t x = 20261212u;
    const auto uniform = [&x] {  // 0 to 1, from a fixed linear congruential sequence
        x = x * 1664525u + 1013904223u;
        return static_cast<double>(x >> 8) / 16777216.0;
    };
    const double groups[3] = {20, 110, 250};
    for (int i = 0; i < 400; ++i) {
        const double a = (groups[i % 3] + 20 * uniform()) * kD, p = (60 + 28 * uniform()) * kD;
        const double b = (16 * uniform() - 8) * kD;
        const Vec s1{std::cos(a) * std::cos(p), std::sin(a) * std::cos(p), std::sin(p)};
        const Vec h{-std::sin(a), std::cos(a), 0};  // horizontal, across S1
        const Vec s2{s1.y * h.z - s1.z * h.y, s1.z * h.x - s1.x * h.z, s1.x * h.y - s1.y * h.x};  // S1 x h
        const Vec s3{std::cos(b) * h.x + std::sin(b) * s2.x, std::cos(b) * h.y + std::sin(b) * s2.y,
                     std::cos(b) * h.z + std::sin(b) * s2.z};
        const Vec s2b{std::cos(b) * s2.x - std::sin(b) * h.x, std::cos(b) * s2.y - std::sin(b) * h.y,
                      std::cos(b) * s2.z - std::sin(b) * h.z};
        add_tensor(downward(s1), downward(s2b), downward(s3), static_cast<float>(0.3 + 0.2 * uniform()));
    }
}

TEST(DisplayPagesOfALargeSet, HistogramPagesReadWithoutOverprintAndKeepTheirTitles) {
    WorkDir dir("vuk_sttlarge");
    display_startup();
    tensor_set(200);
    add_extensional_set();
    compute_shsv();
    // 66 0: no ids on the symbols (400 of them overprint on any net).
    Console con({"66", "0", "100", "", "t.ps", "101", "", "200", "", "201", "", "205", "", "206", "", "210", "",
                 "215", "", "99"});
    sttdisplay(0);
    ASSERT_TRUE(iocom.LPLOTOPEN);
    close_plot();
    EXPECT_EQ(ghostscript_errors("t.ps"), "");
    EXPECT_EQ(text_layout_faults("t.ps"), "");
    const PlotTexts all = read_plot_texts_file("t.ps");
    ASSERT_EQ(all.error, "");
    ASSERT_EQ(all.pages.size(), 8u);
    // Every X-Y histogram keeps its X title and its Y title: "N" for the
    // azimuths and the plain plunges, "Plunge weighted N" for the
    // compensated ones (drawn with the plain plunges over them, 201 and
    // 210); on 101 the r0 histogram's "N" and "r0" (the regime panel's r0
    // axis is the other "r0").
    struct Titles {
        std::size_t page;
        bool azimuths, plunges;
        int n, weighted;
    };
    const Titles xy[] = {{3, true, true, 6, 0}, {4, true, true, 3, 3}, {7, false, true, 3, 3}};
    for (const Titles& t : xy) {
        const PageTexts& page = all.pages[t.page - 1];
        SCOPED_TRACE("page " + std::to_string(page.page));
        for (int k = 1; k <= 3; ++k) {
            const std::string d = std::to_string(k);
            EXPECT_EQ(count(page, "Azimuth S" + d), t.azimuths ? 1 : 0) << d;
            EXPECT_GE(count(page, "Plunge S" + d), 1) << d;
        }
        EXPECT_EQ(count(page, "N"), t.n);
        EXPECT_EQ(count(page, "Plunge weighted N"), t.weighted);
    }
    EXPECT_EQ(count(all.pages[1], "r0"), 2);
    EXPECT_EQ(count(all.pages[1], "N"), 1);
}

}  // namespace
}  // namespace vuk::test
