// Current date and time, user, host, operating-system version and
// processor name, as fixed-length texts.
#pragma once
#include "base/fixed_text.hpp"

namespace vuk {

// Date as year-month-day (10 characters), time as hh:mm:ss (8).
void date10_time8(TextRef date, TextRef time);
// Login name; blank when none is available.
void username(TextRef name);
// Host name, or "Macintosh" when the platform reports a failure.
void hostname(TextRef name);
// "Linux_" and the kernel release, or "MacOSX" after a failure.
void osversion(TextRef version);
// The processor name, or "Macintosh" after a failure.
void hardinfo(TextRef processor);

}  // namespace vuk
