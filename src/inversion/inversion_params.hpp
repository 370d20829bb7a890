// Inversion parameters: set-up, checks against the fault-slip set, status
// block, menu, and the two names of the current set-up.
#pragma once
#include "base/fixed_text.hpp"

namespace vuk {

// pct, iftmg, ifp, iftm come back holding the values with which the call
// ends. Modes: 0 the caller's values, checked, then the menu; 1 the same
// without menu; 2 the stored values, checked against the data, then the
// menu; 3 the same without menu; 4 and 5 the built-in defaults (4 then the
// menu); 10 the status block on channel `unit`, nothing stored; any other
// mode as 0 (even) or 1 (odd). Only mode 10 reads `unit`.
void sfsinv4(float& pct, int& iftmg, int& ifp, int& iftm, int unit, int mode);

// The name of the current set-up into setname and the short name of the
// per-datum error into errname, each cut or blank-padded to its length.
void rfsinv1(TextRef setname, TextRef errname);

}  // namespace vuk
