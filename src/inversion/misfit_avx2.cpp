// The misfit kernel for the avx2 instruction set (see misfit_lanes.hpp).
#include "inversion/misfit_lanes.hpp"

namespace vuk::misfit {

#if defined(__AVX2__)
bool run_avx2(const Job& job, const Tensor& t, const Out& out) { return run_lanes<vf8>(job, t, out); }
void sums_avx2(const float* const* cols, int n, float* g, bool avg) { sums_lanes<vf8>(cols, n, g, avg); }
#else
// Built without this instruction set: never chosen by the dispatch.
bool run_avx2(const Job& job, const Tensor& t, const Out& out) { return run_lanes<float>(job, t, out); }
void sums_avx2(const float* const* cols, int n, float* g, bool avg) { sums_scalar(cols, 16, n, g, avg); }
#endif

}  // namespace vuk::misfit
