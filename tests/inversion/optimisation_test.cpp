// The one-parameter optimisation through its menu, without drawing: scans
// that find the tensor behind the data, the single trial, the working
// space, labels and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inversion/optimisation.hpp"
#include "search_fixture.hpp"
#include "tensors/tensor_frames.hpp"

namespace vuk {
namespace {

using test::Tens;

// The tensor behind the data, by its Euler angles (degrees) and r0.
const Tens kTrue = {120.0, 20.0, 85.0, 0.3};

class OptimTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::Console quiet;
        const double r = test::kPi / 180.0;
        test::load_faults(test::faults_from(test::stress_of(kTrue.theta * r, kTrue.phi * r, kTrue.psi * r, kTrue.r0), 40));
        stttype(200, 1);
        sttoptim(5);
    }
    // n tensors, tensor i with the angles of x and id i.
    void tensors(int n, const Tens& x) {
        for (int i = 1; i <= n; ++i) set_tensor(i, x);
        sttblk1.NSTT = n;
    }
    void set_tensor(int i, const Tens& x) {
        SttBlk1& b = sttblk1;
        const float r = static_cast<float>(test::kPi / 180.0);
        b.RSTT(i, sttcol(b.IVEUSTT(1))) = static_cast<float>(x.theta) * r;
        b.RSTT(i, sttcol(b.IVEUSTT(2))) = static_cast<float>(x.phi) * r;
        b.RSTT(i, sttcol(b.IVEUSTT(3))) = static_cast<float>(x.psi) * r;
        b.RSTT(i, sttcol(b.IVR0STT)) = static_cast<float>(x.r0);
        test::tensor_frame(i, x);
        b.RSTT(i, sttcol(b.IVR0STT)) = static_cast<float>(x.r0);
        sg2ap2(i, i);
        b.ISTT(i, sttcol(b.IVIDSTT)) = i;
    }
    // A visit: drawing off, then the given answers, then 99.
    std::vector<std::string> visit(std::vector<std::string> typed) {
        typed.insert(typed.begin(), {"14", "0"});
        typed.push_back("99");
        test::Console con(typed);
        sttoptim(0);
        EXPECT_EQ(con.unread(), "");
        return con.lines();
    }
    float col(int i, int v) const { return sttblk1.RSTT(i, sttcol(v)); }
};

// Each parameter scanned from a wrong start lands on the trial that equals
// the true value: theta 120 is trial 120 of 1-degree steps, phi 20 trial 80
// of quarter degrees, psi 85 trial 350 of half degrees from -90, r0 0.3
// trial 108 of 1/360. Misfits never grow. The optimised tensor's axes
// (azimuth and plunge, drawing off) are those of the true tensor, computed
// here in double.
TEST_F(OptimTest, EachScanFindsTheTensorBehindTheData) {
    struct Case {
        int code;
        Tens start;
        std::string row;  // the table line of the scanned quantity
    };
    const Case cases[] = {
        {100, {120, 20, 85, 0.9}, " |    r0| 0.90000| 0.30000|"},
        {200, {131.3, 20, 85, 0.3}, " | theta| 131.300| 120.000|"},
        {300, {120, 31, 85, 0.3}, " |   phi|  31.000|  20.000|"},
        {400, {120, 20, 60, 0.3}, " |   psi|  60.000|  85.000|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        tensors(1, c.start);
        for (int a = 1; a <= 3; ++a)  // no axes left in the rows from an earlier case
            for (int i = 2; i <= kMaxStt; ++i) sttblk1.RSTT(i, sttcol(sttblk1.IVAZSTT(a))) = 0.0f;
        const auto lines = visit({std::to_string(c.code)});
        EXPECT_LINES(lines, {" |    nb|       1|       2|", " |    id|       1|       2|", c.row,
                             " TENSORS OPTIMISATION DONE", " TRIED TENSORS:  361", " SAVED TENSORS INITIAL:    1",
                             "               FINAL  :    2"});
        EXPECT_EQ(sttblk1.NSTT, 2);
        EXPECT_LE(col(2, sttblk1.IVFTMSTT), col(1, sttblk1.IVFTMSTT));
        EXPECT_LT(col(2, sttblk1.IVFTMSTT), 0.5f);  // the true tensor explains the data
        EXPECT_EQ(sttblk1.ISTT(2, sttcol(sttblk1.IVIDSTT)), 2);
        const double r = test::kPi / 180.0;
        const test::Stress k = test::stress_of(kTrue.theta * r, kTrue.phi * r, kTrue.psi * r, kTrue.r0);
        const test::Vec want[3] = {k.s1, k.s2, k.s3};
        for (int a = 1; a <= 3; ++a) {
            const test::Vec got = test::axis(col(2, sttblk1.IVAZSTT(a)) / r, col(2, sttblk1.IVPLSTT(a)) / r);
            EXPECT_LT(test::axis_angle(got, want[a - 1]), 0.01) << "S" << a;
        }
    }
    EXPECT_EQ(trim(sttblk2.CSTT(2, sttcol(sttblk1.IVLABSTT)).view()), "#1 Psi optimized 100% Avg");
}

// Five tensors of different psi scanned in theta in one run (their trials
// share the free rows and one engine call): each optimised row holds the
// trial that an independent double-precision misfit over that tensor's 361
// trials finds best (theta in 1-degree steps), with that misfit.
TEST_F(OptimTest, TensorsScannedTogetherEachFindTheirOwnBest) {
    const std::vector<test::Fault> faults = test::faults_from(
        test::stress_of(kTrue.theta * test::kPi / 180, kTrue.phi * test::kPi / 180, kTrue.psi * test::kPi / 180,
                        kTrue.r0),
        40);
    const double psis[5] = {85, 40, -30, 10, 70};
    for (int i = 1; i <= 5; ++i) set_tensor(i, {131.3, kTrue.phi, psis[i - 1], kTrue.r0});
    sttblk1.NSTT = 5;
    visit({"200"});
    ASSERT_EQ(sttblk1.NSTT, 10);
    const double r = test::kPi / 180.0;
    const float step = anglerad.twopi / 360.0f;  // the program's trial step
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE("tensor " + std::to_string(i));
        double best = 1e9, second = 1e9;
        int kbest = -1;
        for (int k = 0; k <= 360; ++k) {
            const double th = static_cast<double>(step * static_cast<float>(k));
            const double m = test::average_misfit(test::stress_of(th, kTrue.phi * r, psis[i - 1] * r, kTrue.r0), faults);
            if (m < best) second = best, best = m, kbest = k;
            else if (m < second) second = m;
        }
        ASSERT_GT(second - best, 1e-3);  // a clear best trial
        EXPECT_EQ(col(5 + i, sttblk1.IVEUSTT(1)), step * static_cast<float>(kbest)) << "trial " << kbest;
        EXPECT_NEAR(col(5 + i, sttblk1.IVFTMSTT), best, 1e-3);
        EXPECT_NEAR(col(5 + i, sttblk1.IVEUSTT(3)), static_cast<float>(psis[i - 1] * r), 1e-6);
    }
}

