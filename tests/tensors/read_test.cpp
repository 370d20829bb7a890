// Reading tensor files: column files (Euler angles or axes), catalogue and
// two-axis files, and the derivation of frames, Euler angles and axes.
// References: frames and axis angles computed in double precision in the
// test from the rotation R = Rz(theta) Rx(phi) Rz(psi) (S1, S2, S3 = columns
// 3, 1, 2) and from (cos a cos p, sin a cos p, sin p).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tensors/reading_menu.hpp"
#include "tensors_support.hpp"

namespace vuk {
namespace {

using test::Console;

using test::axis;
using test::column;
using test::dot;
using test::euler_frame;
using test::kD;
using test::kPi;
using test::Vec;

class Read : public test::TensorFiles {
protected:
    // Reads `name` with read format 1 of the type, through the menu.
    static std::vector<std::string> read_columns(int id, const std::string& name) {
        test::set_tensor_type(id);
        sttblk1.IFMTRSTT = 1;
        Console con({"1000", name, "99", "99", "1000", "99"});
        sttread0(0);
        EXPECT_EQ(con.unread(), "");
        return con.lines();
    }
    static std::vector<std::string> read_fixed(int id, int ifmt, const std::string& name, bool* ok = nullptr) {
        return test::read_fixed(id, ifmt, name, ok);
    }
    static float az(int i, int j) { return test::axis_deg(i, j, true); }
    static float pl(int i, int j) { return test::axis_deg(i, j, false); }
    static float rdeg(int i, int v) { return test::var_deg(i, v); }
    static void expect_consistent_set() { test::expect_consistent_set(); }
    // Longitude, latitude and depth of tensor i, as read.
    static void expect_xyz(int i, float x, float y, float z) {
        const SttBlk1& b = sttblk1;
        EXPECT_EQ(b.RSTT(i, sttcol(b.IVCCSTT(1))), x);
        EXPECT_EQ(b.RSTT(i, sttcol(b.IVCCSTT(2))), y);
        EXPECT_EQ(b.RSTT(i, sttcol(b.IVCCSTT(3))), z);
    }
    // Axis j of tensor i is the line (az, pl) given in degrees.
    static void expect_axis(int i, int j, double a, double p, double tol = 1e-6) {
        EXPECT_NEAR(std::fabs(dot(column(i, j), axis(a, p))), 1, tol) << "tensor " << i << " S" << j;
    }
};

TEST_F(Read, EulerAnglesToAxes) {
    write_file("eu.txt",
               "'Euler set'\n'theta' 'phi' 'psi' 'r0'\n"
               "90 0 0 0.25\n"       // S1 vertical
               "180 90 0 0.5\n"      // S1 horizontal, east
               "45 30 20 0.75\n"
               "400 -30 100 1\n"     // outside the normal ranges
               "-10 150 -170 0\n");  // S1 upward: turned down
    const auto lines = read_columns(200, "eu.txt");
    EXPECT_LINES(lines, {" Generating labels", " Generating ID#", " Converting Euler angles to radians",
                         " Normalizing Euler's angles", " S1 and S3 down", " theta in [0,2pi[", " phi   in [0,pi/2]",
                         " psi   in [-pi/2,pi/2]", " Building SG: Euler -> SG", " Computing: SG -> (azimuth,plunge)",
                         " Normalizing in [0,360[, [-90,+90]"});
    const SttBlk1& b = sttblk1;
    ASSERT_EQ(b.NSTT, 5);
    EXPECT_EQ(sttblk2.TITLESTT, "Euler set");
    EXPECT_EQ(sttblk2.FNAMESTT, "eu.txt");
    EXPECT_EQ(sttblk2.CSTT(3, 1), "label unread => generated");
    EXPECT_EQ(sttblk2.ISTTCOLNAM(1), "ID_generat");
    EXPECT_FLOAT_EQ(b.RSTT(2, 4), 0.5f);
    expect_consistent_set();
    // By hand: theta 90, phi 0: S1 down the vertical, S2 east, S3 south.
    EXPECT_NEAR(pl(1, 1), 90, 1e-4);
    EXPECT_NEAR(az(1, 2), 90, 1e-4);
    EXPECT_NEAR(pl(1, 2), 0, 1e-4);
    EXPECT_NEAR(az(1, 3), 180, 1e-4);
    EXPECT_NEAR(pl(1, 3), 0, 1e-4);
    // theta 180, phi 90: S1 horizontal east, S2 south, S3 vertical.
    EXPECT_NEAR(az(2, 1), 90, 1e-4);
    EXPECT_NEAR(pl(2, 1), 0, 1e-4);
    EXPECT_NEAR(az(2, 2), 180, 1e-4);
    EXPECT_NEAR(pl(3 - 1, 3), 90, 1e-2);  // asin near 1: ~sqrt of an ulp
    // The others: the same axes (as lines) as the frame of the angles read.
    const double given[3][3] = {{45, 30, 20}, {400, -30, 100}, {-10, 150, -170}};
    for (int r = 0; r < 3; ++r) {
        Vec e[3];
        euler_frame(e, given[r][0], given[r][1], given[r][2]);
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(std::fabs(dot(column(r + 3, j), e[j - 1])), 1, 1e-6);
    }
    // theta 45, phi 30 are already normal: S1 azimuth theta - 90 = 315, plunge 90 - phi.
    EXPECT_NEAR(az(3, 1), 315, 1e-4);
    EXPECT_NEAR(pl(3, 1), 60, 1e-4);
}

TEST_F(Read, AxesToEulerAngles) {
    write_file("ax.txt",
               "'Axes'\n'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0'\n"
               "0 90 90 0 180 0 0.3\n"    // S1 vertical
               "90 0 180 0 0 90 0.6\n"    // S1 horizontal
               "30 0 120 45 300 45 0.1\n"
               "210 -20 120 0 210 70 0.9\n"  // S1 given upward
               // S1 plunging 29 degrees, S2 half a degree off perpendicular
               // (within tolerance) at a plunge whose sine exceeds that of
               // the angle phi between S1 and the vertical: the arc sine of
               // the quotient would be NaN.
               "0 29 180 61.5 90 0 0.5\n");
    const auto lines = read_columns(250, "ax.txt");
    EXPECT_LINES(lines, {" Converting azimuth, plunge to radians", " Building SG:",
                         "     S1,S2,S3 (azimuth,plunge) -> SG", " Checking [V1,V2,V3] orthogonality", " Done",
                         " Computing: (azimuth,plunge) -> Euler", " Normalizing Euler's angles"});
    for (const auto& l : lines) EXPECT_EQ(l.find("non orthogonal"), std::string::npos) << l;
    ASSERT_EQ(sttblk1.NSTT, 5);
    expect_consistent_set();
    const double given[5][6] = {{0, 90, 90, 0, 180, 0},
                                {90, 0, 180, 0, 0, 90},
                                {30, 0, 120, 45, 300, 45},
                                {210, -20, 120, 0, 210, 70}};
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j) expect_axis(i, j, given[i - 1][2 * j - 2], given[i - 1][2 * j - 1]);
    // S1 horizontal: theta = az1 + 90 (mod 360), phi 90.
    EXPECT_NEAR(rdeg(2, sttblk1.IVEUSTT(1)), 180, 1e-4);
    EXPECT_NEAR(rdeg(2, sttblk1.IVEUSTT(2)), 90, 1e-4);
    // S1 vertical: phi 0.
    EXPECT_NEAR(rdeg(1, sttblk1.IVEUSTT(2)), 0, 1e-4);
    // The nearly perpendicular S2: finite angles, S1 as given, S2 within half a degree.
    for (int v = 1; v <= 13; ++v) {
        if (sttblk1.IVASTTTYPE(v) == 1) {
            EXPECT_TRUE(std::isfinite(sttblk1.RSTT(5, sttcol(v)))) << v;
        }
    }
    expect_axis(5, 1, 0, 29);
    EXPECT_GT(std::fabs(dot(column(5, 2), axis(180, 61.5))), std::cos(0.6 * kD));
}

TEST_F(Read, AxesOffPerpendicularAreReportedAndRebuilt) {
    // S1 and S3 88 degrees apart: beyond the second tolerance (|cos| 0.035).
    write_file("ax.txt", "'Axes'\n'names'\n0 0 90 0 0 88 0.5\n");
    test::set_tensor_type(250);
    sttblk1.IFMTRSTT = 1;
    Console con({"1000", "ax.txt", "99", "99", "1000", "", "", "99"});
    sttread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" matrix number =    1", " angle (V1,V3) =   88.000",
                               "  Found non orthogonal Si axis", "    with the input file values",
                               " ===> HIT RETURN TO CONTINUE"});
}

