// Body of the misfit kernels, compiled once per instruction set: each
// kernel file includes it with its own target options. Everything here has
// internal linkage, so no function compiled for a wider instruction set can
// stand in for one of another file; for the same reason it includes only the
// intrinsics and the kernels' declarations, no header with inline code.
//
// Short names: M(a,b) is the cosine between principal axis Sa and
// fault-frame axis b; T1, T2, T3 the traction on the plane along the slip,
// across it and along the normal; tau the resolved shear stress; c = T1/tau
// the cosine of the misfit angle; W the lanes of a vector.
#pragma once
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "inversion/misfit_kernel.hpp"

namespace vuk::misfit {
namespace {

// Lane operations for a plain float (the portable kernel) and for the
// vector types of the instruction set in force.
// Every helper is inlined into the loops: vectors stay in registers.
#define VUK_LANES_INLINE inline __attribute__((always_inline))

template <class V> struct Lane;

template <> struct Lane<float> {
    static constexpr int W = 1;
    static VUK_LANES_INLINE float bc(float x) { return x; }
    static VUK_LANES_INLINE float sqrt(float x) { return __builtin_sqrtf(x); }
    static VUK_LANES_INLINE float abs(float x) { return __builtin_fabsf(x); }
    static VUK_LANES_INLINE float load(const float* p) { return *p; }
    static VUK_LANES_INLINE void store(float* p, float v, int) { *p = v; }
    static VUK_LANES_INLINE bool any(int m) { return m != 0; }
};

template <class V, class IV, int N> struct VecLane {
    static constexpr int W = N;
    static VUK_LANES_INLINE V bc(float x) {
        V v = {};
        for (int i = 0; i < N; ++i) v[i] = x;
        return v;
    }
    static VUK_LANES_INLINE V abs(V x) { return (V)((IV)x & 0x7fffffff); }
    static VUK_LANES_INLINE V load(const float* p) { return *reinterpret_cast<const V*>(p); }  // aligned, padded
    // The first n lanes (all when n >= N) to unaligned memory.
    static VUK_LANES_INLINE void store(float* p, V v, int n) {
        if (n >= N) {
            __builtin_memcpy(p, &v, sizeof v);  // one unaligned vector store
        } else {
            for (int i = 0; i < n; ++i) p[i] = v[i];
        }
    }
    static VUK_LANES_INLINE bool any(IV m) {
        int r = 0;
        for (int i = 0; i < N; ++i) r |= m[i];
        return r != 0;
    }
};

// Plain vector types (the intrinsics' own types carry attributes that
// templates drop); the square root goes through the intrinsic.
#if defined(__SSE2__)
typedef float vf4 __attribute__((vector_size(16)));
typedef int iv4 __attribute__((vector_size(16)));
template <> struct Lane<vf4> : VecLane<vf4, iv4, 4> {
    static VUK_LANES_INLINE vf4 sqrt(vf4 x) { return (vf4)_mm_sqrt_ps((__m128)x); }
    // r[j] lane d becomes r[d] lane j.
    static VUK_LANES_INLINE void transpose(vf4* r) {
        __m128 a = (__m128)r[0], b = (__m128)r[1], c = (__m128)r[2], d = (__m128)r[3];
        _MM_TRANSPOSE4_PS(a, b, c, d);
        r[0] = (vf4)a, r[1] = (vf4)b, r[2] = (vf4)c, r[3] = (vf4)d;
    }
};
#endif
#if defined(__AVX2__)
typedef float vf8 __attribute__((vector_size(32)));
typedef int iv8 __attribute__((vector_size(32)));
template <> struct Lane<vf8> : VecLane<vf8, iv8, 8> {
    static VUK_LANES_INLINE vf8 sqrt(vf8 x) { return (vf8)_mm256_sqrt_ps((__m256)x); }
    // r[j] lane d becomes r[d] lane j.
    static VUK_LANES_INLINE void transpose(vf8* r) {
        __m256 t[8], u[8];
        #pragma GCC unroll 16
        for (int k = 0; k < 8; k += 2) {
            t[k] = _mm256_unpacklo_ps((__m256)r[k], (__m256)r[k + 1]);
            t[k + 1] = _mm256_unpackhi_ps((__m256)r[k], (__m256)r[k + 1]);
        }
        #pragma GCC unroll 16
        for (int k = 0; k < 8; k += 4) {
            u[k] = _mm256_shuffle_ps(t[k], t[k + 2], _MM_SHUFFLE(1, 0, 1, 0));
            u[k + 1] = _mm256_shuffle_ps(t[k], t[k + 2], _MM_SHUFFLE(3, 2, 3, 2));
            u[k + 2] = _mm256_shuffle_ps(t[k + 1], t[k + 3], _MM_SHUFFLE(1, 0, 1, 0));
            u[k + 3] = _mm256_shuffle_ps(t[k + 1], t[k + 3], _MM_SHUFFLE(3, 2, 3, 2));
        }
        #pragma GCC unroll 16
        for (int k = 0; k < 4; ++k) {
            r[k] = (vf8)_mm256_permute2f128_ps(u[k], u[k + 4], 0x20);
            r[k + 4] = (vf8)_mm256_permute2f128_ps(u[k], u[k + 4], 0x31);
        }
    }
};
#endif
#if defined(__AVX512F__)
typedef float vf16 __attribute__((vector_size(64)));
typedef int iv16 __attribute__((vector_size(64)));
template <> struct Lane<vf16> : VecLane<vf16, iv16, 16> {
    static VUK_LANES_INLINE vf16 sqrt(vf16 x) { return (vf16)_mm512_sqrt_ps((__m512)x); }
    // r[j] lane d becomes r[d] lane j: pairs of lanes, then of pairs, then
    // of 128-bit blocks, twice.
    static VUK_LANES_INLINE void transpose(vf16* r) {
        __m512 t[16], u[16];
        #pragma GCC unroll 16
        for (int k = 0; k < 16; k += 2) {
            t[k] = _mm512_unpacklo_ps((__m512)r[k], (__m512)r[k + 1]);
            t[k + 1] = _mm512_unpackhi_ps((__m512)r[k], (__m512)r[k + 1]);
        }
        #pragma GCC unroll 16
        for (int k = 0; k < 16; k += 4) {
            u[k] = _mm512_castpd_ps(_mm512_unpacklo_pd(_mm512_castps_pd(t[k]), _mm512_castps_pd(t[k + 2])));
            u[k + 1] = _mm512_castpd_ps(_mm512_unpackhi_pd(_mm512_castps_pd(t[k]), _mm512_castps_pd(t[k + 2])));
            u[k + 2] = _mm512_castpd_ps(_mm512_unpacklo_pd(_mm512_castps_pd(t[k + 1]), _mm512_castps_pd(t[k + 3])));
            u[k + 3] = _mm512_castpd_ps(_mm512_unpackhi_pd(_mm512_castps_pd(t[k + 1]), _mm512_castps_pd(t[k + 3])));
        }
        #pragma GCC unroll 16
        for (int h = 0; h < 16; h += 8) {
            #pragma GCC unroll 16
            for (int k = 0; k < 4; ++k) {
                t[h + k] = _mm512_shuffle_f32x4(u[h + k], u[h + k + 4], 0x88);
                t[h + k + 4] = _mm512_shuffle_f32x4(u[h + k], u[h + k + 4], 0xdd);
            }
        }
        #pragma GCC unroll 16
        for (int k = 0; k < 8; ++k) {
            r[k] = (vf16)_mm512_shuffle_f32x4(t[k], t[k + 8], 0x88);
            r[k + 8] = (vf16)_mm512_shuffle_f32x4(t[k], t[k + 8], 0xdd);
        }
    }
};
#endif

// Arc cosine for |x| <= 1. With z = x^2 (|x| <= 0.5) or z = (1 - |x|)/2
// and s = sqrt(z) (|x| > 0.5), asin(t) = t + t z P(z) for t = |x| or s in
// [0, 0.5], P a minimax polynomial; then acos x = pi/2 - asin x, 2 asin s
// or pi - 2 asin s. pi/2 is split in two parts so that the small branch
// keeps its last bits. Both branches are computed in every lane and one is
// selected, so vector and scalar give the same bits.
// The root s = sqrt((1 - |x|) / 2) of the branch |x| > 0.5, computed
// apart so that a loop may take it ahead of the rest (NaN where |x| > 1).
template <class V> VUK_LANES_INLINE V acos_root(V x) {
    using L = Lane<V>;
    return L::sqrt((L::bc(1.0f) - L::abs(x)) * L::bc(0.5f));
}

template <class V> VUK_LANES_INLINE V acos_with_root(V x, V s) {
    using L = Lane<V>;
    const V half = L::bc(0.5f), one = L::bc(1.0f), two = L::bc(2.0f);
    const V pio2_hi = L::bc(1.5707962513e+00f), pio2_lo = L::bc(7.5497894159e-08f);
    const V a = L::abs(x);
    const auto big = a > half;
    const V zb = (one - a) * half;  // exact for |x| in [0.5, 1]
    const V z = big ? zb : x * x;
    const V t = big ? s : x;
    V p = L::bc(4.2163199048e-2f) * z + L::bc(2.4181311049e-2f);
    p = p * z + L::bc(4.5470025998e-2f);
    p = p * z + L::bc(7.4953002686e-2f);
    p = p * z + L::bc(1.6666752422e-1f);
    p = p * z;
    const V tp = t * p;
    const V small = pio2_hi - (x - (pio2_lo - tp));
    const V pos = two * (s + tp);
    const V neg = two * (pio2_hi - (s + (tp - pio2_lo)));
    const V far = x > L::bc(0.0f) ? pos : neg;
    return big ? far : small;
}

template <class V> VUK_LANES_INLINE V acos_lanes(V x) { return acos_with_root<V>(x, acos_root<V>(x)); }

template <class V> struct Traction {
    V m11, m12, m13, m21, m22, m23;  // M(a,b), a = 1, 2
    V w;                             // M(2,3) s2
    V t1, t2, tau;
};

// The tensor's values, the same in every lane: SG(k,a) for a = 1, 2, and s2.
template <class V> struct TensorLanes {
    V p11, p12, p13, p21, p22, p23, s2;
    explicit TensorLanes(const Tensor& t) {
        using L = Lane<V>;
        p11 = L::bc(t.sg[0]), p12 = L::bc(t.sg[1]), p13 = L::bc(t.sg[2]);
        p21 = L::bc(t.sg[3]), p22 = L::bc(t.sg[4]), p23 = L::bc(t.sg[5]);
        s2 = L::bc(t.s2);
    }
};

// Direction cosines, traction and resolved shear stress of data i.. on one
// plane (eg: the plane's nine frame rows).
template <class V> VUK_LANES_INLINE Traction<V> traction_lanes(const TensorLanes<V>& x, const float* const* eg, int i) {
    using L = Lane<V>;
    // Named values rather than an array: they stay in registers.
    const V e11 = L::load(eg[0] + i), e21 = L::load(eg[1] + i), e31 = L::load(eg[2] + i);
    const V e12 = L::load(eg[3] + i), e22 = L::load(eg[4] + i), e32 = L::load(eg[5] + i);
    const V e13 = L::load(eg[6] + i), e23 = L::load(eg[7] + i), e33 = L::load(eg[8] + i);
    Traction<V> r;
    // M(a,b) = sum over k of SG(k,a) EG(k,b), k = 1, 2, 3 in this order. The
    // sum starts from its first product, not from zero: that changes at most
    // the sign of a zero, which no result shows.
    r.m11 = (x.p11 * e11 + x.p12 * e21) + x.p13 * e31;
    r.m12 = (x.p11 * e12 + x.p12 * e22) + x.p13 * e32;
    r.m13 = (x.p11 * e13 + x.p12 * e23) + x.p13 * e33;
    r.m21 = (x.p21 * e11 + x.p22 * e21) + x.p23 * e31;
    r.m22 = (x.p21 * e12 + x.p22 * e22) + x.p23 * e32;
    r.m23 = (x.p21 * e13 + x.p22 * e23) + x.p23 * e33;
    // Tb = M(1,3) M(1,b) + (M(2,3) s2) M(2,b): sigma3 = 0 drops S3.
    r.w = r.m23 * x.s2;
    r.t1 = r.m13 * r.m11 + r.w * r.m21;
    r.t2 = r.m13 * r.m12 + r.w * r.m22;
    r.tau = L::sqrt(r.t2 * r.t2 + r.t1 * r.t1);  // T2 first
    return r;
}

// Constants of the angle and error, in lanes.
template <class V> struct Consts {
    using L = Lane<V>;
    V zero = L::bc(0.0f), one = L::bc(1.0f), half = L::bc(0.5f);
    V d180 = L::bc(180.0f), d90 = L::bc(90.0f);
    V tol = L::bc(1.000001f);  // a cosine beyond it is reported
    V todeg, torad;
    V above = L::bc(1.08f), below = L::bc(-0.08f), against = L::bc(-0.09f);
    V none = L::bc(kShearZero), two_none = L::bc(2.0f * kShearZero);
    explicit Consts(const Job& job) : todeg(L::bc(job.deg_per_rad)), torad(L::bc(job.rad_per_deg)) {}
};

// Misfit angle in degrees from the cosine c = T1 / tau: arccos c; 0 where
// tau is below kShearZero (no shear); 0 or 180 by the sign of c where it
// reaches 1 in magnitude. `beyond` collects the lanes whose cosine may lie
// beyond 1 by more than the tolerance.
template <class V, class MV> VUK_LANES_INLINE V angle_of_cosine(const Consts<V>& k, V c, V root, V tau,
                                                                MV& beyond) {
    using L = Lane<V>;
    const V ac = L::abs(c);
    V a = acos_with_root<V>(c, root) * k.todeg;
    a = ac < k.one ? a : (c > k.zero ? k.zero : k.d180);
    a = tau < k.none ? k.zero : a;
    // Where tau = 0 the cosine is no number, or infinite when T1 squared
    // fell below the smallest float: such a lane may be marked too, and the
    // engine's report, which skips shear below the bound, passes over it.
    beyond = beyond | (ac > k.tol);
    return a;
}

template <class V, class MV> VUK_LANES_INLINE V angle_lanes(const Consts<V>& k, V t1, V tau, MV& beyond) {
    const V c = t1 / tau;  // not used where tau = 0
    return angle_of_cosine<V>(k, c, acos_root<V>(c), tau, beyond);
}

// Error type applied to the error of a datum: 2 slip sense (0 below 90
// degrees, else 180), 3 the angle less the half range, never below 0.
template <class V> VUK_LANES_INLINE V error_type_lanes(const Job& job, const Consts<V>& k, V err, int i) {
    using L = Lane<V>;
    if (job.errtype == 2) {
        err = err < k.d90 ? k.zero : k.d180;
    } else if (job.errtype == 3) {
        err = err - L::load(job.halfdeg + i);
        err = err < k.zero ? k.zero : err;
    }
    return err;
}

// The searches' case: one plane, the angle and the error only. The data go
// in chunks through two loops, the cosine (with the square root and the
// division of tau) first and the angle (with the root of the arc cosine)
// next: each loop's chain of dependent operations is short enough for the
// processor to overlap many iterations, and each keeps the divider and the
// arithmetic units busy together. `left` lanes are stored; the loops pass
// the full width, so no call or branch on the count remains in them.
constexpr int kChunk = 256;

// The cosine and tau of data i.. (the stage that holds the division).
template <class V> VUK_LANES_INLINE void cosine_step(const TensorLanes<V>& x, const float* const* eg, int i,
                                                     float* cbuf, float* taubuf) {
    using L = Lane<V>;
    const Traction<V> tr = traction_lanes<V>(x, eg, i);
    L::store(taubuf, tr.tau, L::W);
    L::store(cbuf, tr.t1 / tr.tau, L::W);  // not used where tau = 0
}

template <class V, bool kType> VUK_LANES_INLINE void angle_step(const Job& job, const Consts<V>& k,
                                                               const float* cbuf, const float* taubuf, float* ang,
                                                               float* err, int i, int left,
                                                               decltype(V{} < V{})& beyond) {
    using L = Lane<V>;
    const V c = L::load(cbuf);
    const V a = angle_of_cosine<V>(k, c, acos_root<V>(c), L::load(taubuf), beyond);
    L::store(ang + i, a, left);
    L::store(err + i, kType ? error_type_lanes<V>(job, k, a, i) : a, left);
}

template <class V, bool kType> bool run_one_plane(const Job& job, const Tensor& ten, const Out& out) {
    using L = Lane<V>;
    constexpr int W = L::W;
    const TensorLanes<V> x(ten);
    const Consts<V> k(job);
    const int p = job.p1;
    const float* eg[9];
    for (int j = 0; j < 9; ++j) eg[j] = job.plane[p - 1].eg[j];
    float* const ang = out.slot[5 * p - 4];
    float* const err = out.slot[11];
    const int nfs = job.nfs;
    alignas(64) float cbuf[kChunk];
    alignas(64) float taubuf[kChunk];
    auto beyond = k.zero < k.zero;  // no lane yet
    for (int i0 = 0; i0 < nfs; i0 += kChunk) {
        const int n = nfs - i0 < kChunk ? nfs - i0 : kChunk;
        const int npad = (n + W - 1) / W * W;  // the arrays are padded
        for (int j = 0; j < npad; j += W) cosine_step<V>(x, eg, i0 + j, cbuf + j, taubuf + j);
        const int nfull = n / W * W;
        for (int j = 0; j < nfull; j += W) angle_step<V, kType>(job, k, cbuf + j, taubuf + j, ang, err, i0 + j, W, beyond);
        if (nfull < n)
            angle_step<V, kType>(job, k, cbuf + nfull, taubuf + nfull, ang, err, i0 + nfull, n - nfull, beyond);
    }
    return L::any(beyond);
}

template <class V> bool run_lanes(const Job& job, const Tensor& ten, const Out& out) {
    using L = Lane<V>;
    constexpr int W = L::W;
    if (!job.stress && job.p1 == job.p2 && job.rule == 1)
        return job.errtype == 1 ? run_one_plane<V, false>(job, ten, out) : run_one_plane<V, true>(job, ten, out);
    const TensorLanes<V> x(ten);
    const Consts<V> k(job);
    auto beyond = k.zero < k.zero;  // no lane yet

    for (int i = 0; i < job.nfs; i += W) {
        const int left = job.nfs - i;
        V ang[2] = {k.zero, k.zero};
        for (int p = job.p1; p <= job.p2; ++p) {
            const Plane& pl = job.plane[p - 1];
            const int s = 5 * p - 5;  // slot base of plane p
            const Traction<V> tr = traction_lanes<V>(x, pl.eg, i);
            const V a = angle_lanes<V>(k, tr.t1, tr.tau, beyond);
            L::store(out.slot[s + 1] + i, a, left);
            ang[p - 1] = a;
            if (job.stress) {
                const V t3 = tr.m13 * tr.m13 + tr.w * tr.m23;
                L::store(out.slot[s + 2] + i, tr.tau, left);
                L::store(out.slot[s + 3] + i, t3, left);
                if (job.rake) {
                    // Observed rake less the angle where T2 >= 0, plus it
                    // otherwise; 0 where there is no shear.
                    const V aa = a * k.torad;
                    const V r = L::load(pl.rake + i);
                    V pr = tr.t2 >= k.zero ? r - aa : r + aa;
                    pr = tr.tau < k.none ? k.zero : pr;
                    L::store(out.slot[s + 4] + i, pr, left);
                }
                if (job.r0) {
                    // With s2 = 1 - r0: T1 = b + c s2, T2 = a + d s2. The
                    // r0 at which T2 vanishes is 1 + a/d; markers outside
                    // [0, 1].
                    const V a2 = tr.m13 * tr.m12, d = tr.m23 * tr.m22;
                    const V b1 = tr.m13 * tr.m11, c1 = tr.m23 * tr.m21;
                    const V r = k.one + a2 / d;
                    V v = r > k.one ? k.above : (r < k.zero ? k.below : r);
                    v = d == k.zero ? k.below : v;
                    // T1 at r0 = v; negative: shear against the slip.
                    const V u = (c1 + b1) - c1 * v;
                    v = u < k.zero ? k.against : v;
                    // No shear at any r0 (T1 and T2 below the bound at both
                    // ends of [0, 1], so all along it: a normal on a
                    // principal axis): no match, as for d = 0 exactly.
                    // Such a lane has |T1|, |T2| below the bound at its own
                    // r0 too, so tau below twice the bound: other vectors
                    // skip the test (no lane of them would change).
                    if (L::any(tr.tau < k.two_none)) {
                        const auto flat = (L::abs(a2) < k.none) & (L::abs(a2 + d) < k.none) &
                                          (L::abs(b1) < k.none) & (L::abs(b1 + c1) < k.none);
                        v = flat ? k.below : v;
                    }
                    L::store(out.slot[s + 5] + i, v, left);
                }
            }
        }
        V err;
        if (job.rule == 3) {
            err = k.half * (ang[job.p2 - 1] + ang[job.p1 - 1]);
        } else if (job.rule == 4) {
            const V a2 = ang[job.p2 - 1], a1 = ang[job.p1 - 1];
            err = a2 < a1 ? a2 : a1;
        } else {
            err = ang[job.errplane - 1];
        }
        L::store(out.slot[11] + i, error_type_lanes<V>(job, k, err, i), left);
    }
    return L::any(beyond);
}

// Sums (or maxima) of 2W columns of errors, each in datum order: blocks of
// W data of W columns are transposed so that one vector holds datum d of
// every column, and added in turn; two such sets of columns run side by
// side (two independent chains of additions); the rest of the data one by
// one.
template <class V> void sums_lanes(const float* const* cols, int n, float* g, bool avg) {
    using L = Lane<V>;
    constexpr int W = L::W;
    V acc0 = {}, acc1 = {};
    for (int j = 0; j < W; ++j) acc0[j] = g[j], acc1[j] = g[W + j];
    const int nfull = n / W * W;
    V r0[W], r1[W];
    for (int i = 0; i < nfull; i += W) {
#pragma GCC unroll 16
        for (int j = 0; j < W; ++j) {
            __builtin_memcpy(&r0[j], cols[j] + i, sizeof(V));
            __builtin_memcpy(&r1[j], cols[W + j] + i, sizeof(V));
        }
        L::transpose(r0);
        L::transpose(r1);
        if (avg) {
#pragma GCC unroll 16
            for (int d = 0; d < W; ++d) {
                acc0 = acc0 + r0[d];
                acc1 = acc1 + r1[d];
            }
        } else {
#pragma GCC unroll 16
            for (int d = 0; d < W; ++d) {
                acc0 = r0[d] > acc0 ? r0[d] : acc0;
                acc1 = r1[d] > acc1 ? r1[d] : acc1;
            }
        }
    }
    for (int j = 0; j < 2 * W; ++j) {
        float s = j < W ? acc0[j] : acc1[j - W];
        for (int i = nfull; i < n; ++i) s = avg ? s + cols[j][i] : (cols[j][i] > s ? cols[j][i] : s);
        g[j] = s;
    }
}

#undef VUK_LANES_INLINE

}  // namespace
}  // namespace vuk::misfit