// One trial takes the lower end of the interval (r0 0); a tensor that is
// already there cannot get strictly better and is copied.
TEST_F(OptimTest, SingleTrialTriesTheLowerEnd) {
    tensors(1, {100, 40, 10, 0.0});
    const auto lines = visit({"63", "1", "100"});
    EXPECT_EQ(col(3, sttblk1.IVR0STT), 0.0f);  // the trial row after the kept rows 1 and 2
    EXPECT_EQ(col(3, sttblk1.IVFTMSTT), col(1, sttblk1.IVFTMSTT));
    EXPECT_LINES(lines, {" |    r0| 0.00000| 0.00000|", " |========================|",
                         " |###  NO IMPROVEMENT  ###|", " ==========================", " TRIED TENSORS:    1"});
}

TEST_F(OptimTest, LabelOfTensor123) {
    // "#123 " and the first 20 characters of "r0 optimized 100% Avg ";
    // the table shows the first 24 of the label.
    tensors(123, kTrue);
    visit({"61", "123", "63", "2", "100"});
    EXPECT_EQ(sttblk1.NSTT, 124);
    EXPECT_EQ(std::string(sttblk2.CSTT(124, sttcol(sttblk1.IVLABSTT)).view()), "#123 r0 optimized 100% Av");
}

// Final count and trials against the 3000 rows (worked by hand: 1400
// tensors keep 2800, leaving 200 trials; 1600 would keep 3200, so 10
// trials, 2990 kept and the last tensor 1 + 2989 - 1600 = 1390).
TEST_F(OptimTest, WorkingSpaceShrinksTrialsThenTheRange) {
    struct Case {
        int n;
        std::vector<std::string> typed;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1000, {}, {" Nb that will be saved: 2000", " Nb of tensors to try ..................63  361"}},
        {1400, {""}, {" Available computing space    =  200", " ==> RESET VALUES:", " Number of tensors to compute =  200",
                     " Nb of tensors to try ..................63  200"}},
        {1600, {""}, {" Number of tensors to compute =   10", " Initial tensor index         =    1",
                     " Final   tensor index         = 1390", " Number of tensors to store   = 2990",
                     " Nb that will be saved: 2990", " Final   nb to optimize ................62 1390"}},
        {2989, {""}, {" Final   tensor index         =    1", " Final   nb to optimize ................62    1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        tensors(c.n, kTrue);
        std::vector<std::string> typed = c.typed;
        typed.insert(typed.end(), {"14", "0", "99"});
        test::Console con(typed);
        sttoptim(0);
        EXPECT_EQ(con.unread(), "");
        EXPECT_LINES(con.lines(), c.lines);
    }
    // 2990 tensors: not even one tensor and 10 trials fit; no menu.
    tensors(2990, kTrue);
    test::Console con({""});
    sttoptim(0);
    EXPECT_LINES(con.lines(), {" ==> CANNOT PROCEED", " ==> Reduce the number of saved tensors", " ==> EXITING"});
    for (const auto& l : con.lines()) EXPECT_NE(l, " Optimise r0 ..........................100");
    EXPECT_EQ(sttblk1.NSTT, 2990);
}

TEST_F(OptimTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        void (*prepare)();
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no slip", [] { fsblk1.LSLIPFS = false; }, {" NEED FAULT + SLIP DATA", " ===> EXITING WITHOUT ACTION"}},
        {"no tensors", [] { sttblk1.NSTT = 0; }, {" Number of saved tensors =    0", " ==> CANNOT PROCEED", " ==> EXITING"}},
        {"type 0", [] { stttype(0, 1); }, {" Data ID   =    0", " Si AXIS + R0 REQUIRED", " ===> EXITING WITHOUT ACTION"}},
        {"Sh columns", [] { stttype(210, 11); },
         {" Data ID   =  210", " CANNOT DEAL WITH Sv, Sh INFORMATION", " ===> EXITING WITHOUT ACTION"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stttype(200, 1);
        tensors(3, kTrue);
        fsblk1.LSLIPFS = true;
        c.prepare();
        const int n = sttblk1.NSTT;
        test::Console con({""});
        sttoptim(0);
        EXPECT_EQ(con.unread(), "");
        EXPECT_LINES(con.lines(), c.lines);
        EXPECT_EQ(sttblk1.NSTT, n);
    }
}

}  // namespace
}  // namespace vuk