TEST_F(Read, AxesWithThreeCoordinates) {
    write_file("ax3.txt",
               "'Sites'\n'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0' 'x' 'y' 'z'\n"
               "30 0 120 45 300 45 0.1 -88.78 13.78 193.5\n"
               "0 90 90 0 180 0 0.9 2.25 -45.5 0\n");
    read_columns(253, "ax3.txt");
    const SttBlk1& b = sttblk1;
    ASSERT_EQ(b.NSTT, 2);
    expect_consistent_set();
    expect_axis(1, 1, 30, 0);
    expect_axis(1, 2, 120, 45);
    expect_axis(1, 3, 300, 45);
    expect_axis(2, 1, 0, 90);
    const float cc[2][3] = {{-88.78f, 13.78f, 193.5f}, {2.25f, -45.5f, 0}};
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(b.RSTT(i, sttcol(b.IVCCSTT(k))), cc[i - 1][k - 1]);
    EXPECT_FLOAT_EQ(b.RSTT(2, sttcol(b.IVR0STT)), 0.9f);
}

TEST_F(Read, TwoAxisFiles) {
    write_file("two.txt",
               "'Two axes, no r0'\nheader\n"
               "30 10 120 0\n"
               "0,90\n 90 0\n"           // one record over two lines
               "45 0 135 0 999\n");     // a fifth value is passed over
    read_fixed(250, 2, "two.txt");
    ASSERT_EQ(sttblk1.NSTT, 3);
    EXPECT_EQ(sttblk2.TITLESTT, "Two axes, no r0");
    EXPECT_EQ(sttblk2.CSTT(2, 1), "Generated label");
    EXPECT_EQ(sttblk2.CSTTCOLNAM(1), "label_gene");
    EXPECT_FLOAT_EQ(sttblk1.RSTT(3, sttcol(sttblk1.IVR0STT)), 0.5f);
    expect_consistent_set();
    const double given[3][4] = {{30, 10, 120, 0}, {0, 90, 90, 0}, {45, 0, 135, 0}};
    for (int i = 1; i <= 3; ++i) {
        expect_axis(i, 1, given[i - 1][0], given[i - 1][1]);
        expect_axis(i, 3, given[i - 1][2], given[i - 1][3]);
        const Vec s1 = axis(given[i - 1][0], given[i - 1][1]), s3 = axis(given[i - 1][2], given[i - 1][3]);
        const Vec s2 = {s3.y * s1.z - s3.z * s1.y, s3.z * s1.x - s3.x * s1.z, s3.x * s1.y - s3.y * s1.x};
        EXPECT_NEAR(std::fabs(dot(column(i, 2), s2)), 1, 1e-6);
    }
}

