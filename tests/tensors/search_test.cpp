// Random tensors and the ranking by misfit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/euler.hpp"
#include "host/random.hpp"
#include "tensors/search_services.hpp"
#include "tensors_support.hpp"

namespace vuk {
namespace {

using test::kPi;

using Search = test::Tensors;

TEST_F(Search, RandomTensorsTakeFourDrawsPerRowInOrder) {
    // The values follow from the generator's coming draws by the formulas of
    // the draw (a copy of the generator replays them).
    host::Uniform01 replay = host::random_source();
    static float th[10], ph[10], ps[10], r0[10];
    std::fill(th, th + 10, -7.0f);
    sttrand3(th, ph, ps, r0, 10, 3, 6);
    for (int i = 3; i <= 6; ++i) {
        const float u1 = replay.next(), u2 = replay.next(), u3 = replay.next(), u4 = replay.next();
        EXPECT_EQ(th[i - 1], anglerad.twopi * u1);
        EXPECT_EQ(ph[i - 1], std::acos(1.0f - u2));
        EXPECT_EQ(ps[i - 1], anglerad.pi * u3 - anglerad.pi_2);
        EXPECT_EQ(r0[i - 1], u4);
    }
    EXPECT_EQ(th[1], -7.0f);
    EXPECT_EQ(th[6], -7.0f);
    // i2 < i1: no draw is taken.
    const host::Uniform01 before = host::random_source();
    sttrand3(th, ph, ps, r0, 10, 5, 4);
    host::Uniform01 a = before, b = host::random_source();
    EXPECT_EQ(a.next(), b.next());
}

// Chi-square of counts against equal expectations.
double chi2(const std::vector<int>& counts, double expected) {
    double s = 0;
    for (int c : counts) s += (c - expected) * (c - expected) / expected;
    return s;
}

TEST_F(Search, RandomOrientationsFillTheSphereEvenly) {
    // 60000 tensors; the axes (as lines, folded into the lower hemisphere)
    // counted in 10 bands of equal area (z uniform in [0, 1]) times 8
    // sectors of azimuth: 80 cells of equal area. The 99.9 % point of the
    // chi-square law with 79 degrees of freedom is 124.8.
    constexpr int kN = 60000, kBatch = 3000, kCells = 80;
    static float th[kBatch], ph[kBatch], ps[kBatch], r0[kBatch], sg[9 * kBatch];
    std::vector<int> s1(kCells), s2(kCells), s3(kCells), r(20);
    auto cell = [](const float* v) {
        double x = v[0], y = v[1], z = v[2];
        if (z < 0) x = -x, y = -y, z = -z;
        const int band = std::min(9, static_cast<int>(z * 10));
        double a = std::atan2(y, x);
        if (a < 0) a += 2 * kPi;
        const int sector = std::min(7, static_cast<int>(a / (2 * kPi) * 8));
        return band * 8 + sector;
    };
    float r0min = 1, r0max = 0;
    for (int done = 0; done < kN; done += kBatch) {
        sttrand3(th, ph, ps, r0, kBatch, 1, kBatch);
        eu2se231(sg, th, ph, ps, kBatch, kBatch);
        for (int i = 0; i < kBatch; ++i) {
            const float* f = sg + 9 * i;
            ++s1[cell(f)];
            ++s2[cell(f + 3)];
            ++s3[cell(f + 6)];
            EXPECT_GE(f[2], 0.0f);  // S1 points down: cos phi in (0, 1]
            r0min = std::min(r0min, r0[i]);
            r0max = std::max(r0max, r0[i]);
            ++r[std::min(19, static_cast<int>(r0[i] * 20))];
        }
    }
    EXPECT_LT(chi2(s1, kN / double(kCells)), 124.8);
    EXPECT_LT(chi2(s2, kN / double(kCells)), 124.8);
    EXPECT_LT(chi2(s3, kN / double(kCells)), 124.8);
    // r0: 20 bins, 99.9 % point with 19 degrees of freedom 43.8.
    EXPECT_LT(chi2(r, kN / 20.0), 43.8);
    EXPECT_GE(r0min, 0.0f);
    EXPECT_LT(r0max, 1.0f);
}

// Rows 1..n of type 200 carry a recognisable tensor each: every moved value
// of row i is i + a column offset, the frame of row i holds i + k / 10, the
// id is 100 + i.
class Sort : public test::Tensors {
protected:
    void SetUp() override {
        Tensors::SetUp();
        test::set_tensor_type(200);
    }
    static void fill(const std::vector<float>& misfits) {
        SttBlk1& b = sttblk1;
        const int n = static_cast<int>(misfits.size());
        for (int i = 1; i <= n; ++i) {
            for (int c = 1; c <= 11; ++c) b.RSTT(i, c) = static_cast<float>(i + 1000 * c);
            b.RSTT(i, b.JSTTACOL(b.IVFTMSTT)) = misfits[i - 1];
            for (int k = 0; k < 9; ++k) sttframe(i)[k] = static_cast<float>(i) + k / 10.0f;
            b.ISTT(i, 1) = 100 + i;
            sttblk2.CSTT(i, 1) = "row " + std::to_string(i);
        }
        b.NSTT = n;
    }
    // Row r now holds the tensor of former row `from` (ids and labels stay).
    static void expect_row(int r, int from, float misfit) {
        const SttBlk1& b = sttblk1;
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(b.RSTT(r, c), static_cast<float>(from + 1000 * c)) << r << "," << c;
        EXPECT_EQ(b.RSTT(r, 11), misfit) << r;
        for (int k = 0; k < 9; ++k) EXPECT_EQ(sttframe(r)[k], static_cast<float>(from) + k / 10.0f) << r;
        EXPECT_EQ(b.ISTT(r, 1), 100 + r);
        EXPECT_EQ(sttblk2.CSTT(r, 1), "row " + std::to_string(r));
    }
};

TEST_F(Sort, KeepsTheBestInIncreasingOrder) {
    fill({30, 10, 20});
    sttsort(3, 3);
    expect_row(1, 2, 10);
    expect_row(2, 3, 20);
    expect_row(3, 1, 30);
    EXPECT_EQ(sttblk1.NSTT, 3);
}

TEST_F(Sort, FewerKeptLeavesTheRowsBelowAlone) {
    fill({50, 40, 10, 30, 20});
    sttsort(2, 5);
    expect_row(1, 3, 10);
    expect_row(2, 5, 20);
    for (int r = 3; r <= 5; ++r) expect_row(r, r, std::vector<float>{50, 40, 10, 30, 20}[r - 1]);
}

TEST_F(Sort, TiesAreKeptWhicheverComesFirst) {
    fill({5, 1, 1});
    sttsort(2, 3);
    // rows 1 and 2 hold the two tensors of misfit 1, in either order
    const int a = static_cast<int>(sttblk1.RSTT(1, 1)) - 1000, b = static_cast<int>(sttblk1.RSTT(2, 1)) - 1000;
    EXPECT_EQ(std::min(a, b), 2);
    EXPECT_EQ(std::max(a, b), 3);
    expect_row(1, a, 1);
    expect_row(2, b, 1);
    expect_row(3, 3, 1);
}

TEST_F(Sort, MoreKeptThanRankedKeepsOnlyTheRanked) {
    fill({3, 1, 2});
    sttblk1.RSTT(4, 11) = -1;  // a stale row below n must not come up
    sttblk1.RSTT(4, 1) = -5;
    sttsort(10, 3);
    expect_row(1, 2, 1);
    expect_row(2, 3, 2);
    expect_row(3, 1, 3);
    EXPECT_EQ(sttblk1.RSTT(4, 1), -5);
    EXPECT_EQ(sttblk1.RSTT(4, 11), -1);
}

TEST_F(Sort, NothingToRankDoesNothing) {
    fill({2, 1});
    sttsort(1, 0);
    sttsort(0, 2);
    sttsort(3, -4);
    expect_row(1, 1, 2);
    expect_row(2, 2, 1);
}

TEST_F(Sort, AFullSetOfEqualAndDistinctMisfits) {
    // 3000 rows: misfits (i * 7919) mod 1000, every value three times.
    std::vector<float> m(kMaxStt);
    for (int i = 0; i < kMaxStt; ++i) m[i] = static_cast<float>((i * 7919) % 1000);
    fill(m);
    sttsort(kMaxStt, kMaxStt);
    std::vector<float> want = m;
    std::sort(want.begin(), want.end());
    for (int r = 1; r <= kMaxStt; ++r) {
        ASSERT_EQ(sttblk1.RSTT(r, 11), want[r - 1]) << r;
        // the rest of the row moved with its misfit
        const int from = static_cast<int>(sttblk1.RSTT(r, 1)) - 1000;
        ASSERT_EQ(m[from - 1], want[r - 1]);
        ASSERT_EQ(sttframe(r)[0], static_cast<float>(from));
    }
}

}  // namespace
}  // namespace vuk
