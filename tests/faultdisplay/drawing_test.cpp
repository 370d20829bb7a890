// Drawings of the display menu read back from the plot file: the
// (azimuth, rake) diagrams, strike, dip and rake against a coordinate, the
// page header and the hand-over of a range to the beach-ball pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "display_fixture.hpp"
#include "plot_capture.hpp"

namespace vuk {
namespace {

using test::Datum;
using test::PsDoc;

constexpr double kPi = 3.14159265358979323846;

// Centres (cm) of the small closed marks of a page: the symbols.
std::vector<test::Pt> symbol_centres(const PsDoc& doc) {
    std::vector<test::Pt> c;
    for (const auto& p : doc.paths) {
        if (p.pts.size() < 3) continue;
        float x1 = 1e9f, x2 = -1e9f, y1 = 1e9f, y2 = -1e9f;
        for (const auto& q : p.pts) {
            x1 = std::min(x1, q.x), x2 = std::max(x2, q.x), y1 = std::min(y1, q.y), y2 = std::max(y2, q.y);
        }
        if (x2 - x1 < 0.6f && y2 - y1 < 0.6f && x2 - x1 > 0.05f) c.push_back({(x1 + x2) / 2, (y1 + y2) / 2});
    }
    return c;
}

bool has_symbol_at(const std::vector<test::Pt>& c, double x, double y) {
    return std::any_of(c.begin(), c.end(), [&](const test::Pt& p) { return test::near(p, static_cast<float>(x), static_cast<float>(y), 0.03f); });
}

int count_text(const PsDoc& doc, const std::string& t) {
    return static_cast<int>(std::count_if(doc.texts.begin(), doc.texts.end(), [&](const test::PsText& x) { return x.text == t; }));
}

class DisplayDrawing : public test::DisplayTest {};

// Sub-plot 21 of the page layout: a 9 x 18 cm box at (6, 5) for 0..180
// degrees of relative strike and -180..180 of rake.
double box_x(double deg) { return 6.0 + 9.0 * deg / 180.0; }
double box_y(double deg) { return 5.0 + 18.0 * (deg + 180.0) / 360.0; }

TEST_F(DisplayDrawing, AzimuthRakeDiagramsFoldStrikesAndSkipVerticalPlanes) {
    // Strikes 100 and 280 fold onto 100 (the second with the symbol of the
    // other half turn); the rake guide is atan2(sin r / cos d, cos r).
    load(100, {{100, 60, 30, 1}, {280, 60, -150, 2}, {10, 90, 40, 3}, {200, 45, 90, 4}});
    test::PlotCapture cap("breddin");
    const auto l = display({"200", "2", "201", "0", "99"});
    std::string gs;
    // Page 1 is the open file's first page (answer 2), page 2 the guide.
    const PsDoc doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_LINES(l, {" skipped vertical plane", " fault plane id =      3"});
    EXPECT_EQ(std::count(l.begin(), l.end(), " skipped vertical plane"), 1);
    const std::size_t cut = doc.raw.find("%%Page:", doc.raw.find("%%Page:") + 1);
    ASSERT_NE(cut, std::string::npos);
    const PsDoc p1 = test::parse_ps(doc.raw.substr(0, cut)), p2 = test::parse_ps(doc.raw.substr(cut));
    const auto c1 = symbol_centres(p1), c2 = symbol_centres(p2);
    EXPECT_TRUE(has_symbol_at(c1, box_x(100), box_y(30)));
    EXPECT_TRUE(has_symbol_at(c1, box_x(100), box_y(-150)));
    EXPECT_TRUE(has_symbol_at(c1, box_x(10), box_y(40)));
    EXPECT_TRUE(has_symbol_at(c1, box_x(20), box_y(90)));
    EXPECT_EQ(count_text(p1, "N = 4"), 1);
    EXPECT_EQ(count_text(p1, "Strike relative to 0.00 North"), 1);  // the bottom axis; the top one untitled
    auto guide = [](double r, double d) {
        return std::atan2(std::sin(r * kPi / 180) / std::cos(d * kPi / 180), std::cos(r * kPi / 180)) * 180 / kPi;
    };
    EXPECT_NEAR(guide(30, 60), 49.1066, 1e-4);  // atan2(1, cos 30)
    EXPECT_TRUE(has_symbol_at(c2, box_x(100), box_y(guide(30, 60))));
    EXPECT_TRUE(has_symbol_at(c2, box_x(100), box_y(guide(-150, 60))));
    EXPECT_TRUE(has_symbol_at(c2, box_x(20), box_y(90)));
    EXPECT_FALSE(has_symbol_at(c2, box_x(10), box_y(guide(40, 89.9))));
    EXPECT_EQ(count_text(p2, "N = 3"), 1);
    EXPECT_EQ(count_text(p2, "Rake Guide"), 1);  // the left axis; the right one untitled
}

TEST_F(DisplayDrawing, ReferenceAzimuthShiftsTheStrikesAndTheLabel) {
    // 71: 30 degrees as typed; a strike of 10 lies at 340 relative, folded to 160.
    load(100, {{10, 50, 20, 1}, {130, 50, -20, 2}});
    test::PlotCapture cap("azsh1");
    display({"71", "30", "56", "0", "200", "2", "99"});
    std::string gs;
    const PsDoc doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    const auto c = symbol_centres(doc);
    EXPECT_TRUE(has_symbol_at(c, box_x(160), box_y(20)));
    EXPECT_TRUE(has_symbol_at(c, box_x(100), box_y(-20)));
    EXPECT_EQ(count_text(doc, "Strike relative to 30.00 North"), 1);
    EXPECT_EQ(count_text(doc, "1"), 0);  // ids off
}

TEST_F(DisplayDrawing, BothPlanesAgainstDepthInThreeBoxes) {
    // A set with three coordinates plotted against Z: strike on top (sub-plot
    // 15), dip in the middle (14), rake at the bottom (13); both planes.
    load(313, {{0, 45, -90, 1, 1.5f, 2.5f, 10, 180, 45, -90}, {30, 45, 90, 2, 2.0f, 3.0f, 20, 210, 45, 90}});
    test::PlotCapture cap("coord");
    display({"70", "3", "61", "2", "400", "2", "99"});
    std::string gs;
    const PsDoc doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    float z1 = 0, z2 = 0;
    g1axbd(z1, z2, 15);
    const auto c = symbol_centres(doc);
    const double lo[3] = {0, 0, -180}, hi[3] = {360, 90, 180};  // axes 10, 11, 12 in degrees
    struct Row {
        double z, v[3];
    };
    const Row rows[4] = {{10, {0, 45, -90}}, {10, {180, 45, -90}}, {20, {30, 45, 90}}, {20, {210, 45, 90}}};
    for (int box = 0; box < 3; ++box) {
        const double y0 = 3.5 + 8.0 * (2 - box);  // sub-plots 15, 14, 13
        for (const Row& r : rows) {
            const double x = 3.5 + 14.0 * (r.z - z1) / (z2 - z1);
            const double y = y0 + 6.0 * (r.v[box] - lo[box]) / (hi[box] - lo[box]);
            EXPECT_TRUE(has_symbol_at(c, x, y)) << "box " << box << " z " << r.z << " value " << r.v[box];
        }
    }
    EXPECT_EQ(count_text(doc, "Both nodal planes together"), 1);
}

TEST_F(DisplayDrawing, HeaderNamesTheRangeAndBeachBallsStartAtIt) {
    // Range 2..3 of four solutions: the header gives the count and range; the
    // first ball is datum 2, drawn at the lower left with its label.
    load(300, {{0, 45, -90, 1, 0, 0, 0, 180, 45, -90},
               {30, 45, 90, 2, 0, 0, 0, 210, 45, 90},
               {0, 90, 0, 3, 0, 0, 0, 90, 90, 180},
               {90, 30, 60, 4, 0, 0, 0, 300, 65, 107}});
    test::PlotCapture cap("range");
    display({"51", "2", "52", "3", "120", "2", "130", "1000", "0", "99", "99"});
    std::string gs;
    const PsDoc doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_EQ(count_text(doc, "Number of plotted data = 2"), 1);
    EXPECT_EQ(count_text(doc, "Initial = 2  Final = 3"), 1);
    EXPECT_EQ(count_text(doc, "Data 1 -> 2"), 1);
    EXPECT_EQ(count_text(doc, "lab1"), 0);
    EXPECT_EQ(count_text(doc, "lab4"), 0);
    EXPECT_EQ(count_text(doc, "lab2"), 1);
    EXPECT_EQ(count_text(doc, "lab3"), 1);
}

}  // namespace
}  // namespace vuk