TEST_F(Read, TwoAxisFileEndingAtItsTitleOrHeaderHoldsNoTensor) {
    for (const char* body : {"", "'only a title'\n", "'title'\n'header'\n"}) {
        SCOPED_TRACE(body);
        write_file("t.txt", body);
        bool ok = false;
        const auto lines = read_fixed(253, 4, "t.txt", &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(sttblk1.NSTT, 0);
        EXPECT_LINES(lines, {" Actually read   :      0 DATA"});
    }
}

// Catalogue lines built field by field at their columns.
std::string rj(const std::string& s, int w) { return std::string(w - s.size(), ' ') + s; }
std::string ndk_event(const std::string& name, const char* lat, const char* lon, const char* dep,
                      const std::string& axes5) {
    return "PDE 2005/01/01 01:20:05.4 " + rj(lat, 7) + rj(lon, 8) + rj(dep, 6) + " 5.0 0.0 SOMEWHERE\n" + name +
           " B:  0    0   0 S: 99  196  50 M:  0    0   0 CMT: 1 TRIHD:  0.6\n"
           "CENTROID:     -0.3 0.9  13.76 0.06  -89.08 0.09 162.8 12.5 FREE S-20050101012107\n"
           "23  0.838 0.201 -0.005 0.231 -0.833 0.270  1.050 0.121 -0.369 0.161\n" +
           axes5 + "   1.581 151 61 -97 12 28 -42\n";
}
// T, N, P: eigenvalue, plunge, azimuth each.
std::string ndk_axes(const char* tp, const char* ta, const char* np, const char* na, const char* pp,
                     const char* pa, const char* te = "1.321", const char* ne = "-0.034", const char* pe = "-1.287") {
    return "V10" + rj(te, 8) + rj(tp, 3) + rj(ta, 4) + rj(ne, 8) + rj(np, 3) + rj(na, 4) + rj(pe, 8) + rj(pp, 3) +
           rj(pa, 4);
}

// A dek event: id, latitude, longitude and depth on line 1; on line 4 T,
// N, P (S3, S2, S1), each an eigenvalue, a plunge and an azimuth.
std::string dek_event(const std::string& id, const char* lat, const char* lon, const char* dep, const char* tp,
                      const char* ta, const char* np, const char* na, const char* pp, const char* pa,
                      const char* te = "1.32", const char* ne = "-0.03", const char* pe = "-1.29") {
    return id + "  some text here     " + rj(lat, 6) + " " + rj(lon, 7) + " " + rj(dep, 5) +
           " rest\nsecond line\nthird line\n" + rj(te, 7) + rj(tp, 3) + rj(ta, 4) + rj(ne, 7) + rj(np, 3) + rj(na, 4) +
           rj(pe, 7) + rj(pp, 3) + rj(pa, 4) + " more\n";
}

TEST_F(Read, CatalogueFiveLinesPerEvent) {
    // P (S1) az 30 pl 0, N (S2) az 120 pl 45, T (S3) az 300 pl 45; then S1
    // vertical; then an event cut short by the end of the file.
    const std::string ev1 = ndk_event("C200501010120A  ", "13.78", "-88.78", "193.0",
                                      ndk_axes("45", "300", "45", "120", " 0", "30"));
    const std::string ev2 = ndk_event("B123456789012345", "1378", "-8878", " 335", ndk_axes("", "90", " 0", "",
                                                                                          "90", "0"));
    write_file("cat.ndk", ev1 + ev2 + ev1.substr(0, 200));
    const auto lines = read_fixed(253, 2, "cat.ndk");
    EXPECT_LINES(lines, {" Generating r0", " - - - - - - - - - - - - - - - - - - - - - -", " Input file cat.ndk is closed",
                         " Title = cat.ndk", " Could read up to:   3000 DATA", " Actually read   :      2 DATA"});
    ASSERT_EQ(sttblk1.NSTT, 2);
    EXPECT_EQ(sttblk2.TITLESTT, "cat.ndk");
    EXPECT_EQ(sttblk2.CSTT(1, 1).str(), padded("C200501010120A", 25));
    EXPECT_EQ(sttblk2.CSTT(2, 1).str(), padded("B123456789012345", 25));
    EXPECT_EQ(sttblk2.CSTTCOLNAM(1), "CMT_ID");
    const SttBlk1& b = sttblk1;
    const int x = sttcol(b.IVCCSTT(1)), y = sttcol(b.IVCCSTT(2)), z = sttcol(b.IVCCSTT(3));
    EXPECT_EQ(b.RSTT(1, y), 13.78f);
    EXPECT_EQ(b.RSTT(1, x), -88.78f);
    EXPECT_EQ(b.RSTT(1, z), 193.0f);
    EXPECT_EQ(b.RSTT(2, y), 13.78f);  // digits without a point take the field's decimals
    EXPECT_EQ(b.RSTT(2, x), -88.78f);
    EXPECT_EQ(b.RSTT(2, z), 33.5f);
    EXPECT_EQ(b.RSTT(1, sttcol(b.IVR0STT)), 0.5f);
    expect_consistent_set();
    expect_axis(1, 1, 30, 0);
    expect_axis(1, 2, 120, 45);
    expect_axis(1, 3, 300, 45);
    expect_axis(2, 1, 0, 90);  // blank T plunge and N azimuth read as 0
    expect_axis(2, 2, 0, 0);
    expect_axis(2, 3, 90, 0);
}

TEST_F(Read, CatalogueFourLinesPerEvent) {
    auto event = [](const std::string& id) {
        return dek_event(id, "1378", "-88.78", "193.0", "45", "300", "45", "120", "0", "30");
    };
    write_file("cat.dek", event("EVT00001") + event("EVT00002") + event("EVT00003").substr(0, 70));
    read_fixed(253, 3, "cat.dek");
    ASSERT_EQ(sttblk1.NSTT, 2);
    EXPECT_EQ(sttblk2.CSTT(2, 1).str(), padded("EVT00002", 25));
    expect_xyz(1, -88.78f, 13.78f, 193.0f);
    expect_consistent_set();
    expect_axis(2, 1, 30, 0);
    expect_axis(2, 2, 120, 45);
    expect_axis(2, 3, 300, 45);
}

// One event per catalogue layout with every field as wide as its values
// go: a minus sign, three-digit longitude and azimuths, two-digit plunges,
// eigenvalues filling their fields, a full-width name. A field read one
// column late or early loses a sign or a digit, or takes in the next
// field's first column (an azimuth then ends in the next eigenvalue's sign,
// "359-", no number). Columns (first-last): ndk line 1 latitude 27-33,
// longitude 34-41, depth 42-47 (each with its blank separator in front),
// line 2 name 1-16, line 5 from column 4 T, N, P each an eigenvalue (8), a
// plunge (3), an azimuth (4); dek line 1 name 1-8, latitude 30-35,
// longitude 37-43, depth 45-49, line 4 from column 1 the same with
// eigenvalues of 7. The values are kept as read (degrees, km); the axes are
// orthogonal to within 0.03 degree.
TEST_F(Read, CatalogueFullWidthFieldsReadWhole) {
    struct Case {
        const char* what;
        int ifmt;
        std::string file;
        const char* label;
        float x, y, z;       // longitude, latitude, depth
        float az[3], pl[3];  // S1 (P), S2 (N), S3 (T)
    };
    const std::vector<Case> cases = {
        {"ndk", 2,
         ndk_event("C201512312359ABC", "-13.78", "-116.54", "650.5",
                   ndk_axes("37", "205", "13", "105", "50", "359", "1100.000", "-100.001", "-999.999")),
         "C201512312359ABC", -116.54f, -13.78f, 650.5f, {359, 105, 205}, {50, 13, 37}},
        {"dek", 3,
         dek_event("C123199A", "-13.78", "-116.54", "650.5", "13", "253", "50", "359", "37", "153", "1100.00",
                   "-100.01", "-999.99"),
         "C123199A", -116.54f, -13.78f, 650.5f, {153, 359, 253}, {37, 50, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file("wide.txt", c.file);
        bool ok = false;
        test::read_fixed(253, c.ifmt, "wide.txt", &ok, false);
        ASSERT_TRUE(ok);
        ASSERT_EQ(sttblk1.NSTT, 1);
        EXPECT_EQ(sttblk2.CSTT(1, 1).str(), padded(c.label, 25));
        expect_xyz(1, c.x, c.y, c.z);
        const SttBlk1& b = sttblk1;
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(b.RSTT(1, sttcol(b.IVAZSTT(j))), c.az[j - 1]) << "S" << j;
            EXPECT_EQ(b.RSTT(1, sttcol(b.IVPLSTT(j))), c.pl[j - 1]) << "S" << j;
        }
    }
}

TEST_F(Read, CatalogueBlankLinesAreNoEvents) {
    // Blank lines before, between, inside and after the events of both
    // layouts: the two events are read, and the file is not refused.
    const std::string ndk1 = ndk_event("C200501010120A  ", "13.78", "-88.78", "193.0",
                                       ndk_axes("45", "300", "45", "120", " 0", "30"));
    const std::string ndk2 = ndk_event("C200602030405B  ", "-1.50", "120.25", "33.0",
                                       ndk_axes("30", "110", "60", "290", " 0", "200"));
    const std::string dek1 = dek_event("EVT00001", "1378", "-88.78", "193.0", "45", "300", "45", "120", "0", "30");
    const std::string dek2 = dek_event("EVT00002", "-150", "120.25", "33.0", "30", "110", "60", "290", "0", "200");
    const auto with_blanks = [](const std::string& e1, const std::string& e2) {
        const std::size_t second = e2.find('\n') + 1;
        return "\n" + e1 + "\n \t\n" + e2.substr(0, second) + "  \n" + e2.substr(second) + "\n\n";
    };
    for (const int ifmt : {2, 3}) {
        SCOPED_TRACE(ifmt == 2 ? "ndk" : "dek");
        write_file("cat.txt", ifmt == 2 ? with_blanks(ndk1, ndk2) : with_blanks(dek1, dek2));
        bool ok = false;
        const auto lines = read_fixed(253, ifmt, "cat.txt", &ok);
        ASSERT_TRUE(ok);
        EXPECT_LINES(lines, {" Actually read   :      2 DATA"});
        ASSERT_EQ(sttblk1.NSTT, 2);
        expect_xyz(2, 120.25f, -1.5f, 33.0f);
        expect_consistent_set();
        expect_axis(1, 1, 30, 0);
        expect_axis(1, 3, 300, 45);
        // P (S1) az 200 pl 0, N (S2) az 290 pl 60, T (S3) az 110 pl 30.
        expect_axis(2, 1, 200, 0);
        expect_axis(2, 2, 290, 60);
        expect_axis(2, 3, 110, 30);
    }
}

TEST_F(Read, ReadErrorsDropTheSet) {
    // A dek event whose axis line had its blanks turned into TABs by an
    // editor: "   1.32 45 300" begins with a TAB, the eigenvalue field holds
    // it. Its box names the TAB among the fixed columns as the cause.
    std::string tabbed = dek_event("EVT00001", "1378", "-88.78", "193.0", "45", "300", "45", "120", "0", "30");
    tabbed.replace(tabbed.rfind('\n', tabbed.size() - 2) + 1, 3, "\t");
    // An ndk event whose axis line had the same done: "V10   1.321" holds
    // "V10\t1.321", the TAB in the eigenvalue field of columns 4-11.
    std::string ndk_tabbed = ndk_event("C200501010120A  ", "13.78", "-88.78", "193.0",
                                       ndk_axes("45", "300", "45", "120", " 0", "30"));
    ndk_tabbed.replace(ndk_tabbed.rfind("V10") + 3, 3, "\t");
    struct Case {
        int id, ifmt;
        std::string body;
        const char* line;
        bool tab = false;
    } cases[] = {
        {250, 2, "'t'\n'h'\n30 10 120 x\n", " WHILE READING DATA NUMBER 1"},
        {250, 2, "'t'\n'h'\n30 10 120 0\n30,,120 0\n", " WHILE READING DATA NUMBER 2"},  // an empty value
        {253, 2,
         ndk_event("C200501010120A  ", "13.78", "-88.78", "193.0", ndk_axes("45", "300", "45", "120", " 0", "30")) +
             ndk_event("C2", "13.78", "-88.78", "193.0", ndk_axes("45", "300", "45", "120", " 0", "3O")),
         " WHILE READING DATA NUMBER 2"},
        // a line too short for its last field
        {253, 3, "EVT00001  some text here     1378\n", " WHILE READING DATA NUMBER 1"},
        {253, 3, tabbed, " WHILE READING DATA NUMBER 1", true},
        {253, 2, ndk_tabbed, " WHILE READING DATA NUMBER 1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        write_file("bad.txt", c.body);
        bool ok = true;
        const auto lines = read_fixed(c.id, c.ifmt, "bad.txt", &ok);
        EXPECT_FALSE(ok);
        if (c.tab)
            EXPECT_LINES(lines, {c.line, " TAB IN FIXED COLUMNS", " ==> BLANKS REPLACED BY TABS SHIFT THE COLUMNS",
                                 " Input file bad.txt has been closed"});
        else EXPECT_LINES(lines, {c.line, " Input file bad.txt has been closed"});
        EXPECT_EQ(std::count(lines.begin(), lines.end(), " TAB IN FIXED COLUMNS"), c.tab ? 1 : 0);
    }
    // Through the menu: the failure end empties the set.
    write_file("bad.txt", "'t'\n'h'\n30 10 120 x\n");
    test::set_tensor_type(250);
    Console con({"2", "1000", "bad.txt", "", "", "99"});
    sttread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_EQ(sttblk1.ITYPSTT, 0);
    EXPECT_EQ(sttblk1.NSTT, 0);
    EXPECT_LINES(con.lines(), {" INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE",
                               " CURRENTLY LOADED STRESS TENSOR DATA TYPE", " Type name    : STRESS (NONE YET)",
                               " Format name  : " + padded("2(AP)-PT: a1,p1,a3,p3", 35)});
}

TEST_F(Read, CapacityOfTheSet) {
    for (int extra : {0, 1}) {
        std::string body = "'many'\n'h'\n";
        for (int i = 0; i < kMaxStt + extra; ++i) body += std::to_string(i % 360) + " 10 " + std::to_string((i + 90) % 360) + " 0\n";
        write_file("many.txt", body);
        const auto lines = read_fixed(250, 2, "many.txt");
        EXPECT_EQ(sttblk1.NSTT, kMaxStt);
        EXPECT_LINES(lines, {" reached array size", " => data may not have been fully read",
                             " Actually read   :   3000 DATA"});
    }
}

TEST_F(Read, ASetWithShColumnsCannotBeChosenForReading) {
    test::set_tensor_type(200);
    {
        Console quiet;
        stttype(210, 11);
    }
    sttblk1.NSTT = 4;
    // The refusal box (Return), the type selection (250, leave), the menu (leave).
    Console con({"", "250", "99", "99"});
    sttread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" CANNOT READ STRESS TENSOR DATA TYPE", " Type name    : Si(Euler)+r0+aSh,iv",
                               " CANNOT DEAL WITH Sv, Sh INPUT", " => USE SAME DATA FILE", " => BUT DO NOT READ Sv, Sh",
                               " Type name    : Si(Az,Pl)+r0", " " + padded("2(AP)-PT: a1,p1,a3,p3", 35) + ".... 2"});
    EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 210);  // nothing read: the set stays
    EXPECT_EQ(sttblk1.NSTT, 4);
}

