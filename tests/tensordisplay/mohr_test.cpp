// Reduced Mohr diagram and friction lines, read back from a real plot file
// and compared with the stresses of planes computed here in double
// precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "display_support.hpp"
#include "plot_capture.hpp"
#include "figures/curves.hpp"
#include "tensordisplay/mohr.hpp"

namespace vuk::test {
namespace {

// The window sigma_n 0..1, tau 0..0.5 drawn 10 cm per unit from (2, 8):
// cm = 2 + 10 sigma_n, 8 + 10 tau.
Pt to_user(Pt p) { return {(p.x - 2.0f) / 10.0f, (p.y - 8.0f) / 10.0f}; }

void mohr_window() {
    float x0 = 2, y0 = 8, xl = 10, yl = 5, x1 = 0, x2 = 1, y1 = 0, y2 = 0.5f;
    int ixy = 1;
    sus2cm3(x0, y0, xl, yl, x1, x2, y1, y2, ixy, 1);
}

void set_frame(int itype) {
    FText<20> x, y, g;
    int np = 0, t = 0;
    srepmohr(x, y, g, np, t, 5);
    t = itype;
    srepmohr(x, y, g, np, t, 1);
}

template <typename F>
PsDoc draw(F f, std::vector<std::string>* lines = nullptr) {
    Console con(returns());
    PlotCapture pc("mohr");
    mohr_window();
    f();
    std::string gs;
    PsDoc d = pc.finish(gs);
    EXPECT_EQ(gs, "");
    if (lines) *lines = con.lines();
    return d;
}

// Normal and shear stress on the plane of unit normal n under the reduced
// tensor diag(1, 1 - r0, 0) in its principal frame.
std::array<double, 2> plane_stress(double r0, std::array<double, 3> n) {
    const double s[3] = {1.0, 1.0 - r0, 0.0};
    double t[3], sn = 0;
    for (int k = 0; k < 3; ++k) {
        t[k] = s[k] * n[k];
        sn += t[k] * n[k];
    }
    double tau2 = 0;
    for (int k = 0; k < 3; ++k) tau2 += (t[k] - sn * n[k]) * (t[k] - sn * n[k]);
    return {sn, std::sqrt(tau2)};
}

TEST(MohrDiagram, PlanesOfEachPrincipalZoneLieOnTheirCircle) {
    const float r0 = 0.3f;
    set_frame(kMohrHalf);
    std::vector<std::string> lines;
    const PsDoc d = draw([&] { repmohr2(r0); }, &lines);
    // Arcs: the paths of 100 points (half circles of 200 per turn).
    std::vector<std::array<double, 2>> arcs;  // centre, radius in user units
    for (const PsPath& p : d.paths) {
        if (p.pts.size() != 100) continue;
        const Pt a = to_user(p.pts.front()), b = to_user(p.pts.back());
        arcs.push_back({0.5 * (a.x + b.x), 0.5 * (a.x - b.x)});
        for (const Pt q : p.pts) EXPECT_GE(to_user(q).y, -1e-3f);  // upper half
    }
    ASSERT_EQ(arcs.size(), 3u);
    // Normals swept in the S2-S3, S1-S3 and S1-S2 planes: each plane's
    // (sigma_n, tau) lies on the circle of that pair of axes.
    const int zone[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    for (int c = 0; c < 3; ++c) {
        for (double t = 0; t <= kPi / 2 + 1e-9; t += kPi / 12) {
            std::array<double, 3> n{0, 0, 0};
            n[zone[c][0]] = std::cos(t);
            n[zone[c][1]] = std::sin(t);
            const auto [sn, tau] = plane_stress(r0, n);
            // 0.02 cm of PostScript coordinates: 2e-3 in user units.
            EXPECT_NEAR(std::hypot(sn - arcs[c][0], tau), arcs[c][1], 2e-3) << c << " " << t;
        }
    }
    // A plane of general normal lies inside the large circle and outside
    // the two small ones.
    const double g = 1 / std::sqrt(3.0);
    const auto [sn, tau] = plane_stress(r0, {g, g, g});
    EXPECT_LT(std::hypot(sn - arcs[1][0], tau), arcs[1][1]);
    EXPECT_GT(std::hypot(sn - arcs[0][0], tau), arcs[0][1]);
    EXPECT_GT(std::hypot(sn - arcs[2][0], tau), arcs[2][1]);
    // Axes, labels and caption.
    int axes = 0;
    for (const PsPath& p : d.paths)
        if (p.pts.size() == 2) ++axes;
    EXPECT_EQ(axes, 2);
    std::vector<std::string> texts;
    for (const PsText& t : d.texts) texts.push_back(t.text);
    EXPECT_LINES(texts, {"Sn", "tau", "r0 = 0.30", "Reduced Mohr"});
}

TEST(MohrDiagram, FullFrameHasWholeCirclesAndMirroredFrictionLines) {
    set_frame(kMohrFull);
    const float s0[2] = {1.0f, 2.0f};
    const PsDoc d = draw([&] {
        repmohr2(0.0f);  // first circle equal to the second, the third of radius 0 at (1, 0)
        s0line(0.6f, s0, 2);
    });
    int full = 0, lines = 0;
    for (const PsPath& p : d.paths) {
        full += p.pts.size() == 200;
        lines += p.pts.size() == 2;
    }
    EXPECT_EQ(full, 3);
    EXPECT_EQ(lines, 2 + 4);  // two axes, two lines and their mirror images
    bool tau_axis = false;
    for (const PsPath& p : d.paths)
        if (p.pts.size() == 2 && near(to_user(p.pts[0]), 0, -0.53f, 2e-3f) && near(to_user(p.pts[1]), 0, 0.53f, 2e-3f))
            tau_axis = true;
    EXPECT_TRUE(tau_axis);
    set_frame(kMohrHalf);
}

// Type 0 ("do not draw mohr frame") leaves out the axes and their labels;
// the circles and the r0 caption of the tensor stay.
TEST(MohrDiagram, WithoutFrameOnlyTheCirclesAndCaption) {
    set_frame(kMohrNoFrame);
    const PsDoc d = draw([] { repmohr2(0.5f); });
    int arcs = 0, lines = 0;
    for (const PsPath& p : d.paths) {
        arcs += p.pts.size() == 100;
        lines += p.pts.size() == 2;
    }
    EXPECT_EQ(arcs, 3);
    EXPECT_EQ(lines, 0);
    std::vector<std::string> texts;
    for (const PsText& t : d.texts) texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"r0 = 0.50"}));
    set_frame(kMohrHalf);
}

