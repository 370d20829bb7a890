// Body of the misfit kernels, compiled once per instruction set: each
// kernel file includes it with its own target options. Everything here has
// internal linkage, so no function compiled for a wider instruction set can
// stand in for one of another file. It includes no other header for the same
// reason.
//
// s and c prefixes are not used; M(a,b) is the cosine between principal axis
// Sa and fault-frame axis b; T1, T2, T3 the traction on the plane along the
// slip, across it and along the normal; tau the resolved shear stress.
#pragma once
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "inversion/misfit_kernel.hpp"

namespace vuk::misfit {
namespace {

// Lane operations for a plain float (the portable kernel) and for the
// vector types of the instruction set in force.
template <class V> struct Lane;

template <> struct Lane<float> {
    static constexpr int W = 1;
    static float bc(float x) { return x; }
    static float sqrt(float x) { return __builtin_sqrtf(x); }
    static float abs(float x) { return __builtin_fabsf(x); }
    static float load(const float* p) { return *p; }
    static void store(float* p, float v, int) { *p = v; }
    static bool any(int m) { return m != 0; }
};

template <class V, class IV, int N> struct VecLane {
    static constexpr int W = N;
    static V bc(float x) {
        V v = {};
        for (int i = 0; i < N; ++i) v[i] = x;
        return v;
    }
    static V abs(V x) { return (V)((IV)x & 0x7fffffff); }
    static V load(const float* p) { return *reinterpret_cast<const V*>(p); }  // aligned, padded
    // The first n lanes (all when n >= N) to unaligned memory.
    static void store(float* p, V v, int n) { __builtin_memcpy(p, &v, sizeof(float) * (n < N ? n : N)); }
    static bool any(IV m) {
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
    static vf4 sqrt(vf4 x) { return (vf4)_mm_sqrt_ps((__m128)x); }
};
#endif
#if defined(__AVX2__)
typedef float vf8 __attribute__((vector_size(32)));
typedef int iv8 __attribute__((vector_size(32)));
template <> struct Lane<vf8> : VecLane<vf8, iv8, 8> {
    static vf8 sqrt(vf8 x) { return (vf8)_mm256_sqrt_ps((__m256)x); }
};
#endif
#if defined(__AVX512F__)
typedef float vf16 __attribute__((vector_size(64)));
typedef int iv16 __attribute__((vector_size(64)));
template <> struct Lane<vf16> : VecLane<vf16, iv16, 16> {
    // The zero-masked form with every lane set: no undefined source lanes.
    static vf16 sqrt(vf16 x) { return (vf16)_mm512_maskz_sqrt_ps(0xffff, (__m512)x); }
};
#endif

// Arc cosine for |x| <= 1. With z = x^2 (|x| <= 0.5) or z = (1 - |x|)/2
// and s = sqrt(z) (|x| > 0.5), asin(t) = t + t z P(z) for t = |x| or s in
// [0, 0.5], P a minimax polynomial; then acos x = pi/2 - asin x, 2 asin s
// or pi - 2 asin s. pi/2 is split in two parts so that the small branch
// keeps its last bits. Both branches are computed in every lane and one is
// selected, so vector and scalar give the same bits.
template <class V> V acos_lanes(V x) {
    using L = Lane<V>;
    const V half = L::bc(0.5f), one = L::bc(1.0f), two = L::bc(2.0f);
    const V pio2_hi = L::bc(1.5707962513e+00f), pio2_lo = L::bc(7.5497894159e-08f);
    const V a = L::abs(x);
    const auto big = a > half;
    const V zb = (one - a) * half;  // exact for |x| in [0.5, 1]
    const V z = big ? zb : x * x;
    const V s = L::sqrt(zb);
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

template <class V> struct Traction {
    V m11, m12, m13, m21, m22, m23;  // M(a,b), a = 1, 2
    V w;                             // M(2,3) s2
    V t1, t2, tau;
};

// Direction cosines, traction and resolved shear stress of data i.. on one
// plane. The tensor's values are the same in every lane.
template <class V> Traction<V> traction_lanes(const Tensor& ten, const Plane& pl, int i) {
    using L = Lane<V>;
    const V p11 = L::bc(ten.sg[0]), p12 = L::bc(ten.sg[1]), p13 = L::bc(ten.sg[2]);
    const V p21 = L::bc(ten.sg[3]), p22 = L::bc(ten.sg[4]), p23 = L::bc(ten.sg[5]);
    V e[9];
    for (int j = 0; j < 9; ++j) e[j] = L::load(pl.eg[j] + i);
    Traction<V> r;
    // M(a,b) = sum over k of SG(k,a) EG(k,b), k = 1, 2, 3 in this order. The
    // sum starts from its first product, not from zero: that changes at most
    // the sign of a zero, which no result shows.
    r.m11 = (p11 * e[0] + p12 * e[1]) + p13 * e[2];
    r.m12 = (p11 * e[3] + p12 * e[4]) + p13 * e[5];
    r.m13 = (p11 * e[6] + p12 * e[7]) + p13 * e[8];
    r.m21 = (p21 * e[0] + p22 * e[1]) + p23 * e[2];
    r.m22 = (p21 * e[3] + p22 * e[4]) + p23 * e[5];
    r.m23 = (p21 * e[6] + p22 * e[7]) + p23 * e[8];
    // Tb = M(1,3) M(1,b) + (M(2,3) s2) M(2,b): sigma3 = 0 drops S3.
    r.w = r.m23 * L::bc(ten.s2);
    r.t1 = r.m13 * r.m11 + r.w * r.m21;
    r.t2 = r.m13 * r.m12 + r.w * r.m22;
    r.tau = L::sqrt(r.t2 * r.t2 + r.t1 * r.t1);  // T2 first
    return r;
}

template <class V> bool run_lanes(const Job& job, const Tensor& ten, const Out& out) {
    using L = Lane<V>;
    constexpr int W = L::W;
    const V zero = L::bc(0.0f), one = L::bc(1.0f), halfv = L::bc(0.5f);
    const V d180 = L::bc(180.0f), d90 = L::bc(90.0f);
    const V tol = L::bc(1.000001f);
    const V todeg = L::bc(job.deg_per_rad), torad = L::bc(job.rad_per_deg);
    const V above = L::bc(1.08f), below = L::bc(-0.08f), against = L::bc(-0.09f);
    auto beyond = zero < zero;  // no lane yet

    for (int i = 0; i < job.nfs; i += W) {
        const int left = job.nfs - i;
        V ang[2] = {zero, zero};
        for (int p = job.p1; p <= job.p2; ++p) {
            const Plane& pl = job.plane[p - 1];
            const int s = 5 * p - 5;  // slot base of plane p
            const Traction<V> tr = traction_lanes<V>(ten, pl, i);
            const V m11 = tr.m11, m12 = tr.m12, m13 = tr.m13, m21 = tr.m21, m22 = tr.m22, m23 = tr.m23;
            const V w = tr.w, t1 = tr.t1, t2 = tr.t2, tau = tr.tau;
            const V c = t1 / tau;  // not used where tau = 0
            const V ac = L::abs(c);
            V a = acos_lanes<V>(c) * todeg;
            a = ac < one ? a : (c > zero ? zero : d180);
            const auto still = tau == zero;
            a = still ? zero : a;
            beyond = beyond | ((ac > tol) & (tau != zero));
            L::store(out.slot[s + 1] + i, a, left);
            ang[p - 1] = a;
            if (job.stress) {
                const V t3 = m13 * m13 + w * m23;
                L::store(out.slot[s + 2] + i, tau, left);
                L::store(out.slot[s + 3] + i, t3, left);
                if (job.rake) {
                    const V aa = a * torad;
                    const V r = L::load(pl.rake + i);
                    V pr = t2 >= zero ? r - aa : r + aa;
                    pr = still ? zero : pr;
                    L::store(out.slot[s + 4] + i, pr, left);
                }
                if (job.r0) {
                    // r0 at which T2 vanishes: 1 + a/d; markers outside [0, 1].
                    const V d = m23 * m22;
                    const V r = one + (m13 * m12) / d;
                    V v = r > one ? above : (r < zero ? below : r);
                    v = d == zero ? below : v;
                    // T1 at r0 = v; negative: shear against the slip.
                    const V u = (m23 * m21 + m13 * m11) - (m23 * m21) * v;
                    v = u < zero ? against : v;
                    L::store(out.slot[s + 5] + i, v, left);
                }
            }
        }
        V err;
        if (job.rule == 3) {
            err = halfv * (ang[job.p2 - 1] + ang[job.p1 - 1]);
        } else if (job.rule == 4) {
            const V a2 = ang[job.p2 - 1], a1 = ang[job.p1 - 1];
            err = a2 < a1 ? a2 : a1;
        } else {
            err = ang[job.errplane - 1];
        }
        if (job.errtype == 2) {
            err = err < d90 ? zero : d180;
        } else if (job.errtype == 3) {
            err = err - L::load(job.halfdeg + i);
            err = err < zero ? zero : err;
        }
        L::store(out.slot[11] + i, err, left);
    }
    return L::any(beyond);
}

}  // namespace
}  // namespace vuk::misfit
