// Damaged tensor files and values: whatever a file holds, a read ends with a
// sound set (ids, ranges, orthonormal frames that agree with the Euler
// angles and the axis columns) or with the read refused, never with NaN, a
// crash or a hang.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "corrupt.hpp"
#include "scenario.hpp"
#include "tensors_support.hpp"

namespace vuk {
namespace {

using test::Console;

using Corrupted = test::TensorFiles;

// Damaged copies of a good file, from consecutive seeds.
std::vector<std::string> damaged(const std::string& good, std::uint32_t seed, int count) {
    std::vector<std::string> r;
    for (int k = 0; k < count; ++k) r.push_back(test::corrupt(good, seed + static_cast<std::uint32_t>(k)));
    return r;
}

std::string rj(const std::string& s, int w) { return std::string(w - s.size(), ' ') + s; }

std::string ndk_file() {
    std::string f;
    const char* axes[3][6] = {{"45", "300", "45", "120", " 0", "30"},
                              {" 0", "90", " 0", " 0", "90", "0"},
                              {"10", "200", "70", "350", "15", "107"}};
    for (int e = 0; e < 3; ++e) {
        const auto& a = axes[e];
        f += "PDE 2005/01/01 01:20:05.4 " + rj("13.78", 7) + rj("-88.78", 8) + rj("193.0", 6) + " 5.0 0.0 SOMEWHERE\n";
        f += "C20050101012" + std::to_string(e) + "A   B:  0    0   0 S: 99  196  50 M:  0    0   0 CMT: 1\n";
        f += "CENTROID:     -0.3 0.9  13.76 0.06  -89.08 0.09 162.8 12.5 FREE S-20050101012107\n";
        f += "23  0.838 0.201 -0.005 0.231 -0.833 0.270  1.050 0.121 -0.369 0.161\n";
        f += "V10" + rj("1.321", 8) + rj(a[0], 3) + rj(a[1], 4) + rj("-0.034", 8) + rj(a[2], 3) + rj(a[3], 4) +
             rj("-1.287", 8) + rj(a[4], 3) + rj(a[5], 4) + "   1.581 151 61 -97 12 28 -42\n";
    }
    return f;
}

std::string dek_file() {
    std::string f;
    for (int e = 0; e < 3; ++e) {
        f += "EVT0000" + std::to_string(e) + "  some text here     " + rj("1378", 6) + " " + rj("-88.78", 7) + " " +
             rj("193.0", 5) + " rest\nsecond line\nthird line\n";
        f += rj("1.32", 7) + rj("45", 3) + rj("300", 4) + rj("-0.03", 7) + rj("45", 3) + rj("120", 4) +
             rj("-1.29", 7) + rj("0", 3) + rj("30", 4) + " more\n";
    }
    return f;
}

TEST_F(Corrupted, FixedFormatReadersEndWithASoundSetOrNone) {
    struct Format {
        int id, ifmt;
        std::string good;
        int count;  // tensors of the good file
    } formats[] = {
        {253, 2, ndk_file(), 3},
        {253, 3, dek_file(), 3},
        {253, 2, test::with_blank_lines(ndk_file(), 5), 3},
        {253, 3, test::with_blank_lines(dek_file(), 4), 3},
        {250, 2, "'Two axes'\n'header'\n30 10 120 0\n0,90\n 90 0\n45 0 135 0\n200 -5 110 0\n", 4},
        {253, 4, "'Two axes, x y z'\nhdr\n30 10 120 0 1.5 2.5 -3\n0 90 90 0 4 5 6\n45 0 135 0 -7 8e1 9\n", 3},
    };
    std::uint32_t seed = 210100;
    for (const Format& f : formats) {
        {
            SCOPED_TRACE("undamaged " + std::to_string(f.id) + "/" + std::to_string(f.ifmt) + " [" + f.good + "]");
            write_file("in.txt", f.good);
            bool ok = false;
            test::read_fixed(f.id, f.ifmt, "in.txt", &ok);
            EXPECT_TRUE(ok);
            EXPECT_EQ(sttblk1.NSTT, f.count);
        }
        int kept = 0, refused = 0;
        for (const std::string& body : damaged(f.good, seed, 150)) {
            SCOPED_TRACE(std::to_string(f.id) + "/" + std::to_string(f.ifmt) + " [" + body + "]");
            write_file("in.txt", body);
            bool ok = false;
            test::read_fixed(f.id, f.ifmt, "in.txt", &ok);
            if (!ok) {
                ++refused;
                continue;
            }
            ++kept;
            const SttBlk1& b = sttblk1;
            ASSERT_GE(b.NSTT, 0);
            ASSERT_LE(b.NSTT, 10);
            test::expect_consistent_set();
            for (int i = 1; i <= b.NSTT; ++i)
                for (int c = 1; c <= b.NCCSTT; ++c) EXPECT_TRUE(std::isfinite(b.RSTT(i, sttcol(b.IVCCSTT(c)))));
            if (::testing::Test::HasFailure()) return;
        }
        seed += 1000;
        // Both ends of the reader are reached.
        EXPECT_GT(kept, 10) << f.id << "/" << f.ifmt;
        EXPECT_GT(refused, 10) << f.id << "/" << f.ifmt;
    }
}

TEST_F(Corrupted, AnyNumbersReadGiveSoundTensors) {
    // The values a column file may hand over, in degrees: bounds, multiples
    // of the right angle, signed zeros, a subnormal, huge values.
    const float nasty[] = {0.0f,   -0.0f,   90.0f,  -90.0f,  180.0f,   360.0f, 720.0f,  89.99999f, 1e-40f,
                           45.5f,  -270.f,  1e7f,   -1e7f,   123456.7f, 1e20f, -1e30f, 3.4e38f,   -3.4e38f,
                           0.001f, 270.0f,  30.0f,  60.0f};
    constexpr int kCount = sizeof nasty / sizeof nasty[0];
    std::uint32_t r = 7;
    auto next = [&]() {
        r = r * 1664525u + 1013904223u;
        return nasty[(r >> 8) % kCount];
    };
    for (int id : {200, 203, 250, 253}) {
        for (bool twoaxes : {false, true}) {
            if (twoaxes && id < 250) continue;
            SCOPED_TRACE(std::to_string(id) + (twoaxes ? " two axes" : ""));
            test::set_tensor_type(id);
            SttBlk1& b = sttblk1;
            b.NSTT = 300;
            for (int i = 1; i <= b.NSTT; ++i)
                for (int c = 1; c <= b.NRCOLSTT; ++c) b.RSTT(i, c) = next();
            Console quiet;
            sttderive(twoaxes, 0.0174f, 0.0262f);
            test::expect_consistent_set();
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST(CorruptedScenario, ColumnFilesThroughTheMainMenu) {
    // Damaged copies of an axis column file read (200) and written (201) by
    // the program: it ends normally or at the end of the typed session,
    // never on a crash, and writes no NaN.
    const std::string good =
        "'Axes'\n'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0'\n0 90 90 0 180 0 0.3\n90 0 180 0 0 90 0.6\n"
        "30 0 120 45 300 45 0.1\n";
    int n = 0;
    for (const std::string& body : damaged(good, 210200, 12)) {
        SCOPED_TRACE(body);
        const auto r = test::run_vuk({"", "200", "100", "250", "99", "1000", "ax.txt", "99", "99", "1000", "99",
                                      "201", "", "", "", "", "9999"},
                                     {{"ax.txt", body}});
        EXPECT_TRUE(r.status == 0 || r.status == 2) << r.status;
        for (const auto& l : r.lines) {
            EXPECT_EQ(l.find("Sanitizer"), std::string::npos) << l;
            EXPECT_EQ(l.find("runtime error"), std::string::npos) << l;
        }
        if (r.exists("ax.txt_3er.csv")) {
            ++n;
            const std::string out = r.file("ax.txt_3er.csv");
            EXPECT_EQ(out.find("nan"), std::string::npos) << out;
        }
    }
    EXPECT_GT(n, 0);  // some damaged files are still read and written
}

}  // namespace
}  // namespace vuk
