// Synthetic data through main-menu 120 as a user types it: the generated
// set, its frames and second planes, the spread of its angles, and the
// refusals of the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/main_menu.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"
#include "faults/synthetic.hpp"
#include "faults_support.hpp"
#include "host/random.hpp"

namespace vuk {
namespace {

using test::Console;
using test::kD2R;

class Synthetic : public test::FaultSet {};

// Main-menu 120 with the typed answers; returns the console lines.
std::vector<std::string> menu120(const std::vector<std::string>& typed) {
    Console con(typed);
    int choice = 120;
    EXPECT_TRUE(maindispatch(choice));
    EXPECT_EQ(con.unread(), "");
    return con.lines();
}

// Chi-square of n values in [0, 1) over `bins` equal bins.
double chi_square(const std::vector<double>& u, int bins) {
    std::vector<int> count(bins, 0);
    for (double v : u) ++count[std::min(bins - 1, static_cast<int>(v * bins))];
    const double e = static_cast<double>(u.size()) / bins;
    double c = 0;
    for (int k : count) c += (k - e) * (k - e) / e;
    return c;
}

TEST_F(Synthetic, ThreeThousandFaultPlaneSolutions) {
    // Earlier labels must not survive the generation.
    fsblk2.CFS(1, 1) = "old label";
    const auto lines = menu120({"10", "3000", "20", "300", "100", "99"});
    EXPECT_LINES(lines, {" TYPE OF DATA TO GENERATE", " Data type...................Command",
                         " FAULT+SLIP               .......100", " FPS: FAULT PLANE SOLUTION.......300",
                         " FAULT PLANE              .......400", " Generating data",
                         " Building EG p1: strike,dip,-rake -> EG", " Computing 2nd nodal plane",
                         " Building EG p2: strike,dip,-rake -> EG"});
    const FsBlk1& b = fsblk1;
    const FsBlk2& t = fsblk2;
    ASSERT_EQ(b.IDTYPFS(b.ITYPFS), 300);
    ASSERT_EQ(b.NFS, 3000);
    EXPECT_TRUE(t.TITLEFS == "Synthetic");
    EXPECT_TRUE(t.FNAMEFS == "None_Generated");
    const char* names[6] = {"Strike_1", "Dip_1", "Rake_1", "Strike_2", "Dip_2", "Rake_2"};
    for (int j = 1; j <= 6; ++j) EXPECT_TRUE(t.RFSCOLNAM(j) == names[j - 1]) << j;
    EXPECT_TRUE(t.IFSCOLNAM(1) == "ID");
    EXPECT_TRUE(t.CFSCOLNAM(1) == "added labe");

    std::vector<double> cosdip(3000), strike(3000), rake(3000);
    double dipsum = 0;
    for (int i = 1; i <= 3000; ++i) {
        EXPECT_EQ(b.IFS(i, 1), i);
        ASSERT_TRUE(t.CFS(i, 1) == std::to_string(i)) << i;
        const double s1 = b.RFS(i, 1) / kD2R, d1 = b.RFS(i, 2) / kD2R, r1 = b.RFS(i, 3) / kD2R;
        const double s2 = b.RFS(i, 4) / kD2R, d2 = b.RFS(i, 5) / kD2R, r2 = b.RFS(i, 6) / kD2R;
        for (double s : {s1, s2}) {
            ASSERT_GE(s, 0.0);
            ASSERT_LT(b.RFS(i, s == s1 ? 1 : 4), anglerad.twopi);
        }
        ASSERT_GE(d1, 0.0);
        ASSERT_LT(d1, 90.0);
        ASSERT_GT(b.RFS(i, 3), -anglerad.pi);
        ASSERT_LE(b.RFS(i, 3), anglerad.pi);
        ASSERT_GT(b.RFS(i, 6), -anglerad.pi);
        ASSERT_LE(b.RFS(i, 6), anglerad.pi);
        EXPECT_EQ(b.RFS(i, 10), -b.RFS(i, 3));
        // Plane 2 is the auxiliary plane of plane 1: normal and slip exchanged,
        // one common sign (the same double couple). Worked out in double from
        // the stored angles.
        const test::Fault f1 = test::fault_deg(s1, d1, r1), f2 = test::fault_deg(s2, d2, r2);
        const double sg = test::dot(f2.e3, f1.e1) > 0 ? 1 : -1;
        EXPECT_NEAR(test::dot(f2.e3, f1.e1), sg, 2e-6) << i;
        EXPECT_NEAR(test::dot(f2.e1, f1.e3), sg, 2e-6) << i;
        EXPECT_GE(f2.e3.z, -1e-6) << i;
        // The stored frames: orthonormal to single precision and equal to the
        // frames of the stored angles.
        for (int p = 1; p <= 2; ++p) {
            const test::Fault& w = p == 1 ? f1 : f2;
            const test::Vec cols[3] = {w.e1, w.e2, w.e3};
            for (int c = 1; c <= 3; ++c) {
                for (int c2 = c; c2 <= 3; ++c2) {
                    double d = 0;
                    for (int k = 1; k <= 3; ++k) d += double(b.EGFS(k, c, i, p)) * b.EGFS(k, c2, i, p);
                    ASSERT_NEAR(d, c == c2 ? 1.0 : 0.0, 6e-7) << i << " plane " << p;
                }
                ASSERT_NEAR(b.EGFS(1, c, i, p), cols[c - 1].x, 2e-6);
                ASSERT_NEAR(b.EGFS(2, c, i, p), cols[c - 1].y, 2e-6);
                ASSERT_NEAR(b.EGFS(3, c, i, p), cols[c - 1].z, 2e-6);
            }
        }
        cosdip[i - 1] = std::cos(b.RFS(i, 2));
        strike[i - 1] = b.RFS(i, 1) / anglerad.twopi;
        rake[i - 1] = (b.RFS(i, 3) + anglerad.pi) / anglerad.twopi;
        dipsum += b.RFS(i, 2);
    }
    // Poles uniform over the hemisphere: cos(dip) uniform in (0, 1]; strike
    // and rake uniform. 27.88 is the 0.1% point of chi-square with 9 degrees
    // of freedom; the sequence is fixed, so the check is deterministic.
    for (auto* u : {&cosdip, &strike, &rake}) {
        for (double& v : *u) v = std::min(v, 1 - 1e-12);
        EXPECT_LT(chi_square(*u, 10), 27.88);
    }
    // The mean of arccos(u) over u uniform in [0, 1] is exactly 1 radian
    // (pi/4 if the dips were uniform); its standard error here is 0.012.
    EXPECT_NEAR(dipsum / 3000, 1.0, 0.04);
}

TEST_F(Synthetic, DefaultsAndPlanesWithoutSlip) {
    // Defaults: 100 data of type 100.
    const host::Uniform01 start = host::random_source();
    menu120({"100", "99"});
    const FsBlk1& b = fsblk1;
    ASSERT_EQ(b.IDTYPFS(b.ITYPFS), 100);
    ASSERT_EQ(b.NFS, 100);
    std::vector<float> s(100), d(100);
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(b.IFS(i, 1), i);
        s[i - 1] = b.RFS(i, 1);
        d[i - 1] = b.RFS(i, 2);
    }
    EXPECT_TRUE(fsblk2.RFSCOLNAM(3) == "Rake");
    // Type 400 from the same position of the sequence: same strikes and dips,
    // rakes 0, frames with a horizontal slip along the strike.
    host::random_source() = start;
    menu120({"20", "400", "100", "99"});
    ASSERT_EQ(b.IDTYPFS(b.ITYPFS), 400);
    EXPECT_TRUE(fsblk2.RFSCOLNAM(3) == "Added Rake");
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(b.RFS(i, 1), s[i - 1]);
        EXPECT_EQ(b.RFS(i, 2), d[i - 1]);
        EXPECT_EQ(b.RFS(i, 3), 0.0f);
        EXPECT_NEAR(b.EGFS(1, 1, i, 1), std::cos(s[i - 1]), 1e-6);
        EXPECT_NEAR(b.EGFS(2, 1, i, 1), std::sin(s[i - 1]), 1e-6);
        EXPECT_EQ(b.EGFS(3, 1, i, 1), 0.0f);
    }
    // One datum.
    menu120({"10", "1", "100", "99"});
    EXPECT_EQ(b.NFS, 1);
}

