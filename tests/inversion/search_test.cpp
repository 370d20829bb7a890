// The random search without drawing: batches, the kept tensors against an
// independent replay of every tried tensor, names and labels, the repaired
// limits, the engine on several threads against one, and the threads it
// takes by default.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "cpu_mask.hpp"
#include "histograms/store_block.hpp"
#include "host/random.hpp"
#include "host/thread.hpp"
#include "inversion/misfit_engine.hpp"
#include "inversion/random_search.hpp"
#include "search_fixture.hpp"

namespace vuk {
namespace {

using test::Fault;

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::random_source() = host::Uniform01{};
        set_misfit_threads(0);
        faults = test::faults_from(test::known_stress(), 30);
        test::load_faults(faults);
        sttransearchset = SttRanSearch{};
        sttransearchset.iplot = 0;
    }
    void TearDown() override { set_misfit_threads(0); }

    void run(int ntry, int nsave) {
        sttransearchset.ntry = ntry;
        sttransearchset.nsave = nsave;
        con.clear();
        sttransearch_run();
    }
    float col(int i, int v) const { return sttblk1.RSTT(i, sttcol(v)); }

    test::Console con;
    std::vector<Fault> faults;
};

// Batch lines: itir, tries so far, first and last row, as the rule of the
// batches gives them (worked by hand: 10000 tries keeping 5 need
// (10000 - 5) / (3000 - 5) = 3 batches and a remainder, so 4).
TEST_F(SearchTest, BatchesFillTheRowsBelowTheKeptTensors) {
    struct Case {
        int ntry, nsave;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1000, 5, {" Starting drawing loop ntir =      1", "      1      0      1   1000"}},
        {10000, 5,
         {" Starting drawing loop ntir =      4", "      1      0      1   3000", "      2   3000      6   3000",
          "      3   5995      6   3000", "      4   8990      6   1015"}},
        {5995, 5, {" Starting drawing loop ntir =      2", "      1      0      1   3000", "      2   3000      6   3000"}},
        {3001, 5, {" Starting drawing loop ntir =      2", "      1      0      1   3000", "      2   3000      6      6"}},
        {3002, 2999,
         {" Starting drawing loop ntir =      3", "      1      0      1   3000", "      2   3000   3000   3000",
          "      3   3001   3000   3000"}},
        {7, 7, {" Starting drawing loop ntir =      1", "      1      0      1      7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ntry);
        run(c.ntry, c.nsave);
        std::vector<std::string> want = {"   itir    nt1    it1    it2"};
        want.insert(want.begin(), c.lines.front());
        want.insert(want.end(), c.lines.begin() + 1, c.lines.end());
        want.push_back(" RANDOM TENSOR SEARCH DONE");
        const std::string n = std::to_string(c.ntry);
        want.push_back(" NB OF TENSORS TRIED  : " + std::string(6 - n.size(), ' ') + n);
        EXPECT_LINES(con.lines(), want);
        EXPECT_EQ(sttblk1.NSTT, c.nsave);
        EXPECT_EQ(blkhst8.NTOTHST0(vukhisblk.IHST(4)), c.ntry);
        EXPECT_EQ(blkhst8.NTOTHST0(vukhisblk.IHST(6)), c.ntry);
        for (int i = 2; i <= c.nsave; ++i) ASSERT_LE(col(i - 1, sttblk1.IVFTMSTT), col(i, sttblk1.IVFTMSTT));
    }
}

// Every tried tensor is replayed from a copy of the generator and scored in
// double precision: the kept misfits are the smallest of all, in order.
TEST_F(SearchTest, KeptTensorsAreTheBestOfAllTried) {
    const int ntry = 7000, nsave = 12;
    host::Uniform01 replay = host::random_source();
    run(ntry, nsave);
    std::vector<double> all;
    const double pi = test::kPi;
    for (int i = 0; i < ntry; ++i) {
        const double u1 = replay.next(), u2 = replay.next(), u3 = replay.next(), u4 = replay.next();
        all.push_back(test::average_misfit(test::stress_of(2 * pi * u1, std::acos(1 - u2), pi * u3 - pi / 2, u4), faults));
    }
    std::sort(all.begin(), all.end());
    // Angles in float: a misfit within 0.01 degree of its double value.
    for (int i = 1; i <= nsave; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(col(i, sttblk1.IVFTMSTT), all[static_cast<std::size_t>(i - 1)], 0.01);
        const test::Stress s = test::stress_of(col(i, sttblk1.IVEUSTT(1)), col(i, sttblk1.IVEUSTT(2)),
                                               col(i, sttblk1.IVEUSTT(3)), col(i, sttblk1.IVR0STT));
        EXPECT_NEAR(col(i, sttblk1.IVFTMSTT), test::average_misfit(s, faults), 0.01);
        // Axes of the kept tensors, computed at the end without drawing.
        const double az = col(i, sttblk1.IVAZSTT(1)) * 180.0 / pi, pl = col(i, sttblk1.IVPLSTT(1)) * 180.0 / pi;
        EXPECT_LT(test::axis_angle(test::axis(az, pl), s.s1), 1e-3);
        EXPECT_EQ(sttblk1.ISTT(i, sttcol(sttblk1.IVIDSTT)), i);
        EXPECT_EQ(trim(sttblk2.CSTT(i, sttcol(sttblk1.IVLABSTT)).view()), "100% random search");
    }
    // The best of 7000 tries lies close to the tensor that made the data.
    const test::Stress k = test::known_stress();
    const test::Stress b = test::stress_of(col(1, sttblk1.IVEUSTT(1)), col(1, sttblk1.IVEUSTT(2)),
                                           col(1, sttblk1.IVEUSTT(3)), col(1, sttblk1.IVR0STT));
    EXPECT_LT(test::axis_angle(b.s1, k.s1), 15.0);
    EXPECT_LT(test::axis_angle(b.s3, k.s3), 15.0);
    EXPECT_EQ(trim(sttblk2.TITLESTT.view()), "known.txt_100% random search");
    EXPECT_EQ(trim(sttblk2.FNAMESTT.view()), "known.txt_st_100b12");
    EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 200);
}

