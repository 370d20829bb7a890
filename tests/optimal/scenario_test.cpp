// Main-menu 255 and 155 in the running program on three faults: the optimal
// stresses written with 201 and read back with 200, their conjugate planes
// written with 101 and read back with 100, and both result pages rendered.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "console_harness.hpp"
#include "picture.hpp"
#include "scenario.hpp"

namespace vuk {
namespace {

// A pure normal fault (strike 0, dip 60 to the east, rake -90), a reverse
// fault and a vertical sinistral fault; degrees.
test::FileSpec fault_file() {
    return {"f.txt", "'Three faults'\n'strike'\t'dip'\t'rake'\n0\t60\t-90\n30\t45\t90\n120\t90\t0\n"};
}

const char* const kCps = "None_Generated_cps_2(sdr).csv";

// Read the faults; 255 code 100 (opening "opt.ps": page format, name);
// close it; write the tensors; read them back; 155 code 100 into "cps.ps";
// close it; write the planes; read them back.
std::vector<std::string> session() {
    return {"",    "100", "1000", "f.txt", "", "", "", "99",                          // read faults
            "255", "100", "",     "opt.ps", "99", "20", "",                           // optimal stress
            "201", "",    "",     "",       "",                                       // write tensors
            "200", "1000", "f.txt_Sopt_p1_3er.csv", "99", "99", "1000", "99",         // read them back
            "155", "100", "",     "cps.ps", "99", "20", "",                           // conjugate planes
            "101", "",    "",     "",       "",                                       // write the planes
            "100", "1000", kCps,  "",       "", "", "99",                             // read them back
            "9999"};
}

// Line n (0-based) of a text.
std::string line_of(const std::string& text, int n) {
    std::istringstream in(text);
    std::string l;
    for (int i = 0; i <= n; ++i) std::getline(in, l);
    return l;
}

float dev(float cm) { return cm * 72.0f / 2.54f; }

TEST(OptimalScenario, StressesAndPlanesWrittenAndReadBack) {
    const auto r = test::run_vuk(session(), {fault_file()});
    ASSERT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" OPTIMAL STRESS COMPUTED", " NB OF TENSORS SAVED  :      3",
                           " new tensor file name : f.txt_Sopt_p1", " new tensor file title: Sopt_p1_f.txt",
                           " OUTPUT FILE NAME = f.txt_Sopt_p1_3er.csv", " NUMBER OF SAVED DATA =      3",
                           " Actually read   :     3 lines", " CONJUGATE PLANES COMPUTED",
                           " NB OF FAULT & SLIP DATA SAVED :      3", " new fault+slip data file name : None_Generated",
                           " new fault+slip data title: Conjugate_from_f.txt_Sopt_p1_3er.csv",
                           " Actually read   :     3 lines"});
    EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), " Actually read   :     3 lines"), 3);

    // The normal fault at friction 0.6 (theta = 29.518): S1 plunges
    // 60 + theta to the east, S2 lies along the strike, S3 plunges
    // 90 - 60 - theta to the west; r0 0.5, id 1.
    const std::string tensors = r.file("f.txt_Sopt_p1_3er.csv");
    EXPECT_EQ(line_of(tensors, 0), " 'Sopt_p1_f.txt'");
    const std::string row1 = line_of(tensors, 2);
    EXPECT_NE(row1.find("\t   0.500\t   1\t  90.000\t  89.518\t 180.000\t  -0.000\t 270.000\t   0.482\t'Sopt<-fs.1'"),
              std::string::npos)
        << row1;

    // Its conjugate planes: the fault itself, and the plane theta on the
    // other side of S1, which stands 0.482 from the vertical towards the
    // east: dip 90 - (theta - 0.482) = 60.964 to the west.
    const std::string planes = r.file(kCps);
    EXPECT_EQ(line_of(planes, 0), " 'Conjugate_from_f.txt_Sopt_p1_3er.csv'");
    EXPECT_EQ(line_of(planes, 2), "    0.0\t  60.0\t -90.0\t 180.0\t  61.0\t -90.0\t  1\t'Cj<-st.1'");

    for (const char* ps : {"opt.ps", "cps.ps"}) {
        ASSERT_TRUE(r.exists(ps)) << ps;
        EXPECT_EQ(test::ghostscript_errors(r.dir + "/" + ps), "") << ps;
    }

    // The S3 net of the optimal-stress page (sub-plot 4, centre (14.5, 6.5)
    // cm, radius 3): S3 of the reverse fault plunges 74.5 towards 300, half
    // a centimetre north-west of the centre; nothing at the mirror place to
    // the south-west.
    const test::Picture pic = test::render(r.dir + "/opt.ps", r.dir + "/opt.pgm");
    ASSERT_GT(pic.w, 0);
    EXPECT_GT(pic.marked(dev(13.8f), dev(6.6f), dev(14.3f), dev(6.95f), 128), 5);
    EXPECT_EQ(pic.marked(dev(13.8f), dev(6.05f), dev(14.3f), dev(6.4f), 250), 0);
}

