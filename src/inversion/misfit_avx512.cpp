// The misfit kernel for the avx512 instruction set (see misfit_lanes.hpp).
#include "inversion/misfit_lanes.hpp"

namespace vuk::misfit {

#if defined(__AVX512F__)
bool run_avx512(const Job& job, const Tensor& t, const Out& out) { return run_lanes<vf16>(job, t, out); }
#else
// Built without this instruction set: never chosen by the dispatch.
bool run_avx512(const Job& job, const Tensor& t, const Out& out) { return run_lanes<float>(job, t, out); }
#endif

}  // namespace vuk::misfit
