// Sh/Sv of the tensor set: the per-tensor rule against hand-worked tensors
// and the menu of main-menu 230.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "console/console_block.hpp"
#include "host/channels.hpp"
#include "display_support.hpp"
#include "tensordisplay/sh_sv.hpp"

namespace vuk::test {
namespace {

// One tensor's axes (degrees) and the values worked out by hand from the
// rule: vertical axis = steepest |plunge|, Sh from the most horizontal axis.
struct ShCase {
    const char* what;
    AxisDeg s1, s2, s3;
    // Given in degrees and converted with rad() before the call; the expected vq is 1 when the
    // steepest |plunge| reaches it (equality counts, as the row with plunge 70 shows) and 0 below
    // it.
    float minpl;   // degrees
    // Index 1..3 of the axis with the steepest |plunge|, or 0 when every plunge is zero.
    int isv;
    // Checked modulo 180 degrees, since Sh is an axis and not a direction.
    double azsh;   // degrees
    int vq;
};

// Worked example, fourth row: S1 plunges 60, the steepest, so isv = 1; 60 < 70 gives vq = 0; S3 at
// azimuth 30 is horizontal, and Sh runs across it at 30 + 90 = 120.
const ShCase kCases[] = {
    {"S1 vertical, S2 at 30: Sh along S2", {0, 90}, {30, 0}, {120, 0}, 70, 1, 30, 1},
    {"S1 vertical, S2 at 200: reduced modulo 180", {0, 90}, {200, 0}, {290, 0}, 70, 1, 20, 1},
    {"S3 steep, S2 horizontal at 10: across S2", {100, 10}, {10, 0}, {280, 80}, 70, 3, 100, 1},
    {"S1 at 60, S3 horizontal at 30: across S3, low plunge", {300, 60}, {120, 30}, {30, 0}, 70, 1, 120, 0},
    {"S3 vertical, S1 and S2 horizontal: S1 first of the tie", {45, 0}, {135, 0}, {0, 90}, 70, 3, 45, 1},
    {"S2 vertical: Sh along S1", {60, 0}, {0, 90}, {150, 0}, 70, 2, 60, 1},
    {"plunges 45, 45, 0: S1 first of the tie, across S3", {0, 45}, {180, 45}, {90, 0}, 70, 1, 0, 0},
    {"three equal plunges: S1 both times", {10, 35.26f}, {130, 35.26f}, {250, 35.26f}, 70, 1, 10, 0},
    {"negative plunges count by their size", {70, -85}, {160, -5}, {250, 0}, 70, 1, 160, 1},
    {"all plunges 0: no vertical axis, Sh along S1", {350, 0}, {80, 0}, {170, 0}, 70, 0, 170, 0},
    {"largest plunge equal to the minimum is good", {0, 70}, {180, 20}, {90, 0}, 70, 1, 0, 1},
    {"minimum 0: every vertical axis is good", {300, 60}, {120, 30}, {30, 0}, 0, 1, 120, 1},
};

// Each case goes through the rule alone, with a count of 1.
TEST(ShSvRule, HandWorkedTensors) {
    Console quiet;
    trigoset();
    for (const ShCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const float a1 = rad(c.s1.az), p1 = rad(c.s1.pl), a2 = rad(c.s2.az), p2 = rad(c.s2.pl);
        const float a3 = rad(c.s3.az), p3 = rad(c.s3.pl);
        float az = -1.0f;
        int isv = -1, vq = -1;
        // The minimum plunge is passed in radians; the last argument is the number of tensors read
        // from the axis arrays.
        siap2sv2(&az, &isv, &vq, &a1, &p1, &a2, &p2, &a3, &p3, rad(c.minpl), 1);
        EXPECT_EQ(isv, c.isv);
        EXPECT_EQ(vq, c.vq);
        // A few float roundings of angles near 2 pi: 2e-6 rad is ~4 ulps there.
        // 180 reduces to 0, so the check is on the axial direction.
        double d = std::fmod(static_cast<double>(az) - c.azsh * kPi / 180.0 + 4 * kPi, kPi);
        // d is now the distance from az to the nearest multiple of pi, so 0 and 180 degrees both
        // match an expected 0.
        d = std::min(d, kPi - d);
        EXPECT_LT(d, 2e-6) << "AzShmax = " << az * 180.0 / kPi;
        // az must also come back already reduced to [0, pi), not merely equal modulo pi.
        EXPECT_GE(az, 0.0f);
        EXPECT_LT(az, anglerad.pi);
    }
}

TEST(ShSvRule, PlungeBeyondTheVerticalIsReportedAndCountedAsVertical) {
    // Six empty answers cover any pauses after the warning; none are checked as read.
    Console con(std::vector<std::string>(6, ""));
    trigoset();
    const float a1 = rad(0), p1 = rad(95), a2 = rad(30), p2 = 0, a3 = rad(120), p3 = 0;
    float az = 0;
    int isv = 0, vq = 0;
    siap2sv2(&az, &isv, &vq, &a1, &p1, &a2, &p2, &a3, &p3, rad(70), 1);
    // Although 95 degrees is out of range, S1 is still taken as vertical and of good quality.
    EXPECT_EQ(isv, 1);
    EXPECT_EQ(vq, 1);
    EXPECT_NEAR(az, rad(30), 1e-6);
    EXPECT_FLOAT_EQ(p1, rad(95));  // the stored plunge keeps its value
    EXPECT_LINES(con.lines(), {" Out of range plunge for", " iSi     =          1",
                               " data nb =          1"});
}

// With a count of 0 the sentinel 7s must survive, and nothing is printed.
TEST(ShSvRule, NoTensorComputesNothing) {
    trigoset();
    Console con;
    float az = 7;
    int isv = 7, vq = 7;
    const float z = 0;
    siap2sv2(&az, &isv, &vq, &z, &z, &z, &z, &z, &z, 1.0f, 0);
    EXPECT_EQ(az, 7);
    EXPECT_EQ(isv, 7);
    EXPECT_TRUE(con.text().empty());
}

// On a file channel the table is TAB-separated, without rules.
TEST(ShSvRule, TableOnAFileChannelIsTabSeparated) {
    Console quiet;
    trigoset();
    const float a1 = rad(300), p1 = rad(60), a2 = rad(120), p2 = rad(30), a3 = rad(30), p3 = 0, az = rad(120);
    const int isv = 1, vq = 0;
    const std::string path = "pb.txt";
    // Channel 40 is opened as a new file, so writepbsv2 takes its file-channel layout rather than
    // the console table.
    ASSERT_TRUE(host::open_channel(40, path, "new", "write"));
    writepbsv2(&az, &isv, &vq, &a1, &p1, &a2, &p2, &a3, &p3, 1, 40);
    host::close_channel(40);
    std::ifstream f(path);
    std::string h, row, more;
    std::getline(f, h);
    std::getline(f, row);
    // A third getline must fail: one header and exactly one row, with no rules.
    EXPECT_FALSE(std::getline(f, more));
    EXPECT_EQ(h, " \tData nb\tisv\tAzShmax\tS1_azim\tS1_plg\tS2_azim\tS2_plg\tS3_azim\tS3_plg\tvqual\t");
    EXPECT_EQ(row, " \t      1\t 1 \t  120.0\t  300.0\t  60.0\t  120.0\t  30.0\t   30.0\t   0.0\t  0  \t");
}

// The set of the menu tests: tensor 1 with S1 vertical, tensor 2 with a
// vertical axis below the default 70 degrees.
void two_tensors() {
    // stt2shv(5) resets the threshold to its default of 70 before the tensors are added; the quiet
    // console swallows its messages.
    tensor_set(200);
    Console quiet;
    stt2shv(5);
    add_tensor({0, 90}, {30, 0}, {120, 0});
    add_tensor({300, 60}, {120, 30}, {30, 0});
}

// Reads the isv column through the Sh/Sv variable map, so it only means something after a
// computation has added those columns.
int isv_of(int i) { return sttblk1.ISTT(i, sttblk1.JSTTACOL(sttblk1.IVSHSTT(2))); }

const char* kHeader = " |Data nb|isv|AzShmax|S1_azim|S1_plg|S2_azim|S2_plg|S3_azim|S3_plg|vqual|";
// Tensor 2 has S1 plunging 60, below 70, so it is the only row listed; tensor 1 with S1 at 90 is
// not.
const char* kRow2 = " |      2| 1 |  120.0|  300.0|  60.0|  120.0|  30.0|   30.0|   0.0|  0  |";

// "110" is refused for this type and the empty answer dismisses that message; "100" then computes
// and lists, and "99" leaves.
TEST(ShSvMenu, ComputesExtendsTheTypeAndListsLowPlunges) {
    two_tensors();
    Console con({"110", "", "100", "99"});
    stt2shv(0);
    const auto lines = con.lines();
    EXPECT_LINES(lines, {" DATA TYPE = Si(Euler)+r0             ", " NO Sv PLUNGE LISTING FOR THIS DATA TYPE", " ===> NO ACTION",
                         " Projecting S1,S2,S3 -> Sh1,Sh2,Sv", " nb of projected data =      2",
                         " minimum Sv plunge required =     70.000", " data with plunge lower than minimum:",
                         " " + std::string(72, '-'), kHeader, " " + std::string(72, '-'), kRow2});
    // 72 dashes plus the leading space give the row's width of 73.
    EXPECT_EQ(std::string(kRow2).size(), 73u);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" |", 0) == 0; }),
              2);  // the header and tensor 2 only
    // The computation turns type 200 into 210 and appends the Sh and isv columns to the type name.
    EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 210);
    EXPECT_EQ(sttblk2.TYPSTTNAM(sttblk1.ITYPSTT), "Si(Euler)+r0+aSh,iv");
    EXPECT_EQ(isv_of(1), 1);
    EXPECT_EQ(isv_of(2), 1);
    EXPECT_EQ(sttblk1.NSTT, 2);
}