// Fields of a written line, blanks around each field removed.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> f;
    std::istringstream in(line);
    std::string x;
    while (std::getline(in, x, '\t')) {
        const auto a = x.find_first_not_of(' '), b = x.find_last_not_of(' ');
        f.push_back(a == std::string::npos ? "" : x.substr(a, b - a + 1));
    }
    return f;
}

bool one_of(const std::string& v, std::initializer_list<const char*> set) {
    return std::any_of(set.begin(), set.end(), [&](const char* s) { return v == s; });
}

// A pure normal fault 30/45/-90 and a pure reverse fault 30/45/90: 255 code
// 110 (no plot) puts P, B, T on them, written with 201 in both layouts; the
// layout with the axes first is read back with 200 (type 250) and 155 code
// 110 gives the nodal planes, written with 101.
// By hand: the normal fault slips down-dip towards 120 at 45 degrees and
// its normal plunges 45 towards 300, so P = (e1 + e3)/sqrt 2 is straight
// down and B = e3 x e1 lies along the strike, -(cos 30, sin 30, 0). The
// frame of a vertical S1 has theta 0, phi 0 and psi the azimuth of S2,
// -150 brought into [-90, 90] by reversing S2 and S3: 30. Then S2 points to
// 30, S3 = S1 x S2 to 120, and S1 = (0, 0, 1) has the azimuth 0. For the
// reverse fault T is straight down and P, B horizontal across and along
// the strike. The nodal planes of both are the fault and the plane of the
// same dip and rake striking 210.
TEST(OptimalScenario, VerticalPOrTOfDipSlipFaults) {
    const std::string ap = "f.txt_PBT_p1_3(ap)r.csv";
    const auto r = test::run_vuk(
        {"",    "100", "1000", "f.txt", "", "", "", "99",                          // read faults
         "255", "14",  "0",    "110",   "99",                                      // P, B, T, no plot
         "201", "1",   "1000", "er.csv", "", "99",                                 // write them, Euler first
         "201", "2",   "1000", ap,      "", "99",                                  // and axes first
         "200", "100", "250",  "99",    "1000", ap, "99", "99", "1000", "99",     // read the axes back
         "155", "14",  "0",    "110",   "99",                                      // nodal planes, no plot
         "101", "",    "np.csv", "", "",                                          // write them
         "9999"},
        {{"f.txt", "'Two faults'\n'strike'\t'dip'\t'rake'\n30\t45\t-90\n30\t45\t90\n"}});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), " Actually read   :     2 lines"), 2);

    EXPECT_EQ(line_of(r.file("er.csv"), 2),
              "    0.000\t   0.000\t  30.000\t   0.500\t   1\t   0.000\t  90.000\t  30.000\t   0.000\t 120.000\t"
              "   0.000\t'PBT<-fs.1'");
    // The reverse fault: S1 across the strike, S2 along it, S3 down (the
    // azimuth of a vertical axis is left unchecked); axes first, then r0,
    // id and the Euler angles.
    const auto rev = fields(line_of(r.file(ap), 3));
    ASSERT_EQ(rev.size(), 12u);
    EXPECT_TRUE(one_of(rev[0], {"120.000", "300.000"})) << rev[0];
    EXPECT_TRUE(one_of(rev[1], {"0.000", "-0.000"})) << rev[1];
    EXPECT_TRUE(one_of(rev[2], {"30.000", "210.000"})) << rev[2];
    EXPECT_TRUE(one_of(rev[3], {"0.000", "-0.000"})) << rev[3];
    EXPECT_EQ(rev[5], "90.000");

    const std::string planes = r.file("np.csv");
    for (int row = 2; row <= 3; ++row) {
        const auto f = fields(line_of(planes, row));
        ASSERT_GE(f.size(), 6u) << row;
        const char* rake = row == 2 ? "-90.0" : "90.0";
        const bool first = f[0] == "30.0";
        EXPECT_EQ(f[0], first ? "30.0" : "210.0") << row;
        EXPECT_EQ(f[3], first ? "210.0" : "30.0") << row;
        for (int k : {1, 4}) EXPECT_EQ(f[k], "45.0") << row;
        for (int k : {2, 5}) EXPECT_EQ(f[k], rake) << row;
    }
}

