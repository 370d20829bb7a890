// Stereonet projection: the four nets against independent formulas, the
// hemisphere flags, and the set-up menu.
#include <cmath>

#include "stereo/projection.hpp"
#include "stereo_fixture.hpp"

namespace vuk::test {
namespace {

// Each test starts from the console and angle constants set by StereoTest; nothing here resets the
// net, so each test chooses one first.
class ProjectionTest : public StereoTest {
protected:
    // Chooses net iproj silently.
    void use(int iproj) {
        // sspro takes the number by reference and can rewrite it, so a local copy is passed.
        int k = iproj;
        sspro(k, 1);
    }
};

TEST_F(ProjectionTest, AzimuthPlungePairsInTheFourNets) {
    // Degrees, covering the primitive circle (plunge 0), the centre (90), a point next to the
    // centre (89) and azimuths all around, up to 359.
    const double pairs[][2] = {{0, 0},   {0, 90},  {30, 10},  {90, 45},  {135, 60},
                               {180, 5}, {225, 30}, {270, 80}, {315, 0}, {359, 89}};
    for (int ip = 1; ip <= 4; ++ip) {
        use(ip);
        for (const auto& pr : pairs) {
            // spron works on float radians, while the reference uses double from the same degrees,
            // so the 2e-6 tolerance covers float rounding.
            float a = static_cast<float>(drad(pr[0])), p = static_cast<float>(drad(pr[1]));
            float x, y;
            spron(&x, &y, &a, &p, 1);
            // Nets 1 and 2 are equal-angle and 3 and 4 equal-area; 2 and 4 exchange x and y. For
            // example, (0, 0) gives r = tan(pi/4) = 1 on net 1 and sqrt(2) sin(pi/4) = 1 on net 3,
            // both at (1, 0).
            const RefPoint r = ref_net(ip, drad(pr[0]), drad(pr[1]));
            EXPECT_NEAR(x, r.x, 2e-6) << "net " << ip << " az " << pr[0] << " pl " << pr[1];
            EXPECT_NEAR(y, r.y, 2e-6) << "net " << ip << " az " << pr[0] << " pl " << pr[1];
        }
    }
}

TEST_F(ProjectionTest, UnitVectorsWithUpwardOnesReversed) {
    struct V {
        double x, y, z;
    };
    // Components are (north, east, down), so z < 0 points up; the horizontal vectors have z = 0
    // and are kept as they are, with hemisphere flag 1.
    const V vs[] = {{0, 0, 1},      {0, 0, -1},        {1, 0, 0},        {0, 1, 0},
                    {0.6, 0, -0.8}, {0.48, 0.64, 0.6}, {-0.36, 0.48, -0.8}, {0.2, -0.4, 0.894427191}};
    for (int ip = 1; ip <= 4; ++ip) {
        use(ip);
        float x[8], y[8], vx[8], vy[8], vz[8];
        int h[8];
        for (int i = 0; i < 8; ++i) {
            vx[i] = static_cast<float>(vs[i].x);
            vy[i] = static_cast<float>(vs[i].y);
            vz[i] = static_cast<float>(vs[i].z);
        }
        // Besides x and y, h receives a hemisphere flag for each of the 8 vectors.
        spcc2cc(x, y, h, vx, vy, vz, 8);
        for (int i = 0; i < 8; ++i) {
            int eh;
            const RefPoint r = ref_net_vec(ip, vs[i].x, vs[i].y, vs[i].z, eh);
            EXPECT_EQ(h[i], eh) << "net " << ip << " vector " << i;
            EXPECT_NEAR(x[i], r.x, 2e-6) << "net " << ip << " vector " << i;
            EXPECT_NEAR(y[i], r.y, 2e-6) << "net " << ip << " vector " << i;
        }
    }
    // The worked case: Wulff direct reverses (0.6, 0, -0.8) to (-1/3, 0).
    use(1);
    // Traced: z < 0, so the vector is reversed to (-0.6, 0, 0.8), giving azimuth pi and
    // sin(plunge) = 0.8; then r = tan(t/2) = 0.6 / (1 + 0.8) = 1/3, placed at (-1/3, 0).
    float x, y, a = 0.6f, b = 0.0f, c = -0.8f;
    int h;
    spcc2cc(&x, &y, &h, &a, &b, &c, 1);
    EXPECT_EQ(h, 2);
    EXPECT_NEAR(x, -0.3333333f, 1e-7);
    // Exact equality: y must come out as zero, not merely close to it.
    EXPECT_EQ(y, 0.0f);
}

TEST_F(ProjectionTest, NegativePlungeFallsOutsideThePrimitiveCircle) {
    for (int ip = 1; ip <= 4; ++ip) {
        use(ip);
        // With net 3, t = pi/2 + 0.4 gives r = sqrt(2) sin(0.985) ≈ 1.18, and with net 1 r =
        // tan(0.985) ≈ 1.50, hence the looser tolerance.
        float a = 0.3f, p = -0.4f, x, y;
        spron(&x, &y, &a, &p, 1);
        const RefPoint r = ref_net(ip, 0.3, -0.4);
        EXPECT_GT(std::hypot(x, y), 1.0f);
        EXPECT_NEAR(x, r.x, 4e-6);
        EXPECT_NEAR(y, r.y, 4e-6);
    }
}

TEST_F(ProjectionTest, FrameColumnsAndAnUnknownColumn) {
    use(3);
    // Two frames: columns (north, east, down) and (east, down, north).
    const float mg[18] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0};
    float x[2], y[2];
    int h[2];
    // Type 3 takes column 3: down (0, 0, 1) projects to the centre, and north (1, 0, 0) to (1, 0)
    // on net 3.
    spmg2cc(x, y, h, mg, 2, 3);
    EXPECT_NEAR(x[0], 0.0f, 1e-7);
    EXPECT_NEAR(y[0], 0.0f, 1e-7);
    EXPECT_NEAR(x[1], 1.0f, 1e-6);
    EXPECT_NEAR(y[1], 0.0f, 1e-7);
    con().clear();
    int itype = 5;
    // An unknown type warns and falls back to column 1: north gives (1, 0) and east gives (0, 1).
    spmg2cc(x, y, h, mg, 2, itype);
    // itype is passed by reference but is not rewritten to the type actually used.
    EXPECT_EQ(itype, 5);
    EXPECT_NEAR(x[0], 1.0f, 1e-6);  // column 1 of frame 1: north
    EXPECT_NEAR(y[1], 1.0f, 1e-6);  // column 1 of frame 2: east
    const auto lines = con().lines();
    EXPECT_LINES(lines, {" itype =  5", " NO SUCH TYPE AVALAIBLE", " => will do case itype = 1"});
    int boxes = 0;
    // The warning comes once per call, not once per frame.
    for (const auto& l : lines) boxes += l == " NO SUCH TYPE AVALAIBLE";
    EXPECT_EQ(boxes, 1);
}

TEST_F(ProjectionTest, StartUpResetsToTheSchmidtRetrogradeNet) {
    int k = 0;
    sspro(k, 5);
    EXPECT_EQ(k, 4);
    EXPECT_EQ(sprojtype.iproj, 4);
    EXPECT_FLOAT_EQ(schmidtparams.maxanglesch, anglerad.pi);
    // The equal-area radius factor sqrt(2), which puts the horizontal plane on radius 1.
    EXPECT_FLOAT_EQ(schmidtparams.radfacsch, 1.4142135f);
    EXPECT_LINES(con().lines(), {" INITIALIZING STEREOGRAPHIC PROJECTION", " projection number =    4",
                                 " projection = Schmidt, retrograde X,Y axis", " INITIALIZING SCHMIDT PROJECTION",
                                 " Azimuthal Equal Area (Lambert,1772)"});
    // Mode 3 returns the stored number and still initialises the projection.
    con().clear();
    k = 0;
    // k was 0, so a 4 here can only come from the stored number.
    sspro(k, 3);
    EXPECT_EQ(k, 4);
    EXPECT_LINES(con().lines(), {" INITIALIZING SCHMIDT PROJECTION"});
}

TEST_F(ProjectionTest, MenuChoiceIsShownWhenVisitedAgain) {
    // 1 picks the Wulff direct net; the Return answers the rest of the dialogue.
    start({"1", ""});
    int k = 0;
    sspro(k, 5);
    con().clear();
    sspro(k, 2);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(sprojtype.iproj, 1);
    EXPECT_FLOAT_EQ(wulfparams.maxanglewulf, anglerad.pi);
    EXPECT_LINES(con().lines(), {" STEREOGRAPHIC PROJECTION SET UP", " current projection number =    4",
                                 " Schmidt = Lambert Azimuthal equal area", "    retrograde X,Y axis ............4",
                                 " INITIALIZING WULFF PROJECTION", " Inversion or stereographic conformal"});
    con().clear();
    sspro(k, 2);  // Return keeps the choice
    EXPECT_EQ(k, 1);
    EXPECT_LINES(con().lines(), {" current projection number =    1", " INITIALIZING WULFF PROJECTION"});
}

TEST_F(ProjectionTest, InvalidCallerNumberAsksUntilAValidOne) {
    // Pause; Return takes the default 7, which the prompt refuses; pause;
    // 9 refused; pause; then 2.
    start({"", "", "", "9", "", "2"});
    // 7 is not one of the four nets.
    int k = 7;
    sspro(k, 1);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(sprojtype.iproj, 2);
    EXPECT_LINES(con().lines(), {" iproj =   7", " NO SUCH PROJECTION AVALAIBLE", " STEREOGRAPHIC PROJECTION SET UP",
                                 " current projection number =    7", " INITIALIZING WULFF PROJECTION"});
}

TEST_F(ProjectionTest, ProjectorRecoversFromAnUnsetProjection) {
    // The pause, then the menu offered with 4: Return accepts it.
    start({"", ""});
    // 0 is not a valid net number, so projecting must first go through the set-up.
    sprojtype.iproj = 0;
    float a = 0.0f, p = 0.0f, x, y;
    spron(&x, &y, &a, &p, 1);
    EXPECT_EQ(sprojtype.iproj, 4);
    // Net 4 exchanges x and y: azimuth 0, plunge 0 gives r = 1 and (0, 1).
    EXPECT_NEAR(x, 0.0f, 1e-6);  // north up in the retrograde net
    EXPECT_NEAR(y, 1.0f, 1e-6);
    EXPECT_LINES(con().lines(), {" iproj =    0", " NO SUCH PROJECTION AVALAIBLE", " STEREOGRAPHIC PROJECTION SET UP"});
}

}  // namespace
}  // namespace vuk::test
