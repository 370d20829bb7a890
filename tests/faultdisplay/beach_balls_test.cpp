// Beach-ball pages: the compressional quadrants of known mechanisms checked
// on the rendered page against an independent double-precision model, the
// paging of the balls and the settings the drawing restores.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../faults/faults_support.hpp"
#include "display_fixture.hpp"
#include "console/console_block.hpp"
#include "console/run_info.hpp"
#include "faultdisplay/beach_balls.hpp"
#include "picture.hpp"
#include "plot/plot.hpp"
#include "plot_capture.hpp"
#include "presets/page_layout.hpp"
#include "stereo/projection.hpp"

namespace vuk {
namespace {

using test::kD2R;
using test::Vec;

// One mechanism: plane 1 (strike, dip, rake in degrees); plane 2 is its
// auxiliary plane, computed here.
struct Mech {
    const char* what;
    double s, d, r;
};

// Auxiliary plane of (s, d, r): the slip vector becomes the normal; both
// vectors are turned over when the new normal points up.
test::Sdr auxiliary(const Mech& m) {
    const test::Fault f = test::fault_deg(m.s, m.d, m.r);
    Vec n = f.e1, slip = f.e3;
    if (n.z < 0) n = -1.0 * n, slip = -1.0 * slip;
    return test::sdr_deg(slip, n);
}

class BeachBalls : public test::DisplayTest {
protected:
    // Draws the mechanisms through the menu (1000, new-page answer 2 so that
    // the balls land on page 1 of the open file, 0 for each further page,
    // then 99) in radians or degrees; returns the console lines.
    std::vector<std::string> draw(const std::vector<Mech>& ms, bool degrees = false) {
        std::vector<float> s1, d1, r1, s2, d2, r2;
        labels_.assign(ms.size(), FText<21>());
        const double k = degrees ? 1.0 : kD2R;
        for (std::size_t i = 0; i < ms.size(); ++i) {
            const test::Sdr a = auxiliary(ms[i]);
            s1.push_back(static_cast<float>(ms[i].s * k));
            d1.push_back(static_cast<float>(ms[i].d * k));
            r1.push_back(static_cast<float>(ms[i].r * k));
            s2.push_back(static_cast<float>(a.s * k));
            d2.push_back(static_cast<float>(a.d * k));
            r2.push_back(static_cast<float>(a.r * k));
            labels_[i] = std::to_string(i + 1);
        }
        std::vector<std::string> typed = {"1000", "2"};
        for (std::size_t p = 20; p < ms.size(); p += 20) typed.push_back("0");  // a new page
        typed.push_back("99");
        start(typed);
        const int n = static_cast<int>(ms.size());
        fpsbchbll(s1.data(), d1.data(), r1.data(), s2.data(), d2.data(), r2.data(), TextRef(labels_[0].c, 21), n,
                  n, 32, degrees ? 1 : 0, 0);
        EXPECT_EQ(con_->unread(), "");
        const auto lines = con_->lines();
        start();
        return lines;
    }

    // A fresh console on typed lines (Returns answer the questions of the
    // plot file).
    void check_quadrants(const std::vector<Mech>& ms);

