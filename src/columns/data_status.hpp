// Status of a data set (identification block, variable and array tables)
// and the status box of one data type.
#pragma once
#include <string_view>

#include "base/fixed_text.hpp"

namespace vuk {

// Lists the status of one data set on channel `unit`. Array arguments point
// at element 1 of the caller's 1-based tables, each holding `max...` entries.
// ilist: 0 basic block, 1 + variables, 2 + arrays, 3 all. Even modes end
// with the display dialogue (which may change ilist), odd modes list only;
// modes 4 and 5 reset the level to 0.
void datastatus4(std::string_view setname, std::string_view typname, int idtype,
                 std::string_view fname, std::string_view title, int ndata, int maxdata,
                 const FText<10>* varnam, int nvar, int maxvar, const int* ivatype, const int* jacol,
                 const FText<10>* rcolnam, int nrcol, int maxrcol,
                 const FText<10>* icolnam, int nicol, int maxicol,
                 const FText<10>* ccolnam, int nccol, int maxccol,
                 int& ilist, int unit, int mode);

// For callers that pass a fixed level (the main menu): the level in force
// at the end is not handed back.
inline void datastatus4(std::string_view setname, std::string_view typname, int idtype,
                        std::string_view fname, std::string_view title, int ndata, int maxdata,
                        const FText<10>* varnam, int nvar, int maxvar, const int* ivatype, const int* jacol,
                        const FText<10>* rcolnam, int nrcol, int maxrcol,
                        const FText<10>* icolnam, int nicol, int maxicol,
                        const FText<10>* ccolnam, int nccol, int maxccol,
                        const int& ilist, int unit, int mode) {
    int lv = ilist;
    datastatus4(setname, typname, idtype, fname, title, ndata, maxdata, varnam, nvar, maxvar, ivatype, jacol,
                rcolnam, nrcol, maxrcol, icolnam, nicol, maxicol, ccolnam, nccol, maxccol, lv, unit, mode);
}

// The status box of one data type under a status word ("SELECTED",
// "CURRENT", ...); level 1 framed as a menu, 2 between dash lines, higher
// levels fewer lines, 8 and more nothing.
void typestatus1(std::string_view word, std::string_view label, std::string_view typname, int id, int index,
                 int maxindex, int unit, int level);

}  // namespace vuk
