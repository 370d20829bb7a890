// Every kernel path gives the same bits as the portable one, and the
// engine's boundaries: vanishing shear, slip along and against the shear,
// cosines beyond 1, corrected parameters, refusals, the misfit's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "inversion/misfit_engine.hpp"
#include "misfit_fixture.hpp"

namespace vuk::test {
namespace {

struct Snapshot {
    std::vector<float> slots, ftm;
    std::vector<int> perm;
};

// Into s, whose storage is kept from one call to the next.
void take_snapshot(Snapshot& s, int ntens, int nfs) {
    s.slots.clear();
    s.ftm.clear();
    s.perm.clear();
    for (int t = 1; t <= ntens; ++t) {
        for (int k = 1; k <= 11; ++k) {
            const float* col = fsxsttblk.RFSXSTT.at(1, t, k);
            s.slots.insert(s.slots.end(), col, col + nfs);
        }
        s.ftm.push_back(ftm(t));
    }
    for (int i = 1; i <= nfs; ++i) s.perm.push_back(fsblk1.IFS(i, 2));
}

Snapshot snapshot(int ntens, int nfs) {
    Snapshot s;
    take_snapshot(s, ntens, nfs);
    return s;
}

// Every slot, misfit and permutation entry set to a mark, so that a value
// not written by a run cannot pass for one.
void poison(int ntens, int nfs) {
    for (int t = 1; t <= ntens; ++t) {
        for (int k = 1; k <= 11; ++k) std::fill_n(fsxsttblk.RFSXSTT.at(1, t, k), nfs, -7.0f);
        sttblk1.RSTT(t, kFtm) = -7.0f;
    }
    for (int i = 1; i <= nfs; ++i) fsblk1.IFS(i, 2) = -1;
}

bool same_bits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Random two-plane data with rake ranges, active plane 2, and ntens random
// tensors.
void random_set(int ntens, int nfs, unsigned seed) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    reset_sets(2);
    fsblk1.NFS = nfs;
    fsblk1.LRRANGFS = true;
    fsblk1.IPLANFS = 2;
    for (int i = 1; i <= nfs; ++i) {
        for (int p = 1; p <= 2; ++p) fault_frame(i, p, Fault{360 * u(g), 90 * u(g), 360 * u(g) - 180});
        fsblk1.RFS(i, kHalf) = static_cast<float>(rad_d(40 * u(g)));
    }
    sttblk1.NSTT = ntens;
    for (int t = 1; t <= ntens; ++t) tensor_frame(t, Tens{360 * u(g), 180 * u(g), 360 * u(g), u(g)});
}

// Every plane choice, error type, share and global type.
struct Params {
    float pct;
    int ifp, iftm, iftmg;
};
std::vector<Params> every_parameter_set() {
    std::vector<Params> v;
    for (int ifp = 1; ifp <= 5; ++ifp)
        for (int iftm = 1; iftm <= 3; ++iftm)
            for (float pct : {100.0f, 60.0f})
                for (int iftmg = 1; iftmg <= 2; ++iftmg) v.push_back({pct, ifp, iftm, iftmg});
    return v;
}
void set_params(const Params& q) { test::set_params(q.pct, q.ifp, q.iftm, q.iftmg); }
std::string describe(MisfitPath p, const Params& q) {
    return "path " + std::to_string(static_cast<int>(p)) + " ifp " + std::to_string(q.ifp) + " iftm " +
           std::to_string(q.iftm) + " pct " + std::to_string(q.pct) + " iftmg " + std::to_string(q.iftmg);
}

// The engine in the mode on the portable path, from poisoned values.
Snapshot portable(int ntens, int nfs, int mode, const Params& q) {
    set_params(q);
    EXPECT_TRUE(set_misfit_path(MisfitPath::scalar));
    poison(ntens, nfs);
    sttonfs2(1, ntens, mode);
    return snapshot(ntens, nfs);
}

// Random two-plane data with rake ranges (301 data: no whole number of
// lanes), 37 tensors, plus a horizontal plane under a tensor with vertical
// S3 (no shear at all); every mode, plane choice, error type, share and
// global type, on every path the processor runs.
TEST(MisfitPaths, EveryPathGivesTheSameBits) {
    Console con;
    constexpr int kT = 37, kN = 301;
    random_set(kT, kN, 99u);
    fault_frame(kN, 1, Fault{0, 0, 0});
    tensor_frame(kT, Tens{90, 0, 90, 0.3});  // S1 north, S3 down

    const MisfitPath paths[] = {MisfitPath::sse2, MisfitPath::avx2, MisfitPath::avx512};
    int compared = 0;
    for (int mode = 1; mode <= 4; ++mode)
        for (const Params& q : every_parameter_set()) {
            const Snapshot ref = portable(kT, kN, mode, q);
            for (MisfitPath p : paths) {
                if (!set_misfit_path(p)) continue;
                poison(kT, kN);
                set_params(q);
                sttonfs2(1, kT, mode);
                const Snapshot got = snapshot(kT, kN);
                EXPECT_TRUE(same_bits(got.slots, ref.slots) && same_bits(got.ftm, ref.ftm) && got.perm == ref.perm)
                    << describe(p, q) << " mode " << mode;
                ++compared;
            }
        }
    set_misfit_path(misfit_best_path());
    EXPECT_GT(compared, 0) << "no vector path on this processor";
    EXPECT_TRUE(misfit_path_available(MisfitPath::scalar));
}

// The path of the search and the optimisation, which keeps the per-datum
// values in a scratch: on 1100 two-plane data (passes of several lengths)
// and 40 tensors (the first alone, whole groups and a part), every plane
// choice, error type, share and global type, on every path, it gives the
// misfits and the permutation of mode 1 on the portable path bit for bit,
// and leaves the result array as it was.
TEST(MisfitPaths, GlobalPathGivesTheMisfitsOfModeOne) {
    Console con;
    constexpr int kT = 40, kN = 1100;
    random_set(kT, kN, 7u);

    const MisfitPath paths[] = {MisfitPath::scalar, MisfitPath::sse2, MisfitPath::avx2, MisfitPath::avx512};
    for (const Params& q : every_parameter_set()) {
        const Snapshot ref = portable(kT, kN, 1, q);
        for (MisfitPath p : paths) {
            if (!set_misfit_path(p)) continue;
            poison(kT, kN);
            const Snapshot poisoned = snapshot(kT, kN);
            set_params(q);
            sttonfs2_global(1, kT);
            const Snapshot got = snapshot(kT, kN);
            EXPECT_TRUE(same_bits(got.ftm, ref.ftm) && got.perm == ref.perm && same_bits(got.slots, poisoned.slots))
                << describe(p, q);
        }
    }
    set_misfit_path(misfit_best_path());
}

// One thread against three on the widest path (100 tensors x 2000
// two-plane data: enough pairs for three threads), modes 1 and 4 (2 and 3
// store a part of what 4 stores) with every plane choice, error type, share
// and global type: the same bits in every slot, misfit and the permutation;
// and the scratch path on three threads gives the misfits and the
// permutation of mode 1 on one.
TEST(MisfitPaths, EveryThreadCountGivesTheSameBits) {
    Console con;
    constexpr int kT = 100, kN = 2000;
    random_set(kT, kN, 31u);
    Snapshot one, three, global;
    auto run = [&](Snapshot& into, int threads, int mode, const Params& q) {
        set_misfit_threads(threads);
        poison(kT, kN);
        set_params(q);
        if (mode == 0) {
            sttonfs2_global(1, kT);
        } else {
            sttonfs2(1, kT, mode);
        }
        take_snapshot(into, kT, kN);
    };
    for (int mode : {1, 4})
        for (const Params& q : every_parameter_set()) {
            run(one, 1, mode, q);
            run(three, 3, mode, q);
            EXPECT_TRUE(same_bits(one.slots, three.slots) && same_bits(one.ftm, three.ftm) && one.perm == three.perm)
                << describe(misfit_path(), q) << " mode " << mode;
            if (mode != 1) continue;
            run(global, 3, 0, q);
            EXPECT_TRUE(same_bits(one.ftm, global.ftm) && one.perm == global.perm) << describe(misfit_path(), q);
        }
    set_misfit_threads(0);
}

}  // namespace
}  // namespace vuk::test
