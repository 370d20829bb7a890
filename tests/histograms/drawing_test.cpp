// Frames and bins drawn into a real plot file: the points of every style,
// the rose orientations, the circles and ticks of a rose frame, the mended
// limits, a rendered page checked where marks must and must not be, and the
// texts beside the Y axes of an X-Y frame kept to the rooms given.
#include <algorithm>
#include <cmath>
#include <limits>

#include "figures/curves.hpp"
#include "histogram_fixture.hpp"
#include "picture.hpp"
#include "plot/plot.hpp"
#include "plot_capture.hpp"
#include "pstext.hpp"

namespace vuk::test {
namespace {

constexpr double kPiD = 3.14159265358979323846;

// The user window of the current sub-plot: x1..x2 by y1..y2 on a rectangle
// of the page at (x0, y0) cm of size w x h cm.
void window(float x0, float y0, float w, float h, float x1, float x2, float y1, float y2) {
    int ixy = 0;
    sus2cm3(x0, y0, w, h, x1, x2, y1, y2, ixy, 1);
}

Pt cm(float x, float y) {
    Pt p{};
    us2cm(&p.x, &p.y, &x, &y, 1);
    return p;
}

// The user points expected of one path, compared in centimetres.
void expect_path(const PsPath& path, const std::vector<std::pair<float, float>>& user, float tol = 0.002f) {
    ASSERT_EQ(path.pts.size(), user.size());
    for (std::size_t i = 0; i < user.size(); ++i) {
        const Pt want = cm(user[i].first, user[i].second);
        EXPECT_TRUE(near(path.pts[i], want.x, want.y, tol))
            << "point " << i + 1 << ": " << path.pts[i].x << "," << path.pts[i].y << " want " << want.x << ","
            << want.y;
    }
}

class Drawing : public HstTest {
protected:
    void SetUp() override {
        HstTest::SetUp();
        start(std::vector<std::string>(200, ""));
    }
    void TearDown() override { bins_.run(); }
    // Histogram nb with the given style and type, drawn (bins only) alone
    // into a fresh file; the parsed paths of the drawing. Ghostscript runs
    // the files of a test's bins together, at its end.
    std::vector<PsPath> bins_of(int nb, int style, int type, float x1, float x2, float y1, float y2) {
        shstplotstyle(style, nb, 1);
        shstplotype(type, nb, 1);
        PlotCapture cap("bins");
        window(2, 2, 15, 10, x1, x2, y1, y2);
        hstvalplt(nb);
        const std::string label = "histogram " + std::to_string(nb) + ", style " + std::to_string(style) +
                                  ", type " + std::to_string(type);
        return cap.finish(bins_, label).paths;  // the window's map outlives the file
    }
    GhostscriptBatch bins_;
};

TEST_F(Drawing, PointsOfEveryStyleInAnXYHistogram) {
    axis(1, 0.0f, 30.0f, 3);
    counts(1, {2, 0, 3});
    using P = std::vector<std::pair<float, float>>;
    // Points by hand, from the boundaries 0, 10, 20, 30 and counts 2, 0, 3.
    const P top = {{0, 0}, {0, 2}, {10, 2}, {10, 0}, {20, 0}, {20, 3}, {30, 3}, {30, 0}};
    struct Case {
        int style;
        std::vector<P> paths;
    };
    P poly = top;
    poly.push_back({0, 0});
    const std::vector<Case> cases = {
        {0, {top}},
        {1, {{{0, 0}, {0, 2}, {10, 2}, {10, 0}, {10, 0}, {20, 0}, {20, 0}, {20, 3}, {30, 3}, {30, 0}}}},
        {10, {poly}},
        {11,
         {{{0, 0}, {0, 2}, {10, 2}, {10, 0}, {0, 0}},
          {{10, 0}, {10, 0}, {20, 0}, {20, 0}, {10, 0}},
          {{20, 0}, {20, 3}, {30, 3}, {30, 0}, {20, 0}}}},
        {12,
         {{{0, 0}, {0, 1}, {10, 1}, {10, 0}, {0, 0}},
          {{0, 1}, {0, 2}, {10, 2}, {10, 1}, {0, 1}},
          {{20, 0}, {20, 1}, {30, 1}, {30, 0}, {20, 0}},
          {{20, 1}, {20, 2}, {30, 2}, {30, 1}, {20, 1}},
          {{20, 2}, {20, 3}, {30, 3}, {30, 2}, {20, 2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const auto paths = bins_of(1, c.style, 1, 0, 30, 0, 4);
        ASSERT_EQ(paths.size(), c.paths.size());
        for (std::size_t k = 0; k < paths.size(); ++k) expect_path(paths[k], c.paths[k]);
    }
}

// Page directions of rose angles 0 and 90 by plot type, as the orientation
// table states them (right, up, left, down).
struct Dir {
    float x, y;
};
Dir dir0(int type) {
    const Dir d[] = {{1, 0}, {1, 0}, {0, 1}, {0, 1}, {-1, 0}, {-1, 0}, {0, -1}, {0, -1}};
    return d[type - 2];
}
Dir dir90(int type) {
    const Dir d[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    return d[type - 2];
}
// The page point of angle t (degrees) at radius r in a rose of that type.
std::pair<float, float> rose_point(int type, double t, double r) {
    const double c = std::cos(t * kPiD / 180.0), s = std::sin(t * kPiD / 180.0);
    return {static_cast<float>(r * (c * dir0(type).x + s * dir90(type).x)),
            static_cast<float>(r * (c * dir0(type).y + s * dir90(type).y))};
}

TEST_F(Drawing, RoseBinsInEveryOrientation) {
    // One bin from 0 to 10 degrees with count 4, style 11: the triangle
    // origin, angle 0 at radius 4, angle 10 at radius 4, origin, origin.
    axis(1, 0.0f, 10.0f, 1);
    counts(1, {4});
    for (int type = 2; type <= 9; ++type) {
        SCOPED_TRACE(type);
        const auto paths = bins_of(1, 11, type, -5, 5, -5, 5);
        ASSERT_EQ(paths.size(), 1u);
        expect_path(paths[0], {{0, 0}, rose_point(type, 0, 4), rose_point(type, 10, 4), {0, 0}, {0, 0}});
        // Cells of style 12 reach the same corners by their own route.
        const auto cells = bins_of(1, 12, type, -5, 5, -5, 5);
        ASSERT_EQ(cells.size(), 4u);
        expect_path(cells[3], {rose_point(type, 0, 3), rose_point(type, 0, 4), rose_point(type, 10, 4),
                               rose_point(type, 10, 3), rose_point(type, 0, 3)});
    }
    // Type 5 by the worked example: (0, 4) then (0.6946, 3.9392).
    const auto p = rose_point(5, 10, 4);
    EXPECT_NEAR(p.first, 0.6946f, 1e-4f);
    EXPECT_NEAR(p.second, 3.9392f, 1e-4f);
}

TEST_F(Drawing, RoseFrameCirclesTicksAndSectors) {
    // Type 5 over a full turn in 10 bins of 36 degrees, a major tick every 3
    // bins, Y range 0..25: circles of radius 5, 10, 15, 20 and 25 (tick
    // interval 5 for R = 25); major ticks at boundaries 1, 4, 7, 10 and 11,
    // minor ticks at 2, 3, 5, 6, 8, 9 and 11 (not 12: no such boundary).
    axis(1, 0.0f, 360.0f, 10, 3);
    float y1 = 0, y2 = 25;
    int nb = 1;
    shstyext(y1, y2, nb, 1);
    int type = 5;
    shstplotype(type, 1, 1);
    PlotCapture cap("frame");
    window(3, 3, 12, 12, -30, 30, -30, 30);
    hstfrmplt(nb);
    EXPECT_EQ(ptblock.np, 8);
    std::string gs;
    const PsDoc doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    const Pt o = cm(0, 0);
    const float unit = cm(1, 0).x - o.x;
    std::vector<float> radii;
    std::vector<std::pair<float, float>> ticks;  // inner and outer radius
    for (const PsPath& path : doc.paths) {
        std::vector<float> r;
        for (const Pt& q : path.pts) r.push_back(std::hypot(q.x - o.x, q.y - o.y) / unit);
        if (path.pts.size() == 90) {
            for (float v : r) EXPECT_NEAR(v, r[0], 1e-3f * r[0]);
            radii.push_back(r[0]);
        } else if (path.pts.size() == 2) {
            ticks.push_back({r[0], r[1]});
        }
    }
    ASSERT_EQ(radii.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(radii[static_cast<std::size_t>(i)], 5.0f * static_cast<float>(i + 1), 0.01f);
    ASSERT_EQ(ticks.size(), 12u);
    int major = 0, minor = 0;
    for (const auto& [a, b] : ticks) {
        EXPECT_NEAR(a, 25.5f, 0.01f);
        major += std::fabs(b - 27.0f) < 0.01f;
        minor += std::fabs(b - 26.25f) < 0.01f;
    }
    EXPECT_EQ(major, 5);
    EXPECT_EQ(minor, 7);
    // Angle 0 of type 5 points up: the first tick stands on the y axis.
    EXPECT_NEAR(doc.paths[5].pts[1].x, o.x, 1e-3f);
    EXPECT_GT(doc.paths[5].pts[1].y, o.y);

    // Half a turn, type 2: each circle is the closed outline of the upper
    // half disc (arc, radius to the centre, radius back).
    axis(1, 0.0f, 180.0f, 18, 3);
    type = 2;
    shstplotype(type, 1, 1);
    PlotCapture cap2("sector");
    window(3, 3, 12, 12, -30, 30, -30, 30);
    hstfrmplt(nb);
    const PsDoc half = cap2.finish(gs);
    EXPECT_EQ(gs, "");
    int outlines = 0;
    for (const PsPath& path : half.paths) {
        if (path.pts.size() != 90) continue;
        ++outlines;
        for (const Pt& q : path.pts) EXPECT_GE(q.y, o.y - 1e-3f);
        EXPECT_TRUE(near(path.pts[88], o.x, o.y, 1e-3f));
    }
    EXPECT_EQ(outlines, 5);
}

TEST_F(Drawing, MendedLimits) {
    // No histogram in use: the box, nothing drawn, the number unchanged.
    int zero = 0;
    shstnb(zero, 1);
    {
        PlotCapture cap("none");
        window(3, 3, 12, 12, 0, 10, 0, 10);
        int nb = 4;
        hstfrmplt(nb);
        hstvalplt(nb);
        EXPECT_EQ(nb, 4);
        std::string gs;
        EXPECT_TRUE(cap.finish(gs).paths.empty());
        EXPECT_EQ(count(" ==> NO ACTION"), 2);
    }
    int twelve = 12;
    shstnb(twelve, 1);
    // A Y range far from 0 with a small span asks for a circle at every
    // count, and so does a rose maximum beyond the integers: their number
    // is limited. An X-Y maximum of 1e30 draws (the sanitizer build reports
    // any conversion of these reals that overflows an integer). The window
    // is set from the extents, as the callers do.
    struct Case {
        float y1, y2;
        int type;
    };
    const Case cases[] = {{1e6f, 1e6f + 5.0f, 2}, {0.0f, 1e30f, 1}, {0.0f, 3e9f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        float y1 = c.y1, y2 = c.y2;
        int nb = 6, type = c.type;
        shstyext(y1, y2, nb, 1);
        shstplotype(type, nb, 1);
        PlotCapture cap("limits");
        float x1 = 0, x2 = 0, ya = 0, yb = 0;
        ghstsize(x1, x2, ya, yb, nb);
        if (c.type == 1)
            window(3, 3, 12, 12, x1, x2, ya, yb);
        else
            window(3, 3, 12, 12, -yb, yb, -yb, yb);
        hstfrmplt(nb);
        hstvalplt(nb);
        std::string gs;
        const PsDoc doc = cap.finish(gs);
        EXPECT_EQ(gs, "");
        EXPECT_LT(doc.paths.size(), 60u);
    }
}

// A device point of the current window, and whether a page pixel there is
// marked.
// Filled: dark all around (3 x 3 pixels); line: a line passes (a row or a
// column of them); blank: no mark at all in 5 x 5 pixels.
enum class Mark { blank, line, filled };
struct Probe {
    float xd, yd;
    Mark mark;
    const char* what;
};
Probe probe(float x, float y, Mark mark, const char* what) {
    Probe p{0, 0, mark, what};
    us2de(&p.xd, &p.yd, &x, &y, 1);
    return p;
}

// Finishes the file, renders it and checks every probe.
void check_page(PlotCapture& cap, const std::string& name, const std::vector<Probe>& probes) {
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    const Picture pic = render(cap.path(), cap.dir() + "/" + name + ".pgm", 72);
    ASSERT_GT(pic.w, 0);
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        if (p.mark == Mark::filled)
            EXPECT_EQ(pic.dark(p.xd, p.yd, 1), 9) << p.xd << " " << p.yd;
        else if (p.mark == Mark::line)
            EXPECT_GE(pic.dark(p.xd, p.yd, 1), 3) << p.xd << " " << p.yd;
        else
            EXPECT_EQ(pic.marked(p.xd - 2.5f, p.yd - 2.5f, p.xd + 2.5f, p.yd + 2.5f), 0) << p.xd << " " << p.yd;
    }
}

// Counts above the Y maximum (the random search fixes its Y range before it
// knows the counts): every style draws them up to the frame's top, or to the
// outer circle of a rose, and leaves the counts within range as they are.
TEST_F(Drawing, CountsAboveTheYMaximumStopAtTheFrame) {
    axis(1, 0.0f, 30.0f, 3);
    counts(1, {2, 9, 3});
    float y1 = 0, y2 = 3.5f;
    int nb = 1;
    shstyext(y1, y2, nb, 1);
    using P = std::vector<std::pair<float, float>>;
    // Points by hand: bin 2 (count 9) stops at 3.5, bins 1 and 3 unchanged.
    const std::vector<std::pair<int, std::vector<P>>> cases = {
        {0, {{{0, 0}, {0, 2}, {10, 2}, {10, 3.5f}, {20, 3.5f}, {20, 3}, {30, 3}, {30, 0}}}},
        {1, {{{0, 0}, {0, 2}, {10, 2}, {10, 0}, {10, 3.5f}, {20, 3.5f}, {20, 0}, {20, 3}, {30, 3}, {30, 0}}}},
        {11,
         {{{0, 0}, {0, 2}, {10, 2}, {10, 0}, {0, 0}},
          {{10, 0}, {10, 3.5f}, {20, 3.5f}, {20, 0}, {10, 0}},
          {{20, 0}, {20, 3}, {30, 3}, {30, 0}, {20, 0}}}},
    };
    for (const auto& [style, want] : cases) {
        SCOPED_TRACE(style);
        const auto paths = bins_of(1, style, 1, 0, 30, 0, 5);
        ASSERT_EQ(paths.size(), want.size());
        for (std::size_t k = 0; k < paths.size(); ++k) expect_path(paths[k], want[k]);
    }
    // Every style: no point above the top; cells: 2 + 4 + 3, the fourth of
    // bin 2 cut at 3.5.
    const float top = cm(0, 3.5f).y;
    for (int style : {0, 1, 10, 11, 12}) {
        SCOPED_TRACE(style);
        const auto paths = bins_of(1, style, 1, 0, 30, 0, 5);
        for (const PsPath& path : paths)
            for (const Pt& q : path.pts) EXPECT_LE(q.y, top + 0.002f);
        if (style == 12) {
            ASSERT_EQ(paths.size(), 9u);
            expect_path(paths[5], {{10, 3}, {10, 3.5f}, {20, 3.5f}, {20, 3}, {10, 3}});
        }
    }
    // Roses of every type and style: 8 bins of 45 degrees, 30 in the first
    // under a Y maximum of 20: no point beyond radius 20, the first bin's
    // outer corners on it, bin 3 (6) as before.
    axis(2, 0.0f, 360.0f, 8);
    counts(2, {30, 0, 6});
    nb = 2;
    shstyext(y1 = 0, y2 = 20, nb, 1);
    for (int type = 2; type <= 9; ++type) {
        for (int style : {0, 1, 10, 11, 12}) {
            SCOPED_TRACE(type * 100 + style);
            const auto paths = bins_of(2, style, type, -25, 25, -25, 25);
            const Pt o = cm(0, 0);
            const float ux = cm(1, 0).x - o.x, uy = cm(0, 1).y - o.y;  // the window is not square
            float rmax = 0;
            for (const PsPath& path : paths)
                for (const Pt& q : path.pts) rmax = std::max(rmax, std::hypot((q.x - o.x) / ux, (q.y - o.y) / uy));
            EXPECT_NEAR(rmax, 20.0f, 0.01f);
            if (style == 11) {
                ASSERT_EQ(paths.size(), 8u);
                expect_path(paths[0], {{0, 0}, rose_point(type, 0, 20), rose_point(type, 45, 20), {0, 0}, {0, 0}});
                expect_path(paths[2], {{0, 0}, rose_point(type, 90, 6), rose_point(type, 135, 6), {0, 0}, {0, 0}});
            }
            if (style == 12) {
                EXPECT_EQ(paths.size(), 26u);
            }
        }
    }

    // Rendered: an X-Y histogram under a rose of the same bins, as the
    // search stacks its two histograms; filled to the top, blank above it.
    std::vector<Probe> probes;
    PlotCapture cap("over");
    int black = 1, filled = 11, rose = 2;
    shstfillcolor(black, 1, 1);
    shstfillcolor(black, 2, 1);
    shstplotstyle(filled, 1, 1);
    shstplotstyle(filled, 2, 1);
    shstplotype(rose, 2, 1);
    window(2, 2, 15, 3, 0, 30, 0, 3.5f);
    nb = 1;
    hstvalplt(nb);
    probes.push_back(probe(15, 3.2f, Mark::filled, "top of bin 2"));
    for (float y : {4.0f, 5.0f, 8.0f}) probes.push_back(probe(15, y, Mark::blank, "above the X-Y frame"));
    window(4, 10, 10, 10, -25, 25, -25, 25);
    nb = 2;
    hstvalplt(nb);
    const auto in = rose_point(2, 22.5, 17);  // the chord passes at 20 cos 22.5 = 18.5
    const auto out = rose_point(2, 22.5, 21.5);
    probes.push_back(probe(in.first, in.second, Mark::filled, "inside the outer circle"));
    probes.push_back(probe(out.first, out.second, Mark::blank, "beyond the outer circle"));
    check_page(cap, "over", probes);
}

TEST_F(Drawing, PageOfEveryStyleAndOrientation) {
    std::vector<Probe> probes;
    PlotCapture cap("page");
    // X-Y: bins 0..10..20..30 with counts 2, 0, 3 under a Y range 0..4, in
    // black, once per style, one above the other.
    axis(1, 0.0f, 30.0f, 3, 1, 1, "Value");
    counts(1, {2, 0, 3});
    float y1 = 0, y2 = 4;
    int nb = 1, black = 1;
    shstyext(y1, y2, nb, 1);
    shstfillcolor(black, 1, 1);
    const int styles[] = {0, 1, 10, 11, 12};
    for (int k = 0; k < 5; ++k) {
        int style = styles[k];
        shstplotstyle(style, 1, 1);
        window(2.0f + 9.5f * static_cast<float>(k % 2), 2.0f + 5.0f * static_cast<float>(k / 2), 7.5f, 3.0f, 0, 30, 0, 4);
        hstfrmplt(nb);
        hstvalplt(nb);
        const Mark inside = style >= 10 ? Mark::filled : Mark::blank;
        probes.push_back(probe(5, 1, inside, "inside bar 1"));
        probes.push_back(probe(25, 1.5f, inside, "inside bar 3"));
        probes.push_back(probe(5, 2, Mark::line, "top of bar 1"));
        probes.push_back(probe(15, 2, Mark::blank, "empty bin"));
        probes.push_back(probe(5, 3, Mark::blank, "above bar 1"));
        for (float x : {6.0f, 15.0f, 24.0f}) probes.push_back(probe(x, 4.6f, Mark::blank, "above the frame"));
    }
    // Roses: 8 bins of 45 degrees, 12 in the first, 6 in the third, Y range
    // 0..20, corner labels off; one per plot type.
    axis(2, 0.0f, 360.0f, 8, 2);
    counts(2, {12, 0, 6});
    nb = 2;
    shstyext(y1 = 0, y2 = 20, nb, 1);
    shstfillcolor(black, 2, 1);
    FText<35> none;
    for (int l : {5, 8}) {
        int off = 0, index = l;
        shstlabel(none, off, index, 2, 1);
    }
    for (int type = 2; type <= 9; ++type) {
        int t = type;
        shstplotype(t, 2, 1);
        const float x0 = 1.0f + 5.0f * static_cast<float>((type - 2) % 4);
        const float yb = 18.0f + 5.5f * static_cast<float>((type - 2) / 4);
        window(x0, yb, 4.5f, 4.5f, -22, 22, -22, 22);
        hstfrmplt(nb);
        hstvalplt(nb);
        auto at = [&](double t, double r, Mark m, const char* w) {
            const auto p = rose_point(type, t, r);
            probes.push_back(probe(p.first, p.second, m, w));
        };
        at(22.5, 8, Mark::filled, "rose bin 1");
        at(112.5, 3, Mark::filled, "rose bin 3");
        at(112.5, 7.5, Mark::blank, "beyond rose bin 3");
        at(202.5, 7.5, Mark::blank, "empty rose bin");
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                probes.push_back(probe(19.0f * static_cast<float>(sx), 19.0f * static_cast<float>(sy), Mark::blank,
                                       "rose corner"));
    }
    check_page(cap, "page", probes);
}

// Leftmost and rightmost points of a text's box on the page, points.
std::pair<float, float> x_extent(const TextBox& t) {
    float lo = std::numeric_limits<float>::max(), hi = -lo;
    for (const PagePt& c : t.corners()) {
        lo = std::min(lo, c.x);
        hi = std::max(hi, c.x);
    }
    return {lo, hi};
}

// Rows of the Y texts beside a 6 cm box at the text size 0.5 cm. By hand:
// annotations 0.4 cm high in Helvetica (digits 0.556 em: 0.2224 cm each)
// start 0.3 cm out from the axis, so n digits reach 0.3 + 0.2224 n cm (1:
// 0.522, 2: 0.745, 3: 0.967, 4: 1.19) and are drawn when that and 0.05 cm
// (half a blank to the neighbour's) fit the room. The title "N" upright
// beside the left annotations reaches 0.475 cm further (0.22 + 0.73 em:
// room of descenders and the glyphs' height), beside the right ones 0.585
// (a descender's depth more, its capitals facing the annotations), beside
// bare ticks from their 0.2 cm end. A Y range 0..9 (ticks every 1) gives
// one digit, 0..90 two, 0..900 three, 0..9000 four; each has 10 ticks,
// every second annotated from 0, the top one not. 0..100 (ticks every 10)
// and 0..1000 (every 100) have 11, the top one annotated and a digit wider
// than the others.
struct YRoomCase {
    const char* name;
    float ymax;
    float left, right;  // rooms, cm
    char title;         // side of the Y title, 'L' or 'R'
    float title_pt;     // its height, points
    bool annotated_left, annotated_right;
    bool inside;  // every text within the rooms
    int ticks = 10;  // on each side
};

TEST_F(Drawing, YTextsOfAnXYFrameKeepToTheRoomsBesideIt) {
    constexpr float kNone = kHstNoRoomLimit;
    constexpr float kFull = 0.5f * 72.0f / 2.54f;  // 0.5 cm in points
    constexpr float kClear = 0.05f * 72.0f / 2.54f;  // annotations stop 0.05 cm before a room's end
    const YRoomCase cases[] = {
        // A box of the right column, half a 2 cm gap to its left.
        {"one digit, title fits the half gap (0.997 cm)", 9, 1.0f, kNone, 'L', kFull, true, true, true},
        {"two digits, title would reach 1.22 cm", 90, 1.0f, kNone, 'R', kFull, true, true, true},
        {"three digits fill the half gap", 900, 1.0f, kNone, 'R', kFull, false, true, true},
        {"four digits fill the half gap", 9000, 1.0f, kNone, 'R', kFull, false, true, true},
        // A box of the left column: its title keeps to the left.
        {"left column, two digits", 90, kNone, 1.0f, 'L', kFull, true, true, true},
        {"left column, three digits", 900, kNone, 1.0f, 'L', kFull, true, false, true},
        {"no limits, four digits", 9000, kNone, kNone, 'L', kFull, true, true, true},
        // Neither room holds the title: the roomier left one (0.85 - 0.997
        // against 0.3 - 0.785), at (0.85 - 0.522) / 0.475 of its height.
        {"title shrunk to its room", 9, 0.85f, 0.3f, 'L', kFull * (0.85f - 0.5224f) / 0.475f, true, false, true},
        // Neither room holds the annotations: the roomier left one keeps
        // them; the title goes beside the bare right ticks at half height,
        // the least it is shrunk to (it then passes the room).
        {"annotations fill both rooms", 9, 0.5f, 0.4f, 'R', 0.5f * kFull, true, false, false},
        // The top annotation is the widest: "100" needs 1.017 cm, more
        // than 0.9 (the others 0.795); "1000" needs 1.24, more than 1.1 (the
        // others 1.017). The title beside the left ticks would fit (0.675),
        // but the annotated side holds it.
        {"top annotation widest, right column", 100, 0.9f, kNone, 'R', kFull, false, true, true, 11},
        {"top annotation widest, left column", 1000, kNone, 1.1f, 'L', kFull, true, false, true, 11},
    };
    for (const YRoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(std::vector<std::string>(200, ""));
        axis(1, 0.0f, 90.0f, 9, 1, 1, "X");
        float y1 = 0, y2 = c.ymax, size = 0.5f;
        int nb = 1;
        shstyext(y1, y2, nb, 1);
        FText<35> ylab("N");
        int on = 1, index = 8;
        shstlabel(ylab, on, index, 1, 1);
        PlotCapture cap("room");
        stextsize(size, 1);
        window(6.0f, 10.0f, 6.0f, 6.0f, 0.0f, 90.0f, 0.0f, c.ymax);
        // The box's sides and rooms in points on the page.
        float bx[2] = {0.0f, 90.0f}, by[2] = {0.0f, 0.0f};
        us2de(bx, by, bx, by, 2);
        float left = 0, right = 0;
        lengthcm2de(left, c.left);
        lengthcm2de(right, c.right);
        hstfrmplt(nb, c.left, c.right);
        std::string gs;
        const PsDoc doc = cap.finish(gs);
        EXPECT_EQ(gs, "");
        const PlotTexts all = read_plot_texts_file(cap.path());
        ASSERT_EQ(all.error, "");
        ASSERT_EQ(all.pages.size(), 1u);
        int titles = 0, zeros_left = 0, zeros_right = 0;
        for (const TextBox& t : all.pages[0].texts) {
            if (t.blank()) continue;
            const auto [lo, hi] = x_extent(t);
            // The texts beside the Y axes (the X annotations at the box's
            // corners straddle its sides).
            // The annotations keep their clearance to the room's end, the
            // title keeps within it (to the file's 0.01 pt).
            if (c.inside && (hi <= bx[0] || lo >= bx[1])) {
                const float keep = t.text == "N" ? 0.0f : kClear;
                EXPECT_GE(lo, bx[0] - left + keep - 0.01f) << t.describe();
                EXPECT_LE(hi, bx[1] + right - keep + 0.01f) << t.describe();
            }
            if (t.text == "N") {
                ++titles;
                EXPECT_EQ(t.size, std::trunc(c.title_pt));  // the device writes whole points
                EXPECT_NEAR(t.angle, 90.0f, 0.01f);
                if (c.title == 'L') {
                    EXPECT_LE(hi, bx[0]) << t.describe();
                } else {
                    EXPECT_GE(lo, bx[1]) << t.describe();
                }
            }
            if (t.text == "0") (hi <= bx[0] ? zeros_left : zeros_right) += 1;
        }
        EXPECT_EQ(titles, 1);
        EXPECT_EQ(zeros_left, c.annotated_left ? 1 : 0);
        EXPECT_EQ(zeros_right, c.annotated_right ? 1 : 0);
        // Ticks 0.2 cm long out from each side, annotated or not.
        int ticks[2] = {0, 0};
        for (const PsPath& p : doc.paths) {
            if (p.pts.size() != 2 || std::fabs(p.pts[0].y - p.pts[1].y) > 1e-3f) continue;
            const float x0 = std::min(p.pts[0].x, p.pts[1].x), x1 = std::max(p.pts[0].x, p.pts[1].x);
            if (std::fabs(x1 - x0 - 0.2f) > 1e-3f) continue;
            if (std::fabs(x1 - 6.0f) < 1e-3f) ++ticks[0];
            if (std::fabs(x0 - 12.0f) < 1e-3f) ++ticks[1];
        }
        EXPECT_EQ(ticks[0], c.ticks);
        EXPECT_EQ(ticks[1], c.ticks);
    }
}

}  // namespace
}  // namespace vuk::test
