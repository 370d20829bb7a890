// The inner loop of the misfit engine: one stress tensor against every
// fault-slip datum, the data in SIMD lanes. The engine prepares the job
// (frames as structure-of-arrays, padded) and picks at run time the widest
// kernel the processor runs; every kernel performs the same float
// operations in the same order, so all give the same bits.
#pragma once

namespace vuk::misfit {

// Lanes of the widest kernel: every array of a job is padded to a multiple.
constexpr int kPad = 16;

// A resolved shear stress below this bound is no shear. The reduced
// stresses lie in [0, 1] and the frames carry rounding of a few 1e-7 (float
// trigonometry of angles in degrees), so a plane whose normal lies on a
// principal axis keeps a shear near 1e-8 of arbitrary direction; below the
// bound the direction of the shear is uncertain by a degree or more, more
// than any measured rake. A plane whose traction components stay below it
// at every r0 has no matching r0.
constexpr float kShearZero = 1e-5f;

struct Plane {
    // eg[3 * (b - 1) + (k - 1)][i]: component k of fault-frame axis b of
    // datum i (b = 1 slip, 2 across the slip in the plane, 3 downward normal).
    const float* eg[9];
    const float* rake;  // observed rake of datum i, radians
};

struct Job {
    int nfs = 0;                        // data 0..nfs-1 (arrays padded beyond)
    int p1 = 1, p2 = 1;                 // planes evaluated
    Plane plane[2] = {};                // plane p at index p - 1
    int errplane = 1;                   // error rule 1 or 2: the angle of that plane
    int rule = 1;                       // 1 one plane, 3 mean of planes p2 and p1, 4 the smaller
    int errtype = 1;                    // 1 angle, 2 slip sense (0 or 180), 3 less the half range
    const float* halfdeg = nullptr;     // half range of datum i in degrees (error type 3)
    bool stress = false;                // shear and normal stress
    bool rake = false;                  // predicted rake
    bool r0 = false;                    // matching r0
    float deg_per_rad = 0, rad_per_deg = 0;
};

struct Tensor {
    float sg[6];  // sg[3 * (a - 1) + (k - 1)]: component k of principal axis a = 1, 2
    float s2;     // 1 - r0
};

// out[k]: slot k (1..11) of this tensor, datum 1 first; only the slots the
// job writes are used.
struct Out {
    float* slot[12];
};

// Each kernel returns true when some cosine of a misfit angle lay beyond 1
// by more than 1e-6 in magnitude (the engine then reports those data).
bool run_scalar(const Job& job, const Tensor& t, const Out& out);
bool run_sse2(const Job& job, const Tensor& t, const Out& out);
bool run_avx2(const Job& job, const Tensor& t, const Out& out);
bool run_avx512(const Job& job, const Tensor& t, const Out& out);

// Global error sums: for each of the lanes() columns cols[j] of n errors, in
// datum order, g[j] + e(1) + ... + e(n) (avg) or the largest of g[j] and the
// errors. The result does not depend on the path.
void sums_scalar(const float* const* cols, int ncols, int n, float* g, bool avg);
void sums_sse2(const float* const* cols, int n, float* g, bool avg);    // 8 columns
void sums_avx2(const float* const* cols, int n, float* g, bool avg);    // 16 columns
void sums_avx512(const float* const* cols, int n, float* g, bool avg);  // 32 columns

// T1, T2 and tau of datum i (0-based) on plane p, computed as every kernel
// computes them; for the engine's reports.
struct Shear {
    float t1, t2, tau;
};
Shear shear_scalar(const Job& job, const Tensor& t, int i, int p);

// The float arc cosine shared by every kernel (and by the engine's reports),
// in radians, for |x| <= 1; within 1.2 ulp of the exact value.
float acos_own(float x);

}  // namespace vuk::misfit
