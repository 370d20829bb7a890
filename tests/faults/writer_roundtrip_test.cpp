// Round trips of 3000 generated data: each TAB-separated layout read back
// through the column data reader, each letter-notation layout parsed and its
// letters turned back into Aki rakes, all within the written precision and
// with every id kept.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_menu.hpp"
#include "columns/column_reader.hpp"
#include "faults/fault_set.hpp"
#include "faults/write_layouts.hpp"
#include "faults/fault_planes.hpp"
#include "faults/fault_types.hpp"
#include "faults/synthetic.hpp"
#include "faults_support.hpp"
#include "host/channels.hpp"
#include "tempdir.hpp"

namespace vuk {
namespace {

using test::Console;
using test::kD2R;

constexpr int kN = 3000;
constexpr int kUnit = 55;
// One decimal: half a unit, plus the float rounding of a value near 360.
constexpr double kTenth = 0.05 + 1e-4;

class RoundTrip : public test::FaultSet {
protected:
    test::WorkDir dir_{"vuk_fsroundtrip"};
};

void generate(int type) {
    Console con({"10", std::to_string(kN), "20", std::to_string(type), "100", "99"});
    fsrangene(0);
    ASSERT_EQ(fsblk1.NFS, kN);
}

void write_file(const std::string& name, int format) {
    ASSERT_TRUE(host::open_channel(kUnit, name, "new"));
    Console quiet;
    const LayoutResult r = fswritelayout(fsblk1.IDTYPFS(fsblk1.ITYPFS), format, kUnit);
    host::close_channel(kUnit);
    ASSERT_TRUE(r.written);
}

// File columns 1..ncol read by the column data reader, as its silent mode
// reads them: title on line 1, names on line 2.
struct ReadBack {
    std::vector<float> v;  // by columns: (row, column) at [row-1 + kN*(column-1)]
    int nread = 0;
    FText<80> title;
    float at(int row, int col) const { return v[static_cast<std::size_t>(row - 1 + kN * (col - 1))]; }
};

ReadBack read_columns(const std::string& name, int ncol) {
    ReadBack r;
    r.v.assign(static_cast<std::size_t>(kN) * 13, 0.0f);
    FText<80> fname(name);
    int ndisp = 3, iskip = 2, ititle = 1, iheader = 2, nvar = ncol, status = -1, ncoluse = 0;
    int jcola[11], jfcola[11];
    FText<10> namvara[11], namrcol[13];
    for (int k = 0; k < 11; ++k) jcola[k] = jfcola[k] = k + 1;
    Console quiet;
    readreal6(status, r.title, fname, "FAULT DATA", 12, ndisp, iskip, ititle, iheader, jcola, jfcola, namvara, nvar,
              11, r.v.data(), namrcol, r.nread, ncoluse, kN, 13, 1, 1);
    EXPECT_EQ(status, 0) << name;
    return r;
}

std::vector<std::string> file_lines(const std::string& name) {
    std::ifstream f(name);
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.push_back(l);
    return lines;
}

std::vector<std::string> split_tabs(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t a = 0;
    for (std::size_t t; (t = s.find('\t', a)) != std::string::npos; a = t + 1) parts.push_back(s.substr(a, t - a));
    parts.push_back(s.substr(a));
    return parts;
}

double degrees(float radians) { return deg(radians); }

// Angles of plane p of every datum read back from file columns c0..c0+2.
void expect_plane(const ReadBack& r, int p, int c0) {
    const FsBlk1& b = fsblk1;
    for (int i = 1; i <= kN; ++i) {
        ASSERT_NEAR(r.at(i, c0), degrees(b.RFS(i, b.JFSACOL(b.IVAZI(p)))), kTenth) << i;
        ASSERT_NEAR(r.at(i, c0 + 1), degrees(b.RFS(i, b.JFSACOL(b.IVDIP(p)))), kTenth) << i;
        ASSERT_NEAR(r.at(i, c0 + 2), degrees(b.RFS(i, b.JFSACOL(b.IVRAK(p)))), kTenth) << i;
    }
}

// File columns c0.. against the degrees of RFS columns j0.., n of them.
void expect_angle_columns(const ReadBack& r, int c0, int j0, int n) {
    for (int i = 1; i <= kN; ++i)
        for (int k = 0; k < n; ++k) ASSERT_NEAR(r.at(i, c0 + k), degrees(fsblk1.RFS(i, j0 + k)), kTenth) << i;
}

void expect_ids(const ReadBack& r, int col) {
    for (int i = 1; i <= kN; ++i) ASSERT_EQ(r.at(i, col), static_cast<float>(i)) << i;
}

TEST_F(RoundTrip, OnePlaneColumnLayouts) {
    generate(100);
    write_file("sdr.csv", 2);
    ReadBack r = read_columns("sdr.csv", 6);
    ASSERT_EQ(r.nread, kN);
    EXPECT_TRUE(r.title == "Synthetic");
    expect_plane(r, 1, 1);
    expect_ids(r, 4);
    // The slip direction columns are those of e1, worked out in double.
    for (int i = 1; i <= kN; ++i) {
        const FsBlk1& b = fsblk1;
        const test::Vec e1 = test::fault_deg(degrees(b.RFS(i, 1)), degrees(b.RFS(i, 2)), degrees(b.RFS(i, 3))).e1;
        ASSERT_NEAR(r.at(i, 6), std::asin(e1.z) / kD2R, kTenth + 1e-3) << i;
        if (std::hypot(e1.x, e1.y) > 1e-3) {
            ASSERT_LT(test::angle_gap(r.at(i, 5), std::atan2(e1.y, e1.x) / kD2R), kTenth + 2e-3) << i;
        }
    }
    write_file("sdr1.csv", 1);
    r = read_columns("sdr1.csv", 5);
    expect_plane(r, 1, 1);

    generate(400);
    write_file("sd.csv", 2);
    r = read_columns("sd.csv", 3);
    ASSERT_EQ(r.nread, kN);
    expect_angle_columns(r, 1, 1, 2);
    expect_ids(r, 3);
}

TEST_F(RoundTrip, TwoPlaneColumnLayouts) {
    generate(300);
    write_file("fps.csv", 1);
    ReadBack r = read_columns("fps.csv", 7);
    ASSERT_EQ(r.nread, kN);
    expect_plane(r, 1, 1);
    expect_plane(r, 2, 4);
    expect_ids(r, 7);
    // Labels: the last field of each record, quoted.
    const auto lines = file_lines("fps.csv");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kN + 2));
    for (int i = 1; i <= kN; ++i) ASSERT_EQ(split_tabs(lines[i + 1]).back(), "'" + std::to_string(i) + "'");

