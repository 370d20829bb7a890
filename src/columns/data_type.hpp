// Choice of the data type of a data set by its id.
#pragma once
#include <string_view>

#include "base/fixed_text.hpp"

namespace vuk {

// Type table: nametype[0..maxindex] and idtype[0..maxindex] (pointers to
// element 0), index 0 the empty type. First makes sure that id is in the
// table (index follows it; an unknown id resets both to entry 0 with an
// error box). Even modes then run the dialogue: typing an id selects it, 99
// returns. headflag 1 shows the menu head box at each pass.
void typeselect1(int& index, int& id, std::string_view label, const FText<25>* nametype, const int* idtype,
                 int maxindex, int headflag, int mode);

}  // namespace vuk
