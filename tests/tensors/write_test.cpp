// Writing tensor files: exact lines of the layouts, the writer's menu and
// its appending, and the reading back of every layout that the column
// reader reads.
#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/euler.hpp"
#include "tensors/tensor_frames.hpp"
#include "tensors/reading_menu.hpp"
#include "tensors/search_services.hpp"
#include "tensors/tensor_writer.hpp"
#include "filelimit.hpp"
#include "host/channels.hpp"
#include "tensors_support.hpp"

namespace vuk {
namespace {

using test::Console;

class Write : public test::TensorFiles {
protected:
    static void put(int i, int v, float deg_or_value, bool angle = true) {
        sttblk1.RSTT(i, sttcol(v)) = angle ? rad(deg_or_value) : deg_or_value;
    }
    // Two tensors of type 200 (variables theta, phi, psi, r0, az s1..s3,
    // pl s1..s3, ftm): an ordinary one and one with fields as wide as they go.
    static void two_tensors() {
        test::set_tensor_type(200);
        SttBlk1& b = sttblk1;
        const float r1[11] = {180, 30, -45, 0.25f, 270, 0, 90, 60, 0, 30, 12.5f};
        const float r2[11] = {-100.5f, 0, 0, 1, 0.0004f, 359.9996f, -0.0004f, 90, -90, 0, 0};
        for (int v = 1; v <= 11; ++v) {
            const bool angle = v != 4 && v != 11;
            put(1, v, r1[v - 1], angle);
            put(2, v, r2[v - 1], angle);
        }
        b.ISTT(1, 1) = 1;
        b.ISTT(2, 1) = 1000;
        sttblk2.CSTT(1, 1) = "  my  label";
        sttblk2.CSTT(2, 1) = "";
        sttblk2.TITLESTT = "  Set 'A'";
        sttblk2.FNAMESTT = "eu.txt";
        b.NSTT = 2;
    }
};

const std::string kTab = "\t";

TEST_F(Write, LinesOfTheTwoLayoutsOfType200) {
    two_tensors();
    ASSERT_TRUE(host::open_channel(56, "out.csv", "new", "write"));
    // -1000.5 (theta of tensor 2) and 10000 (its id) do not fit their fields:
    // the first is named and nothing is written.
    put(2, 1, -1000.5f);
    sttblk1.ISTT(2, 1) = 10000;
    const SttBlock refused = sttmakeblock(1);
    EXPECT_TRUE(refused.overflow.found);
    EXPECT_EQ(refused.overflow.record, 2);
    EXPECT_EQ(refused.overflow.what, "theta");
    EXPECT_EQ(refused.overflow.value, "-1000.500");
    EXPECT_FALSE(sttwriteblock(56, 1));
    put(2, 1, -100.5f);
    sttblk1.ISTT(2, 1) = 1000;
    ASSERT_TRUE(sttwriteblock(56, 1));
    ASSERT_TRUE(sttwriteblock(56, 2));
    host::close_channel(56);
    // Fields by hand: angles in degrees 8.3, r0 8.3 as stored, id i4;
    // 359.9996 rounds to 360.000.
    const std::string expected =
        " 'Set 'A''\n"
        " 'theta'\t'phi'\t'psi'\t'r0'\t'id'\t'S1.azimuth'\t'S1.plunge'\t'S2.azimuth'\t'S2.plunge'\t'S3.azimuth'\t"
        "'S3.plunge'\t'label'\n"
        "  180.000\t  30.000\t -45.000\t   0.250\t   1\t 270.000\t  60.000\t   0.000\t   0.000\t  90.000\t  30.000\t"
        "'my  label'\n"
        " -100.500\t   0.000\t   0.000\t   1.000\t1000\t   0.000\t  90.000\t 360.000\t -90.000\t  -0.000\t   0.000\t"
        "' '\n"
        " 'Set 'A''\n"
        " 'S1.azimuth'\t'S1.plunge'\t'S2.azimuth'\t'S2.plunge'\t'S3.azimuth'\t'S3.plunge'\t'r0'\t'id'\t'theta'\t"
        "'phi'\t'psi'\t'label'\n"
        "  270.000\t  60.000\t   0.000\t   0.000\t  90.000\t  30.000\t   0.250\t   1\t 180.000\t  30.000\t -45.000\t"
        "'my  label'\n"
        "    0.000\t  90.000\t 360.000\t -90.000\t  -0.000\t   0.000\t   1.000\t1000\t-100.500\t   0.000\t   0.000\t"
        "' '\n";
    EXPECT_EQ(read_file("out.csv"), expected);
}

TEST_F(Write, CoordinatesAndShColumns) {
    test::set_tensor_type(203);
    {
        Console quiet;
        stttype(213, 11);
    }
    SttBlk1& b = sttblk1;
    // 999999.9 still fits 11.4; 7 digits, or 6 and a minus sign, widen it.
    const float v[15] = {10, 20, 30, 0.5f, -12.34567f, 1234567.0f, -123456.0f, 1, 2, 3, 4, 5, 6, 0, 45};
    for (int c = 1; c <= 14; ++c) b.RSTT(1, c) = v[c - 1];
    for (int c : {1, 2, 3, 8, 9, 10, 11, 12, 13, 15}) b.RSTT(1, c) = rad(v[c - 1]);
    b.RSTT(1, 15) = rad(45);
    b.ISTT(1, 1) = 7;
    b.ISTT(1, 2) = -10;  // iSv: 2 characters hold -9 .. 99
    b.ISTT(1, 3) = 9999;
    sttblk2.CSTT(1, 1) = "x";
    sttblk2.TITLESTT = "";
    b.NSTT = 1;
    ASSERT_TRUE(host::open_channel(56, "sh.csv", "new", "write"));
    // -10 (iSv) does not fit: it is named and nothing is written; values
    // that fit are written.
    const SttBlock refused = sttmakeblock(1);
    EXPECT_EQ(refused.overflow.record, 1);
    EXPECT_EQ(refused.overflow.what, "iSv");
    EXPECT_EQ(refused.overflow.value, "-10");
    EXPECT_FALSE(sttwriteblock(56, 1));
    b.RSTT(1, 6) = 999999.9f;
    b.RSTT(1, 7) = -99999.9f;
    b.ISTT(1, 2) = -9;
    ASSERT_TRUE(sttwriteblock(56, 1));
    EXPECT_FALSE(sttwriteblock(56, 2));  // no second format for this type
    host::close_channel(56);
    const std::string expected =
        " ' '\n"
        " 'theta'\t'phi'\t'psi'\t'r0'\t'x-long'\t'y-lat'\t'z-depth'\t'S1.azimuth'\t'S1.plunge'\t'S2.azimuth'\t"
        "'S2.plunge'\t'S3.azimuth'\t'S3.plunge'\t'AzShmax'\t'iSv'\t'Svqual'\t'id'\t'label'\n"
        "   10.000\t  20.000\t  30.000\t   0.500\t   -12.3457\t999999.8750\t-99999.8984\t   1.000\t   4.000\t"
        "   2.000\t   5.000\t   3.000\t   6.000\t  45.000\t-9\t9999\t   7\t'x'\n";
    EXPECT_EQ(read_file("sh.csv"), expected);
}

TEST_F(Write, TheMenuWritesAppendsAndCloses) {
    two_tensors();
    // Write (default name, yes close); write again: the same default name
    // exists, the opening fails and another name is typed; keep it open,
    // append a block of format 2, close, leave with the default 99.
    Console con({"", "", "", "1000", "", "", "other.csv", "n", "2", "", "", "", ""});
    sttwrite0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" STRESS TENSOR DATA OUTPUT", " Output file name    : vuk.stt.dat",
                               " STRESS TENSOR DATA STATUS", " Current format name : 3ER: 3 euler,r0 + id,3(a,p),label",
                               " Current format index:    1", " modify data format:",
                               " Format............................Command",
                               "  " + padded("3ER: 3 euler,r0 + id,3(a,p),label", 35) + "... 1",
                               "  " + padded("3(AP)R: 3(a,p),r0 + id,3(eu),label", 35) + "... 2", " SET UP IS OK ==> WRITE TO FILE ......1000",
                               " OUTPUT FILE NAME = eu.txt_3er.csv", " WRITING COMPLETED",
                               " NUMBER OF SAVED DATA =      2", " output file eu.txt_3er.csv closed",
                               " Output file name    : eu.txt_3er.csv", " ===> RETRYING",
                               " OUTPUT FILE NAME = other.csv", " output file other.csv is already opened",
                               " ==>  data will be appended to it", " NUMBER OF SAVED DATA =      2",
                               " output file other.csv closed"});
    const std::string first = read_file("eu.txt_3er.csv");
    const std::string both = read_file("other.csv");
    ASSERT_GT(both.size(), first.size());
    EXPECT_EQ(both.substr(0, first.size()), first);
    EXPECT_NE(both.find("'S1.azimuth'\t'S1.plunge'", first.size()), std::string::npos);
}

