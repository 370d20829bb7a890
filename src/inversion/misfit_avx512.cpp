// The misfit kernel for the avx512 instruction set (see misfit_lanes.hpp).
// GCC 12's 512-bit intrinsics fill unused source lanes from a deliberately
// undefined vector, which its uninitialised-value check reports; the lanes
// are never read.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "inversion/misfit_lanes.hpp"

namespace vuk::misfit {

#if defined(__AVX512F__)
bool run_avx512(const Job& job, const Tensor& t, const Out& out) { return run_lanes<vf16>(job, t, out); }
void sums_avx512(const float* const* cols, int n, float* g, bool avg) { sums_lanes<vf16>(cols, n, g, avg); }
#else
// Built without this instruction set: never chosen by the dispatch.
bool run_avx512(const Job& job, const Tensor& t, const Out& out) { return run_lanes<float>(job, t, out); }
void sums_avx512(const float* const* cols, int n, float* g, bool avg) { sums_scalar(cols, 32, n, g, avg); }
#endif

}  // namespace vuk::misfit
