// The report of the fault x tensor analysis.
#pragma once
#include "base/fixed_text.hpp"

namespace vuk {

// Settings kept for the run; reset by modes 4 and 5.
struct FsxsttWriteSet {
    bool ltab = true;                   // tabulated layout (else printing)
    FText<80> fnout{"fsxstt_out.txt"};  // report file name, without directory
};
extern FsxsttWriteSet fsxsttwriteset;

// ntan: tensors 1..ntan hold results; itt1..itt2 and ifs1..ifs2: the tensor
// and fault-slip ranges of the tables; iopt: the starting choice (an output
// option 100, 101, 200, 201, 202, 300, 301, 302, 1 the format question, 99
// leave). Modes 4 and 5 set the defaults; other even modes run the menu;
// other odd modes act once on iopt and return. No argument is written.
void fsxsttwrite(int& ntan, int& itt1, int& itt2, int& ifs1, int& ifs2, int& iopt, int inter);

}  // namespace vuk
