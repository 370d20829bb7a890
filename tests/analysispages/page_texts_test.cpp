// Texts of the analysis pages: the one-tensor page with the small Mohr panel
// and the four flat boxes (345), the error-class stereonets (360) and the r0
// dependence of one datum (400, 401). No text overprints or runs into
// another, every text stays on the page, and each stereonet of 360 counts
// the data it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/r0_dependence.hpp"
#include "pages_fixture.hpp"
#include "pstext.hpp"

namespace vuk::test {
namespace {

class AnalysisPageTexts : public ::testing::Test {
protected:
    void SetUp() override { analysis_startup(); }
};

// Draws with `draw` into a fresh plot file, which must render cleanly and
// read without overprinted or run-together texts; returns its texts.
template <typename F>
PlotTexts checked_pages(const std::string& tag, F draw) {
    Console con(returns());
    AnalysisPage cap(tag);
    draw();
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_EQ(text_layout_faults(cap.path()), "") << tag;
    return read_plot_texts_file(cap.path());
}

int count_of(const PageTexts& p, const std::string& text) {
    int n = 0;
    for (const TextBox& t : p.texts) n += t.text == text;
    return n;
}

TEST_F(AnalysisPageTexts, SmallMohrPanelAndFlatBoxesReadWithoutOverprint) {
    // Both tensors, a page each: the Mohr captions depend on r0 and the s0
    // labels on where the friction lines leave the frame.
    const PlotTexts all = checked_pages("p345", [] { fsnx1stanalyse2(menu_args(345, 1, 2)); });
    ASSERT_EQ(all.pages.size(), 2u);
    for (const PageTexts& p : all.pages) {
        // The r0 caption also stands in the stress-axis net's corner.
        EXPECT_EQ(count_of(p, p.page == 1 ? "r0 = 0.30" : "r0 = 0.60"), 2) << p.page;
        for (const char* t : {"mu = 0.60", "s0 = 0.68", "s0 = 0.80", "s0 = 1.00", "s0 to activate", "Rake"})
            EXPECT_GE(count_of(p, t), 1) << p.page << " " << t;
    }
}

TEST_F(AnalysisPageTexts, R0DependencePagesReadWithoutOverprint) {
    for (int kind = 1; kind <= 2; ++kind) {
        const PlotTexts all = checked_pages("p40" + std::to_string(kind - 1), [kind] {
            int i = 4, t = 1, k = kind, one = 1, work = 0;
            float mu = 0.6f;
            stt1onfs1(i, t, k, one, mu, work);
        });
        ASSERT_EQ(all.pages.size(), 1u);
        // Every box keeps its Y axis title, once (the stress boxes are kind
        // 1's).
        const PageTexts& p = all.pages[0];
        EXPECT_EQ(count_of(p, "Rake"), 1) << kind;
        EXPECT_EQ(count_of(p, "s0"), 1) << kind;
        EXPECT_EQ(count_of(p, "tau_r"), kind == 1 ? 1 : 0);
        EXPECT_EQ(count_of(p, "sn_r"), kind == 1 ? 1 : 0);
    }
}

// 38 faults of varied strike and dip whose rakes differ from the rake of
// tensor 1's shear stress by a chosen angle: 2 to 12 degrees for every
// fourth fault (10 of them), 25 to 165 for the others (28). The per-datum
// error is the angle between shear stress and slip, so the first 10 fall
// within the class bound of 15 degrees and go to the left-hand nets.
struct SplitSet {
    int within = 0, beyond = 0;
};

SplitSet build_split_set() {
    constexpr int kN = 38;
    analysis_startup(kN);
    const Tens& x = kTens[0];
    // Principal axes (north, east, down) of the fixture's Euler angles and
    // the reduced stress sigma = 1, 1 - r0, 0 on them.
    const double th = rad_d(x.theta), ph = rad_d(x.phi), ps = rad_d(x.psi);
    const double s[3][3] = {
        {std::sin(th) * std::sin(ph), -std::cos(th) * std::sin(ph), std::cos(ph)},
        {std::cos(th) * std::cos(ps) - std::sin(th) * std::cos(ph) * std::sin(ps),
         std::sin(th) * std::cos(ps) + std::cos(th) * std::cos(ph) * std::sin(ps), std::sin(ph) * std::sin(ps)},
        {-std::cos(th) * std::sin(ps) - std::sin(th) * std::cos(ph) * std::cos(ps),
         -std::sin(th) * std::sin(ps) + std::cos(th) * std::cos(ph) * std::cos(ps), std::sin(ph) * std::cos(ps)}};
    const double sig[3] = {1.0, 1.0 - x.r0, 0.0};
    SplitSet split;
    for (int i = 1; i <= kN; ++i) {
        const double st = 17.0 * i, dp = 25.0 + (i * 13) % 60;
        const double a = rad_d(st), d = rad_d(dp);
        // Strike direction, up-dip direction and downward normal: a slip of
        // rake r is cos r along strike plus sin r up the dip.
        const double e0[3] = {std::cos(a), std::sin(a), 0.0};
        const double up[3] = {std::sin(a) * std::cos(d), -std::cos(a) * std::cos(d), -std::sin(d)};
        const double n[3] = {std::sin(a) * std::sin(d), -std::cos(a) * std::sin(d), std::cos(d)};
        double t[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const double sn = s[k][0] * n[0] + s[k][1] * n[1] + s[k][2] * n[2];
            for (int j = 0; j < 3; ++j) t[j] += sig[k] * sn * s[k][j];
        }
        const double along = t[0] * e0[0] + t[1] * e0[1] + t[2] * e0[2];
        const double updip = t[0] * up[0] + t[1] * up[1] + t[2] * up[2];
        EXPECT_GT(std::hypot(along, updip), 0.05) << "fault " << i << ": shear too small to give a rake";
        const bool near = i % 4 == 1;
        const double off = near ? 2.0 + (i % 11) : 25.0 + (i * 29) % 141;
        (near ? split.within : split.beyond) += 1;
        fault_frame(i, 1, {st, dp, std::atan2(updip, along) * 180.0 / kPi + (i % 2 ? off : -off)});
    }
    Console quiet;
    set_params(100.0f, 1, 1, 1);
    sttonfs2(1, 2, 4);
    return split;
}

TEST_F(AnalysisPageTexts, ErrorClassStereonetsCountTheDataEachShows) {
    const SplitSet split = build_split_set();
    ASSERT_EQ(split.within, 10);
    ASSERT_EQ(split.beyond, 28);
    OneTensorArgs a = menu_args(360, 1, 1);
    a.IFSLAST = fsblk1.NFS;
    a.IFSID = 0;  // 38 ids would meet each other on the nets
    const PlotTexts all = checked_pages("p360", [&a] { fsnx1stanalyse2(a); });
    ASSERT_EQ(all.pages.size(), 1u);
    // Nets 1-3 (the data within the bound) stand in the left column, nets
    // 4-6 in the right one; each count label in its net's upper right.
    int left = 0, right = 0;
    for (const TextBox& t : all.pages[0].texts) {
        if (t.text.rfind("N = ", 0) != 0) continue;
        const bool is_left = t.at.x < all.pages[0].width / 2;
        EXPECT_EQ(t.text, "N = " + std::to_string(is_left ? split.within : split.beyond)) << t.describe();
        (is_left ? left : right) += 1;
    }
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 3);
}

}  // namespace
}  // namespace vuk::test
