// Misfit of stress tensors against fault-slip data. For each tensor the
// reduced stress (sigma1 = 1, sigma2 = 1 - r0, sigma3 = 0) is resolved on
// every fault plane; the angle between the resolved shear stress and the
// observed slip is each datum's misfit. The inner loop lives in the kernels
// (misfit_lanes.hpp); this file prepares their input, shares the tensors
// among the threads of the pool (host/thread), reports, forms the per-datum
// errors' global misfit and names the misfit variable. For callers that
// read only the global misfits the per-datum values of a group of tensors
// stay in the computing thread's scratch, a pass of data at a time, instead
// of going through the 396 MB result array.
//
// The global misfit of a tensor is the sum of the counted errors, taken in
// datum order when all data count and in ascending order otherwise, divided
// by their number (or their largest). Equal errors may come in any order:
// the sum does not change.
#include "inversion/misfit_engine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "analysis/result_block.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "faults/fault_set.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "host/thread.hpp"
#include "inversion/inversion_block.hpp"
#include "inversion/misfit_kernel.hpp"
#include "inversion/search_menus.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {

namespace {

const Ident kId{"sttonfs", "15.3", "2018-01-03"};

using misfit::kPad;
constexpr int kPadded = (kMaxFs + kPad - 1) / kPad * kPad;
// Tensors whose error sums run side by side: at most twice the lanes of the
// path (eight on the portable one).
constexpr int kMaxGroup = 32;

// The kernels' input: frames and rakes as structure-of-arrays, padded with
// zero frames (whose shear stress vanishes) to a whole number of lanes.
struct Work {
    alignas(64) float eg[2][9][kPadded];
    alignas(64) float rake[2][kPadded];
    alignas(64) float halfdeg[kPadded];
};
Work g_work;

// Sort of the errors when only a share of the data counts, one per thread.
struct SortWork {
    uint32_t key[2][kMaxFs];
    int32_t idx[2][kMaxFs];
};
thread_local SortWork t_sort;

// Tensors whose kernel found a cosine beyond 1, marked by the threads for
// the report that follows them.
bool g_cosine_mark[kMaxStt + 1];
// Threads of the engine (0: one per CPU the process may use) and the least
// work worth a thread.
int g_threads = 0;
constexpr long kPairsPerThread = 1L << 16;

// Not the machine's cores: a process confined to fewer CPUs (taskset, a
// container's cpuset or CPU quota) would otherwise have its threads take
// turns on them, twice as slow as one thread on one CPU.
int misfit_thread_count() {
    if (g_threads > 0) return g_threads;
    return std::min(host::usable_cpus(), 64);
}

using Kernel = bool (*)(const misfit::Job&, const misfit::Tensor&, const misfit::Out&);
using Sums = void (*)(const float* const*, int, float*, bool);

bool cpu_has(MisfitPath p) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    switch (p) {
        case MisfitPath::scalar: return true;
        case MisfitPath::sse2: return __builtin_cpu_supports("sse2");
        case MisfitPath::avx2: return __builtin_cpu_supports("avx2");
        case MisfitPath::avx512: return __builtin_cpu_supports("avx512f");
    }
    return false;
#else
    return p == MisfitPath::scalar;
#endif
}

MisfitPath best_path() {
    for (MisfitPath p : {MisfitPath::avx512, MisfitPath::avx2, MisfitPath::sse2})
        if (cpu_has(p)) return p;
    return MisfitPath::scalar;
}

MisfitPath g_path = best_path();

Kernel kernel_of(MisfitPath p) {
    switch (p) {
        case MisfitPath::sse2: return misfit::run_sse2;
        case MisfitPath::avx2: return misfit::run_avx2;
        case MisfitPath::avx512: return misfit::run_avx512;
        case MisfitPath::scalar: break;
    }
    return misfit::run_scalar;
}

// The column sums of the path and the number of columns they take.
Sums sums_of(MisfitPath p, int& ncols) {
    switch (p) {
        case MisfitPath::sse2: ncols = 8; return misfit::sums_sse2;
        case MisfitPath::avx2: ncols = 16; return misfit::sums_avx2;
        case MisfitPath::avx512: ncols = 32; return misfit::sums_avx512;
        case MisfitPath::scalar: break;
    }
    ncols = 8;
    return nullptr;
}