TEST(ShSvMenu, AnswerNoKeepsTheComputedColumns) {
    two_tensors();
    {
        Console quiet({"100", "99"});
        stt2shv(0);
    }
    // Computing would give 1 for tensor 1, so finding 3 afterwards shows the answer "n" left the
    // column untouched.
    sttblk1.ISTT(1, sttblk1.JSTTACOL(sttblk1.IVSHSTT(2))) = 3;  // a mark the answer must keep
    Console con({"100", "", "n", "99"});
    stt2shv(0);
    EXPECT_LINES(con.lines(), {" Sh-Sv ALREADY COMPUTED", " => CALCULATION WILL OVERWRITE THEM",
                               " to overwrite current Sh, Sv data ?", " ==> NO ACTION"});
    EXPECT_EQ(isv_of(1), 3);
    EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 210);
    // Refusing must also skip the listing.
    for (const auto& l : con.lines()) EXPECT_NE(l, kHeader);
}

TEST(ShSvMenu, AnswerYesOverwritesInPlace) {
    two_tensors();
    {
        Console quiet({"100", "99"});
        stt2shv(0);
    }
    // A second computation must reuse the columns the first one added rather than extend the set
    // again.
    const int nvar = sttblk1.NVARSTT;
    sttblk1.ISTT(1, sttblk1.JSTTACOL(sttblk1.IVSHSTT(2))) = 3;
    Console con({"100", "", "y", "99"});
    stt2shv(0);
    EXPECT_EQ(isv_of(1), 1);
    EXPECT_EQ(sttblk1.NVARSTT, nvar);  // no second extension
}

