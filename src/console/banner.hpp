// The banner shown at start-up and the tail report at the end of the run.
#pragma once

namespace vuk {

// Banner with the run information; waits for Return on the standard input.
void progheadxj2();
// Start and end times, elapsed clock and processor times, end picture.
void progtail2();

}  // namespace vuk
