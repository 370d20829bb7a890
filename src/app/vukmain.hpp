// The main routine: start-up, the main menu loop and the end of the run.
#pragma once

namespace vuk {

void vukmain();

}  // namespace vuk
