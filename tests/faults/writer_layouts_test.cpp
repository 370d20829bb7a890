// Every layout of the fault-slip writer, written from a small known set and
// compared byte for byte with the lines worked out by hand from the
// definitions of the layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "faults/fault_set.hpp"
#include "faults/write_layouts.hpp"
#include "faults/fault_types.hpp"
#include "faults_support.hpp"
#include "host/channels.hpp"
#include "tempdir.hpp"

namespace vuk {
namespace {

using test::Console;
using test::kD2R;

constexpr int kUnit = 55;

class Layouts : public test::FaultSet {
protected:
    void TearDown() override { host::close_channel(kUnit); }
    test::WorkDir dir_{"vuk_fswrite"};
};

void set_type(int id) {
    Console quiet;
    fstype(id, 1);
}

float rad(double deg) { return static_cast<float>(deg * kD2R); }

// Datum i of the current type from degrees, through the layout's variables.
void put_plane(int i, int p, double s, double d, double r) {
    FsBlk1& b = fsblk1;
    b.RFS(i, b.JFSACOL(b.IVAZI(p))) = rad(s);
    b.RFS(i, b.JFSACOL(b.IVDIP(p))) = rad(d);
    b.RFS(i, b.JFSACOL(b.IVRAK(p))) = rad(r);
}
void put_id(int i, int id) { fsblk1.IFS(i, fsblk1.JFSACOL(fsblk1.IVIDFS)) = id; }

// Writes the layout of (type, format) into a new file and returns its lines.
std::vector<std::string> written(int format, LayoutResult* result = nullptr) {
    EXPECT_TRUE(host::open_channel(kUnit, "out.csv", "new"));
    const LayoutResult r = fswritelayout(fsblk1.IDTYPFS(fsblk1.ITYPFS), format, kUnit);
    host::close_channel(kUnit);
    if (result) *result = r;
    std::ifstream f("out.csv", std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    std::filesystem::remove("out.csv");
    std::vector<std::string> lines;
    std::string all = ss.str(), l;
    EXPECT_TRUE(all.empty() || all.back() == '\n');
    std::istringstream in(all);
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

// A fixed-column line from (column, text) pieces, blanks elsewhere.
std::string columns(std::initializer_list<std::pair<int, std::string>> pieces) {
    std::string s;
    for (const auto& [col, text] : pieces) {
        if (s.size() < static_cast<std::size_t>(col - 1)) s.resize(static_cast<std::size_t>(col - 1), ' ');
        s += text;
    }
    return s;
}

const std::string T = "\t";

// Type 100: (30, 60, 20) id 7, slip trend 19.686 plunge -17.229; (200, 10,
// -120) id 1200, slip trend 320.381 plunge 8.649 (e1 = cos r along strike +
// sin r up dip, worked out by hand).
void fault_slip_set() {
    set_type(100);
    fsblk2.TITLEFS = "  My faults";
    put_plane(1, 1, 30, 60, 20);
    put_id(1, 7);
    put_plane(2, 1, 200, 10, -120);
    put_id(2, 1200);
    fsblk1.NFS = 2;
}

TEST_F(Layouts, StrikeDipRakeWithSlipDirection) {
    fault_slip_set();
    EXPECT_EQ(written(1), (std::vector<std::string>{
                              " 'My faults'", " 'strike'" + T + "'dip'" + T + "'rake'" + T + "'slip_azimuth'" + T +
                                                  "'slip_plunge'",
                              "   30.0" + T + "  60.0" + T + "  20.0" + T + "  19.7" + T + " -17.2",
                              "  200.0" + T + "  10.0" + T + "-120.0" + T + " 320.4" + T + "   8.6"}));
    // Work columns 10 and 11 keep the slip trend and plunge in radians.
    EXPECT_NEAR(fsblk1.RFS(2, 10) / kD2R, 320.381, 1e-3);
    EXPECT_NEAR(fsblk1.RFS(2, 11) / kD2R, 8.649, 1e-3);
    // With the id: an id of 1000 or more keeps its digits.
    EXPECT_EQ(written(2), (std::vector<std::string>{
                              " 'My faults'", " 'strike'" + T + "'dip'" + T + "'rake'" + T + "'fault id'" + T +
                                                  "'slip_azimuth'" + T + "'slip_plunge'",
                              "   30.0" + T + "  60.0" + T + "  20.0" + T + "  7" + T + "  19.7" + T + " -17.2",
                              "  200.0" + T + "  10.0" + T + "-120.0" + T + "1200" + T + " 320.4" + T + "   8.6"}));
}

TEST_F(Layouts, LetterNotation) {
    fault_slip_set();
    // (30, 60, 20): dip letter E (120), rake counted from S (210), sinistral.
    // (200, 10, -120): W (290), from N (20, the lower end), normal, 60.
    EXPECT_EQ(written(3), (std::vector<std::string>{
                              " 'My faults'",
                              " 'strike'" + T + "'dip'" + T + "'dd'" + T + "'slip'" + T + "'sd'" + T + "'typ'" + T +
                                  "'nb'",
                              "  30.0" + T + "  60.0" + T + "'E'" + T + "  20.0" + T + "'S'" + T + "'S'" + T + "  7",
                              " 200.0" + T + "  10.0" + T + "'W'" + T + "  60.0" + T + "'N'" + T + "'N'" + T +
                                  "1200"}));
    // EF: the id 1200 of datum 2 does not fit its three columns, so nothing
    // is written and the id is named with its datum.
    LayoutResult r;
    EXPECT_EQ(written(4, &r), std::vector<std::string>{});
    EXPECT_FALSE(r.written);
    EXPECT_TRUE(r.overflow.found);
    EXPECT_EQ(r.overflow.record, 2);
    EXPECT_EQ(r.overflow.what, "fault id");
    EXPECT_EQ(r.overflow.value, "1200");
    EXPECT_EQ(std::string(fsidsafeformat(100)), "EM: Modified Etchecopar");
    put_id(2, 12);
    EXPECT_EQ(written(4, &r),
              (std::vector<std::string>{" 'My faults'",
                                        columns({{3, " 30"}, {10, "60"}, {17, "E"}, {21, "20"}, {26, "S"},
                                                 {35, "S"}, {70, "  7"}}),
                                        columns({{3, "200"}, {10, "10"}, {17, "W"}, {21, "60"}, {26, "N"},
                                                 {35, "N"}, {70, " 12"}}),
                                        "  450"}));
    EXPECT_TRUE(r.written);
}

TEST_F(Layouts, FaultPlanesWithoutSlip) {
    set_type(400);
    fsblk2.TITLEFS = "planes";
    put_plane(1, 1, 300, 45, 0);  // dip letter of 390 = 30: N
    put_id(1, 1);
    put_plane(2, 1, 10.04, 89.6, 0);  // dip 89.6: 90 in whole degrees
    put_id(2, 2);
    fsblk1.NFS = 2;
    EXPECT_EQ(written(1), (std::vector<std::string>{" 'planes'", " 'strike'" + T + "'dip'", "  300.0" + T + "  45.0",
                                                    "   10.0" + T + "  89.6"}));
    EXPECT_EQ(written(2), (std::vector<std::string>{" 'planes'", " 'strike'" + T + "'dip'" + T + "'fault id'",
                                                    "  300.0" + T + "  45.0" + T + "  1",
                                                    "   10.0" + T + "  89.6" + T + "  2"}));
    EXPECT_EQ(written(3), (std::vector<std::string>{" 'planes'", " 'strike'" + T + "'dip'" + T + "'dd'" + T + "'nb'",
                                                    " 300.0" + T + "  45.0" + T + "'N'" + T + "  1",
                                                    "  10.0" + T + "  89.6" + T + "'E'" + T + "  2"}));
    LayoutResult r;
    EXPECT_EQ(written(4, &r), (std::vector<std::string>{" 'planes'",
                                                        columns({{3, "300"}, {10, "45"}, {17, "N"}, {70, "  1"}}),
                                                        columns({{3, " 10"}, {10, "90"}, {17, "E"}, {70, "  2"}}),
                                                        "  450"}));
    EXPECT_FALSE(r.overflow.found);
}

TEST_F(Layouts, FixedColumnTitleQuotedToReadBackWhole) {
    // The title reader takes an unquoted title's first word only; a quote
    // inside the title is doubled, as a quoted text reads it back.
    set_type(400);
    for (const auto& [title, line] : std::vector<std::pair<std::string, std::string>>{
             {"Test faults SDR", " 'Test faults SDR'"}, {"  Dave's site  ", " 'Dave''s site'"}}) {
        fsblk2.TITLEFS = title;
        EXPECT_EQ(written(4).front(), line);
    }
}

TEST_F(Layouts, WholeDegreesRoundHalvesAwayFromZero) {
    // Angles a reader stores: degrees times pi/180 in float (or the nearest
    // float of the exact radians). Back in degrees 359.5 comes out 359.49997,
    // yet it is written 360, as 89.5 is written 90 and 28.5 29; values
    // short of a half go down. Expected columns worked out by hand.
    struct Row {
        double s, d, r;
        const char *strike, *dip, *dd, *slip, *sd, *typ;
    };
    const Row rows[] = {
        {359.5, 89.5, 28.5, "360", "90", "E", "29", "S", "S"},   // rake 28.5: slip 28.5 from the S end
        {28.5, 28.5, 151.5, " 29", "29", "E", "29", "N", "D"},   // slip 180 - 151.5
        {0.5, 0.5, -28.5, "  1", " 1", "E", "29", "N", "S"},     // slip -(-28.5)
        {359.4, 89.4, 61.5, "359", "89", "E", "62", "S", "I"},
        {44.5, 60.49, -118.5, " 45", "60", "E", "62", "S", "N"},  // slip 180 + r, from s + 180 = 224.5
    };
    for (const bool reader_product : {true, false}) {
        SCOPED_TRACE(reader_product ? "degrees times pi/180 in float" : "nearest float radians");
        const auto fill = [&](int type) {
            set_type(type);
            fsblk2.TITLEFS = "halves";
            FsBlk1& b = fsblk1;
            int i = 0;
            for (const Row& row : rows) {
                ++i;
                put_plane(i, 1, row.s, row.d, row.r);
                if (reader_product) {
                    b.RFS(i, b.JFSACOL(b.IVAZI(1))) = static_cast<float>(row.s) * anglerad.rad_per_deg;
                    b.RFS(i, b.JFSACOL(b.IVDIP(1))) = static_cast<float>(row.d) * anglerad.rad_per_deg;
                    b.RFS(i, b.JFSACOL(b.IVRAK(1))) = static_cast<float>(row.r) * anglerad.rad_per_deg;
                }
                put_id(i, i);
            }
            b.NFS = i;
        };
        fill(100);
        const auto lines = written(4);
        ASSERT_EQ(lines.size(), std::size(rows) + 2);
        for (std::size_t k = 0; k < std::size(rows); ++k) {
            const Row& w = rows[k];
            EXPECT_EQ(lines[k + 1], columns({{3, w.strike}, {10, w.dip}, {17, w.dd}, {21, w.slip}, {26, w.sd},
                                             {35, w.typ}, {70, "  " + std::to_string(k + 1)}}));
        }
        // The planes alone (EFP): strike and dip as above.
        fill(400);
        const auto planes = written(4);
        ASSERT_EQ(planes.size(), std::size(rows) + 2);
        for (std::size_t k = 0; k < std::size(rows); ++k)
            EXPECT_EQ(planes[k + 1].substr(0, 11), columns({{3, rows[k].strike}, {10, rows[k].dip}}));
    }
}

// A value that no field of whole degrees holds refuses the fixed-column
// layouts (their reader takes the columns as they stand): strike beyond
// three columns, dip beyond two, values far beyond any angle, infinities
// and NaN, in every angle of EF and EFP. Nothing is written and the value
// is named with its datum: in whole degrees when it is an angle, else with
// 7 significant digits. 1e5 radians are 5729577.5 degrees (1e5 times the
// float 57.29577637 of 180 / pi, to the float step of 0.5), 5729578 to 7
// digits; 1e38 radians are beyond every float: infinity.
TEST_F(Layouts, AngleBeyondItsWholeDegreeFieldRefusesTheFixedColumns) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    struct Row {
        int type;
        double s, d, r;       // degrees
        float raw;            // an angle as stored, in radians
        const char* which;    // the angle that takes raw: s, d, r, or none
        const char *what, *value;
    };
    const Row rows[] = {
        {100, 1000, 45, 20, 0, "", "strike", "1000"},
        {100, -100, 45, 20, 0, "", "strike", "-100"},
        {100, 30, 100, 20, 0, "", "dip", "100"},
        {100, 30, -10, 20, 0, "", "dip", "-10"},
        {100, 0, 45, 20, 1.0e5f, "s", "strike", "5729578."},
        {100, 0, 45, 20, 1.0e38f, "s", "strike", "Infinity"},
        {100, 0, 45, 20, nan, "s", "strike", "NaN"},
        {100, 30, 0, 20, -1.0e38f, "d", "dip", "-Infinity"},
        {100, 30, 45, 0, nan, "r", "slip", "NaN"},
        {100, 30, 45, 0, inf, "r", "slip", "NaN"},  // no rake band: the slip is not a number
        {400, 1000, 45, 0, 0, "", "strike", "1000"},
        {400, 0, 45, 0, -1.0e38f, "s", "strike", "-Infinity"},
        {400, 30, 0, 0, nan, "d", "dip", "NaN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.type) + " " + row.what + " " + row.value);
        set_type(row.type);
        fsblk2.TITLEFS = "beyond";
        put_plane(1, 1, 30, 60, 20);
        put_id(1, 1);
        put_plane(2, 1, row.s, row.d, row.r);
        put_id(2, 2);
        FsBlk1& b = fsblk1;
        if (row.which[0] != '\0') {
            const int var = row.which[0] == 's' ? b.IVAZI(1) : row.which[0] == 'd' ? b.IVDIP(1) : b.IVRAK(1);
            b.RFS(2, b.JFSACOL(var)) = row.raw;
        }
        b.NFS = 2;
        LayoutResult r;
        EXPECT_EQ(written(4, &r), std::vector<std::string>{});
        EXPECT_FALSE(r.written);
        EXPECT_TRUE(r.overflow.found);
        EXPECT_EQ(r.overflow.record, 2);
        EXPECT_EQ(r.overflow.what, row.what);
        EXPECT_EQ(r.overflow.value, row.value);
    }
}

TEST_F(Layouts, RotatedFaultsComeFirst) {
    set_type(150);
    fsblk2.TITLEFS = "tilted";
    put_plane(1, 1, 0, 60, -90);
    fsblk1.RFS(1, 4) = rad(0);  // bedding strike and dip
    fsblk1.RFS(1, 5) = rad(30);
    put_id(1, 5);
    fsblk1.NFS = 1;
    {
        Console quiet;
        int id = 200;
        fstype(id, 11);
    }
    put_plane(1, 2, 0, 30, -90);
    EXPECT_EQ(written(1), (std::vector<std::string>{
                              " 'tilted'",
                              " 'strike_rot'" + T + "'dip_rotate'" + T + "'rake_rotat'" + T + "'strike    '" + T +
                                  "'dip       '" + T + "'rake      '" + T + "'strike_str'" + T + "'dip_strati'" + T +
                                  "'fault id  '",
                              "    0.0" + T + "  30.0" + T + " -90.0" + T + "   0.0" + T + "  60.0" + T + " -90.0" + T +
                                  "   0.0" + T + "  30.0" + T + "  5"}));
}

TEST_F(Layouts, FaultPlaneSolutions) {
    set_type(300);
    fsblk2.TITLEFS = " ";
    put_plane(1, 1, 30, 60, -90);
    put_plane(1, 2, 210, 30, -90);
    put_id(1, 7);
    fsblk2.CFS(1, 1) = "  A12";
    put_plane(2, 1, 0, 45, -179.96);  // rounds to -180.0, the whole field
    put_plane(2, 2, 359.96, 89.99, -0.5);
    put_id(2, 1000);
    fsblk2.CFS(2, 1) = "";
    fsblk1.NFS = 2;
    const std::string names = " 'strike_1'" + T + "'dip_1'" + T + "'rake_1'" + T + "'strike_2'" + T + "'dip_2'" + T +
                              "'rake_2'" + T + "'fps id'" + T + "'label'";
    EXPECT_EQ(written(1), (std::vector<std::string>{
                              " ' '", names,
                              "   30.0" + T + "  60.0" + T + " -90.0" + T + " 210.0" + T + "  30.0" + T + " -90.0" + T +
                                  "  7" + T + "'A12'",
                              "    0.0" + T + "  45.0" + T + "-180.0" + T + " 360.0" + T + "  90.0" + T + "  -0.5" + T +
                                  "1000" + T + "' '"}));
    // Conjugate planes: the same layout with "cps id".
    set_type(320);
    EXPECT_EQ(written(1)[1], " 'strike_1'" + T + "'dip_1'" + T + "'rake_1'" + T + "'strike_2'" + T + "'dip_2'" + T +
                                 "'rake_2'" + T + "'cps id'" + T + "'label'");
}

TEST_F(Layouts, FaultPlaneSolutionsWithCoordinates) {
    set_type(313);
    fsblk2.TITLEFS = "catalogue";
    put_plane(1, 1, 0, 45, -90);    // slip due east, plunging 45
    put_plane(1, 2, 180, 45, -90);  // slip due west, plunging 45
    fsblk1.RFS(1, 1) = 123456.7891f;
    fsblk1.RFS(1, 2) = -1234567.5f;  // seven digits: the field widens
    fsblk1.RFS(1, 3) = 0.25f;
    put_id(1, 3);
    fsblk2.CFS(1, 1) = "site 1";
    fsblk1.NFS = 1;
    const auto lines = written(1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], " 'strike_1  '" + T + "'dip_1     '" + T + "'rake_1    '" + T + "'strike_2  '" + T +
                            "'dip_2     '" + T + "'rake_2    '" + T + "'X Coordina'" + T + "'Y Coordina'" + T +
                            "'Z Coordina'" + T + "'fps id    '" + T + "'label     '" + T + "'slip_azimuth_1'" + T +
                            "'slip_plunge_1'" + T + "'slip_azimuth_2'" + T + "'slip_plunge_2'");
    EXPECT_EQ(lines[2], "    0.0" + T + "  45.0" + T + " -90.0" + T + " 180.0" + T + "  45.0" + T + " -90.0" + T +
                            "123456.7891" + T + "-1234567.5000" + T + "     0.2500" + T + "  3" + T + "'site 1'" + T +
                            "  90.0" + T + "  45.0" + T + " 270.0" + T + "  45.0");
    // Work columns 10 to 13: slip azimuths and plunges in degrees.
    EXPECT_NEAR(fsblk1.RFS(1, 12), 270.0, 1e-3);
    EXPECT_NEAR(fsblk1.RFS(1, 13), 45.0, 1e-3);
}

TEST_F(Layouts, EmptySetsAndPairsWithoutLayout) {
    set_type(100);
    fsblk2.TITLEFS = "";
    EXPECT_EQ(written(1).size(), 2u);
    EXPECT_EQ(written(4), (std::vector<std::string>{" ' '", "  450"}));
    set_type(150);
    LayoutResult r;
    EXPECT_TRUE(written(1, &r).empty());
    EXPECT_FALSE(r.written);
}

}  // namespace
}  // namespace vuk