TEST_F(Synthetic, MenuRefusesOtherTypesAndCodes) {
    const auto lines = menu120({"20", "200", "", "7", "", "10", "0", "", "3001", "", "5", "99"});
    EXPECT_LINES(lines, {" WRONG TYPE ==> NO ACTION", " ===> HIT RETURN TO CONTINUE", " UNKNOWN ANSWER !",
                         " ==> BACK TO MENU WITHOUT ACTION", " Enter nb of data to generate", " outside [1,3000]",
                         " outside [1,3000]", " New value =             5"});
    // Nothing generated; the type to generate is still 100.
    EXPECT_EQ(fsblk1.NFS, 0);
    EXPECT_LINES(lines, {" NEW GENERATED FAULT DATA TYPE", " Type name    : FAULT+SLIP"});
    // At output level 1 only the head box and the prompt; 20 still lists.
    Console con({"20", "400", "99"});
    iocom.LWITO(2) = false;
    fsrangene(0);
    const auto l1 = con.lines();
    EXPECT_LINES(l1, {" TYPE OF DATA TO GENERATE", " FAULT PLANE              .......400"});
    for (const auto& l : l1) EXPECT_NE(l, " SYNTHETIC FAULT DATA GENERATION");
}

TEST_F(Synthetic, RandomOrientationsAtTheEdgesOfTheDraws) {
    // fsrand3 on rows 2..3 only; rows 1 and 4 untouched, i2 < i1 draws nothing.
    float az[4] = {9, 9, 9, 9}, dip[4] = {9, 9, 9, 9}, rk[4] = {9, 9, 9, 9};
    host::Uniform01 copy = host::random_source();
    fsrand3(az, dip, rk, 4, 2, 3);
    for (int i : {0, 3}) EXPECT_EQ(az[i] + dip[i] + rk[i], 27.0f);
    for (int i = 1; i <= 2; ++i) {
        const float u1 = copy.next(), u2 = copy.next(), u3 = copy.next();
        EXPECT_EQ(az[i], anglerad.twopi * u1);
        EXPECT_EQ(dip[i], std::acos(1.0f - u2));
        const float r = anglerad.twopi * u3 - anglerad.pi;
        EXPECT_EQ(rk[i], r <= -anglerad.pi ? r + anglerad.twopi : r);
    }
    const host::Uniform01 before = host::random_source();
    fsrand3(az, dip, rk, 4, 3, 2);
    host::Uniform01 a = before, c = host::random_source();
    EXPECT_EQ(a.next(), c.next());
}

}  // namespace
}  // namespace vuk
