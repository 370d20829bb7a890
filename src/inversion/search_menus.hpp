// Pieces shared by the menus of the random search and the optimisation.
#pragma once
#include <string>
#include <string_view>

#include "base/fixed_text.hpp"
#include "console/io.hpp"

namespace vuk {

// The status block of the inversion parameters on the standard output.
void inversion_status_block();

// The warning box for fault-slip data without measured slip: type name,
// type id (in `width` columns), "NEED FAULT + SLIP DATA", "===> EXITING
// WITHOUT ACTION".
void refuse_no_slip(const Ident& id, int width);
// The same box for any data set: type name, type id (in `width`
// characters), "INCORRECT DATA TYPE", the need, "===> EXITING WITHOUT ACTION".
void refuse_data_type(const Ident& id, std::string_view name, int type_id, int width, std::string_view need);

// The head of the plot section of both menus: dashes, "PLOT PARAMETERS",
// the plot file name and the codes 10, 11 and 12.
void plot_menu_head(std::string_view plotfile);

// The end of both menus: dashes, "EXIT ...99" and the tail line.
void menu_exit_lines();

// The codes both menus share: 11 page layout, 12 plot attributes, 31
// stereonet projection, 58 fault-slip symbols. False for any other code.
bool shared_menu_code(int code);

// The plot file after a menu code: 20 closes it; a run that draws (`run`)
// starts a new page in an open file; code 10 or such a run opens it under
// `plotfile` (which takes the name opened).
void plot_file_step(int code, bool run, TextRef plotfile);

// text right-aligned in w characters (cut to its first w when longer).
std::string rjust(std::string_view text, int w);

}  // namespace vuk