// The column sums for ncols columns (8, 16 or 32) when the processor runs
// them and they are no wider than those of path p; else none (the portable
// sums). Every one gives the same bits.
Sums sums_for(int ncols, MisfitPath p) {
    int widest = 0;
    sums_of(p, widest);
    if (ncols > widest || p == MisfitPath::scalar) return nullptr;
    const MisfitPath q = ncols == 32 ? MisfitPath::avx512 : ncols == 16 ? MisfitPath::avx2 : MisfitPath::sse2;
    int n = 0;
    return cpu_has(q) ? sums_of(q, n) : nullptr;
}

// The tensors of a group: the path's width, or half of it (down to 8) when
// whole groups would leave threads idle at the end of the call (a free
// thread takes the next group): the widest width that keeps the threads
// busy 90 % of the time, else the one that keeps them busiest.
int group_width(int ntens, int nthreads, int widest) {
    int best = widest;
    double best_use = 0.0;
    for (int w = widest; w >= 8; w /= 2) {
        const int groups = (ntens + w - 1) / w;
        const int rounds = (groups + nthreads - 1) / nthreads;
        const double use = static_cast<double>(groups) / (static_cast<double>(rounds) * nthreads);
        if (use >= 0.9) return w;
        if (use > best_use) best = w, best_use = use;
    }
    return best;
}

int out() { return iocom.IUNITOUT; }

// "NEED FAULT + SLIP DATA" / "NEED R0 + AXIS DATA".
void refuse(std::string_view name, int id, std::string_view need) { refuse_data_type(kId, name, id, 4, need); }

// "ftm", the plane choice, ".", the percent with one decimal and "%", cut
// to the 10 characters of a variable name.
void name_misfit_variable() {
    FText<1> plane;
    FText<5> pct;
    int n1 = 0, n2 = 0;
    intg2char(plane, n1, 1, fsinvblk.IFP2INV);
    real2charf1(pct, n2, 1, 5, fsinvblk.PCT2INV);
    std::string name = "ftm";
    name += plane.view().substr(0, static_cast<std::size_t>(n1));
    name += '.';
    name += pct.view().substr(0, static_cast<std::size_t>(n2));
    name += '%';
    sttblk2.VARSTTNAM(sttblk1.IVFTMSTT) = name;
}

void report_cosine(int t, int i, const misfit::Shear& sh, float angle) {
    const float c = sh.t1 / sh.tau;
    errorhead(kId);
    say(out(), "stress tensor # =", fi(t, 6));
    say(out(), "fault slip    # =", fi(i, 6));
    say(out(), "tau13           =", ff(sh.t1, 8, 5));
    say(out(), "tau23           =", ff(sh.t2, 8, 5));
    say(out(), "tau             =", ff(sh.tau, 8, 5));
    say(out(), "cos(drake)      =", ff(c, 8, 5));
    say(out(), "==> Set Drake   =", ff(angle, 8, 5));
    errortail00();
}

// The data of tensor t whose cosine lay beyond 1 by more than 1e-6, in
// datum and plane order (a non-orthonormal frame).
void report_cosines(const misfit::Job& job, const misfit::Tensor& ten, int t) {
    constexpr float kTol = 1.000001f;
    for (int i = 0; i < job.nfs; ++i) {
        for (int p = job.p1; p <= job.p2; ++p) {
            const misfit::Shear sh = misfit::shear_scalar(job, ten, i, p);
            if (sh.tau < misfit::kShearZero) continue;  // no shear: angle 0, no fault
            const float c = sh.t1 / sh.tau;
            // The kernels set such an angle to 0 or 180 by the sign.
            if (std::abs(c) > kTol) report_cosine(t, i + 1, sh, c > 0.0f ? 0.0f : 180.0f);
        }
    }
}