namespace vuk {
namespace {

// Texts of the page named t, in drawing order.
std::vector<test::PsText> texts(const test::PsDoc& doc, const std::string& t) {
    std::vector<test::PsText> r;
    for (const auto& x : doc.texts)
        if (x.text == t) r.push_back(x);
    return r;
}

class DisplayStereonets : public test::DisplayTest {};

TEST_F(DisplayStereonets, PanelsFollowTheCommandTheDataAndTheSettings) {
    struct Case {
        int type;
        std::vector<std::string> typed;  // after the data are loaded; ends with 99
        int planes, poles, slips, fault_slip;  // stereonets of each kind
    };
    const std::vector<Datum> one = {{10, 20, 30, 1}, {20, 30, 40, 2}};
    const std::vector<Datum> two = {{0, 45, -90, 1, 0, 0, 0, 180, 45, -90}, {30, 45, 90, 2, 0, 0, 0, 210, 45, 90}};
    const Case cases[] = {
        {100, {"101", "2", "99"}, 0, 1, 1, 1},               // slip: planes with slips, poles, slips
        {400, {"101", "2", "99"}, 1, 1, 0, 0},               // added rake: no slips stereonet
        {400, {"53", "y", "100", "2", "99"}, 0, 1, 0, 0},    // great circles skipped
        {100, {"53", "y", "110", "2", "99"}, 0, 0, 0, 1},    // ... but not on the large stereonet
        {300, {"61", "3", "100", "2", "99"}, 0, 2, 2, 2},    // side by side: a column per plane
        {300, {"61", "3", "101", "", "99"}, 0, 0, 0, 0},     // refused, no page
        {400, {"122", "", "2", "99"}, 0, 0, 0, 0},           // no slip (box, pause): the page header alone
        {100, {"122", "2", "99"}, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed[0] + " " + c.typed[1] + " on type " + std::to_string(c.type));
        SetUp();
        load(c.type, c.type == 300 ? two : one);
        test::PlotCapture cap("stereo");
        display(c.typed);
        std::string gs;
        const test::PsDoc doc = cap.finish(gs);
        EXPECT_EQ(gs, "");
        EXPECT_EQ(texts(doc, "PLANES").size(), static_cast<std::size_t>(c.planes));
        EXPECT_EQ(texts(doc, "POLES").size(), static_cast<std::size_t>(c.poles));
        EXPECT_EQ(texts(doc, "SLIPS").size(), static_cast<std::size_t>(c.slips));
        EXPECT_EQ(texts(doc, "FAULT+SLIP").size(), static_cast<std::size_t>(c.fault_slip));
    }
}

// Device y (points) of the place the text is shown at: the last moveto
// before it.
float shown_at_y(const std::string& raw, const std::string& text) {
    const std::size_t at = raw.find("(" + text + ") show");
    if (at == std::string::npos) return -1;
    const std::size_t mv = raw.rfind(" moveto", at);
    const std::size_t line = raw.rfind('\n', mv);
    float x = 0, y = 0;
    std::sscanf(raw.c_str() + line + 1, "%f %f", &x, &y);
    return y;
}

TEST_F(DisplayStereonets, PlanesOnTopPolesInTheMiddleSlipsAtTheBottom) {
    load(100, {{10, 20, 30, 1}, {20, 30, 40, 2}});
    test::PlotCapture cap("order");
    display({"100", "2", "99"});
    std::string gs;
    const test::PsDoc doc = cap.finish(gs);
    // Small stereonets 3, 2, 1 of the left column are centred 8 cm apart.
    const float cm = 72.0f / 2.54f;
    const float fs = shown_at_y(doc.raw, "FAULT+SLIP"), po = shown_at_y(doc.raw, "POLES"),
                sl = shown_at_y(doc.raw, "SLIPS");
    ASSERT_GT(sl, 0.0f);
    EXPECT_NEAR(fs - po, 8.0f * cm, 0.1f);
    EXPECT_NEAR(po - sl, 8.0f * cm, 0.1f);
}

}  // namespace
}  // namespace vuk
