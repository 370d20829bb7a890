// The portable misfit kernel, one datum at a time (see misfit_lanes.hpp),
// and the arc cosine that every kernel shares.
#include "inversion/misfit_lanes.hpp"

namespace vuk::misfit {

bool run_scalar(const Job& job, const Tensor& t, const Out& out) { return run_lanes<float>(job, t, out); }

Shear shear_scalar(const Job& job, const Tensor& t, int i, int p) {
    const Traction<float> r = traction_lanes<float>(TensorLanes<float>(t), job.plane[p - 1].eg, i);
    return Shear{r.t1, r.t2, r.tau};
}

// Eight sums side by side, each in a register of its own, hide the latency
// of each addition; each sum still runs in datum order.
void sums_scalar(const float* const* cols, int ncols, int n, float* g, bool avg) {
    int j = 0;
    if (avg) {
        for (; j + 8 <= ncols; j += 8) {
            const float *e0 = cols[j], *e1 = cols[j + 1], *e2 = cols[j + 2], *e3 = cols[j + 3];
            const float *e4 = cols[j + 4], *e5 = cols[j + 5], *e6 = cols[j + 6], *e7 = cols[j + 7];
            float s0 = g[j], s1 = g[j + 1], s2 = g[j + 2], s3 = g[j + 3];
            float s4 = g[j + 4], s5 = g[j + 5], s6 = g[j + 6], s7 = g[j + 7];
            for (int i = 0; i < n; ++i) {
                s0 = s0 + e0[i];
                s1 = s1 + e1[i];
                s2 = s2 + e2[i];
                s3 = s3 + e3[i];
                s4 = s4 + e4[i];
                s5 = s5 + e5[i];
                s6 = s6 + e6[i];
                s7 = s7 + e7[i];
            }
            g[j] = s0, g[j + 1] = s1, g[j + 2] = s2, g[j + 3] = s3;
            g[j + 4] = s4, g[j + 5] = s5, g[j + 6] = s6, g[j + 7] = s7;
        }
    }
    for (; j < ncols; ++j) {
        const float* e = cols[j];
        float s = g[j];
        for (int i = 0; i < n; ++i) s = avg ? s + e[i] : (e[i] > s ? e[i] : s);
        g[j] = s;
    }
}

float acos_own(float x) { return acos_lanes<float>(x); }

}  // namespace vuk::misfit
