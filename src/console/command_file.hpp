// The command file: a text file whose lines answer the dialogue in place of
// the keyboard.
#pragma once
#include "base/fixed_text.hpp"

namespace vuk {

// Command-file menu: 5001 start, 5002 stop and go on, 5003 stop and quit
// (choice becomes 9999), 99 leave. The choice holds the answer on return.
void altsio2(TextRef cmdfile, int& choice, int mode);
// Starts the command file (mode 0 asks for its name).
void beginaltsi2(TextRef cmdfile, int mode);
// Stops the command file: the keyboard answers again, level 2 output on.
void endaltsi2(TextRef cmdfile, int mode);

}  // namespace vuk