TEST_F(Write, AValueTooWideLeavesNoFileAndNamesItsTensor) {
    two_tensors();
    put(2, 4, 1.0e38f, false);  // r0 of tensor 2: 39 digits in 8.3; 7 digits in the report
    // Write: the error box and its pause, the menu again with 1000 offered,
    // leave.
    Console con({"", "", "99"});
    sttwrite0(0);
    EXPECT_EQ(con.unread(), "");
    const auto lines = con.lines();
    EXPECT_LINES(lines, {" SET UP IS OK ==> WRITE TO FILE ......1000", " VALUE TOO WIDE FOR ITS FIELD",
                         " data number  =      2", " r0 = 0.1000000E+39", " OUTPUT FILE HAS NOT BEEN WRITTEN",
                         " ====> DATA ARE UNSAVED", " SET UP IS OK ==> WRITE TO FILE ......1000"});
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("WRITING COMPLETED"), std::string::npos);
        EXPECT_EQ(l.find("OPENING"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists("eu.txt_3er.csv"));
}

TEST_F(Write, AFullDiskIsReportedWithTheFileNameAndNoCompletion) {
    two_tensors();
    // The file may hold 40 bytes, less than the title, names and two rows:
    // write, offered name, the error box's pause, leave (offered 99).
    Console con({"", "", "", ""});
    {
        const test::FileSizeLimit full(40);
        ASSERT_TRUE(full.ok());
        sttwrite0(0);
    }
    EXPECT_EQ(con.unread(), "");
    const auto lines = con.lines();
    EXPECT_LINES(lines, {" OPENING stress data output FILE", " COULD NOT WRITE TO OUTPUT FILE (FILE TOO LARGE)",
                         " File name = eu.txt_3er.csv", " ==> OUTPUT FILE CLOSED, DATA NOT ALL SAVED"});
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("WRITING COMPLETED"), std::string::npos);
        EXPECT_EQ(l.find("NUMBER OF SAVED DATA"), std::string::npos);
        EXPECT_EQ(l.find("close output file"), std::string::npos);
    }
    EXPECT_FALSE(host::is_open(56));  // the output channel was closed
    EXPECT_EQ(read_file("eu.txt_3er.csv").size(), 40u);
}

