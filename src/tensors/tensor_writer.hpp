// Writing of the tensor set to TAB-separated files (main-menu 201).
#pragma once
#include <string>
#include <vector>

#include "host/fields.hpp"

namespace vuk {

// Mode 4 or 5: resets the writer (format 1, no file open). Any other mode
// runs one visit of the menu: write formats of the current type, writes of
// the whole set on channel 56 (a new file named after the set's file name
// and the format's suffix, or the file kept open by an earlier write of the
// visit), closing on 99. Type 0 is refused without a menu.
void sttwrite0(int mode);

// One block made in memory: the title line, the column-name line of the
// layout of (current type, format) and one record per tensor 1..NSTT.
struct SttBlock {
    bool made = false;               // false: the pair has no layout
    std::vector<std::string> lines;  // without line ends
    FieldOverflow overflow;          // found: a value did not fit; the block must not be written
};
SttBlock sttmakeblock(int ifmt);

// The block written to an open channel. Returns false, writing nothing, when
// the pair has no layout or a value does not fit its field.
bool sttwriteblock(int unit, int ifmt);

}  // namespace vuk
