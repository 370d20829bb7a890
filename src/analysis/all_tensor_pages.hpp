// The pages of the analysis menu that show all tensors of a range against
// all fault-slip data, and the rest of every command after the
// computation.
#pragma once
#include "analysis/analysis_menu.hpp"

namespace vuk {

// The rest of command `code` (100..900) once the results are current: the
// names of the inversion set-up (100..900), the fault-number and
// tensor-number axes (200..900), and the pages of 200, 201, 205 and 210
// with the console table of 200, 201 and 210. The page has been started by
// the caller; codes 100..199 draw nothing.
void analysis_command(int code, AnalysisVisit& v);

// The console table "Stress tensors parameters" of tensors itt1..itt2.
void analysis_tensor_table(const AnalysisVisit& v);

}  // namespace vuk
