// The misfit kernel for the sse2 instruction set (see misfit_lanes.hpp).
#include "inversion/misfit_lanes.hpp"

namespace vuk::misfit {

#if defined(__SSE2__)
bool run_sse2(const Job& job, const Tensor& t, const Out& out) { return run_lanes<vf4>(job, t, out); }
void sums_sse2(const float* const* cols, int n, float* g, bool avg) { sums_lanes<vf4>(cols, n, g, avg); }
#else
// Built without this instruction set: never chosen by the dispatch.
bool run_sse2(const Job& job, const Tensor& t, const Out& out) { return run_lanes<float>(job, t, out); }
void sums_sse2(const float* const* cols, int n, float* g, bool avg) { sums_scalar(cols, 8, n, g, avg); }
#endif

}  // namespace vuk::misfit
