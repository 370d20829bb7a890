// The misfit kernel for the sse2 instruction set (see misfit_lanes.hpp).
#include "inversion/misfit_lanes.hpp"

namespace vuk::misfit {

#if defined(__SSE2__)
bool run_sse2(const Job& job, const Tensor& t, const Out& out) { return run_lanes<vf4>(job, t, out); }
#else
// Built without this instruction set: never chosen by the dispatch.
bool run_sse2(const Job& job, const Tensor& t, const Out& out) { return run_lanes<float>(job, t, out); }
#endif

}  // namespace vuk::misfit
