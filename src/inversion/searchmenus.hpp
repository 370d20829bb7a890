// Pieces shared by the menus of the random search and the optimisation.
#pragma once
#include <string>
#include <string_view>

#include "console/io.hpp"

namespace vuk {

// The short status of the fault-slip set (label "FAULT", level 0, no menu).
void fault_status_short();

// The status block of the inversion parameters on the standard output.
void inversion_status_block();

// The warning box for fault-slip data without measured slip: type name,
// type id, "NEED FAULT + SLIP DATA", "===> EXITING WITHOUT ACTION".
void refuse_no_slip(const Ident& id);

// text right-aligned in w characters (cut to its first w when longer).
std::string rjust(std::string_view text, int w);

}  // namespace vuk
