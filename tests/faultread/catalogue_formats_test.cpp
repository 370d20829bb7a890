// Catalogue and fault-plane-solution files through the reading menu: Global
// CMT ndk and dek events written from the formats' published column
// descriptions, FPFIT and HASH lines with their hemisphere letters and
// date labels, GF-CDA lines with implied decimals; their errors, the
// capacity, blank lines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue_lines.hpp"
#include "reading_fixture.hpp"

namespace vuk::test {
namespace {

constexpr double kD2R = 3.14159265358979323846 / 180;

// The message line of the read error of event 3: 35 characters.
const std::string kError3 = " " + padded("WHILE READING DATA NUMBER 3", 35);

class CatalogueFormats : public FsReadTest {
protected:
    // No header menu; `pauses` boxes.
    static std::vector<std::string> read(int type, int format, const std::string& file, int pauses = 0) {
        return read_as(type, format, file, {}, pauses);
    }
    static double deg(int i, int var) { return stored(i, var) / kD2R; }
    static std::string label(int i) { return std::string(fsblk2.CFS(i, fsblk1.JFSACOL(fsblk1.IVLABFS)).view()); }
};

// Auxiliary plane of (s, d, r) in degrees, double precision.
void auxiliary(double s, double d, double r, double& s2, double& d2, double& r2) {
    s *= kD2R, d *= kD2R, r *= kD2R;
    double u[3] = {std::cos(s) * std::cos(r) + std::sin(s) * std::sin(r) * std::cos(d),
                   std::sin(s) * std::cos(r) - std::cos(s) * std::sin(r) * std::cos(d), -std::sin(r) * std::sin(d)};
    double n[3] = {std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)};
    const double f = u[2] >= 0 ? 1 : -1;
    for (int k = 0; k < 3; ++k) std::swap(u[k], n[k]), u[k] *= f, n[k] *= f;
    s2 = std::atan2(n[0], -n[1]);
    if (s2 < 0) s2 += 2 * 3.14159265358979323846;
    d2 = std::acos(n[2]);
    r2 = std::atan2(-u[2] / std::sin(d2), u[0] * std::cos(s2) + u[1] * std::sin(s2));
    s2 /= kD2R, d2 /= kD2R, r2 /= kD2R;
}

TEST_F(CatalogueFormats, GlobalCmtNdkEventGivesItsPlanesAndPosition) {
    const auto lines =
        read(313, 4, ndk_event("2005/01/01", "01:20:05.4", "13.78", "-88.78", "193.1", {9, 29, 142, 133, 72, 66}));
    const FsBlk1& b = fsblk1;
    ASSERT_EQ(b.NFS, 1);
    // Type 313: X, Y, Z, then the planes.
    EXPECT_FLOAT_EQ(stored(1, 1), -88.78f);
    EXPECT_FLOAT_EQ(stored(1, 2), 13.78f);
    EXPECT_FLOAT_EQ(stored(1, 3), 193.1f);
    const double want[6] = {9, 29, 142, 133, 72, 66};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(deg(1, 4 + k), want[k], 1e-3) << "variable " << 4 + k;
    EXPECT_EQ(label(1), "2005/01/01 01:20:05.4");
    // The two planes of the file are nodal planes of one double couple, to
    // the file's rounding of whole degrees.
    double s2, d2, r2;
    auxiliary(9, 29, 142, s2, d2, r2);
    EXPECT_NEAR(s2, 133, 1.5);
    EXPECT_NEAR(d2, 72, 1.5);
    EXPECT_NEAR(r2, 66, 1.5);
    EXPECT_EQ(b.IFS(1, 1), 1);
    EXPECT_EQ(fsblk2.TITLEFS.trimmed(), "in.txt");
    EXPECT_LINES(lines, {" Input file in.txt is closed", " Actually read   :      1 DATA", " Creating ID number"});
}

TEST_F(CatalogueFormats, GlobalCmtFilesOfManyEvents) {
    // Plane 2 is the auxiliary plane of plane 1 to whole degrees, as the
    // catalogues give it (within 0.6 degree of perpendicular).
    std::string ndk, dek;
    std::vector<std::array<int, 6>> planes;
    for (int e = 0; e < 40; ++e) {
        double s2, d2, r2;
        auxiliary(e * 9, 10 + e, -170 + 8 * e, s2, d2, r2);
        const auto whole = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
        const int np[6] = {e * 9, 10 + e, -170 + 8 * e, whole(s2) % 360, whole(d2), whole(r2)};
        planes.push_back({np[0], np[1], np[2], np[3], np[4], np[5]});
        ndk += ndk_event("2010/02/03", "04:05:06.7", "-" + std::to_string(e) + ".50", std::to_string(100 + e) + ".25",
                         std::to_string(10 + e) + ".0", np);
        dek += dek_event("C" + std::to_string(100 + e) + "A REGION NAME", "-" + std::to_string(e) + ".50",
                         std::to_string(100 + e) + ".25", std::to_string(10 + e) + ".0", np);
    }
    for (const int format : {3, 4}) {
        SCOPED_TRACE(format);
        reset_fault_reading();
        read(313, format, format == 4 ? ndk : dek);
        ASSERT_EQ(fsblk1.NFS, 40);
        for (int e = 0; e < 40; e += 13) {
            const int i = e + 1;
            EXPECT_FLOAT_EQ(stored(i, 1), 100 + e + 0.25f);
            EXPECT_FLOAT_EQ(stored(i, 2), -(e + 0.5f));
            EXPECT_FLOAT_EQ(stored(i, 3), 10.0f + e);
            EXPECT_NEAR(std::fmod(deg(i, 4) + 360, 360), e * 9 % 360, 1e-3);
            EXPECT_NEAR(deg(i, 6), -170 + 8 * e, 1e-3);
            EXPECT_NEAR(deg(i, 7), planes[e][3], 1e-3);
            EXPECT_NEAR(deg(i, 9), planes[e][5], 1e-3);
        }
        if (format == 3) {
            EXPECT_EQ(label(1), "C100A REGION NAME    ");  // 19 columns and two blanks
        }
    }
    // The dek file as type 300: the same planes, no position, labels 1..n
    // (not those of an earlier set).
    reset_fault_reading();
    write_file("labelled.txt", "'t'\n'n'\n30 60 90 210 30 90\n30 60 90 210 30 90\n");
    {
        Console con(choose(300, 1) + column_read("labelled.txt") + std::vector<std::string>{"99"});
        fsread0(0);
    }
    fsblk2.CFS(2, 1) = "from an earlier file";
    read(300, 3, dek);
    ASSERT_EQ(fsblk1.NFS, 40);
    EXPECT_NEAR(deg(2, 1), 9, 1e-3);
    EXPECT_NEAR(deg(2, 6), planes[1][5], 1e-3);
    EXPECT_EQ(fsblk2.CFS(2, 1).trimmed(), "2");
    EXPECT_EQ(fsblk2.CFS(40, 1).trimmed(), "40");
}

TEST_F(CatalogueFormats, CmtIncompleteEventDroppedAndBadFieldReported) {
    const int np[6] = {10, 20, 30, 251, 80, 107};
    std::string two = ndk_event("2005/01/01", "01:20:05.4", "1.00", "2.00", "3.0", np);
    two += two;
    read(313, 4, two + "PDE 2005/01/01 01:20:05.4\nonly two lines\n");
    EXPECT_EQ(fsblk1.NFS, 2);

    reset_fault_reading();
    std::string bad = two + ndk_event("2005/01/01", "01:20:05.4", "1.00", "2.x0", "3.0", np);
    // The error box, then the reset warning.
    const auto lines = read(313, 4, bad, 2);
    EXPECT_LINES(lines, {kError3, " Input file in.txt has been closed",
                         " INPUT FILE HAS NOT BEEN READ"});
    EXPECT_EQ(fsblk1.NFS, 0);
    EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), 0);
}

