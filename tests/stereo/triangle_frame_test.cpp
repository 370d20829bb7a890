// Frame of the triangular diagram: settings, label slots and the drawing.
#include <cmath>

#include "figures/curves.hpp"
#include "plot/plot.hpp"
#include "stereo/triangle.hpp"
#include "stereo_fixture.hpp"

namespace vuk::test {
namespace {

class TriangleFrameTest : public StereoTest {
protected:
    void SetUp() override {
        start(returns());
        int k = 0;
        sfrohproj(k, 5);
        sfrohrep(9);
    }
    // Draws the frame on a page (sub-plot scaled 5 cm per unit); returns the
    // PostScript text after checking that it renders.
    std::string draw() {
        std::string gs, ps;
        {
            PlotFile plot;
            int just = 3;
            stextalign(just, 1);
            frohrep();
            stextalign(just, 3);
            EXPECT_EQ(just, 3);  // the alignment in force is restored
            ps = plot.close(gs);
        }
        EXPECT_EQ(gs, "");
        return ps;
    }
    void use(int ip) {
        int k = ip;
        sfrohproj(k, 1);
    }
};

TEST_F(TriangleFrameTest, StartUpDefaultsCarryTheStressLabels) {
    const FrohProjBlk& b = frohprojblk;
    EXPECT_EQ(b.np360, 361);
    EXPECT_EQ(b.iframe, 1);
    EXPECT_EQ(b.incsmall, 10);
    EXPECT_EQ(b.incgreat, 10);
    EXPECT_TRUE(b.lsmallc && !b.lgreatc && b.lticks);
    EXPECT_EQ(b.FLABEL(1).trimmed(), "S3 Compression");
    EXPECT_EQ(b.FLABEL(2).trimmed(), "S1 Extension");
    EXPECT_EQ(b.FLABEL(3).trimmed(), "S2 Wrench");
    for (int k = 4; k <= 7; ++k) {
        EXPECT_FALSE(b.LFLABEL(k));
        EXPECT_EQ(b.FLABEL(k).trimmed(), "None");
    }
    sfrohrep(5);
    EXPECT_EQ(b.FLABEL(1).trimmed(), "T");
    EXPECT_EQ(b.FLABEL(3).trimmed(), "B");
}

TEST_F(TriangleFrameTest, StartUpFrameInEachKindOfProjection) {
    // Gnomonic: one closed 4-point triangle, 27 arcs, 30 ticks.
    std::string ps = draw();
    EXPECT_EQ(count_of(ps, "newpath"), 1 + 27 + 30);
    const auto x = ps.find("(S3 Compression)"), y = ps.find("(S1 Extension)"), z = ps.find("(S2 Wrench)");
    ASSERT_NE(z, std::string::npos);
    EXPECT_LT(x, y);
    EXPECT_LT(y, z);
    // The other projections draw three edge curves of 361 points.
    for (int ip = 2; ip <= 5; ++ip) {
        use(ip);
        ps = draw();
        EXPECT_EQ(count_of(ps, "newpath"), 3 + 27 + 30) << ip;
    }
}

TEST_F(TriangleFrameTest, EdgeCurvesJoinTheVertices) {
    use(4);
    frohrep();  // no plot file: only the buffers show what was computed
    // The last curve drawn is the last tick; redo the X-Y edge by hand.
    FrohProjBlk& b = frohprojblk;
    b.lticks = false;
    b.lsmallc = false;
    frohrep();
    EXPECT_EQ(ptblock.np, 361);
    // Last curve: the X to Y edge, from X (-0.563, -0.325) to Y (0.563, -0.325).
    EXPECT_NEAR(cc2dbuff.XP(1), -0.563f, 1e-3);
    EXPECT_NEAR(cc2dbuff.YP(1), -0.325f, 1e-3);
    EXPECT_NEAR(cc2dbuff.XP(361), 0.563f, 1e-3);
    EXPECT_NEAR(cc2dbuff.YP(361), -0.325f, 1e-3);
    EXPECT_NEAR(cc2dbuff.XP(181), 0.0f, 1e-4);  // the middle of the edge
}

TEST_F(TriangleFrameTest, FrameOptionsAndIncrements) {
    FrohProjBlk& b = frohprojblk;
    b.iframe = 0;
    std::string ps = draw();
    EXPECT_EQ(count_of(ps, "newpath"), 30);  // ticks only
    EXPECT_EQ(ps.find("(S2 Wrench)"), std::string::npos);
    b.lticks = false;
    ps = draw();
    EXPECT_EQ(count_of(ps, "newpath"), 0);
    // Option 2: small and great circles whatever their flags; increment 25
    // gives 0, 25, 50, 75 (no circle at 90).
    b.iframe = 2;
    b.lsmallc = false;
    b.incsmall = 25;
    b.incgreat = 25;
    ps = draw();
    EXPECT_EQ(count_of(ps, "newpath"), 1 + 3 * 4 + 3 * 4);
}

TEST_F(TriangleFrameTest, FrameMenu) {
    start({"11", "2", "21", "30", "30", "y", "40", "n", "99"});
    sfrohrep(8);
    const FrohProjBlk& b = frohprojblk;
    EXPECT_EQ(b.iframe, 2);
    EXPECT_EQ(b.incsmall, 30);
    EXPECT_TRUE(b.lgreatc);
    EXPECT_FALSE(b.lticks);
    EXPECT_EQ(b.incgreat, 10);
    EXPECT_LINES(con().lines(), {" INITIALIZING TRIANGULAR FRAME", " STEREO FRAME PARAMETERS",
                                 " X - T axis :S3 Compression :T:..1", " Upper Right:None           :F:..4",
                                 " nb of points for 360 dg curve .10     361", " frame option ..................11       1",
                                 "   draw small circles ..........20 T", " Frame                           index",
                                 " Triangle+parallels+meridians+center 3", " frame option ..................11       2"});
    // Modes 1 and 3 neither print nor change anything.
    con().clear();
    sfrohrep(3);
    sfrohrep(1);
    EXPECT_TRUE(con().lines().empty());
    EXPECT_EQ(b.iframe, 2);
}

TEST_F(TriangleFrameTest, LabelSlotChangedWhileEditing) {
    // Slot 1's menu: new text, then index 2, then leave.
    start({"1", "2", "Sigma 3", "1", "2", "99", "99"});
    int k = 0;
    sfrohproj(k, 5);
    sfrohrep(9);
    sfrohrep(2);
    const FrohProjBlk& b = frohprojblk;
    EXPECT_EQ(b.FLABEL(1).trimmed(), "S3 Compression");
    EXPECT_EQ(b.FLABEL(2).trimmed(), "Sigma 3");
    EXPECT_TRUE(b.LFLABEL(2));
    EXPECT_LINES(con().lines(), {" label position        : X (T) axis", " label index...........1    1",
                                 " label position        : Y (P) axis"});
}

TEST_F(TriangleFrameTest, BadSlotAndFlag) {
    start({"", "99", "", "99"});
    char buf[20];
    TextRef t(buf, 20);
    t = "A very long label text";
    int flag = 1, idx = 0;
    sfrohreplabel(t, flag, idx, 1);
    EXPECT_EQ(idx, 7);
    EXPECT_EQ(frohprojblk.FLABEL(7).trimmed(), "None");  // mode 2 on the stored slot
    t = "A very long label text";
    flag = 5;
    idx = 5;
    sfrohreplabel(t, flag, idx, 1);
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(frohprojblk.LFLABEL(5));
    EXPECT_EQ(std::string(frohprojblk.FLABEL(5).view()), "A very long lab");
    EXPECT_LINES(con().lines(), {" label number =    0", " label number must be in [1,7]",
                                 " ==> label number reset to =    7", " draw or not (0/1) =    5",
                                 " should be in [0,1]", " ==>reset to =    0"});
}

}  // namespace
}  // namespace vuk::test