// Ends of the friction line tau = mu (sigma_n - 1 + 1/s0), cut at the top
// edge tau = 0.53 or at sigma_n = 1; a line that starts above the top edge
// is a piece of sigma_n length 0.1. Worked out here in double precision.
std::array<double, 4> friction_ends(double mu, double s0) {
    const double y0 = mu * (1 / s0 - 1);
    if (y0 > 0.53) return {0, y0, 0.1, mu * (1 / s0 - 1 + 0.1)};
    const double xtop = 1 - 1 / s0 + 0.53 / mu;
    if (xtop < 1) return {0, y0, xtop, 0.53};
    return {0, y0, 1, mu / s0};
}

TEST(FrictionLines, EndsAndLabelsAgainstTheLineEquation) {
    set_frame(kMohrHalf);
    const float mu = 0.6f;
    const float s0[5] = {1.0f, 2.0f, 0.5f, 0.0f, 0.6794f};
    std::vector<std::string> lines;
    const PsDoc d = draw([&] { s0line(mu, s0, 5); }, &lines);
    std::vector<const PsPath*> segs;
    for (const PsPath& p : d.paths)
        if (p.pts.size() == 2) segs.push_back(&p);
    ASSERT_EQ(segs.size(), 4u);  // s0 = 0 skipped
    const float drawn[4] = {1.0f, 2.0f, 0.5f, 0.6794f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(drawn[i]);
        const auto e = friction_ends(mu, drawn[i]);
        EXPECT_TRUE(near(to_user(segs[i]->pts[0]), static_cast<float>(e[0]), static_cast<float>(e[1]), 2e-3f));
        EXPECT_TRUE(near(to_user(segs[i]->pts[1]), static_cast<float>(e[2]), static_cast<float>(e[3]), 2e-3f));
    }
    // The hand values of two of them: s0 = 1 ends on the top edge at
    // sigma_n = 0.8833, s0 = 2 at (1, 0.3).
    EXPECT_TRUE(near(to_user(segs[0]->pts[1]), 0.8833f, 0.53f, 2e-3f));
    EXPECT_TRUE(near(to_user(segs[1]->pts[0]), 0.0f, -0.3f, 2e-3f));
    std::vector<std::string> texts;
    for (const PsText& t : d.texts) texts.push_back(t.text);
    EXPECT_LINES(texts, {"mu = 0.60", "s0 = 1.00", "s0 = 2.00", "s0 = 0.50", "s0 = 0.68"});
    EXPECT_LINES(lines, {" i=   4", " s0(i)=   0.000", " ===> skipping line plot"});
    EXPECT_EQ(ptblock.np, 3);
}

// The part of the line tau = mu (sigma_n - c), c = 1 - 1/s0 (s0 > 0), that
// lies in the frame 0 <= sigma_n <= 1, 0 <= tau <= 0.53, in double
// precision: the sigma_n where 0 <= tau <= 0.53, [c, c + 0.53/mu], cut to
// [0, 1]. Each end's tau is taken from the edge it lies on (0 or 0.53), not
// as mu times a difference that the rounding of c would swamp at 1e16.
// Empty (false) when the line misses the frame.
bool clipped_ends(double mu, double s0, std::array<double, 4>& e) {
    const double c = 1 - 1 / s0;
    const double lo = std::max(0.0, c), top = c + 0.53 / mu;
    const double tau_lo = c > 0 ? 0.0 : mu * (1 / s0 - 1);
    if (tau_lo > 0.53 || lo > 1) return false;
    if (top < 1)
        e = {lo, tau_lo, top, 0.53};
    else
        e = {lo, tau_lo, 1, mu / s0};
    return true;
}