TEST(ShSvMenu, NewMinimumRefusesNinetyFiveAndChangesTheQuality) {
    two_tensors();
    // "50" asks for a new minimum; 95 is refused, the empty answer dismisses the message, 55 is
    // taken, and "100" computes.
    Console con({"50", "95", "", "55", "100", "99"});
    stt2shv(0);
    EXPECT_LINES(con.lines(), {" outside [  0.000, 90.000]", " minimum Sv plunge required =     55.000",
                               " data with plunge lower than minimum:", kHeader});
    for (const auto& l : con.lines()) EXPECT_NE(l, kRow2);
    // Tensor 2's plunge of 60 now reaches 55, so its vq column becomes 1 and its row leaves the
    // listing.
    EXPECT_EQ(sttblk1.ISTT(2, sttblk1.JSTTACOL(sttblk1.IVSHSTT(3))), 1);
}

TEST(ShSvMenu, EmptySetCannotProceed) {
    fresh_tensor_set();
    Console con({""});
    stt2shv(0);
    // The single empty answer is the pause after the exit message and must be consumed.
    EXPECT_LINES(con.lines(), {" Number of saved tensors =      0", " ==> CANNOT PROCEED", " ==> EXITING"});
    EXPECT_EQ(con.unread(), "");
}

TEST(ShSvMenu, ResetPrintsTheThreshold) {
    Console con;
    // Mode 5 alone resets and prints the default threshold, with no menu and no input read.
    stt2shv(5);
    EXPECT_LINES(con.lines(), {" INITIALIZING S1,2,3 -> SH,h,v", " Sv plunge threshold =     70.000"});
}

}  // namespace
}  // namespace vuk::test
