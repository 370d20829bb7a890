// r0 dependence of one datum under one tensor: the console table of a_j and
// b_j against a double-precision computation written here, the sampled rake
// and s0 curves found on the rendered page where that computation puts
// them, the rake curve broken where the predicted rake passes +-180, the
// observed rake marked on both sides of the rake box, both page kinds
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

// The predicted rake (radians, in (-pi, pi]) of sample k = 1..100, r0 =
// (k - 1) / 99: the observed rake less the direction of the in-plane
// traction (F_1, F_2) from the slip towards e2.
double predicted_rake(const Fault& f, const double a[3], const double b[3], int k) {
    const double r = (k - 1) / 99.0;
    double rake = rad_d(f.rake) - std::atan2(a[1] - r * b[1], a[0] - r * b[0]);
    while (rake > kPi) rake -= 2 * kPi;
    while (rake <= -kPi) rake += 2 * kPi;
    return rake;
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
        const double obs = rad_d(kFaults[3].rake);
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
            at(7, r, predicted_rake(kFaults[3], a, b, k));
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
        // The observed rake's marks, a tenth of the r0 axis beyond both
        // sides of the rake box.
        at(7, -0.1, obs);
        at(7, 1.1, obs);
        std::string gs;
        cap.finish(gs);
        EXPECT_EQ(gs, "");
        const Picture pic = render(cap.path(), cap.dir() + "/c.pgm", 100);
        ASSERT_GT(pic.w, 0);
        for (std::size_t k = 0; k < dev.size(); ++k) {
            const auto [x, y] = dev[k];
            EXPECT_GT(pic.marked(x - 3, y - 3, x + 3, y + 3), 0) << "kind " << kind << " mark " << k;
        }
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

// The pages of a plot file, each from its "%%Page:" line.
std::vector<std::string> pages_of(const std::string& raw) {
    std::vector<std::string> pages;
    for (std::size_t at = raw.find("%%Page:"); at != std::string::npos;) {
        const std::size_t next = raw.find("%%Page:", at + 1);
        pages.push_back(raw.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return pages;
}

// The rake box as every page leaves it (sub-plot 7, r0 from 0 to 1 across,
// rake from -pi to pi up), device points.
struct RakeBox {
    float left = 0, bottom = 0, right = 0, top = 0;
    RakeBox() {
        user2device(7, 0.0f, static_cast<float>(-kPi), left, bottom);
        user2device(7, 1.0f, static_cast<float>(kPi), right, top);
    }
    // Device point of (r0, rake) by the linear map of the box's sides.
    float x(double r0) const { return left + static_cast<float>(r0) * (right - left); }
    float y(double rake) const { return bottom + static_cast<float>((rake + kPi) / (2 * kPi)) * (top - bottom); }
};

// The observed rake is marked on both sides of the rake box: filled
// diamonds, symbol -4 of the current size, centred at r0 = -0.1 and 1.1 (a
// tenth of the box's width beyond its left and its right side) at the
// height of the observed rake.
TEST_F(R0Dependence, ObservedRakeIsMarkedOnBothSidesOfTheRakeBox) {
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
    const RakeBox box;
    const float width = box.right - box.left;
    const float cx[2] = {box.left - 0.1f * width, box.right + 0.1f * width};
    std::string gs;
    const PsDoc doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    const std::vector<std::string> pages = pages_of(doc.raw);
    ASSERT_EQ(pages.size(), 8u);
    for (int page = 0; page < 8; ++page) {
        const int i = page % 4 + 1;
        SCOPED_TRACE("kind " + std::to_string(page / 4 + 1) + ", datum " + std::to_string(i));
        const float yobs = box.y(rad_d(kFaults[i - 1].rake));
        // The filled diamonds of the symbol's size (page kind 2 also fills
        // the triangle of the shear vector's path), from left to right.
        std::vector<std::vector<std::pair<float, float>>> outlines;
        for (const auto& o : filled_outlines(pages[static_cast<std::size_t>(page)])) {
            float x1 = 1e9f, x2 = -1e9f, y1 = 1e9f, y2 = -1e9f;
            for (const auto& [x, y] : o) x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
            if (o.size() == 5 && std::fabs(x2 - x1 - 2 * r) < 0.05f && std::fabs(y2 - y1 - 2 * r) < 0.05f)
                outlines.push_back(o);
        }
        ASSERT_EQ(outlines.size(), 2u);
        std::sort(outlines.begin(), outlines.end());
        for (int m = 0; m < 2; ++m) {
            SCOPED_TRACE(m == 0 ? "left" : "right");
            // Top, left, bottom, right corners and the top again.
            const float c = cx[m];
            const std::pair<float, float> want[5] = {{c, yobs + r}, {c - r, yobs}, {c, yobs - r}, {c + r, yobs}, {c, yobs + r}};
            const auto& got = outlines[static_cast<std::size_t>(m)];
            for (int k = 0; k < 5; ++k) {
                EXPECT_NEAR(got[k].first, want[k].first, 0.02f) << "corner " << k;
                EXPECT_NEAR(got[k].second, want[k].second, 0.02f) << "corner " << k;
            }
            // The centre outside the box, on its side.
            if (m == 0) EXPECT_LT(got[0].first, box.left);
            else EXPECT_GT(got[0].first, box.right);
        }
    }
}

struct WrapCase {
    Fault fault;
    int tensor, kind;
    int last;  // the last sample before the predicted rake passes +-180
};

// A fault of rake 176 whose predicted rake passes from -180 to 180 (or
// back) as r0 grows: the rake curve stops at the sample before and goes on
// from the sample after; nothing joins them across the box.
TEST_F(R0Dependence, RakeCurveIsBrokenWhereThePredictedRakePassesTheWrap) {
    // Samples 8 (-177.4) and 9 (178.8) under tensor 1; 96 (176.6) and 97
    // (-177.4) under tensor 2 (a double computation, as below).
    const WrapCase cases[] = {{{45, 30, 176}, 1, 1, 8}, {{300, 60, 176}, 2, 2, 96}};
    for (const WrapCase& c : cases) {
        SCOPED_TRACE("tensor " + std::to_string(c.tensor));
        analysis_startup();
        fault_frame(1, 1, c.fault);
        Console con(returns());
        AnalysisPage cap("wrap" + std::to_string(c.tensor));
        r0_page(1, c.tensor, c.kind, 0.6f);
        const RakeBox box;
        double a[3], b[3];
        coefficients(c.fault, kTens[c.tensor - 1], a, b);
        // Where the break falls: neighbours more than 180 degrees apart.
        double rake[101];
        std::vector<int> breaks;
        for (int k = 1; k <= 100; ++k) {
            rake[k] = predicted_rake(c.fault, a, b, k);
            if (k > 1 && std::fabs(rake[k] - rake[k - 1]) > kPi) breaks.push_back(k - 1);
        }
        ASSERT_EQ(breaks, std::vector<int>{c.last});
        // The samples on the page, cm.
        std::vector<Pt> at(101);
        for (int k = 1; k <= 100; ++k) at[static_cast<std::size_t>(k)] = de2cm(box.x((k - 1) / 99.0), box.y(rake[k]));
        std::string gs;
        const PsDoc doc = cap.finish(gs);
        EXPECT_EQ(gs, "");
        // The two pieces, 1..last and last + 1..100, each a path of its own.
        auto is_piece = [&](const PsPath& p, int k1, int k2) {
            if (p.pts.size() != static_cast<std::size_t>(k2 - k1 + 1)) return false;
            for (int k = k1; k <= k2; ++k) {
                const Pt w = at[static_cast<std::size_t>(k)];
                if (!near(p.pts[static_cast<std::size_t>(k - k1)], w.x, w.y, 0.01f)) return false;
            }
            return true;
        };
        int first = 0, second = 0;
        for (const PsPath& p : doc.paths) first += is_piece(p, 1, c.last), second += is_piece(p, c.last + 1, 100);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);
        // No stroke inside the box spans half its height: the rake curve
        // moves by a few degrees between samples but at the wrap.
        const Pt lo = de2cm(box.left, box.bottom), hi = de2cm(box.right, box.top);
        auto inside = [&](Pt q) { return q.x > lo.x + 0.01f && q.x < hi.x - 0.01f && q.y >= lo.y - 0.01f && q.y <= hi.y + 0.01f; };
        for (const PsPath& p : doc.paths) {
            for (std::size_t k = 1; k < p.pts.size(); ++k) {
                const Pt u = p.pts[k - 1], v = p.pts[k];
                if (inside(u) && inside(v)) {
                    EXPECT_LT(std::fabs(v.y - u.y), 0.5f * (hi.y - lo.y)) << u.x << " " << u.y << " to " << v.x << " " << v.y;
                }
            }
        }
        // As an image: the marks on both sides at the observed rake, and
        // nothing halfway up the box between the samples of the break.
        const Picture pic = render(cap.path(), cap.dir() + "/w.pgm", 100);
        ASSERT_GT(pic.w, 0);
        const float yobs = box.y(rad_d(c.fault.rake));
        const float width = box.right - box.left;
        for (const float x : {box.left - 0.1f * width, box.right + 0.1f * width})
            EXPECT_GT(pic.marked(x - 2, yobs - 2, x + 2, yobs + 2), 0) << x;
        const float xm = 0.5f * (box.x((c.last - 1) / 99.0) + box.x(c.last / 99.0));
        const float ym = 0.5f * (box.bottom + box.top);
        EXPECT_EQ(pic.marked(xm - 2, ym - 2, xm + 2, ym + 2), 0);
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