TEST_F(SearchTest, PercentAndLongFileNameInTheNames) {
    // p = 87 (87.5 cut); p = 100 cuts a name of 70 characters to 61, so the
    // title fills its 80 characters.
    test::set_params(87.5f, 1, 1, 1);
    run(10, 3);
    EXPECT_EQ(trim(sttblk2.CSTT(3, sttcol(sttblk1.IVLABSTT)).view()), "87% random search");
    EXPECT_EQ(trim(sttblk2.FNAMESTT.view()), "known.txt_st_87b3");
    test::set_params(100.0f, 1, 1, 1);
    const std::string name(70, 'n');
    fsblk2.FNAMEFS = name;
    run(10, 3);
    EXPECT_EQ(std::string(sttblk2.TITLESTT.view()), name.substr(0, 61) + "_100% random search");
    EXPECT_EQ(trim(sttblk2.FNAMESTT.view()), name.substr(0, 61) + "_st_100b3");
}

// 3500 tries keeping 3000 would divide by 3000 - 3000: 2999 are kept, and
// each of the (3500 - 2999) / 1 = 501 batches draws one tensor after the first.
TEST_F(SearchTest, KeepingAllRowsWithMoreTriesKeeps2999) {
    run(3500, 3000);
    EXPECT_LINES(con.lines(), {" Nb of tensors to try  =       3500", " ==> NO ROOM LEFT FOR THE NEXT TRIES",
                               " ==> RESETTING NB OF TENSORS TO SAVE =   2999", " Starting drawing loop ntir =    501",
                               "      2   3000   3000   3000", "    501   3499   3000   3000",
                               " NB OF TENSORS TRIED  :   3500",
                               " NB OF TENSORS SAVED  :   2999"});
    EXPECT_EQ(sttblk1.NSTT, 2999);
    EXPECT_EQ(sttransearchset.nsave, 2999);
}

