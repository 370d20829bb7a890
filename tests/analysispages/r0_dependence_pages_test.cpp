// r0 dependence of one datum under one tensor: the console table of a_j and
// b_j against a double-precision computation written here, the sampled rake
// and s0 curves found on the rendered page where that computation puts
// them, the observed rake marked once inside the rake box, both page kinds
// rendered cleanly, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/r0_dependence.hpp"
#include "pages_fixture.hpp"

namespace vuk::test {
namespace {

void r0_page(int i, int t, int kind, float mu) {
    int one = 1, work = 0;
    stt1onfs1(i, t, kind, one, mu, work);
}

struct D3 {
    double x, y, z;
};
double dotd(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Fault frame (slip, e3 x e1, downward normal) and principal axes, in double.
void frames(const Fault& f, const Tens& x, D3 e[3], D3 s[3]) {
    const double st = rad_d(f.strike), d = rad_d(f.dip), r = rad_d(f.rake);
    e[0] = {std::cos(st) * std::cos(r) + std::sin(st) * std::sin(r) * std::cos(d),
            std::sin(st) * std::cos(r) - std::cos(st) * std::sin(r) * std::cos(d), -std::sin(r) * std::sin(d)};
    e[1] = {std::cos(st) * std::sin(r) - std::sin(st) * std::cos(r) * std::cos(d),
            std::sin(st) * std::sin(r) + std::cos(st) * std::cos(r) * std::cos(d), std::cos(r) * std::sin(d)};
    e[2] = {std::sin(st) * std::sin(d), -std::cos(st) * std::sin(d), std::cos(d)};
    const double th = rad_d(x.theta), ph = rad_d(x.phi), ps = rad_d(x.psi);
    s[0] = {std::sin(th) * std::sin(ph), -std::cos(th) * std::sin(ph), std::cos(ph)};
    s[1] = {std::cos(th) * std::cos(ps) - std::sin(th) * std::cos(ph) * std::sin(ps),
            std::sin(th) * std::cos(ps) + std::cos(th) * std::cos(ph) * std::sin(ps), std::sin(ph) * std::sin(ps)};
}

// a_j and b_j of the reduced traction F_j = a_j - r0 b_j on the plane.
void coefficients(const Fault& f, const Tens& x, double a[3], double b[3]) {
    D3 e[3], s[3];
    frames(f, x, e, s);
    for (int j = 0; j < 3; ++j) {
        b[j] = dotd(e[2], s[1]) * dotd(e[j], s[1]);
        a[j] = dotd(e[2], s[0]) * dotd(e[j], s[0]) + b[j];
    }
}

class R0Dependence : public ::testing::Test {
protected:
    void SetUp() override { analysis_startup(); }
};

TEST_F(R0Dependence, TableOfCoefficientsMatchesAnIndependentComputation) {
    // Every datum against both tensors.
    for (int i = 1; i <= 4; ++i) {
        for (int t = 1; t <= 2; ++t) {
            Console con(returns());
            AnalysisPage cap("tab");
            r0_page(i, t, 1, 0.6f);
            const auto lines = con.lines();
            const std::string dash = " " + std::string(38, '-');
            std::size_t k = 0;
            while (k < lines.size() && lines[k] != dash) ++k;
            ASSERT_LT(k + 5, lines.size());
            EXPECT_EQ(lines[k + 1], " |i|    ai|    bi|");
            EXPECT_EQ(lines[k + 5], dash);
            double a[3], b[3];
            coefficients(kFaults[i - 1], kTens[t - 1], a, b);
            for (int j = 1; j <= 3; ++j) {
                int jj = 0;
                double aa = 0, bb = 0;
                ASSERT_EQ(std::sscanf(lines[k + 1 + j].c_str(), " |%d|%lf|%lf|", &jj, &aa, &bb), 3) << lines[k + 1 + j];
                EXPECT_EQ(jj, j);
                EXPECT_NEAR(aa, a[j - 1], 0.0011) << "datum " << i << " tensor " << t << " j " << j;
                EXPECT_NEAR(bb, b[j - 1], 0.0011) << "datum " << i << " tensor " << t << " j " << j;
            }
            std::string gs;
            cap.finish(gs);
            EXPECT_EQ(gs, "");
        }
    }
}

// The sampled predicted rake and s0 to activate of datum 4 under tensor 1,
// and the page's own curves (sub-plot 8 shear, 11 normal stress for kind 1;
// sub-plot 11 the Mohr path for kind 2), on the rendered page.
TEST_F(R0Dependence, CurvesStandWhereTheTractionPutsThem) {
    for (int kind = 1; kind <= 2; ++kind) {
        Console con(returns());
        AnalysisPage cap("curves" + std::to_string(kind));
        r0_page(4, 1, kind, 0.6f);
        double a[3], b[3];
        coefficients(kFaults[3], kTens[0], a, b);
        const double obs = rad_d(kFaults[3].rake), pi = kPi;
        std::vector<std::pair<float, float>> dev;
        auto at = [&](int sub, double x, double y) {
            float xd, yd;
            user2device(sub, static_cast<float>(x), static_cast<float>(y), xd, yd);
            dev.emplace_back(xd, yd);
        };
        for (int k : {1, 25, 50, 75, 100}) {
            const double r = (k - 1) / 99.0;
            const double f1 = a[0] - r * b[0], f2 = a[1] - r * b[1], f3 = a[2] - r * b[2];
            const double tau = std::hypot(f1, f2);
            double rake = obs - std::atan2(f2, f1);
            while (rake > pi) rake -= 2 * pi;
            while (rake <= -pi) rake += 2 * pi;
            at(7, r, rake);
            const double d = tau + 0.6 * (1 - f3);
            const double s0 = d == 0 || 0.6 / d > 1 ? 1.08 : 0.6 / d;
            if (s0 >= 0.6) at(10, r, s0);
            if (kind == 1) {
                at(8, r, tau);
                at(11, r, f3);
            } else {
                at(11, f3, tau);
            }
        }
        // The observed rake's mark one symbol size inside the rake box's
        // left side; beyond its right side, before the s0 box, nothing at
        // that level.
        float size = 0, lx = 0, ly = 0;
        ssymbolsize(size, 3);
        user2device(7, 0.0f, static_cast<float>(obs), lx, ly);
        dev.emplace_back(lx + size * 28.35f, ly);
        float bx = 0, by = 0;
        user2device(7, 1.1f, static_cast<float>(obs), bx, by);
        std::string gs;
        cap.finish(gs);
        EXPECT_EQ(gs, "");
        const Picture pic = render(cap.path(), cap.dir() + "/c.pgm", 100);
        ASSERT_GT(pic.w, 0);
        for (std::size_t k = 0; k < dev.size(); ++k) {
            const auto [x, y] = dev[k];
            EXPECT_GT(pic.marked(x - 3, y - 3, x + 3, y + 3), 0) << "kind " << kind << " mark " << k;
        }
        EXPECT_EQ(pic.marked(bx - 3, by - 3, bx + 3, by + 3), 0) << "kind " << kind;
    }
}

// The closed outlines the plot file fills, device points: each from its
// "newpath" to its "stroke", kept when a "fill" comes between.
std::vector<std::vector<std::pair<float, float>>> filled_outlines(const std::string& ps) {
    std::vector<std::vector<std::pair<float, float>>> out;
    std::vector<std::pair<float, float>> pts;
    bool filled = false;
    std::istringstream in(ps);
    std::string line;
    while (std::getline(in, line)) {
        float x = 0, y = 0;
        char op[8] = {};
        if (line == "newpath") {
            pts.clear();
            filled = false;
        } else if (std::sscanf(line.c_str(), "%f %f %7s", &x, &y, op) == 3 &&
                   (std::string(op) == "moveto" || std::string(op) == "lineto")) {
            pts.emplace_back(x, y);
        } else if (line.find(" fill grestore") != std::string::npos) {
            filled = true;
        } else if (line == "stroke" && filled) {
            out.push_back(pts);
            filled = false;
        }
    }
    return out;
}

// The observed rake is marked once on the page, inside the rake box
// (sub-plot 7, r0 from 0 to 1 across, rake from -pi to pi up): a filled
// diamond, symbol -4 of the current size, centred one symbol size right of
// the box's left side at the observed rake, every corner within the frame.
TEST_F(R0Dependence, ObservedRakeIsMarkedOnceInsideTheRakeBox) {
    float size = 0;  // cm
    ssymbolsize(size, 3);
    const float r = 0.5f * size * 28.35f;  // centre to corner, device points
    // Datum 1 to 4 under tensor 1, page kind 1 then 2, a page each in one file.
    Console con(returns());
    AnalysisPage cap("mark");
    for (int page = 0; page < 8; ++page) {
        if (page > 0) newpage();
        r0_page(page % 4 + 1, 1, page / 4 + 1, 0.6f);
    }
    // The rake box as every page leaves it.
    float left = 0, bottom = 0, right = 0, top = 0;
    user2device(7, 0.0f, static_cast<float>(-kPi), left, bottom);
    user2device(7, 1.0f, static_cast<float>(kPi), right, top);
    const float cx = left + size * 28.35f;
    std::string gs;
    const PsDoc doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    std::vector<std::string> pages;
    for (std::size_t at = doc.raw.find("%%Page:"); at != std::string::npos;) {
        const std::size_t next = doc.raw.find("%%Page:", at + 1);
        pages.push_back(doc.raw.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    ASSERT_EQ(pages.size(), 8u);
    for (int page = 0; page < 8; ++page) {
        const int i = page % 4 + 1;
        SCOPED_TRACE("kind " + std::to_string(page / 4 + 1) + ", datum " + std::to_string(i));
        float xobs = 0, yobs = 0;
        user2device(7, 0.0f, static_cast<float>(rad_d(kFaults[i - 1].rake)), xobs, yobs);
        // The filled diamonds of the symbol's size (page kind 2 also fills
        // the triangle of the shear vector's path).
        std::vector<std::vector<std::pair<float, float>>> outlines;
        for (const auto& o : filled_outlines(pages[static_cast<std::size_t>(page)])) {
            float x1 = 1e9f, x2 = -1e9f, y1 = 1e9f, y2 = -1e9f;
            for (const auto& [x, y] : o) x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
            if (o.size() == 5 && std::fabs(x2 - x1 - 2 * r) < 0.05f && std::fabs(y2 - y1 - 2 * r) < 0.05f)
                outlines.push_back(o);
        }
        ASSERT_EQ(outlines.size(), 1u);
        // Top, left, bottom, right corners and the top again.
        const std::pair<float, float> want[5] = {{cx, yobs + r}, {cx - r, yobs}, {cx, yobs - r}, {cx + r, yobs}, {cx, yobs + r}};
        const auto& got = outlines[0];
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(got[k].first, want[k].first, 0.02f) << "corner " << k;
            EXPECT_NEAR(got[k].second, want[k].second, 0.02f) << "corner " << k;
            EXPECT_GT(got[k].first, left) << "corner " << k;
            EXPECT_LT(got[k].first, right) << "corner " << k;
            EXPECT_GT(got[k].second, bottom) << "corner " << k;
            EXPECT_LT(got[k].second, top) << "corner " << k;
        }
    }
}

TEST_F(R0Dependence, SetsWithoutSlipOrAxesAreRefused) {
    for (int which = 0; which < 2; ++which) {
        analysis_startup();
        if (which == 0) fsblk1.LSLIPFS = false;
        else sttblk1.LAXSTT = false;
        Console con(returns());
        r0_page(1, 1, 1, 0.6f);
        const auto lines = con.lines();
        EXPECT_TRUE(has_subsequence(lines, {" INCORRECT DATA TYPE",
                                            which == 0 ? " NEED FAULT + SLIP DATA" : " Si AXIS + R0 REQUIRED",
                                            " ===> EXITING WITHOUT ACTION"}));
        // Nothing computed: no table.
        for (const auto& l : lines) EXPECT_NE(l, " |i|    ai|    bi|");
    }
}

}  // namespace
}  // namespace vuk::test
