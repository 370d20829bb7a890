// Fault-slip stereonets: great circles meet the primitive at the strike's
// azimuths and each slip arrow starts on its plane where the rake puts it
// (checked against a double-precision Schmidt net written here), labels and
// counts, the refusals, the several-sub-plot variant and an empty range at
// the end of the set.
#include <gtest/gtest.h>

#include <cmath>

#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"
#include "faults/plot_symbols.hpp"
#include "faults/synthetic.hpp"
#include "geometry/euler.hpp"
#include "plot/plot.hpp"
#include "plot_capture.hpp"
#include "presets/fault_stereonets.hpp"
#include "stereo/axis_symbols.hpp"
#include "stereo/frame.hpp"
#include "stereo/great_circles.hpp"
#include "stereo/projection.hpp"

namespace vuk::test {
namespace {

constexpr double kD2R = 3.14159265358979323846 / 180.0;

// Retrograde Schmidt net of radius 1 (x east, y north): a lower-hemisphere
// unit vector (north, east, down) at r = sqrt(2) sin(t / 2), t its angle
// from the vertical; an upward vector is reversed first.
std::pair<double, double> schmidt(double n, double e, double d) {
    if (d < 0) n = -n, e = -e, d = -d;
    const double t = std::acos(std::min(1.0, d));
    const double r = std::sqrt(2.0) * std::sin(t / 2);
    const double h = std::hypot(n, e);
    if (h == 0) return {0, 0};
    return {r * e / h, r * n / h};
}

// Slip vector of the hanging wall for (strike, dip, rake) in degrees:
// cos r along strike + sin r up the dip.
struct V {
    double n, e, d;
};
V slip(double s, double dip, double r) {
    s *= kD2R, dip *= kD2R, r *= kD2R;
    return {std::cos(r) * std::cos(s) + std::sin(r) * std::sin(s) * std::cos(dip),
            std::cos(r) * std::sin(s) - std::sin(r) * std::cos(s) * std::cos(dip), -std::sin(r) * std::sin(dip)};
}

struct Sdr {
    float s, d, r;  // degrees
};

class FaultStereonet : public ::testing::Test {
protected:
    void SetUp() override {
        con_ = std::make_unique<Console>(std::vector<std::string>(200, ""));
        trigoset();
        splotattributes(5);
        int iproj = 0;
        sspro(iproj, 5);  // Schmidt retrograde
        srepstereo0(5);
        int np = 46;
        sdspgc(np, 5);
        sfs(5);
        int id = 0;
        fstype(id, 5);  // the type table
    }
    // A set of the given type with one plane per datum (strike, dip, rake).
    static void set(int type, const std::vector<Sdr>& data) {
        int id = type;
        fstype(id, 1);
        FsBlk1& b = fsblk1;
        b.NFS = static_cast<int>(data.size());
        std::vector<float> th, ph, ps;
        for (const Sdr& q : data) {
            th.push_back(q.s * static_cast<float>(kD2R));
            ph.push_back(q.d * static_cast<float>(kD2R));
            ps.push_back(-q.r * static_cast<float>(kD2R));
        }
        eu2se123(&b.EGFS(1, 1, 1, 1), th.data(), ph.data(), ps.data(), b.NFS, kMaxFs);
        for (int i = 1; i <= b.NFS; ++i) b.IFS(i, b.JFSACOL(b.IVIDFS)) = i;
        fsblk2.TITLEFS = "Hand-made faults";
        fsblk2.FNAMEFS = "hand.txt";
    }
    // Sub-plot k with the net of radius 1 in the middle of a 10 cm square.
    static void net(int k, float x0 = 5, float y0 = 5) {
        ssubplot(k, 1);
        float xl = 10, yl = 10, x1 = -1.25f, x2 = 1.25f, y1 = -1.25f, y2 = 1.25f;
        int ixy = 0;
        sus2cm3(x0, y0, xl, yl, x1, x2, y1, y2, ixy, 1);
    }
    static Pt cm(double x, double y) {
        float xu = static_cast<float>(x), yu = static_cast<float>(y);
        Pt p{};
        us2cm(&p.x, &p.y, &xu, &yu, 1);
        return p;
    }
    std::unique_ptr<Console> con_;
};

TEST_F(FaultStereonet, CirclesMeetThePrimitiveAtTheStrikeAndSlipsLieOnThem) {
    // Normal, reverse and strike-slip faults of known orientation.
    const std::vector<Sdr> data = {{0, 60, -90}, {90, 30, 90}, {45, 80, 0}};
    set(100, data);
    PlotCapture cap("fsnet");
    net(1);
    std::vector<Pt> ends1, ends2, slips;
    for (const Sdr& q : data) {
        ends1.push_back(cm(std::sin(q.s * kD2R), std::cos(q.s * kD2R)));
        ends2.push_back(cm(-std::sin(q.s * kD2R), -std::cos(q.s * kD2R)));
        const V v = slip(q.s, q.d, q.r);
        const auto p = schmidt(v.n, v.e, v.d);
        slips.push_back(cm(p.first, p.second));
    }
    fs2stepltc1(1, 1, 0, 1, 0, 1, 3);
    EXPECT_EQ(dspgcbk.npgc, 40);
    std::string gs;
    const PsDoc doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    // The great circles are the 40-point paths, after the symbols.
    std::vector<const PsPath*> circles;
    for (const PsPath& p : doc.paths)
        if (p.pts.size() == 40) circles.push_back(&p);
    ASSERT_EQ(circles.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PsPath& c = *circles[i];
        const Pt a = c.pts.front(), z = c.pts.back();
        const bool fwd = near(a, ends1[i].x, ends1[i].y, 0.01f) && near(z, ends2[i].x, ends2[i].y, 0.01f);
        const bool back = near(a, ends2[i].x, ends2[i].y, 0.01f) && near(z, ends1[i].x, ends1[i].y, 0.01f);
        EXPECT_TRUE(fwd || back) << a.x << "," << a.y << " " << z.x << "," << z.y;
        // The slip arrow starts at the projected slip vector, which lies on
        // the circle: within 0.02 cm of one of its chords.
        bool arrow = false;
        for (const PsPath& p : doc.paths)
            if (p.pts.size() != 40)
                for (const Pt& q : p.pts) arrow = arrow || near(q, slips[i].x, slips[i].y, 0.01f);
        EXPECT_TRUE(arrow);
        double best = 1e9;
        for (std::size_t k = 0; k + 1 < c.pts.size(); ++k) {
            const double ax = c.pts[k].x, ay = c.pts[k].y, bx = c.pts[k + 1].x, by = c.pts[k + 1].y;
            const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
            double t = l2 > 0 ? ((slips[i].x - ax) * dx + (slips[i].y - ay) * dy) / l2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            best = std::min(best, std::hypot(ax + t * dx - slips[i].x, ay + t * dy - slips[i].y));
        }
        EXPECT_LT(best, 0.03);
    }
    // Corner labels show their first 10 characters: the title is cut.
    for (const char* t : {"N = 3", "FAULT+SLIP", "Hand-made", "hand.txt"}) {
        bool found = false;
        for (const PsText& x : doc.texts) found = found || std::string(trim(x.text)) == t;
        EXPECT_TRUE(found) << t;
    }
}

TEST_F(FaultStereonet, RefusalsAndPlaneSelection) {
    // Type 0: box A, nothing drawn.
    int zero = 0;
    fstype(zero, 1);
    {
        PlotCapture cap("none");
        net(2);
        fs2stepltc1(2, 1, 0, 1, 0, 1, 0);
        std::string gs;
        EXPECT_TRUE(cap.finish(gs).paths.empty());
    }
    EXPECT_LINES(con_->lines(), {" CANNOT DISPLAY THIS DATA TYPE", " ===> EXITING WITHOUT ACTION"});
    // Fault planes without slip and plot type 9: boxes B and C, planes only.
    set(400, {{10, 50, 0}, {200, 20, 0}});
    con_->clear();
    std::string gs;
    {
        PlotCapture cap("planes");
        net(2);
        fs2stepltc1(2, 1, 0, 9, 0, 1, 2);
        const PsDoc doc = cap.finish(gs);
        int circles = 0;
        for (const PsPath& p : doc.paths) circles += p.pts.size() == 40;
        EXPECT_EQ(circles, 2);
        bool planes = false;
        for (const PsText& x : doc.texts) planes = planes || x.text == "PLANES";
        EXPECT_TRUE(planes);
    }
    EXPECT_LINES(con_->lines(), {" Plot type   =      9", " UNKNOWN TYPE", " Plot type   =      1",
                                 " Plot type =      1", " CANNOT DISPLAY SLIP FOR THIS DATA TYPE", " Plot type   =      4"});
    // Two-plane data, every plane: the count is 2n, plane 1 drawn first.
    set(300, {{10, 50, 30}, {200, 20, -60}, {100, 70, 170}});
    fsblk1.EGFS(1, 1, 1, 2) = fsblk1.EGFS(1, 1, 1, 1);  // second planes: any frames
    for (int i = 1; i <= 3; ++i)
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) fsblk1.EGFS(r, c, i, 2) = fsblk1.EGFS(r, c, 4 - i, 1);
    {
        PlotCapture cap("fps");
        net(3);
        fs2stepltc1(3, 3, 0, 4, 1, 1, 3);
        const PsDoc doc = cap.finish(gs);
        bool six = false;
        for (const PsText& x : doc.texts) six = six || x.text == "N = 6";
        EXPECT_TRUE(six);
        int circles = 0;
        for (const PsPath& p : doc.paths) circles += p.pts.size() == 40;
        EXPECT_EQ(circles, 6);
    }
    int line = -1;
    slinecolor(line, 3);
    EXPECT_EQ(line, 1);  // the plane colours were set back
}

TEST_F(FaultStereonet, SeveralSubplotsAndTheEndOfTheSet) {
    set(100, {{0, 60, -90}, {90, 30, 90}, {45, 80, 0}, {135, 45, 45}});
    FsBlk1& b = fsblk1;
    const int sub[2] = {1, 4};
    for (int i = 1; i <= 4; ++i) {
        b.IFS(i, 4) = i % 2 ? 1 : 4;  // sub-plot of each datum
        b.IFS(i, 3) = 1 + i;           // colour class of its circle
    }
    std::string gs;
    {
        PlotCapture cap("three");
        net(1, 2, 15);
        net(4, 12, 15);
        // Centres of the two nets in cm, to tell which net a circle is in.
        int four = 4;
        ssubplot(four, 1);
        const Pt c4 = cm(0, 0);
        fs2stepltc3(sub, 2, 1, 0, 4, 2, 3, 3, 4, 1, 4);
        const PsDoc doc = cap.finish(gs);
        EXPECT_EQ(gs, "");
        int in4 = 0, circles = 0;
        for (const PsPath& p : doc.paths) {
            if (p.pts.size() != 40) continue;
            ++circles;
            in4 += std::hypot(p.pts[0].x - c4.x, p.pts[0].y - c4.y) < 4.5;
        }
        EXPECT_EQ(circles, 4);
        EXPECT_EQ(in4, 2);
    }
    // An empty range after the last row: frames only, "N = 0", no row read.
    b.NFS = kMaxFs;
    {
        PlotCapture cap("empty");
        net(1);
        fs2stepltc3(sub, 2, 1, 0, 1, 2, 3, 3, 4, kMaxFs + 1, kMaxFs);
        const PsDoc doc = cap.finish(gs);
        int zeros = 0;
        for (const PsText& x : doc.texts) zeros += x.text == "N = 0";
        EXPECT_EQ(zeros, 2);
    }
    // A range reaching outside the set draws its rows only.
    b.NFS = 2;
    {
        PlotCapture cap("outside");
        net(1);
        fs2stepltc1(1, 1, 0, 4, 0, 0, 3);
        const PsDoc doc = cap.finish(gs);
        int circles = 0;
        for (const PsPath& p : doc.paths) circles += p.pts.size() == 40;
        EXPECT_EQ(circles, 2);
    }
    // No sub-plot: box D, nothing drawn.
    con_->clear();
    fs2stepltc3(sub, 0, 1, 0, 1, 0, 3, 1, 4, 1, 4);
    EXPECT_LINES(con_->lines(), {" Number of subplots =      0", " Need number of subplots > 0"});
}

TEST_F(FaultStereonet, FullGeneratedSetRendersInBothVariants) {
    int id = 100;
    fstype(id, 1);
    FsBlk1& b = fsblk1;
    std::vector<float> st(kMaxFs), dp(kMaxFs), rk(kMaxFs);
    fsrand3(st.data(), dp.data(), rk.data(), kMaxFs, 1, kMaxFs);
    for (float& x : rk) x = -x;
    eu2se123(&b.EGFS(1, 1, 1, 1), st.data(), dp.data(), rk.data(), kMaxFs, kMaxFs);
    b.NFS = kMaxFs;
    for (int i = 1; i <= kMaxFs; ++i) {
        b.IFS(i, 3) = 2 + i % 5;
        b.IFS(i, 4) = i % 2 ? 1 : 4;
    }
    const int sub[2] = {1, 4};
    PlotCapture cap("full");
    net(1, 1, 15);
    net(4, 11, 15);
    net(2, 6, 3);
    fs2stepltc2(2, 1, 0, 1, 2, 3, 1, kMaxFs);
    fs2stepltc3(sub, 2, 1, 0, 1, 2, 3, 3, 4, 1, kMaxFs);
    std::string gs;
    const PsDoc doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    int circles = 0;
    for (const PsPath& p : doc.paths) circles += p.pts.size() == 40;
    EXPECT_EQ(circles, 2 * kMaxFs);
}

}  // namespace
}  // namespace vuk::test
