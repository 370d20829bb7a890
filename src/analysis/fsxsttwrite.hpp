// The analysis report writer.
#pragma once

namespace vuk {

void fsxsttwrite(int& i1, int& i2, int& i3, int& i4, int& i5, int& i6, int mode);

}  // namespace vuk
