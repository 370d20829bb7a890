// The console control block: channels, command-file state, plot-file flag,
// pause flag and output levels.
#pragma once
#include "base/fixed_array.hpp"

namespace vuk {

struct IoCom {
    int IUNITIN = 5;       // standard input channel (15 while a command file runs)
    int IUNITOUT = 6;      // standard output channel
    int IUNITERRIN = 5;    // error input channel (always the keyboard)
    int IUNITERROUT = 6;   // error output channel
    int IUNITCMD = 0;      // command-file channel (15 from the first start on)
    int ICMDLINE = 0;      // command-file line index
    bool LPLOTOPEN = false;
    bool LCMDOPEN = false;
    bool LPAUSE = true;
    Arr1<bool, 3> LWITO{{true, true, false}};  // output levels 1..3
};

extern IoCom iocom;

void initsio2(int mode);
void writesio(int unit);

}  // namespace vuk
