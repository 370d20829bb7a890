// Run information: who runs the program where, since when, which routines
// are at work and which command is being served.
#pragma once
#include <string_view>

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

struct RunInfo3Com {
    int IROUTLEV = 0;  // routine level: 1 the main program
    int ICMND = 0;     // command being served
    int IRUNINFO = 0;  // run-information code 0..3
    int ICLOCK0 = 0;   // clock count at start-up
    float CPUTIME0 = 0.0f;  // processor time at start-up, seconds
    Arr1<FText<11>, 3> ROUTNAME{};
    Arr1<FText<4>, 3> ROUTVERS{};
    Arr1<FText<10>, 3> ROUTDATE{};
    FText<13> OSVERS;
    FText<30> CPUINFO;
    FText<35> HOSTNAM;
    FText<10> USERNAM;
    FText<10> DATE0;
    FText<8> TIME0;
};

extern RunInfo3Com runinfo3com;

// Registers the main program and collects the run information.
void smaininfo2(std::string_view name, std::string_view vers, std::string_view date);
// Run-information code set-up (code in and out).
void swpinfo(int& code, int mode);
// Enter and leave one routine level.
void ssubinfo2(std::string_view name, std::string_view vers, std::string_view date);
void ssubexitinfo(std::string_view name, std::string_view vers, std::string_view date);
// The command being served.
void scmndinfo(int command);

}  // namespace vuk