    // The same planes with coordinates (type 313): northings of seven digits
    // and more keep their digits.
    std::vector<float> planes(static_cast<std::size_t>(kN) * 6);
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= kN; ++i) planes[static_cast<std::size_t>(i - 1 + kN * (j - 1))] = fsblk1.RFS(i, j);
    {
        Console quiet;
        int id = 313;
        fstype(id, 1);
    }
    FsBlk1& b = fsblk1;
    for (int i = 1; i <= kN; ++i) {
        for (int j = 1; j <= 6; ++j) b.RFS(i, j + 3) = planes[static_cast<std::size_t>(i - 1 + kN * (j - 1))];
        b.RFS(i, 1) = 500000.0f + 0.25f * static_cast<float>(i);     // easting
        b.RFS(i, 2) = 4999000.0f + 0.5f * static_cast<float>(i);     // northing, 7 digits
        b.RFS(i, 3) = -0.0625f * static_cast<float>(i);              // depth
        b.IFS(i, 1) = i;
        fsblk2.CFS(i, 1) = "ev " + std::to_string(i);
    }
    b.NFS = kN;
    write_file("fps3c.csv", 1);
    r = read_columns("fps3c.csv", 10);
    ASSERT_EQ(r.nread, kN);
    expect_plane(r, 1, 1);
    expect_plane(r, 2, 4);
    for (int i = 1; i <= kN; ++i) {
        // The values are multiples of 1/16: written exactly with 4 decimals.
        ASSERT_EQ(r.at(i, 7), b.RFS(i, 1)) << i;
        ASSERT_EQ(r.at(i, 8), b.RFS(i, 2)) << i;
        ASSERT_EQ(r.at(i, 9), b.RFS(i, 3)) << i;
    }
    expect_ids(r, 10);
}

