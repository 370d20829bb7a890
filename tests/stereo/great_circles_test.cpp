// Great circles of planes: every sampled point, read back from the net,
// lies in the plane and in the lower hemisphere.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "figures/curves.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"
#include "stereo/great_circles.hpp"
#include "stereo/projection.hpp"
#include "stereo_fixture.hpp"

namespace vuk::test {
namespace {

class GreatCirclesTest : public StereoTest {
protected:
    void SetUp() override {
        StereoTest::SetUp();
        int np = 40;
        sdspgc(np, 1);
    }
    void use(int iproj) {
        int k = iproj;
        sspro(k, 1);
    }
    // Checks the last circle drawn (projected in cc3dbuff) against the plane
    // of downward normal n; returns the first and last read-back directions.
    void expect_on_plane(int ip, const RefVec& n, RefVec* first = nullptr, RefVec* last = nullptr) {
        ASSERT_EQ(ptblock.np, 40);
        for (int i = 1; i <= ptblock.np; ++i) {
            const RefVec v = ref_net_inverse(ip, cc3dbuff.XE(i), cc3dbuff.YE(i));
            EXPECT_NEAR(v.x * n.x + v.y * n.y + v.z * n.z, 0.0, 1e-5) << "net " << ip << " point " << i;
            EXPECT_GE(v.z, -1e-6);
            if (i == 1 && first) *first = v;
            if (i == ptblock.np && last) *last = v;
        }
    }
};

// Downward normal of the plane (strike s, dip d), right-hand rule.
RefVec normal_of(double s, double d) {
    return {std::sin(d) * std::sin(s), -std::sin(d) * std::cos(s), std::cos(d)};
}

const double kPlanes[][2] = {{0, 30}, {40, 60}, {135, 89.9}, {200, 10}, {290, 45}, {350, 75}, {90, 0.5}};

TEST_F(GreatCirclesTest, StrikeAndDipCirclesLieOnTheirPlanes) {
    for (int ip = 1; ip <= 4; ++ip) {
        use(ip);
        for (const auto& pl : kPlanes) {
            float s = static_cast<float>(drad(pl[0])), d = static_cast<float>(drad(pl[1]));
            dspgcfadn(&s, &d, 1);
            RefVec a, b;
            expect_on_plane(ip, normal_of(drad(pl[0]), drad(pl[1])), &a, &b);
            // From the strike direction to the opposite one, on the primitive.
            EXPECT_NEAR(a.x, std::cos(drad(pl[0])), 1e-5);
            EXPECT_NEAR(a.y, std::sin(drad(pl[0])), 1e-5);
            EXPECT_NEAR(b.x, -std::cos(drad(pl[0])), 1e-5);
            EXPECT_NEAR(b.y, -std::sin(drad(pl[0])), 1e-5);
        }
    }
}

TEST_F(GreatCirclesTest, FrameMatrixCirclesLieOnTheirPlanes) {
    for (int ip = 1; ip <= 4; ++ip) {
        use(ip);
        for (const auto& pl : kPlanes) {
            const double s = drad(pl[0]), d = drad(pl[1]);
            // Strike, down-dip line, downward normal: a right-handed frame.
            const double e1[3] = {std::cos(s), std::sin(s), 0};
            const double e2[3] = {-std::cos(d) * std::sin(s), std::cos(d) * std::cos(s), std::sin(d)};
            const RefVec n = normal_of(s, d);
            float mg[9];
            for (int k = 0; k < 3; ++k) {
                mg[k] = static_cast<float>(e1[k]);
                mg[3 + k] = static_cast<float>(e2[k]);
            }
            mg[6] = static_cast<float>(n.x);
            mg[7] = static_cast<float>(n.y);
            mg[8] = static_cast<float>(n.z);
            int hemi[40];
            dspmg2gc(hemi, mg, 1, 3);
            RefVec a;
            expect_on_plane(ip, n, &a);
            for (int i = 0; i < 40; ++i) EXPECT_EQ(hemi[i], 1);
            EXPECT_NEAR(a.x, e1[0], 1e-4);  // starts at the strike direction
            EXPECT_NEAR(a.y, e1[1], 1e-4);
        }
    }
}

TEST_F(GreatCirclesTest, HorizontalPlaneIsHalfThePrimitiveCircle) {
    use(3);
    const float mg[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int hemi[40];
    dspmg2gc(hemi, mg, 1, 3);
    // From -e2 (west) through e1 (north) to e2 (east).
    EXPECT_NEAR(cc3dbuff.XE(1), 0.0f, 1e-4);
    EXPECT_NEAR(cc3dbuff.YE(1), -1.0f, 1e-4);
    for (int i = 1; i <= 40; ++i) EXPECT_NEAR(std::hypot(cc3dbuff.XE(i), cc3dbuff.YE(i)), 1.0f, 1e-5);
    EXPECT_NEAR(cc3dbuff.YE(40), 1.0f, 1e-4);
}

TEST_F(GreatCirclesTest, UpwardNormalWarnsAndStillDraws) {
    start({"", "", ""});
    int np = 40;
    sdspgc(np, 1);
    use(1);
    // Column 3 points up (e3z = -0.5): the same plane as its reverse.
    const double s = drad(30), d = drad(60);
    const RefVec n = normal_of(s, d);
    const float mg[18] = {static_cast<float>(std::cos(s)),
                          static_cast<float>(std::sin(s)),
                          0.0f,
                          static_cast<float>(std::cos(d) * std::sin(s)),
                          static_cast<float>(-std::cos(d) * std::cos(s)),
                          static_cast<float>(-std::sin(d)),
                          static_cast<float>(-n.x),
                          static_cast<float>(-n.y),
                          static_cast<float>(-n.z),
                          1, 0, 0, 0, 1, 0, 0, 0, -1.0e-5f};
    int hemi[40];
    dspmg2gc(hemi, mg, 2, 3);
    const auto lines = con().lines();
    EXPECT_LINES(lines, {" data number=  1", " e3z =    -0.500", " => unexpected e3z < 0",
                         " => circle in upper hemisphere ?", " => circle in upper hemisphere ?"});
    int warnings = 0;
    for (const auto& l : lines) warnings += l == " => unexpected e3z < 0";
    EXPECT_EQ(warnings, 1);  // e3z exactly -1e-5 passes
    dspmg2gc(hemi, mg, 1, 3);
    expect_on_plane(1, n);
}

TEST_F(GreatCirclesTest, OnlyTheNormalInColumnThreeIsAccepted) {
    start({""});
    ptblock.np = 7;
    const float mg[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int hemi[40];
    dspmg2gc(hemi, mg, 1, 1);
    EXPECT_EQ(ptblock.np, 7);  // the running point is untouched
    EXPECT_LINES(con().lines(), {" itype =  1", " NOT in [3,3]", " => NO ACTION"});
}

TEST_F(GreatCirclesTest, PointCountSetUp) {
    start({"10", "25", "99"});
    int np = 0;
    sdspgc(np, 5);
    EXPECT_EQ(dspgcbk.npgc, 46);
    sdspgc(np, 2);
    EXPECT_EQ(np, 25);
    EXPECT_EQ(dspgcbk.npgc, 25);
    EXPECT_LINES(con().lines(), {" INITIALIZING GREAT CIRCLE PARAMETERS", "       GREAT CIRCLES PARAMETERS: ",
                                 " nb of points to draw ..........10      46", " EXIT ..........................99"});
    // A count beyond the buffer is cut to 1000 by the running point.
    start({""});
    use(3);
    np = 2000;
    sdspgc(np, 1);
    float s = 0.5f, d = 0.5f;
    dspgcfadn(&s, &d, 1);
    EXPECT_EQ(dspgcbk.npgc, 1000);
    EXPECT_EQ(ptblock.np, 1000);
}

// The colour table line "r g b setrgbcolor" of entry k (percent to 0..1).
std::string rgb_line(int k) {
    char b[64];
    std::snprintf(b, sizeof b, "%6.3f %6.3f %6.3f setrgbcolor", plt2blk.RED(k) / 100.0f, plt2blk.GREEN(k) / 100.0f,
                  plt2blk.BLUE(k) / 100.0f);
    return b;
}

TEST_F(GreatCirclesTest, ColouredCirclesChangeTheColourOnlyBetweenColoursAndRestoreIt) {
    // Three horizontal planes in colours 3, 3, 6 on a net in a plot file:
    // each colour is set before the first circle of its colour (the device
    // writes a colour when something is drawn in it), and the line colour in
    // force before comes back at the end.
    start(std::vector<std::string>(20, ""));
    PlotFile pf;
    int np = 40;
    sdspgc(np, 1);
    use(1);
    int before = 0;
    slinecolor(before, 3);
    float mg[27];
    for (int i = 0; i < 3; ++i) {
        const float frame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        std::copy(frame, frame + 9, mg + 9 * i);
    }
    const int colors[3] = {3, 3, 6};
    int hemi[40];
    dspmg2gcclr(hemi, colors, mg, 3, 3);
    int after = 0;
    slinecolor(after, 3);
    EXPECT_EQ(after, before);
    // A line drawn afterwards is in the colour of before.
    const float lx[2] = {0, 0.5f}, ly[2] = {0, 0.5f};
    usline(lx, ly, 2);
    std::string gs;
    const std::string ps = pf.close(gs);
    EXPECT_EQ(gs, "");
    // The colour lines after the header, and the paths between them.
    std::vector<std::string> seq;
    std::istringstream in(ps.substr(ps.find("%%Page:")));
    for (std::string l; std::getline(in, l);) {
        if (l.find("setrgbcolor") != std::string::npos) seq.push_back(l);
        if (l == "stroke") seq.push_back(l);
    }
    const std::vector<std::string> want = {rgb_line(3), "stroke", "stroke", rgb_line(6), "stroke", rgb_line(before),
                                           "stroke"};
    ASSERT_GE(seq.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(seq.end() - static_cast<long>(want.size()), seq.end()), want);
}
}  // namespace
}  // namespace vuk::test