void warn_no_rake_range() {
    warninghead(kId);
    say(out(), "inversion parameters:");
    say(out(), "iftm2inva   =", fi(fsinvblk.IFTM2INV, 4));
    say(out(), "ftm type    =", fsinvblk.NAMFTM2INV(fsinvblk.IFTM2INV).view());
    say(out(), "with fault data:");
    say(out(), "Rake range  =", fl(fsblk1.LRRANGFS, 1));
    say(out(), "Data name   =", fsblk2.TYPFSNAM(fsblk1.ITYPFS).view());
    say(out(), "Data ID     =", fi(fsblk1.IDTYPFS(fsblk1.ITYPFS), 4));
    say(out(), "==>INCORRECT DATA TYPE");
    say(out(), "==>USING STANDARD RAKE ERROR INSTEAD");
    warningtail00();
}

// Whether the global misfit's parameters need a correction.
bool parameters_out_of_range() {
    const FsInvBlk& b = fsinvblk;
    return b.NFS2INV > fsblk1.NFS || (b.IFTMG2INV != 1 && b.IFTMG2INV != 2);
}

// The corrections of the global misfit's parameters, made once per call
// (for the first tensor) and kept in the parameters.
void correct_global_parameters() {
    FsInvBlk& b = fsinvblk;
    if (b.NFS2INV > fsblk1.NFS) {
        errorhead(kId);
        say(out(), "total nb of data =", fi(fsblk1.NFS, 6));
        say(out(), "nb of data to invert =", fi(b.NFS2INV, 6));
        b.NFS2INV = fsblk1.NFS;
        say(out(), "==> reset nb of data to invert =", fi(b.NFS2INV, 6));
        errortail00();
    }
    if (b.IFTMG2INV != 1 && b.IFTMG2INV != 2) {
        errorhead(kId);
        say(out(), "global error index =", fi(b.IFTMG2INV, 4));
        b.IFTMG2INV = 1;
        say(out(), "==> reset global error index =", fi(b.IFTMG2INV, 4));
        errortail00();
    }
}