TEST_F(CatalogueFormats, BlankLinesAreNoCmtEvents) {
    // Blank lines before, between, inside and after the events: two events
    // whatever the blank lines, never an event of zero planes.
    const int np1[6] = {9, 29, 142, 133, 72, 66}, np2[6] = {200, 40, -100, 35, 51, -82};
    const std::string ndk1 = ndk_event("2005/01/01", "01:20:05.4", "13.78", "-88.78", "193.1", np1);
    const std::string ndk2 = ndk_event("2006/02/03", "04:05:06.7", "-1.50", "120.25", "33.0", np2);
    const std::string dek1 = dek_event("C010105A SALVADOR", "13.78", "-88.78", "193.1", np1);
    const std::string dek2 = dek_event("C020306B SULAWESI", "-1.50", "120.25", "33.0", np2);
    const auto with_blanks = [](const std::string& e1, const std::string& e2) {
        const std::size_t second = e2.find('\n') + 1;  // a blank line after the first line of event 2
        return "\n" + e1 + "\n  \t \n" + e2.substr(0, second) + "   \n" + e2.substr(second) + "\n\n";
    };
    const struct {
        int type, format;
        std::string file;
    } cases[] = {{313, 4, with_blanks(ndk1, ndk2)},
                 {313, 3, with_blanks(dek1, dek2)},
                 {300, 3, with_blanks(dek1, dek2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " format " + std::to_string(c.format));
        reset_fault_reading();
        const auto lines = read(c.type, c.format, c.file);
        ASSERT_EQ(fsblk1.NFS, 2);
        EXPECT_LINES(lines, {" Actually read   :      2 DATA"});
        const int first = c.type == 313 ? 4 : 1;  // type 313: X, Y, Z come first
        const double want[2][6] = {{9, 29, 142, 133, 72, 66}, {200, 40, -100, 35, 51, -82}};
        for (int i = 1; i <= 2; ++i)
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(deg(i, first + k), want[i - 1][k], 1e-3) << "event " << i << " variable " << first + k;
        if (c.type == 313) {
            EXPECT_FLOAT_EQ(stored(2, 1), 120.25f);
            EXPECT_FLOAT_EQ(stored(2, 2), -1.5f);
            EXPECT_FLOAT_EQ(stored(2, 3), 33.0f);
        }
    }
}

TEST_F(CatalogueFormats, FpfitPositionsSignsAndLabels) {
    const std::string file = fpfit_line("12", 'S', "30.00", "12", ' ', "30.00", 45, 60, -90) + "\n   \n" +
                             fpfit_line("12", ' ', "30.00", "12", 'E', "30.00", 0, 30, 10) +
                             fpfit_line("40", 'N', "15.00", "120", 'W', "45.00", 200, 50, 90) +
                             fpfit_line("40", 'n', "15.00", "120", 'e', "45.00", 200, 50, 90) +
                             fpfit_line("40", 's', "15.00", "120", 'w', "45.00", 200, 50, 90);
    const auto lines = read(313, 5, file);
    ASSERT_EQ(fsblk1.NFS, 5);  // the blank lines are no events
    const double want[5][2] = {{-12.5, -12.5}, {12.5, 12.5}, {-120.75, 40.25}, {120.75, 40.25}, {-120.75, -40.25}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(stored(i, 1), want[i - 1][0], 1e-4) << "longitude of event " << i;
        EXPECT_NEAR(stored(i, 2), want[i - 1][1], 1e-4) << "latitude of event " << i;
        EXPECT_FLOAT_EQ(stored(i, 3), 12.5f);
        EXPECT_EQ(label(i), "1994-01-07 03:05: 9.9");
    }
    // Strike = dip direction - 90, reduced by the completion; plane 2 derived.
    EXPECT_NEAR(deg(1, 4), 315, 1e-3);
    EXPECT_NEAR(deg(1, 5), 60, 1e-3);
    EXPECT_NEAR(deg(1, 6), -90, 1e-3);
    EXPECT_NEAR(deg(1, 7), 135, 1e-3);  // the other plane of a pure normal fault
    EXPECT_NEAR(deg(1, 8), 30, 1e-3);
    EXPECT_NEAR(deg(1, 9), -90, 1e-3);
    EXPECT_NEAR(deg(2, 4), 270, 1e-3);
    for (const auto& l : lines) EXPECT_EQ(l.find("NEEDS TO BE CORRECTED"), std::string::npos) << l;
    EXPECT_LINES(lines, {" Normalizing 1st nodal plane angles", " Computing 2nd nodal plane", " Creating ID number"});

    // Other letters: warnings, and the sign the warning says.
    reset_fault_reading();
    const auto warned = read(313, 5, fpfit_line("10", 'x', "0.00", "20", '?', "0.00", 90, 45, 0), 2);
    ASSERT_EQ(fsblk1.NFS, 1);
    EXPECT_FLOAT_EQ(stored(1, 1), 20.0f);
    EXPECT_FLOAT_EQ(stored(1, 2), 10.0f);
    EXPECT_LINES(warned, {" longitude degrees   =  20.0    ", " latitude hemisphere = x", " should be S or blank",
                          " => LATITUDE NEEDS TO BE CORRECTED", " => Assuming = North",
                          " longitude direction = ? ", " => Assuming = East"});
}

TEST_F(CatalogueFormats, HashLinesAndTheirReadErrors) {
    read(313, 6, hash_line("45", 60, -80) + "\n" + hash_line("310", 85, 175) + "\n\n");
    ASSERT_EQ(fsblk1.NFS, 2);
    EXPECT_FLOAT_EQ(stored(1, 1), -116.54321f);
    EXPECT_FLOAT_EQ(stored(1, 2), 34.12345f);
    EXPECT_FLOAT_EQ(stored(1, 3), 7.25f);
    EXPECT_NEAR(deg(1, 4), 45, 1e-3);
    EXPECT_NEAR(deg(1, 5), 60, 1e-3);
    EXPECT_NEAR(deg(1, 6), -80, 1e-3);
    EXPECT_NEAR(deg(2, 6), 175, 1e-3);
    EXPECT_EQ(label(1), "2003-11-29 23:02:17.1");

    // A decimal point in an integer field, a letter in a field read and not used.
    for (const std::string& bad : {hash_line("45.0", 60, -80), Line(100).from(1, hash_line("45", 60, -80)).from(27, "x").s}) {
        reset_fault_reading();
        const auto lines = read(313, 6, hash_line("10", 20, 30) + hash_line("10", 20, 30) + bad + "\n", 2);
        EXPECT_LINES(lines, {kError3, " INPUT FILE HAS NOT BEEN READ"});
        EXPECT_EQ(fsblk1.NFS, 0);
    }
}

TEST_F(CatalogueFormats, GfCdaImpliedDecimalsAndErrors) {
    // Z, dip, dip direction: as written, by implied decimals, and a dip
    // direction below 90.
    const std::string file = Line(18).at(9, "123.45").at(13, "35.0").at(18, "120").s + "\n" +
                             Line(18).at(9, "12345").at(13, "350").at(18, "120").s + "\n\n" +
                             Line(18).at(9, "7").at(13, "10").at(18, "45").s + "\n";
    read(411, 3, file);
    ASSERT_EQ(fsblk1.NFS, 3);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(stored(i, 1), 123.45f);
        EXPECT_NEAR(deg(i, 2), 30, 1e-3);
        EXPECT_NEAR(deg(i, 3), 35, 1e-3);
        EXPECT_EQ(stored(i, 4), 0.0f);
    }
    EXPECT_FLOAT_EQ(stored(3, 1), 0.07f);
    EXPECT_NEAR(deg(3, 2), 315, 1e-3);
    EXPECT_NEAR(deg(3, 3), 1, 1e-3);
    EXPECT_EQ(fsblk2.TITLEFS.trimmed(), "in.txt");

    reset_fault_reading();
    std::string bad;
    for (int k = 1; k <= 6; ++k) bad += file.substr(0, 19);
    bad += Line(18).at(9, "1.0").at(13, "3a").at(18, "120").s + "\n";
    const auto lines = read(411, 3, bad, 2);
    EXPECT_LINES(lines, {" " + padded("WHILE READING DATA NUMBER 7", 35), " INPUT FILE HAS NOT BEEN READ"});
}