TEST_F(RoundTrip, RotatedLayout) {
    generate(100);
    // Bedded faults (type 150) from the generated planes, rotated by 130.
    std::vector<float> s(kN), d(kN), rk(kN);
    for (int i = 1; i <= kN; ++i) s[i - 1] = fsblk1.RFS(i, 1), d[i - 1] = fsblk1.RFS(i, 2), rk[i - 1] = fsblk1.RFS(i, 3);
    {
        Console quiet;
        int id = 150;
        fstype(id, 1);
    }
    FsBlk1& b = fsblk1;
    for (int i = 1; i <= kN; ++i) {
        b.RFS(i, 1) = s[i - 1], b.RFS(i, 2) = d[i - 1], b.RFS(i, 3) = rk[i - 1];
        b.RFS(i, 4) = static_cast<float>((i % 360) * kD2R);
        b.RFS(i, 5) = static_cast<float>((i % 60) * kD2R);
        b.IFS(i, 1) = i;
    }
    b.NFS = kN;
    fsbuildeg(1, 1, kN);
    {
        Console quiet;
        int choice = 130;
        maindispatch(choice);
    }
    ASSERT_EQ(b.IDTYPFS(b.ITYPFS), 200);
    write_file("rot.csv", 1);
    const ReadBack r = read_columns("rot.csv", 9);
    ASSERT_EQ(r.nread, kN);
    expect_plane(r, 2, 1);
    expect_plane(r, 1, 4);
    expect_angle_columns(r, 7, 4, 2);  // bedding
    expect_ids(r, 9);
}

// Letters back to an Aki rake (see faults_support.hpp).
TEST_F(RoundTrip, LetterLayoutsParsedBack) {
    generate(100);
    write_file("em.csv", 3);
    const FsBlk1& b = fsblk1;
    auto lines = file_lines("em.csv");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kN + 2));
    for (int i = 1; i <= kN; ++i) {
        const auto f = split_tabs(lines[i + 1]);
        ASSERT_EQ(f.size(), 7u) << lines[i + 1];
        const double s = std::stod(f[0]), d = std::stod(f[1]), slip = std::stod(f[3]);
        ASSERT_NEAR(s, degrees(b.RFS(i, 1)), kTenth);
        ASSERT_NEAR(d, degrees(b.RFS(i, 2)), kTenth);
        const test::LetterFault lf{f[2].substr(1, 1), f[4].substr(1, 1), f[5].substr(1, 1), slip};
        // The rake follows from the letters and the rounded slip angle; the
        // letters were taken from the strike before rounding (a strike written
        // 45.0 may have the letters of 44.96).
        ASSERT_LT(test::angle_gap(test::aki_from_letters(degrees(b.RFS(i, 1)), d, lf), degrees(b.RFS(i, 3))),
                  kTenth + 1e-3)
            << i;
        ASSERT_EQ(std::stoi(f[6]), i);
    }
    // EF: whole degrees and the file ends at 450. The id 1000 of datum 1000
    // does not fit the three id columns: nothing is written; the first 999
    // data are.
    ASSERT_GT(kN, 999);
    LayoutResult r;
    ASSERT_TRUE(host::open_channel(kUnit, "ef.csv", "new"));
    r = fswritelayout(100, 4, kUnit);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.overflow.record, 1000);
    EXPECT_EQ(r.overflow.value, "1000");
    fsblk1.NFS = 999;
    r = fswritelayout(100, 4, kUnit);
    fsblk1.NFS = kN;
    host::close_channel(kUnit);
    EXPECT_TRUE(r.written);
    lines = file_lines("ef.csv");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(999 + 2));
    EXPECT_EQ(lines.back(), "  450");
    for (int i = 1; i <= 999; ++i) {
        const std::string& l = lines[i];
        ASSERT_LE(std::fabs(std::stoi(l.substr(2, 3)) - degrees(b.RFS(i, 1))), 0.5 + 1e-4) << l;
        ASSERT_LE(std::fabs(std::stoi(l.substr(9, 2)) - degrees(b.RFS(i, 2))), 0.5 + 1e-4) << l;
        const test::LetterFault lf{l.substr(16, 1), l.substr(25, 1), l.substr(34, 1), double(std::stoi(l.substr(20, 2)))};
        ASSERT_LT(test::angle_gap(test::aki_from_letters(degrees(b.RFS(i, 1)), std::stoi(l.substr(9, 2)), lf),
                                  degrees(b.RFS(i, 3))),
                  0.5 + 1e-3)
            << l;
        ASSERT_EQ(l.substr(69), std::string(i < 10 ? "  " : i < 100 ? " " : "") + std::to_string(i));
    }
}

}  // namespace
}  // namespace vuk