// Sort key of a float: unsigned order equals numeric order (-0 before +0,
// NaN beyond infinity).
uint32_t float_key(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

float key_float(uint32_t k) {
    const uint32_t u = (k & 0x80000000u) ? (k & 0x7fffffffu) : ~k;
    float v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// Ascending radix sort of the n errors e (three passes of 11, 11 and 10
// bits, stable). Leaves the sorted keys in t_sort.key[0] and, with perm,
// the 1-based data numbers in the same order in t_sort.idx[0].
void sort_errors(const float* e, int n, bool perm) {
    uint32_t* k = t_sort.key[0];
    int32_t* x = t_sort.idx[0];
    uint32_t* k2 = t_sort.key[1];
    int32_t* x2 = t_sort.idx[1];
    for (int i = 0; i < n; ++i) {
        k[i] = float_key(e[i]);
        if (perm) x[i] = i + 1;
    }
    constexpr int kShift[3] = {0, 11, 22};
    constexpr uint32_t kMask[3] = {0x7ff, 0x7ff, 0x3ff};
    int count[2048];
    for (int pass = 0; pass < 3; ++pass) {
        const int sh = kShift[pass];
        const uint32_t m = kMask[pass];
        std::fill(count, count + m + 1, 0);
        for (int i = 0; i < n; ++i) ++count[(k[i] >> sh) & m];
        if (count[(k[0] >> sh) & m] == n) continue;  // one digit: order kept
        int sum = 0;
        for (uint32_t d = 0; d <= m; ++d) {
            const int c = count[d];
            count[d] = sum;
            sum += c;
        }
        for (int i = 0; i < n; ++i) {
            const int to = count[(k[i] >> sh) & m]++;
            k2[to] = k[i];
            if (perm) x2[to] = x[i];
        }
        std::swap(k, k2);
        std::swap(x, x2);
    }
    if (k != t_sort.key[0]) {
        std::memcpy(t_sort.key[0], k, sizeof(uint32_t) * static_cast<std::size_t>(n));
        if (perm) std::memcpy(t_sort.idx[0], x, sizeof(int32_t) * static_cast<std::size_t>(n));
    }
}

// The misfit of the share: the n smallest of the nfs errors e, ascending,
// summed (avg) or their largest taken, from 0. With perm the 1-based data
// numbers in that order go to IFS(., 2).
float share_misfit(const float* e, int nfs, int n, bool avg, bool perm) {
    sort_errors(e, nfs, perm);
    float g = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float v = key_float(t_sort.key[0][i]);
        g = avg ? g + v : (v > g ? v : g);
    }
    if (perm)
        for (int i = 1; i <= nfs; ++i) fsblk1.IFS(i, 2) = t_sort.idx[0][i - 1];
    return g;
}

// Stores the misfit of tensor t from its sum or largest error g: the
// average of nothing (0 %, or too few data for the percent) is stored as 0
// rather than 0/0.
void store_misfit(int t, float g) {
    const FsInvBlk& b = fsinvblk;
    const int n = b.NFS2INV;
    float v = g;
    if (b.IFTMG2INV == 1) v = n > 0 ? g / static_cast<float>(n) : 0.0f;
    sttblk1.RSTT(t, sttblk1.JSTTACOL(sttblk1.IVFTMSTT)) = v;
}

// Global misfits of tensors t0..t1 from their errors in slot KERR.
void global_misfits(int t0, int t1, int last, Sums sums, int ncols) {
    const FsInvBlk& b = fsinvblk;
    const int nfs = fsblk1.NFS;
    const bool avg = b.IFTMG2INV == 1;
    const int n = b.NFS2INV;
    float g[kMaxGroup];
    const float* e[kMaxGroup];
    const int ng = t1 - t0 + 1;
    for (int j = 0; j < ng; ++j) {
        g[j] = 0.0f;
        e[j] = fsxsttblk.RFSXSTT.at(1, t0 + j, fsxsttblk.KERR);
    }
    if (n == nfs) {
        // Every datum counts, in datum order.
        if (sums && ng == ncols) {
            sums(e, nfs, g, avg);
        } else {
            misfit::sums_scalar(e, ng, nfs, g, avg);
        }
    } else {
        // The n smallest errors, ascending; the permutation is kept for the
        // last tensor of the call.
        for (int j = 0; j < ng; ++j) g[j] = share_misfit(e[j], nfs, n, avg, t0 + j == last);
    }
    for (int j = 0; j < ng; ++j) store_misfit(t0 + j, g[j]);
}

// Writes v into d unless d holds it already (the same bits). The kernels'
// input stays in the caches of the threads that read it in the previous
// call, where a write would have to take each line back; the data mostly
// do not change from one call to the next (a search, an optimisation).
inline void put(float& d, float v) {
    uint32_t a, b;
    std::memcpy(&a, &d, sizeof a);
    std::memcpy(&b, &v, sizeof b);
    if (a != b) d = v;
}

// Fills the kernels' input for the planes p1..p2 of the current data.
void prepare(misfit::Job& job, bool halfrange) {
    const int nfs = fsblk1.NFS;
    const int npad = (nfs + kPad - 1) / kPad * kPad;
    for (int p = job.p1; p <= job.p2; ++p) {
        misfit::Plane& pl = job.plane[p - 1];
        for (int b = 1; b <= 3; ++b) {
            for (int k = 1; k <= 3; ++k) {
                float* row = g_work.eg[p - 1][3 * (b - 1) + (k - 1)];
                for (int i = 1; i <= nfs; ++i) put(row[i - 1], fsblk1.EGFS(k, b, i, p));
                for (int i = nfs; i < npad; ++i) put(row[i], 0.0f);
                pl.eg[3 * (b - 1) + (k - 1)] = row;
            }
        }
        float* rk = g_work.rake[p - 1];
        if (job.rake) {
            const float* from = fsblk1.RFS.col(fsblk1.JFSACOL(fsblk1.IVRAK(p)));
            for (int i = 0; i < nfs; ++i) put(rk[i], from[i]);
            for (int i = nfs; i < npad; ++i) put(rk[i], 0.0f);
        }
        pl.rake = rk;
    }
    if (halfrange) {
        const float* h = fsblk1.RFS.col(fsblk1.JFSACOL(fsblk1.IVRRFS));
        for (int i = 0; i < nfs; ++i) put(g_work.halfdeg[i], deg(h[i]));
        for (int i = nfs; i < npad; ++i) put(g_work.halfdeg[i], 0.0f);
    }
    job.halfdeg = g_work.halfdeg;
}

// The job restricted to data i0..i0+n-1 (i0 a whole number of lanes, so
// the arrays stay aligned and padded).
misfit::Job span_of(const misfit::Job& job, int i0, int n) {
    misfit::Job s = job;
    s.nfs = n;
    for (int p = job.p1; p <= job.p2; ++p) {
        for (int j = 0; j < 9; ++j) s.plane[p - 1].eg[j] += i0;
        s.plane[p - 1].rake += i0;
    }
    s.halfdeg += i0;
    return s;
}

// Data per pass of the scratch path: the errors of a group of tensors over
// one pass stay in the caches (64 KB for 32 tensors).
constexpr int kSpan = 512;
static_assert(kSpan % kPad == 0, "a pass starts on a whole number of lanes");

// Per-datum values that no one reads, one scratch per thread: the errors
// of a group over one pass, the angles (overwritten, never read), and one
// tensor's errors over every datum (for a share, and for a tensor scored
// alone).
struct Scratch {
    alignas(64) float err[kMaxGroup][kSpan];
    alignas(64) float angle[kPadded];
    alignas(64) float full[kPadded];
};
thread_local Scratch t_scratch;

// What one call computes, fixed before its first tensor.
struct Run {
    misfit::Job job;
    Kernel kernel = nullptr;
    Sums sums = nullptr;
    int group = 8;       // tensors of a group (the columns of its sums)
    int first = 1, last = 0;
    int jr0 = 1;
    bool store = true;   // per-datum values into the result array
    bool wants_range = false, range = false;
    float period = 0.0f;
};

misfit::Tensor tensor_of(const Run& r, int t) {
    misfit::Tensor ten;
    for (int a = 1; a <= 2; ++a)
        for (int k = 1; k <= 3; ++k) ten.sg[3 * (a - 1) + (k - 1)] = sttblk1.SGSTT(k, a, t);
    ten.s2 = 1.0f - sttblk1.RSTT(t, r.jr0);
    return ten;
}

// The kernel of tensor t into the result array, the predicted rakes
// reduced; true when a cosine needs a report.
bool kernel_stored(const Run& r, int t) {
    const misfit::Job& job = r.job;
    FsxsttBlk& fx = fsxsttblk;
    misfit::Out o{};
    for (int p = job.p1; p <= job.p2; ++p) {
        o.slot[5 * p - 4] = fx.RFSXSTT.at(1, t, fx.KDRAKE(p));
        o.slot[5 * p - 3] = fx.RFSXSTT.at(1, t, fx.KTAU(p));
        o.slot[5 * p - 2] = fx.RFSXSTT.at(1, t, fx.KSIGN(p));
        o.slot[5 * p - 1] = fx.RFSXSTT.at(1, t, fx.KPRAKE(p));
        o.slot[5 * p] = fx.RFSXSTT.at(1, t, fx.KR0MATCH(p));
    }
    o.slot[11] = fx.RFSXSTT.at(1, t, fx.KERR);
    const bool odd = r.kernel(job, tensor_of(r, t), o);
    if (job.rake)
        for (int p = job.p1; p <= job.p2; ++p) moducr(o.slot[5 * p - 1], o.slot[5 * p - 1], r.period, job.nfs);
    return odd;
}

// The kernel of tensor t over every datum into the thread's scratch (the
// scratch path: mode 1, no stresses); its errors in t_scratch.full.
bool kernel_full(const Run& r, int t) {
    misfit::Out o{};
    for (int p = r.job.p1; p <= r.job.p2; ++p) o.slot[5 * p - 4] = t_scratch.angle;
    o.slot[11] = t_scratch.full;
    return r.kernel(r.job, tensor_of(r, t), o);
}

// The global misfit of tensor t from its errors in t_scratch.full.
void misfit_full(const Run& r, int t) {
    const FsInvBlk& b = fsinvblk;
    const bool avg = b.IFTMG2INV == 1;
    const int nfs = r.job.nfs;
    float g = 0.0f;
    if (b.NFS2INV == nfs) {
        const float* e = t_scratch.full;
        misfit::sums_scalar(&e, 1, nfs, &g, avg);
    } else {
        g = share_misfit(t_scratch.full, nfs, b.NFS2INV, avg, t == r.last);
    }
    store_misfit(t, g);
}

// Tensors t0..t1 (at most one group) on the scratch path when every datum
// counts: per pass of kSpan data the kernels of the group, then the pass's
// errors added to each tensor's sum in datum order. Marks the tensors whose
// cosines need a report.
void group_scratch(const Run& r, int t0, int t1) {
    const int ng = t1 - t0 + 1;
    const bool avg = fsinvblk.IFTMG2INV == 1;
    misfit::Tensor ten[kMaxGroup];
    float g[kMaxGroup];
    bool odd[kMaxGroup];
    const float* cols[kMaxGroup];
    for (int j = 0; j < ng; ++j) {
        ten[j] = tensor_of(r, t0 + j);
        g[j] = 0.0f;
        odd[j] = false;
        cols[j] = t_scratch.err[j];
    }
    misfit::Out o{};
    for (int p = r.job.p1; p <= r.job.p2; ++p) o.slot[5 * p - 4] = t_scratch.angle;
    for (int i0 = 0; i0 < r.job.nfs; i0 += kSpan) {
        const int n = std::min(kSpan, r.job.nfs - i0);
        const misfit::Job span = span_of(r.job, i0, n);
        for (int j = 0; j < ng; ++j) {
            o.slot[11] = t_scratch.err[j];
            odd[j] = r.kernel(span, ten[j], o) || odd[j];
        }
        if (r.sums && ng == r.group) {
            r.sums(cols, n, g, avg);
        } else {
            misfit::sums_scalar(cols, ng, n, g, avg);
        }
    }
    for (int j = 0; j < ng; ++j) {
        store_misfit(t0 + j, g[j]);
        g_cosine_mark[t0 + j] = odd[j];
    }
}

// Tensors t0..t1 (at most one group), marking those whose cosines need a
// report.
void score_group(const Run& r, int t0, int t1) {
    if (r.store) {
        for (int t = t0; t <= t1; ++t) g_cosine_mark[t] = kernel_stored(r, t);
        global_misfits(t0, t1, r.last, r.sums, r.group);
    } else if (fsinvblk.NFS2INV == r.job.nfs) {
        group_scratch(r, t0, t1);
    } else {
        for (int t = t0; t <= t1; ++t) {
            g_cosine_mark[t] = kernel_full(r, t);
            misfit_full(r, t);
        }
    }
}

// One tensor with its messages: the cosine report, the warning of a rake
// range error without ranges and, for the first tensor, the corrections of
// the global misfit's parameters; then its misfit.
void score_alone(const Run& r, int t) {
    const bool odd = r.store ? kernel_stored(r, t) : kernel_full(r, t);
    if (odd) report_cosines(r.job, tensor_of(r, t), t);
    if (r.wants_range && !r.range) warn_no_rake_range();
    if (t == r.first) correct_global_parameters();
    if (r.store) {
        global_misfits(t, t, r.last, r.sums, r.group);
    } else {
        misfit_full(r, t);
    }
}

// Reads the parameters and data, names the misfit variable and fills the
// kernels' input; false when the sets are refused or the range is empty.
bool set_up(Run& r, int& first, int& last, int mode, bool store) {
    if (!fsblk1.LSLIPFS) {
        refuse(fsblk2.TYPFSNAM(fsblk1.ITYPFS).view(), fsblk1.IDTYPFS(fsblk1.ITYPFS), "NEED FAULT + SLIP DATA");
        return false;
    }
    if (!sttblk1.LAXSTT) {
        refuse(sttblk2.TYPSTTNAM(sttblk1.ITYPSTT).view(), sttblk1.IDTYPSTT(sttblk1.ITYPSTT), "NEED R0 + AXIS DATA");
        return false;
    }
    misfit::Job& job = r.job;
    job.stress = mode == 2 || mode == 3 || mode == 4;
    job.rake = mode == 3 || mode == 4;
    job.r0 = mode == 4;

    // Planes: the choice's plane alone in mode 1 with choice 1 or 2 (the
    // first plane when the data have one only), else every plane.
    const int nplan = std::clamp(fsblk1.NPLANFS, 1, 2);
    const int ifp = fsinvblk.IFP2INV;
    if ((ifp == 1 || ifp == 2) && !job.stress) {
        job.p1 = job.p2 = std::min(ifp, nplan);
    } else {
        job.p1 = 1;
        job.p2 = nplan;
    }
    // Error rule: choices 1 and 2 their plane, 3 the mean, 4 the smaller,
    // 5 the data set's active plane.
    if (ifp == 3 || ifp == 4) {
        job.rule = ifp;
    } else {
        job.rule = 1;
        job.errplane = std::min(ifp == 5 ? std::max(fsblk1.IPLANFS, 1) : std::max(ifp, 1), nplan);
    }
    r.wants_range = fsinvblk.IFTM2INV == 3;
    r.range = r.wants_range && fsblk1.LRRANGFS;
    job.errtype = (fsinvblk.IFTM2INV == 2 || r.range) ? fsinvblk.IFTM2INV : 1;
    job.deg_per_rad = anglerad.deg_per_rad;
    job.rad_per_deg = anglerad.rad_per_deg;
    job.nfs = std::max(fsblk1.NFS, 0);

    name_misfit_variable();
    first = std::max(first, 1);
    last = std::min(last, kMaxStt);
    if (last < first) return false;

    prepare(job, r.range);
    r.kernel = kernel_of(g_path);
    r.sums = sums_of(g_path, r.group);
    r.first = first;
    r.last = last;
    r.jr0 = sttblk1.JSTTACOL(sttblk1.IVR0STT);
    r.store = store;
    r.period = rad(360.0f);
    return true;
}

// The engine over tensors first..last by groups on the threads of the
// pool, when no message can arise but a cosine report (made afterwards, in
// tensor order); with a correction of the parameters due the first tensor
// goes alone before them (its messages come first). Each tensor is computed
// whole by one thread (a share sorted in that thread's scratch), so the
// results do not depend on the threads; the permutation of the last tensor
// is written by the one thread that scores it.
void run(int first, int last, int mode, bool store) {
    Run r;
    if (!set_up(r, first, last, mode, store)) return;
    if (r.wants_range && !r.range) {
        // A warning for every tensor, in tensor order.
        for (int t = first; t <= last; ++t) score_alone(r, t);
        return;
    }
    int rest = first;
    if (parameters_out_of_range()) score_alone(r, rest++);
    if (rest > last) return;
    const int ntens = last - rest + 1;
    const long pairs = static_cast<long>(ntens) * std::max(r.job.nfs, 1) * (r.job.p2 - r.job.p1 + 1);
    const int nthreads =
        static_cast<int>(std::min<long>({misfit_thread_count(), (ntens + 7) / 8, pairs / kPairsPerThread}));
    if (nthreads > 1) {
        r.group = group_width(ntens, nthreads, r.group);
        r.sums = sums_for(r.group, g_path);
    }
    const int ngroups = (ntens + r.group - 1) / r.group;
    auto task = [&](int k) {
        const int t0 = rest + k * r.group;
        score_group(r, t0, std::min(t0 + r.group - 1, last));
    };
    host::run_tasks(ngroups, nthreads, task);
    for (int t = rest; t <= last; ++t)
        if (g_cosine_mark[t]) report_cosines(r.job, tensor_of(r, t), t);
}

}  // namespace

bool misfit_path_available(MisfitPath p) { return cpu_has(p); }

bool set_misfit_path(MisfitPath p) {
    if (!cpu_has(p)) return false;
    g_path = p;
    return true;
}

void set_misfit_threads(int n) { g_threads = std::max(n, 0); }

int misfit_threads() { return misfit_thread_count(); }

MisfitPath misfit_best_path() { return best_path(); }
MisfitPath misfit_path() { return g_path; }

void sttonfs2(int first, int last, int mode) { run(first, last, mode, true); }

void sttonfs2_global(int first, int last) { run(first, last, 1, false); }

}  // namespace vuk
