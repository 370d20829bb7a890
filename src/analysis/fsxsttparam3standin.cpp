// The misfit-class settings of the analysis with their defaults, for as long
// as no analysis menu defines them: a weak definition, so that the menu's
// own definition replaces it without a clash.
#include "analysis/fsxsttparam3.hpp"

namespace vuk {

[[gnu::weak]] FsxsttParam3 fsxsttparam3;

}  // namespace vuk