// Three faults with an axis a hair from the vertical, 255 code 110 (no plot)
// and the axes written with 201, axes first. By hand, from P = (e1 + e3)/
// sqrt 2, B = e3 x e1, T = (e3 - e1)/sqrt 2: 35/44.99/-90 slips down-dip
// towards 125 at 44.99 and its normal plunges 45.01 towards 305, so P, their
// bisector, plunges 89.990 towards 125 and T 0.010 towards 305, B lies
// along the strike. 35/45.01/90: the same with P and T exchanged (P 0.010
// towards 125, T 89.990). 35/89.99/0 slips along the strike (35) and its
// normal plunges 0.010 towards 305: P and T plunge 0.007 towards 350 and
// 260, B 89.990. The azimuth of an axis 0.01 degree from the vertical is
// not checked: the float frames carry it to some 0.05 degree only (its
// horizontal part is 1.7e-4 long). Before, P and T of the first two were
// written vertical and horizontal (90.000, 0.000), and B of the third 90.000.
TEST(OptimalScenario, AxesAHairFromTheVertical) {
    const std::string ap = "f.txt_PBT_p1_3(ap)r.csv";
    const auto r = test::run_vuk(
        {"",    "100", "1000", "f.txt", "", "", "", "99",  // read faults
         "255", "14",  "0",    "110",   "99",              // P, B, T, no plot
         "201", "2",   "1000", ap,      "", "99",          // write them, axes first
         "9999"},
        {{"f.txt", "'Three faults'\n'strike'\t'dip'\t'rake'\n35\t44.99\t-90\n35\t45.01\t90\n35\t89.99\t0\n"}});
    ASSERT_EQ(r.status, 0);
    const std::string axes = r.file(ap);
    const auto f1 = fields(line_of(axes, 2)), f2 = fields(line_of(axes, 3)), f3 = fields(line_of(axes, 4));
    ASSERT_EQ(f1.size(), 12u);
    ASSERT_EQ(f2.size(), 12u);
    ASSERT_EQ(f3.size(), 12u);
    // S1 (P), S2 (B), S3 (T): azimuth and plunge each; B either way.
    EXPECT_EQ(f1[1], "89.990");
    EXPECT_TRUE(one_of(f1[2], {"35.000", "215.000"})) << f1[2];
    EXPECT_TRUE(one_of(f1[3], {"0.000", "-0.000"})) << f1[3];
    EXPECT_EQ(f1[4], "305.000");
    EXPECT_EQ(f1[5], "0.010");

    EXPECT_EQ(f2[0], "125.000");
    EXPECT_EQ(f2[1], "0.010");
    EXPECT_TRUE(one_of(f2[2], {"35.000", "215.000"})) << f2[2];
    EXPECT_TRUE(one_of(f2[3], {"0.000", "-0.000"})) << f2[3];
    EXPECT_EQ(f2[5], "89.990");

    EXPECT_EQ(f3[0], "350.000");
    EXPECT_EQ(f3[1], "0.007");
    EXPECT_TRUE(one_of(f3[3], {"89.990", "-89.990"})) << f3[3];
    EXPECT_EQ(f3[4], "260.000");
    EXPECT_EQ(f3[5], "0.007");
}

// Each menu offers a plot file name of its own at its first opening, as the
// other drawing menus do: accepting it (Return) opens that file.
TEST(OptimalScenario, FirstOpeningOffersEachMenusOwnPlotFileName) {
    const auto r = test::run_vuk({"",    "100", "1000", "f.txt", "", "", "", "99",  // read faults
                                  "255", "100", "",     "",      "99", "20", "",    // optimal stress
                                  "155", "100", "",     "",      "99", "20", "",    // conjugate planes
                                  "9999"},
                                 {fault_file()});
    ASSERT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" Plot file name : fs2steff.ps", " OPTIMAL STRESS COMPUTED", " plot file name : stt2cps.ps",
                           " CONJUGATE PLANES COMPUTED"});
    for (const char* ps : {"fs2steff.ps", "stt2cps.ps"}) {
        ASSERT_TRUE(r.exists(ps)) << ps;
        EXPECT_EQ(test::plot_file_faults(r.dir + "/" + ps), "") << ps;
    }
}

}  // namespace
}  // namespace vuk
