// The portable misfit kernel, one datum at a time (see misfit_lanes.hpp),
// and the arc cosine that every kernel shares.
#include "inversion/misfit_lanes.hpp"

namespace vuk::misfit {

bool run_scalar(const Job& job, const Tensor& t, const Out& out) { return run_lanes<float>(job, t, out); }

Shear shear_scalar(const Job& job, const Tensor& t, int i, int p) {
    const Traction<float> r = traction_lanes<float>(TensorLanes<float>(t), job.plane[p - 1].eg, i);
    return Shear{r.t1, r.t2, r.tau};
}

float acos_own(float x) { return acos_lanes<float>(x); }

}  // namespace vuk::misfit
