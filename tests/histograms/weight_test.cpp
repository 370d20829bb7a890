// Area weighting of plunge and dip histograms, against areas of the bands of
// the unit sphere computed in double precision here.
#include "histogram_fixture.hpp"

namespace vuk::test {
namespace {

using Weight = HstTest;

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Reference weights: band areas sin x2 - sin x1 (plunge) or cos x1 - cos x2
// (dip); reference the largest area (plunge) or the last bin's (dip).
std::vector<double> ref_weights(double x1, double x2, int n, int type) {
    std::vector<double> area(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        const double a = (x1 + (x2 - x1) * j / n) * kDeg, b = (x1 + (x2 - x1) * (j + 1) / n) * kDeg;
        area[static_cast<std::size_t>(j)] = type == 1 ? std::sin(b) - std::sin(a) : std::cos(a) - std::cos(b);
    }
    double r = area.back();
    if (type == 1)
        for (double a : area) r = std::max(r, a);
    std::vector<double> w;
    for (double a : area) w.push_back(r / a);
    return w;
}

TEST_F(Weight, WeightsAndCountsMatchTheBandAreas) {
    struct Case {
        float x1, x2;
        int n, type;
        int bin, count, weighted;  // one count and its weighted value, by hand
    };
    // Dip 0..90: bin 1 has weight 22.90, so 2 becomes 46; plunge -90..90:
    // the first bin has weight 22.90, so 1 becomes 23; dip 0..180: a count of
    // 5 near 90 degrees (weight 0.044) becomes 0.
    const Case cases[] = {{0, 90, 18, 2, 1, 2, 46}, {-90, 90, 36, 1, 1, 1, 23}, {0, 90, 18, 1, 18, 3, 69},
                          {0, 180, 36, 2, 18, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x1 + c.x2 * 1000 + c.type);
        axis(5, c.x1, c.x2, c.n);
        int ix = 5, w = 10;
        shstxind(ix, w, 1);
        std::vector<int> cnt(static_cast<std::size_t>(c.n), 0);
        cnt[static_cast<std::size_t>(c.bin - 1)] = c.count;
        cnt[static_cast<std::size_t>(c.n - 1)] += 4;
        counts(5, cnt);
        hstcompend(5);
        hstweight(10, 5, c.type);
        const auto ref = ref_weights(c.x1, c.x2, c.n, c.type);
        for (int j = 1; j <= c.n; ++j) EXPECT_NEAR(blkhst8.WEIGHT1(j), ref[static_cast<std::size_t>(j - 1)], 2e-3 * ref[static_cast<std::size_t>(j - 1)]);
        if (c.bin != c.n) {
            EXPECT_EQ(blkhst8.NYCTHST0(c.bin, 10), c.weighted);
        }
        int total = 0, largest = 0;
        for (int j = 1; j <= c.n; ++j) {
            total += blkhst8.NYCTHST0(j, 10);
            largest = std::max(largest, blkhst8.NYCTHST0(j, 10));
        }
        EXPECT_EQ(blkhst8.NTOTHST0(10), total);
        EXPECT_EQ(blkhst8.MODEHST0(10), largest);
        EXPECT_EQ(blkhst8.MINIHST0(10), 0);
        EXPECT_EQ(blkhst8.SUMHST0(10), blkhst8.SUMHST0(5));
        EXPECT_EQ(blkhst8.YMAXHST0(10), static_cast<float>(largest));  // start-up rule 1
        EXPECT_EQ(blkhst8.ITYPEHST0(10), c.type == 1 ? kHstPlungeWeighted : kHstDipWeighted);
        EXPECT_EQ(blkhst8.LABELHST0(8, 10).str(), padded(c.type == 1 ? "Plunge weighted N" : "Dip weighted N", 25));
        EXPECT_TRUE(blkhst8.ONLABELHST0(8, 10));
        EXPECT_EQ(blkhst8.LABELHST0(5, 10).str(), blkhst8.LABELHST0(5, 5).str());
    }
}

TEST_F(Weight, RefusalsChangeNothing) {
    axis(5, -90.0f, 90.0f, 36);
    counts(5, std::vector<int>(36, 1));
    int ix = 5, w = 10;
    shstxind(ix, w, 1);
    counts(10, std::vector<int>(36, 3));
    counts(7, {1});
    // Type 0, the same histogram twice, a cleared initial histogram, another
    // X axis: each refused with the weighted counts left as they were.
    start();
    hstweight(10, 5, 0);
    hstweight(5, 5, 1);
    hstclear(6);
    hstweight(10, 6, 1);
    hstweight(10, 7, 1);
    EXPECT_EQ(count(" ==> EXITING WITHOUT ACTION"), 4);
    EXPECT_LINES(lines(), {" type is outside [1, 2]", " initial type < 1", " ==> DIFFERENT X AXIS"});
    EXPECT_EQ(blkhst8.NYCTHST0(1, 10), 3);
    EXPECT_EQ(blkhst8.NYCTHST0(1, 5), 1);
    EXPECT_EQ(blkhst8.NTOTHST0(5), 36);
    // Dips on -90..90: bin 1 has the area -0.0872; the weighted histogram is
    // left cleared.
    start();
    hstweight(10, 5, 2);
    EXPECT_LINES(lines(), {" Dip area correction problem", " Interval nb =   1", "          X1 =      -90.000",
                           "          X2 =      -85.000", " Area = cos(X1)-cos(X2)       -0.087"});
    EXPECT_EQ(blkhst8.NTOTHST0(10), 0);
    EXPECT_EQ(blkhst8.ITYPEHST0(10), kHstCleared);
}

}  // namespace
}  // namespace vuk::test
