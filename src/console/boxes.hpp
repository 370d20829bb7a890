// Menu heads and tails, warning and error boxes.
#pragma once
#include <string_view>

#include "console/io.hpp"

namespace vuk {

void submenuhead(const Ident& id);
void mainmenuhead(const Ident& id);
void menutail();
void warninghead(const Ident& id);
void warningtail00();
void errorhead(const Ident& id);
void errortail00();

// The pause of the box tails: the pause line, then a line read from the
// error input.
void boxpause();

}  // namespace vuk