// One event per fixed-column format with every field as wide as its
// values go (a minus sign, three-digit degrees, two-digit dates): a reader
// that starts a field one column late loses a sign or a leading digit.
// Strike and dip fields wider than any angle keep a blank first column.
TEST_F(CatalogueFormats, FullWidthFieldsReadWhole) {
    struct Case {
        const char* what;
        int type, format;
        std::string file;
        double x, y, z;           // longitude, latitude, depth (type 313); X coordinate (411)
        std::vector<double> sdr;  // variables 4.. (313) or 2, 3 (411) in degrees
        std::string label;
    };
    const std::vector<Case> cases = {
        // (174, 89, -45) is the auxiliary plane of (265, 45, -179).
        {"dek", 313, 3, dek_event("C123199A SOUTH FIJI", "-13.78", "-116.54", "650.5", {265, 45, -179, 174, 89, -45}),
         -116.54, -13.78, 650.5, {265, 45, -179, 174, 89, -45}, "C123199A SOUTH FIJI  "},
        {"ndk", 313, 4,
         ndk_event("2005/12/31", "23:59:59.9", "-13.78", "-116.54", "650.5", {265, 45, -179, 174, 89, -45}), -116.54,
         -13.78, 650.5, {265, 45, -179, 174, 89, -45}, "2005/12/31 23:59:59.9"},
        // FPFIT: 34 deg 59.99 min south, 178 deg 45.50 min west; dip direction 350.
        {"FPFIT", 313, 5,
         Line(93).from(1, "19991231").from(10, "2359").at(19, "59.94").at(22, "34").from(23, "S").at(28, "59.99")
                 .at(32, "178").at(38, "45.50").at(45, "650.25").at(86, "350").at(89, "89").at(93, "-135").s + "\n",
         -(178 + 45.5 / 60), -(34 + 59.99 / 60), 650.25, {260, 89, -135}, "1999-12-31 23:59:59.9"},
        {"HASH", 313, 6,
         Line(100).from(1, "2003 12 31 23 59 59.940 12345678 -34.12345 -116.54321 650.125 -0.120").at(73, "359")
                 .at(77, "89").at(82, "-135").from(84, " 12  34   5  0.10    7  0.20 A").s + "\n",
         -116.54321, -34.12345, 650.125, {359, 89, -135}, "2003-12-31 23:59:59.9"},
        // GF-CDA: Z, dip, dip direction 359 (strike 269).
        {"GF-CDA", 411, 3, Line(18).at(9, "-12345.67").at(13, "89.5").at(18, "359").s + "\n", -12345.67, 0, 0,
         {269, 89.5}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_fault_reading();
        read(c.type, c.format, c.file);
        ASSERT_EQ(fsblk1.NFS, 1);
        EXPECT_NEAR(stored(1, 1), c.x, 1e-7 * std::fabs(c.x));
        const int first = c.type == 313 ? 4 : 2;
        if (c.type == 313) {
            EXPECT_NEAR(stored(1, 2), c.y, 1e-6 * std::fabs(c.y));
            EXPECT_NEAR(stored(1, 3), c.z, 1e-6 * c.z);
            EXPECT_EQ(label(1), c.label);
        }
        for (std::size_t k = 0; k < c.sdr.size(); ++k)
            EXPECT_NEAR(deg(1, first + static_cast<int>(k)), c.sdr[k], 1e-3) << "variable " << first + k;
    }
}

TEST_F(CatalogueFormats, ThreeThousandEventsFillTheSet) {
    std::string file;
    for (int k = 0; k < 3001; ++k) file += hash_line(std::to_string(k % 360), 45, 90);
    const auto lines = read(313, 6, file, 1);
    EXPECT_EQ(fsblk1.NFS, 3000);
    EXPECT_LINES(lines, {" reached array size", " => data may not have been fully read", " Actually read   :   3000 DATA"});
    EXPECT_NEAR(deg(3000, 4), 2999 % 360, 1e-3);
}

}  // namespace
}  // namespace vuk::test