TEST_F(Write, TypeZeroIsRefusedAndUnknownChoicesWarned) {
    {
        Console con({""});
        sttwrite0(0);
        EXPECT_EQ(con.unread(), "");
        EXPECT_LINES(con.lines(), {" DATA TYPE NAME = STRESS (NONE YET)", " DATA TYPE ID   =    0",
                                   " DATA TYPE INDEX=    0", " CANNOT WRITE THIS DATA TYPE", " ====> VERIFY DATA TYPE",
                                   " OUTPUT FILE HAS NOT BEEN WRITTEN", " ====> DATA ARE UNSAVED",
                                   " ====> EXITING WITHOUT SAVING DATA"});
    }
    test::set_tensor_type(203);
    sttblk1.IFMTWSTT = 2;  // from an earlier type: back to 1 without a message
    Console con({"2", "", "900", "99"});
    sttwrite0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" Current format index:    1", " UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION",
                               " FORMAT ABBREVIATIONS:", " 3(AP)R2C = 3(azimuth, plunge),r0,x,y"});
    EXPECT_EQ(sttblk1.IFMTWSTT, 1);
}

// A set of random tensors of the type with coordinates and Sh columns as
// they will be after the read: frames from the Euler angles, axes from them.
void random_set(int id, int n) {
    test::set_tensor_type(id);
    SttBlk1& b = sttblk1;
    sttrand3(sttrcol(b.IVEUSTT(1)), sttrcol(b.IVEUSTT(2)), sttrcol(b.IVEUSTT(3)), sttrcol(b.IVR0STT), kMaxStt, 1, n);
    eu2se231(b.SGSTT.v, sttrcol(b.IVEUSTT(1)), sttrcol(b.IVEUSTT(2)), sttrcol(b.IVEUSTT(3)), n, kMaxStt);
    Console quiet;
    sg2ap2(1, n);
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= b.NCCSTT; ++c) b.RSTT(i, sttcol(b.IVCCSTT(c))) = -180.0f + 17.123f * i + c;
    b.NSTT = n;
    sttblk2.TITLESTT = "random";
}