// The same draws scored on one thread and on four give the same bits: kept
// rows, frames and histogram counts.
TEST_F(SearchTest, ThreadsChangeNoResult) {
    faults = test::faults_from(test::known_stress(), 120);  // 3000 x 120 pairs: enough to share
    test::load_faults(faults);
    struct Result {
        std::vector<float> rows, frames;
        std::vector<int> r0bins, ftmbins;
    };
    auto search = [&](int threads) {
        host::random_source() = host::Uniform01{};
        set_misfit_threads(threads);
        run(9000, 20);
        Result r;
        for (int i = 1; i <= 20; ++i) {
            for (int j = 1; j <= 11; ++j) r.rows.push_back(sttblk1.RSTT(i, j));
            r.frames.insert(r.frames.end(), sttframe(i), sttframe(i) + 9);
        }
        for (int b = 1; b <= kMaxBins; ++b) {
            r.r0bins.push_back(blkhst8.NYCTHST0(b, vukhisblk.IHST(4)));
            r.ftmbins.push_back(blkhst8.NYCTHST0(b, vukhisblk.IHST(6)));
        }
        return r;
    };
    const Result one = search(1), four = search(4);
    ASSERT_EQ(one.rows.size(), four.rows.size());
    EXPECT_EQ(std::memcmp(one.rows.data(), four.rows.data(), one.rows.size() * sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(one.frames.data(), four.frames.data(), one.frames.size() * sizeof(float)), 0);
    EXPECT_EQ(one.r0bins, four.r0bins);
    EXPECT_EQ(one.ftmbins, four.ftmbins);
}

// The engine over the whole store: every slot it writes and every misfit,
// one thread against three, all data counted and 60 percent (sorted share);
// and the path of the search (per-datum values in a scratch, 600 data in
// passes) on three threads against those misfits and that permutation.
TEST_F(SearchTest, EngineOnThreadsWritesWhatOneThreadWrites) {
    faults = test::faults_from(test::known_stress(), 600);
    test::load_faults(faults);
    stttype(200, 1);
    for (int t = 1; t <= kMaxStt; ++t) {
        const double a = 0.37 * t, b = 0.011 * t, c = 0.73 * t;
        test::tensor_frame(t, {std::fmod(a, 360.0), std::fmod(b, 90.0), std::fmod(c, 180.0) - 90.0,
                               std::fmod(0.013 * t, 1.0)});
        sttblk1.RSTT(t, sttcol(sttblk1.IVR0STT)) = static_cast<float>(std::fmod(0.013 * t, 1.0));
    }
    // Misfits, then the permutation of the last tensor's sort (for a share).
    auto misfits = [] {
        std::vector<float> r;
        for (int t = 1; t <= kMaxStt; ++t) r.push_back(sttblk1.RSTT(t, sttcol(sttblk1.IVFTMSTT)));
        for (int i = 1; i <= fsblk1.NFS; ++i) r.push_back(static_cast<float>(fsblk1.IFS(i, 2)));
        return r;
    };
    for (float pct : {100.0f, 60.0f}) {
        SCOPED_TRACE(pct);
        test::set_params(pct, 1, 1, 1);
        auto score = [&](int threads) {
            set_misfit_threads(threads);
            sttonfs2(1, kMaxStt, 1);
            std::vector<float> r = misfits();
            for (int t = 1; t <= kMaxStt; ++t)
                for (int i = 1; i <= fsblk1.NFS; ++i) {
                    r.push_back(test::slot(i, t, fsxsttblk.KDRAKE(1)));
                    r.push_back(test::slot(i, t, fsxsttblk.KERR));
                }
            return r;
        };
        const std::vector<float> one = score(1), three = score(3);
        EXPECT_EQ(std::memcmp(one.data(), three.data(), one.size() * sizeof(float)), 0);
        for (int t = 1; t <= kMaxStt; ++t) sttblk1.RSTT(t, sttcol(sttblk1.IVFTMSTT)) = -1.0f;
        for (int i = 1; i <= fsblk1.NFS; ++i) fsblk1.IFS(i, 2) = 0;
        set_misfit_threads(3);
        sttonfs2_global(1, kMaxStt);
        const std::vector<float> global = misfits();
        EXPECT_EQ(std::memcmp(one.data(), global.data(), global.size() * sizeof(float)), 0);
    }
}

// An optimisation's call (361 tensors) against 1300 faults on 1 to 8
// threads, where the engine may narrow its groups to keep the threads busy:
// the misfits and the permutation are those of one thread, bit for bit.
TEST_F(SearchTest, AnyNumberOfThreadsGivesTheSameMisfits) {
    faults = test::faults_from(test::known_stress(), 1300);
    test::load_faults(faults);
    stttype(200, 1);
    constexpr int kTrials = 361;
    for (int t = 1; t <= kTrials; ++t) {
        test::tensor_frame(t, {std::fmod(1.7 * t, 360.0), std::fmod(0.5 * t, 90.0), std::fmod(2.9 * t, 180.0) - 90.0,
                               std::fmod(0.031 * t, 1.0)});
        sttblk1.RSTT(t, sttcol(sttblk1.IVR0STT)) = static_cast<float>(std::fmod(0.031 * t, 1.0));
    }
    auto misfits = [&](int threads) {
        set_misfit_threads(threads);
        for (int t = 1; t <= kTrials; ++t) sttblk1.RSTT(t, sttcol(sttblk1.IVFTMSTT)) = -1.0f;
        sttonfs2_global(1, kTrials);
        std::vector<float> r;
        for (int t = 1; t <= kTrials; ++t) r.push_back(sttblk1.RSTT(t, sttcol(sttblk1.IVFTMSTT)));
        for (int i = 1; i <= fsblk1.NFS; ++i) r.push_back(static_cast<float>(fsblk1.IFS(i, 2)));
        return r;
    };
    for (float pct : {100.0f, 60.0f}) {
        test::set_params(pct, 1, 1, 1);
        const std::vector<float> one = misfits(1);
        for (int n = 2; n <= 8; ++n) {
            const std::vector<float> got = misfits(n);
            EXPECT_EQ(std::memcmp(one.data(), got.data(), one.size() * sizeof(float)), 0)
                << pct << " %, " << n << " threads";
        }
    }
}

// The engine's threads follow the CPUs the process may use, not the
// machine's cores: a thread confined to k CPUs of its mask (as under
// taskset; new threads inherit the mask) is given k; a count set by hand
// still holds. The test's own thread keeps its mask.
TEST_F(SearchTest, EngineTakesOneThreadPerCpuOfTheMask) {
    const std::vector<int> allowed = test::allowed_cpus();
    // Two at most, and no more than a CPU quota of the process's group allows.
    const int most = std::min({static_cast<int>(allowed.size()), 2, host::usable_cpus()});
    for (int k = 1; k <= most; ++k) {
        int automatic = 0, by_hand = 0;
        EXPECT_TRUE(test::on_first_cpus(allowed, k, [&] {
            set_misfit_threads(0);
            automatic = misfit_threads();
            set_misfit_threads(5);
            by_hand = misfit_threads();
            set_misfit_threads(0);
        })) << k << " CPUs";
        EXPECT_EQ(automatic, k) << k << " CPUs";
        EXPECT_EQ(by_hand, 5) << k << " CPUs";
    }
}

}  // namespace
}  // namespace vuk
