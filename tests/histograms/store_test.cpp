// The histogram store: binning with its tolerances, completion, clearing,
// extents, the total-count label and the refusals of bad numbers.
#include "histogram_fixture.hpp"

namespace vuk::test {
namespace {

using Store = HstTest;

TEST_F(Store, ValuesOnBoundariesAndJustOutsideTheAxis) {
    axis(1, 0.0f, 10.0f, 10);
    // Value, expected bin (0: rejected), box shown (W warning, E error, -).
    // Bounds by hand: rejection at 1e-5, warning at 2e-6 outside the axis;
    // a value on an inner boundary belongs to the bin above it.
    struct Row {
        float v;
        int bin;
        char box;
    };
    const Row rows[] = {
        {3.0f, 4, '-'},  {1.0f, 2, '-'},         {0.0f, 1, '-'},          {10.0f, 10, '-'},
        {9.999f, 10, '-'}, {10.000005f, 10, 'W'}, {10.00002f, 0, 'E'},     {-0.000001f, 1, '-'},
        {-0.000005f, 1, 'W'}, {-0.00002f, 0, 'E'}, {std::nanf(""), 0, 'E'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.v);
        hstclear(1);
        start();
        hstadd(&r.v, 1, 1);
        int total = 0;
        for (int j = 1; j <= 10; ++j) total += blkhst8.NYCTHST0(j, 1);
        EXPECT_EQ(total, r.bin ? 1 : 0);
        if (r.bin) {
            EXPECT_EQ(blkhst8.NYCTHST0(r.bin, 1), 1);
        }
        EXPECT_EQ(blkhst8.NTOTHST0(1), r.bin ? 1 : 0);
        EXPECT_EQ(blkhst8.NREJHST0(1), r.bin ? 0 : 1);
        const bool warned = count(" ==> Value added to last bin") + count(" ==> Value added to first bin") == 1;
        const bool refused = count(" ==> Value is discarded") == 1;
        EXPECT_EQ(warned, r.box == 'W');
        EXPECT_EQ(refused, r.box == 'E');
        EXPECT_EQ(blkhst8.ITYPEHST0(1), kHstFilled);
    }
    start();
    const float above = 10.00002f;
    hstadd(&above, 1, 1);
    EXPECT_LINES(lines(), {" VALUE ABOVE HIGHEST HISTOGRAM BIN", " Histogram number =   1",
                           " X axis label     = X                        ", " highest bin value =       10.000",
                           " Value            =       10.000", " ==> Value is discarded"});
}

TEST_F(Store, TolerancesVanishAtLargeBoundaries) {
    // 360 + 1e-5 and 360 + 2e-6 round to 360 in single precision: 360 is
    // taken silently, the next real above it is rejected.
    axis(2, 0.0f, 360.0f, 72);
    const float v[] = {360.0f, std::nextafter(360.0f, 400.0f)};
    hstadd(v, 2, 2);
    EXPECT_EQ(blkhst8.NYCTHST0(72, 2), 1);
    EXPECT_EQ(blkhst8.NREJHST0(2), 1);
    EXPECT_EQ(count(" ==> Value added to last bin"), 0);
    // At 90 only the warning bound vanishes: the next real above draws it.
    axis(3, 0.0f, 90.0f, 18);
    const float w = std::nextafter(90.0f, 100.0f);
    hstadd(&w, 1, 3);
    EXPECT_EQ(blkhst8.NYCTHST0(18, 3), 1);
    EXPECT_EQ(count(" ==> Value added to last bin"), 1);
}

TEST_F(Store, CompletionSetsModeAverageRangeAndLabel) {
    axis(4, 0.0f, 30.0f, 3);
    int rule = 3;
    shstyextype(rule, 4, 1);
    hstclear(4);
    const float v[] = {1, 2, 15, 15, 15, 15, 15, 25};
    hstadd(v, 8, 4);
    hstcompend(4);
    EXPECT_EQ(blkhst8.MODEHST0(4), 5);
    EXPECT_EQ(blkhst8.MINIHST0(4), 0);  // from the clear, not the smallest count
    EXPECT_EQ(blkhst8.AVGHST0(4), 103.0f / 8.0f);
    EXPECT_EQ(blkhst8.YMINHST0(4), 0.0f);
    EXPECT_EQ(blkhst8.YMAXHST0(4), 5.0f);
    EXPECT_EQ(blkhst8.LABELHST0(6, 4).str(), padded("N = 8", 25));
    EXPECT_EQ(blkhst8.ITYPEHST0(4), kHstCompleted);
    // An empty histogram: error box, average 0, label "N = 0", state 2.
    hstclear(4);
    start();
    hstcompend(4);
    EXPECT_LINES(lines(), {" nb of retained data    =   0", " ==> SETTING AVERAGE    =        0.000"});
    EXPECT_EQ(blkhst8.LABELHST0(6, 4).str(), padded("N = 0", 25));
    EXPECT_EQ(blkhst8.ITYPEHST0(4), kHstCompleted);
}

TEST_F(Store, ClearZeroesOnlyTheBinsInUse) {
    axis(5, 0.0f, 36.0f, 36);
    counts(5, std::vector<int>(36, 2));
    axis(5, 0.0f, 18.0f, 18);
    hstclear(5);
    EXPECT_EQ(blkhst8.NYCTHST0(18, 5), 0);
    EXPECT_EQ(blkhst8.NYCTHST0(19, 5), 2);
    EXPECT_EQ(blkhst8.NTOTHST0(5), 0);
}

TEST_F(Store, BadNumbersAndLabelIndex) {
    int nb = 2;
    shstnb(nb, 1);  // 3 in use would be the usual case; 2 here
    start();
    const float v = 1.0f;
    hstadd(&v, 1, 3);
    hstclear(0);
    hstcompend(13);
    EXPECT_EQ(count(" ==> EXITING WITHOUT ACTION"), 3);
    EXPECT_LINES(lines(), {" maximum number of histograms =  12", " current number of histograms =   2",
                           " histogram nb =   3", " nb is outside [   1 ,   2 ]"});
    EXPECT_EQ(blkhst8.ITYPEHST0(3), kHstInit);
    // ghstsize resets the number to the last in use and returns its extents.
    axis(2, -90.0f, 90.0f, 36);
    float a = 0, b = 0, c = 0, d = 0;
    int n = 0;
    ghstsize(a, b, c, d, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(a, -90.0f);
    EXPECT_EQ(b, 90.0f);
    EXPECT_EQ(d, 10.0f);
    // With none in use nothing is returned and the number stays.
    int zero = 0;
    shstnb(zero, 1);
    start();
    a = b = c = d = 7.0f;
    n = 5;
    ghstsize(a, b, c, d, n);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(a, 7.0f);
    EXPECT_LINES(lines(), {" ==> NO ACTION"});
    // Label 9 is refused.
    int twelve = 12;
    shstnb(twelve, 1);
    start();
    shstlabntot(9, 1);
    EXPECT_LINES(lines(), {" label number =   9", " outside [   1 ,   8 ]", " ==> NO ACTION"});
    EXPECT_EQ(blkhst8.LABELHST0(6, 1).str(), padded("UR", 25));
}

}  // namespace
}  // namespace vuk::test