    std::vector<FText<21>> labels_;
};

// Lower-hemisphere unit vector (NED) of a page point (dx, dy) in units of
// the ball radius from its centre, Schmidt net, north up, east right.
Vec inverse_schmidt(double dx, double dy) {
    const double r = std::hypot(dx, dy);
    const double theta = 2.0 * std::asin(r / std::sqrt(2.0));  // angle from the vertical
    const double az = std::atan2(dx, dy);
    return {std::sin(theta) * std::cos(az), std::sin(theta) * std::sin(az), std::cos(theta)};
}

// Page offset (units of the ball radius) of a direction, as above.
std::pair<double, double> schmidt(Vec v) {
    if (v.z < 0) v = -1.0 * v;
    const double theta = std::acos(std::min(1.0, v.z));
    const double r = std::sqrt(2.0) * std::sin(theta / 2.0);
    const double az = std::atan2(v.y, v.x);
    return {r * std::sin(az), r * std::cos(az)};
}

// Draws a page of mechanisms and checks the rendered page on a grid over
// each ball (clear of the nodal planes, the axis symbols, the frame's
// diameters and the rim) and next to the T and P axes: shaded exactly where
// |v.T| > |v.P|. The T axis of a double couple is (e3 - e1)/sqrt 2, P
// (e1 + e3)/sqrt 2; such a direction v is compressional (first motion away
// from the source).
void BeachBalls::check_quadrants(const std::vector<Mech>& ms) {
    test::PlotCapture cap("balls");
    draw(ms);
    const float radius = 1.5f;  // cm: the default scaling
    struct Probe {
        float xd, yd;
        bool shaded;
        std::string what;
    };
    std::vector<Probe> probes;
    auto device = [](double xcm, double ycm) {
        float x = static_cast<float>(xcm), y = static_cast<float>(ycm);
        cm2de(&x, &y, &x, &y, 1);
        return std::pair<float, float>(x, y);
    };
    for (std::size_t i = 0; i < ms.size(); ++i) {
        const int m = static_cast<int>(i) + 1;
        const double cx = 4.0 + 4.5 * ((m - 1) / 5), cy = 4.0 + 4.5 * ((m - 1) % 5);
        const test::Fault f = test::fault_deg(ms[i].s, ms[i].d, ms[i].r);
        const std::string name = std::string(ms[i].what) + " " + std::to_string(ms[i].s) + "/" +
                                 std::to_string(ms[i].d) + "/" + std::to_string(ms[i].r);
        const Vec t = (1 / std::sqrt(2.0)) * (f.e3 + (-1.0) * f.e1), p = (1 / std::sqrt(2.0)) * (f.e1 + f.e3);
        const Vec b = f.e2;
        std::vector<std::pair<double, double>> marks = {schmidt(t), schmidt(p), schmidt(b)};
        // A grid over the ball, clear of the nodal planes (6 degrees), the axis
        // symbols, the frame's diameters and the rim.
        for (double gx = -1.0; gx <= 1.0; gx += 0.1)
            for (double gy = -1.0; gy <= 1.0; gy += 0.1) {
                if (std::hypot(gx, gy) > 0.88) continue;
                if (std::fabs(gx) < 0.08 || std::fabs(gy) < 0.08) continue;
                bool near_mark = false;
                for (auto [mx, my] : marks) near_mark |= std::hypot(gx - mx, gy - my) < 0.2;
                if (near_mark) continue;
                const Vec v = inverse_schmidt(gx, gy);
                if (std::fabs(test::dot(v, f.e1)) < std::sin(6 * kD2R) ||
                    std::fabs(test::dot(v, f.e3)) < std::sin(6 * kD2R))
                    continue;
                const bool comp = std::fabs(test::dot(v, t)) > std::fabs(test::dot(v, p));
                const auto [xd, yd] = device(cx + radius * gx, cy + radius * gy);
                probes.push_back({xd, yd, comp, name + " at " + std::to_string(gx) + "," +
                                                    std::to_string(gy)});
            }
        // Next to the T and P axes themselves (inside the ball).
        for (int k = 0; k < 2; ++k) {
            const auto [ax, ay] = marks[static_cast<std::size_t>(k)];
            for (int q = 0; q < 8; ++q) {
                const double a = q * 3.14159265358979 / 4;
                const double gx = ax + 0.2 * std::cos(a), gy = ay + 0.2 * std::sin(a);
                if (std::hypot(gx, gy) > 0.9 || std::fabs(gx) < 0.06 || std::fabs(gy) < 0.06) continue;
                const auto [xd, yd] = device(cx + radius * gx, cy + radius * gy);
                probes.push_back({xd, yd, k == 0, name + (k == 0 ? " next to T" : " next to P")});
            }
        }
    }
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    const test::Picture pic = test::render(cap.path(), cap.dir() + "/balls.pgm", 100);
    ASSERT_GT(pic.w, 0);
    // The light grey of the shading renders near 204; white 255; lines black.
    int checked = 0;
    for (const Probe& pr : probes) {
        const int level = pic.at(pic.col(pr.xd), pic.row(pr.yd));
        if (level < 100) continue;  // a line or a letter of the frame
        ++checked;
        if (pr.shaded)
            EXPECT_TRUE(level > 150 && level < 240) << pr.what << " level " << level;
        else
            EXPECT_GT(level, 245) << pr.what;
    }
    EXPECT_GT(checked, 100 * static_cast<int>(ms.size()));
}

TEST_F(BeachBalls, CompressionalQuadrantsShadedForKnownMechanisms) {
    check_quadrants({
        {"pure normal", 0, 45, -90},          {"pure reverse", 30, 45, 90},
        {"pure strike-slip, vertical planes", 0, 90, 0},
        {"oblique", 30, 60, 40},              {"horizontal nodal plane", 0, 0, 30},
        {"vertical plane with dip slip", 120, 90, 90},
        {"oblique reverse, gentle", 315, 20, 120}, {"oblique normal, steep", 200, 70, -160},
    });
}

TEST_F(BeachBalls, CompressionalQuadrantsOverAPageOfBoundaryMechanisms) {
    // Strikes round the compass (360 included), dips 0 to 90, rakes at and
    // between the pure cases, +-180 included: twenty balls on one page.
    const double dips[] = {0, 10, 35, 60, 89.9, 90};
    const double rakes[] = {-180, -135, -90, -30, 0, 45, 90, 150, 180};
    std::vector<Mech> ms;
    for (int k = 0; k < 20; ++k)
        ms.push_back({"boundary row", k == 19 ? 360.0 : 19.0 * k, dips[k % 6], rakes[(7 * k) % 9]});
    check_quadrants(ms);
}

TEST_F(BeachBalls, TwentyOneBallsMakeTwoPagesAndSettingsComeBack) {
    std::vector<Mech> ms(21, Mech{"normal", 10, 50, -80});
    test::PlotCapture cap("pages");
    int code = 0;
    swpinfo(code = 2, 1);
    float size = 0.25f, text = 0.3f;
    ssymbolsize(size, 1);
    stextsize(text, 1);
    const auto lines = draw(ms);
    EXPECT_LINES(lines, {" PLOTTING Page 1/2", " Data 1 -> 20", " PLOTTING Page 2/2", " Data 21 -> 21"});
    int after = 0;
    swpinfo(after, 3);
    EXPECT_EQ(after, 2);
    ssymbolsize(size, 3);
    stextsize(text, 3);
    EXPECT_EQ(size, 0.25f);
    EXPECT_EQ(text, 0.3f);
    std::string gs;
    const test::PsDoc doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    int pages = 0, page2 = 0, data2 = 0, labels = 0;
    for (const auto& t : doc.texts) {
        page2 += t.text == "Page 2/2";
        data2 += t.text == "Data 21 -> 21";
        labels += t.text == "21";
    }
    for (std::size_t at = doc.raw.find("%%Page:"); at != std::string::npos; at = doc.raw.find("%%Page:", at + 1))
        ++pages;
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(page2, 1);
    EXPECT_EQ(data2, 1);
    EXPECT_EQ(labels, 1);
}

TEST_F(BeachBalls, DegreesDrawTheSameBallAsRadians) {
    const std::vector<Mech> ms = {{"oblique", 30, 60, 40}, {"reverse", 100, 30, 80}};
    std::string a, b, gs;
    {
        test::PlotCapture cap("rad");
        draw(ms, false);
        a = cap.finish(gs).raw;
    }
    {
        test::PlotCapture cap("deg");
        draw(ms, true);
        b = cap.finish(gs).raw;
    }
    // Drawn coordinates are written with two decimals of a point: rounding of
    // the conversion does not reach them.
    // The run information carries the clock time, which may tick between the
    // two drawings: its line is left out of the comparison.
    auto body = [](const std::string& s) {
        std::string out = s.substr(s.find("%%Page:"));
        const std::size_t at = out.find("(Run on ");
        if (at != std::string::npos) out.erase(at, out.find('\n', at) - at);
        return out;
    };
    EXPECT_EQ(body(a), body(b));
}

TEST_F(BeachBalls, ResetModesShowNoMenu) {
    start();
    float z[1] = {};
    FText<21> none;
    fpsbchbll(z, z, z, z, z, z, none, 1, 1, 32, 0, 4);
    EXPECT_LINES(con_->lines(), {"  INITIALIZING FPS PLOT PARAMETERS"});
    for (const auto& l : con_->lines()) EXPECT_EQ(l.find("your choice"), std::string::npos);
}

}  // namespace
}  // namespace vuk
