// Menu heads and tails, warning and error boxes.
#pragma once
#include <initializer_list>
#include <string_view>

#include "console/io.hpp"
#include "host/fields.hpp"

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

// The error box of an output file whose records did not all reach it (a full
// disk, a file-size limit): the cause the system gave for the last channel
// failure, the file's name and what became of it.
void write_error_box(const Ident& id, std::string_view file, std::string_view outcome);

// The error box of a data file whose value does not fit its field (the
// file would hold asterisks there and could not be read back): the datum
// number, the value's name and the value, then what became of the file.
void field_overflow_box(const Ident& id, const FieldOverflow& o,
                        std::initializer_list<std::string_view> outcome = {"OUTPUT FILE HAS NOT BEEN WRITTEN",
                                                                           "====> DATA ARE UNSAVED"});

}  // namespace vuk
