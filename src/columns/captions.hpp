// Four-line captions of a data set on plot pages.
#pragma once
#include <string_view>

namespace vuk {

// Type, file name, title and number of data of a whole set; (x, y) in
// centimetres is the place of the first line. mode is not used.
void cmplotdatainfo0(std::string_view label, std::string_view typname, std::string_view fname,
                     std::string_view title, int ndata, float x, float y, int mode);

// The same for element `nb` of a set of `ntotal` elements.
void cmplotdatainfo1(std::string_view label, std::string_view typname, std::string_view fname,
                     std::string_view title, int nb, int ntotal, float x, float y, int mode);

}  // namespace vuk