TEST_F(Read, TheMenu) {
    // First visit with no set: type 200, format 1, no dialogue; unknown
    // codes; the r0 line for the catalogue formats only.
    Console con({"2", "", "100", "253", "99", "3", "200", "0.25", "4", "7", "", "99"});
    sttread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" Type name    : Si(Euler)+r0", " Format name  : " + padded("3ER: theta,phi,psi,r0", 35),
                               " CHANGE FORMAT                     Command",
                               " " + padded("3ER: theta,phi,psi,r0", 35) + ".... 1", " UNKNOWN ANSWER !",
                               " ==> BACK TO MENU WITHOUT ACTION", " " + padded("CMT-dek-PBT", 35) + ".... 3",
                               " Arbitrary value for r0 .........200 .500    ",
                               " Arbitrary value for r0 .........200 .250    ", " UNKNOWN ANSWER !"});
    // Format 4 chosen: no r0 line after it.
    const auto l = con.lines();
    int last_r0 = -1, last_fmt4 = -1;
    for (int k = 0; k < static_cast<int>(l.size()); ++k) {
        if (l[k].find("Arbitrary value") != std::string::npos) last_r0 = k;
        if (l[k] == " Format index :      4") last_fmt4 = k;
    }
    EXPECT_GT(last_fmt4, last_r0);
    EXPECT_EQ(sttblk1.ITYPSTT, 0);  // nothing read: the set is untouched
}

}  // namespace
}  // namespace vuk