// Friction angles at and near 90 degrees: a steep line is cut at the frame
// (at 90 the line of s0 = 1 is the tau axis, that of s0 = 1.25 the vertical
// sigma_n = 0.2, that of s0 = 0.8 lies left of the frame and is not drawn),
// its coefficient reads without an error box, and nothing pauses. Just below
// a coefficient of 100 a line above the frame is still marked by its short
// piece. Coefficients: the float of tan(pi/2) in double (1.6e16); the
// tangent of the float 89.98999786 (89.99 typed), 1 / tan 0.01000214 =
// 5728.354; 100; 99.9.
TEST(FrictionLines, SteepLinesAreCutAtTheFrame) {
    struct Row {
        float mu;
        std::vector<float> s0;
        std::vector<std::string> texts;
        bool steep;
    };
    const Row rows[] = {
        {static_cast<float>(std::tan(kPi / 2)), {1.0f, 0.8f, 1.25f}, {"mu = Inf", "s0 = 1.00", "s0 = 1.25"}, true},
        // At 90 degrees the optimal line (s0 = 1) is the s0 = 1 line: one line, one label.
        {static_cast<float>(std::tan(kPi / 2)), {1.0f, 1.0f, 1.25f}, {"mu = Inf", "s0 = 1.00", "s0 = 1.25"}, true},
        {5728.354f, {0.99995f, 0.8f, 2.0f}, {"mu = 5728.4", "s0 = 1.00", "s0 = 2.00"}, true},
        {100.0f, {0.8f, 0.999f}, {"mu = 100.00", "s0 = 1.00"}, true},
        {99.9f, {0.8f}, {"mu = 100.", "s0 = 0.80"}, false},
    };
    for (const int frame : {kMohrHalf, kMohrFull}) {
        set_frame(frame);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.texts[0] + (frame == kMohrFull ? ", full frame" : ", half frame"));
            std::vector<std::string> lines;
            const PsDoc d = draw([&] { s0line(r.mu, r.s0.data(), static_cast<int>(r.s0.size())); }, &lines);
            EXPECT_FALSE(has_message_box(lines));
            std::vector<std::array<double, 4>> want;
            for (std::size_t j = 0; j < r.s0.size(); ++j) {
                const float s = r.s0[j];
                if (std::find(r.s0.begin(), r.s0.begin() + j, s) != r.s0.begin() + j) continue;  // drawn once
                std::array<double, 4> e;
                if (!r.steep)
                    want.push_back(friction_ends(r.mu, s));
                else if (clipped_ends(r.mu, s, e))
                    want.push_back(e);
            }
            std::vector<const PsPath*> segs;
            for (const PsPath& p : d.paths)
                if (p.pts.size() == 2) segs.push_back(&p);
            const std::size_t per = frame == kMohrFull ? 2 : 1;  // each line, then its mirror image
            ASSERT_EQ(segs.size(), per * want.size());
            for (std::size_t i = 0; i < want.size(); ++i) {
                const auto& e = want[i];
                for (std::size_t m = 0; m < per; ++m) {
                    const float sign = m == 0 ? 1.0f : -1.0f;
                    const PsPath& p = *segs[per * i + m];
                    EXPECT_TRUE(near(to_user(p.pts[0]), static_cast<float>(e[0]), sign * static_cast<float>(e[1]), 2e-3f))
                        << i << " " << m;
                    EXPECT_TRUE(near(to_user(p.pts[1]), static_cast<float>(e[2]), sign * static_cast<float>(e[3]), 2e-3f))
                        << i << " " << m;
                }
            }
            std::vector<std::string> texts;
            for (const PsText& t : d.texts) texts.push_back(t.text);
            EXPECT_EQ(texts, r.texts);
        }
    }
    set_frame(kMohrHalf);
}

TEST(MohrSetUp, MenuChangesPointsAndFrameType) {
    FText<20> x, y, g;
    int np = 0, t = 0;
    {
        Console quiet;
        srepmohr(x, y, g, np, t, 5);
    }
    EXPECT_EQ(x, "Sn");
    EXPECT_EQ(g, "Reduced Mohr");
    EXPECT_EQ(np, 200);
    EXPECT_EQ(t, 2);
    Console con({"10", "0", "", "50", "20", "1", "99"});
    srepmohr(x, y, g, np, t, 2);
    EXPECT_EQ(np, 50);
    EXPECT_EQ(t, 1);
    EXPECT_LINES(con.lines(), {" MOHR FRAME PARAMETERS :", " nb of points for full circle ..10  200",
                               " full or half Mohr .............20    2",
                               " xlabel .......................... Sn                  ", " outside [1,1000]",
                               "  full mohr ..................1", " nb of points for full circle ..10   50"});
    FText<20> x2, y2, g2;
    int np2 = 0, t2 = 0;
    srepmohr(x2, y2, g2, np2, t2, 3);
    EXPECT_EQ(np2, 50);
    EXPECT_EQ(t2, 1);
    EXPECT_EQ(y2, "tau");
}

}  // namespace
}  // namespace vuk::test
