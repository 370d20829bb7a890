// Plot symbols, random generation and writing of the fault-slip set.
#pragma once

namespace vuk {

void sfs(int mode);        // plot symbols of the fault-slip data
void fsrangene(int mode);  // random generation of fault-slip data
void fswrite0(int mode);   // writing of the fault-slip set to files

}  // namespace vuk
