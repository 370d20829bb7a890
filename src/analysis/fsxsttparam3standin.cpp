// The misfit-class settings of the analysis, until the analysis menu owns
// them: defaults only.
#include "analysis/fsxsttparam3.hpp"

namespace vuk {

FsxsttParam3 fsxsttparam3;

}  // namespace vuk