TEST_F(Write, EachLayoutReadsBackToTheSameSet) {
    struct Case {
        int id, ifmt, readas;
        bool sh;
    } cases[] = {{200, 1, 200, false}, {200, 2, 250, false}, {252, 1, 202, false}, {252, 2, 252, false},
                 {203, 1, 203, false}, {250, 1, 200, true},  {202, 1, 202, true},  {253, 1, 203, true}};
    constexpr int kN = 25;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " format " + std::to_string(c.ifmt));
        random_set(c.id, kN);
        if (c.sh) {
            Console quiet;
            stttype(c.id + 10, 11);
        }
        const SttBlk1& b = sttblk1;
        float frame[kN][9], r0[kN], cc[kN][3];
        for (int i = 1; i <= kN; ++i) {
            for (int k = 0; k < 9; ++k) frame[i - 1][k] = sttframe(i)[k];
            r0[i - 1] = b.RSTT(i, sttcol(b.IVR0STT));
            for (int k = 1; k <= b.NCCSTT; ++k) cc[i - 1][k - 1] = b.RSTT(i, sttcol(b.IVCCSTT(k)));
        }
        const int ncc = b.NCCSTT;
        const std::string name = "w" + std::to_string(c.id) + "_" + std::to_string(c.ifmt) + ".csv";
        ASSERT_TRUE(host::open_channel(56, name, "new", "write"));
        ASSERT_TRUE(sttwriteblock(56, c.ifmt));
        host::close_channel(56);

        test::set_tensor_type(c.readas);
        sttblk1.IFMTRSTT = 1;
        Console con({"1000", name, "99", "99", "1000", "99"});
        sttread0(0);
        ASSERT_EQ(con.unread(), "");
        ASSERT_EQ(b.IDTYPSTT(b.ITYPSTT), c.readas);
        ASSERT_EQ(b.NSTT, kN);
        EXPECT_EQ(sttblk2.TITLESTT, "random");
        for (int i = 1; i <= kN; ++i) {
            // Angles written with 3 decimals of a degree: 0.0005 degree
            // (9e-6 rad) per angle, a few of them per component. Read as
            // axes, S2 and S3 are rebuilt from S1 and one angle of S2; where
            // that angle is ill-conditioned (the arc sine of a quotient near
            // 1) the rounding grows to some 0.2 degree about S1 (3.5e-3 seen
            // in 3000 random tensors).
            const float tol23 = c.readas >= 250 ? 5e-3f : 3e-5f;
            for (int k = 0; k < 9; ++k)
                EXPECT_NEAR(sttframe(i)[k], frame[i - 1][k], k < 3 ? 3e-5f : tol23) << i << " " << k;
            EXPECT_NEAR(b.RSTT(i, sttcol(b.IVR0STT)), r0[i - 1], 5e-4f);
            for (int k = 1; k <= ncc; ++k) EXPECT_NEAR(b.RSTT(i, sttcol(b.IVCCSTT(k))), cc[i - 1][k - 1], 5e-5f);
        }
    }
}

// Coordinates in metres (UTM eastings and northings, depths) need more than
// the 11 characters of their field: the field widens, the set is written
// through the menu and reads back with the same coordinates. The written
// fields are the floats nearest to the values given, worked out by hand:
// 512345.3 is 512345.3125 (steps of 1/32), 4123456.7 is 4123456.75 (1/4),
// 999999.9 is 999999.875 (1/16), -99999.9 is -99999.8984375 (1/128);
// -1234567.5, 9999999 and 1000000 are floats already.
TEST_F(Write, MetreCoordinatesWidenTheirFieldsAndReadBack) {
    random_set(203, 3);
    sttblk2.FNAMESTT = "utm";
    const float coords[3][3] = {{512345.3f, 4123456.7f, -1234.5f},
                                {-1234567.5f, 9999999.0f, 0.25f},
                                {999999.9f, 1000000.0f, -99999.9f}};
    const char* const fields[3][3] = {{"512345.3125", "4123456.7500", " -1234.5000"},
                                      {"-1234567.5000", "9999999.0000", "     0.2500"},
                                      {"999999.8750", "1000000.0000", "-99999.8984"}};
    SttBlk1& b = sttblk1;
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 3; ++k) b.RSTT(i, sttcol(b.IVCCSTT(k))) = coords[i - 1][k - 1];
    {
        // Write with the offered command, name and closing; leave.
        Console con({"", "", "", "99", "99"});
        sttwrite0(0);
        EXPECT_LINES(con.lines(), {" OUTPUT FILE NAME = utm_3er3c.csv", " WRITING COMPLETED",
                                   " NUMBER OF SAVED DATA =      3", " output file utm_3er3c.csv closed"});
    }
    // Records: theta, phi, psi, r0, then x, y, z between TABs.
    std::istringstream in(read_file("utm_3er3c.csv"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 1; i <= 3; ++i) {
        std::vector<std::string> f;
        std::istringstream rec(lines[static_cast<std::size_t>(i) + 1]);
        for (std::string x; std::getline(rec, x, '\t');) f.push_back(x);
        ASSERT_GT(f.size(), 7u);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(f[static_cast<std::size_t>(4 + k)], fields[i - 1][k]) << i << " " << k;
    }
    test::set_tensor_type(203);
    sttblk1.IFMTRSTT = 1;
    Console con({"1000", "utm_3er3c.csv", "99", "99", "1000", "99"});
    sttread0(0);
    ASSERT_EQ(con.unread(), "");
    ASSERT_EQ(b.NSTT, 3);
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(b.RSTT(i, sttcol(b.IVCCSTT(k))), coords[i - 1][k - 1]) << i << " " << k;
}

}  // namespace
}  // namespace vuk
