#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/sort_random.hpp"
#include "geometry_support.hpp"
#include "host/random.hpp"

namespace vuk {
namespace {

bool sorted_by(const std::vector<float>& x, const std::vector<int>& ind) {
    for (std::size_t i = 0; i + 1 < ind.size(); ++i)
        if (!(x[ind[i] - 1] <= x[ind[i + 1] - 1])) return false;
    return true;
}

bool is_permutation(const std::vector<int>& ind) {
    std::vector<bool> seen(ind.size() + 1, false);
    for (int v : ind) {
        if (v < 1 || v > static_cast<int>(ind.size()) || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

std::vector<int> sort_index(const std::vector<float>& x) {
    std::vector<int> ind(x.size(), -7);
    ranind(static_cast<int>(x.size()), x.data(), ind.data());
    return ind;
}

float from_bits(std::uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

TEST(Ranind, SmallCasesGiveTheDocumentedPermutations) {
    struct Case { std::vector<float> x; std::vector<int> want; };
    const Case cases[] = {
        {{7.5f}, {1}},
        {{3, 1, 2}, {2, 3, 1}},
        {{2, 1, 2, 1}, {4, 2, 3, 1}},
        {{5, 1, 1}, {3, 2, 1}},
        {{4, 4, 4, 4, 4}, {1, 2, 3, 4, 5}},
        {{0.1f, 0.1f, 0.1f}, {1, 2, 3}},
        {{-1, 0, 1}, {1, 2, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(sort_index(c.x), c.want);
    int ind[2] = {-5, -5};
    const float x[2] = {2, 1};
    ranind(0, x, ind);
    ranind(-3, x, ind);
    EXPECT_EQ(ind[0], -5);
    EXPECT_EQ(ind[1], -5);
}

TEST(Ranind, SortsValuesOneUnitInTheLastPlaceApart) {
    // Sets whose single-precision mean falls outside [min, max).
    const std::vector<std::vector<std::uint32_t>> sets = {
        {0x3f8cccce, 0x3f8ccccd},
        {0x3dccccce, 0x3dccccce, 0x3dccccce, 0x3dccccce, 0x3dcccccd},
        {0x40533334, 0x40533334, 0x40533333, 0x40533333},
        {0x40f66666, 0x40f66667, 0x40f66666, 0x40f66666, 0x40f66667, 0x40f66667},
        {0x3f333333, 0x3f333334, 0x3f333333, 0x3f333333, 0x3f333333},
    };
    for (const auto& s : sets) {
        std::vector<float> x;
        for (auto b : s) x.push_back(from_bits(b));
        const auto ind = sort_index(x);
        EXPECT_TRUE(is_permutation(ind));
        EXPECT_TRUE(sorted_by(x, ind)) << "set starting " << x[0];
    }
    // Many near-equal values with ties.
    std::vector<float> x;
    host::Uniform01 g;
    for (int i = 0; i < 3000; ++i) x.push_back(from_bits(0x3f8ccccdu + static_cast<std::uint32_t>(g.next() * 3)));
    const auto ind = sort_index(x);
    EXPECT_TRUE(is_permutation(ind));
    EXPECT_TRUE(sorted_by(x, ind));
}

TEST(Ranind, SortsValuesWhoseSumOverflows) {
    const std::vector<float> x = {3e38f, 1e38f, 2e38f, 3.3e38f, 1.0f, -3e38f, -3.3e38f, -1e38f};
    const auto ind = sort_index(x);
    EXPECT_EQ(ind, (std::vector<int>{7, 6, 8, 5, 2, 3, 1, 4}));
}

TEST(Ranind, SortsValuesOverTheWholeFloatRange) {
    // Geometric progressions over many decades (in order, reversed, shuffled,
    // with both signs): the sort needs only a small stack.
    std::vector<float> up;
    for (int k = 0; k < 3000; ++k) up.push_back(static_cast<float>(std::pow(10.0, -37 + 75.0 * k / 2999)));
    std::vector<float> down(up.rbegin(), up.rend());
    std::vector<float> mixed = up;
    host::Uniform01 g;
    for (int i = 2999; i > 0; --i) std::swap(mixed[i], mixed[static_cast<int>(g.next() * (i + 1))]);
    std::vector<float> signs = mixed;
    for (int i = 0; i < 3000; i += 2) signs[i] = -signs[i];
    std::vector<float> extremes;
    for (int k = 0; k < 3000; ++k)
        extremes.push_back((k % 3 ? 1 : -1) * std::numeric_limits<float>::max() / static_cast<float>(1 + k % 7));
    for (const auto* x : {&up, &down, &mixed, &signs, &extremes}) {
        const auto ind = sort_index(*x);
        EXPECT_TRUE(is_permutation(ind));
        EXPECT_TRUE(sorted_by(*x, ind));
    }
    EXPECT_EQ(sort_index(up)[0], 1);
    EXPECT_EQ(sort_index(down)[0], 3000);
}

TEST(Ranind, SortsRandomValuesAndKeepsTheMeanSplitPermutation) {
    host::Uniform01 g;
    std::vector<float> x;
    for (int i = 0; i < 3000; ++i) x.push_back(g.next());
    auto ind = sort_index(x);
    EXPECT_TRUE(is_permutation(ind));
    EXPECT_TRUE(sorted_by(x, ind));
    // The values are distinct, so the order fixes the permutation: the one
    // std::sort gives.
    std::vector<int> want(x.size());
    for (std::size_t i = 0; i < want.size(); ++i) want[i] = static_cast<int>(i) + 1;
    std::sort(want.begin(), want.end(), [&](int a, int b) { return x[a - 1] < x[b - 1]; });
    EXPECT_EQ(ind, want);

    // Values where splitting about the mean never fails: exactly the
    // permutation of the plain mean-split sort.
    std::vector<float> y;
    for (int i = 0; i < 3000; ++i) y.push_back(static_cast<float>(((i * 7919) % 3001) / 3001.0));
    ind = sort_index(y);
    EXPECT_TRUE(is_permutation(ind));
    // y holds r / 3001 for 3000 distinct residues r (7919 is prime to
    // 3001): the residues in the order given must be those sorted by
    // std::sort.
    std::vector<int> residues, got;
    for (int i = 0; i < 3000; ++i) residues.push_back((i * 7919) % 3001);
    for (int v : ind) got.push_back(residues[static_cast<std::size_t>(v - 1)]);
    std::sort(residues.begin(), residues.end());
    EXPECT_EQ(got, residues);
}

TEST(Rand, DrawsAFixedUniformSequence) {
    // A fresh generator starts with these draws in every run (computed
    // independently from the generator's definition).
    host::Uniform01 fresh;
    const double first[] = {10962819, 10423667, 15151167, 1018505, 3376720};
    for (double v : first) EXPECT_EQ(fresh.next(), static_cast<float>(v / 16777216.0));

    // rand(0) follows the run's generator; rand(1) skips one draw.
    host::Uniform01 ahead = host::random_source();
    const float a = rand(0);
    EXPECT_EQ(a, ahead.next());
    rand(1);
    ahead.next();
    EXPECT_EQ(rand(-4), ahead.next());

    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = rand(0);
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

}  // namespace
}  // namespace vuk
