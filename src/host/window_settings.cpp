/*
 * Gives fixed answers, with C linkage, to the hosting window environment's questions. Only the
 * text-window sizes are derived, from the main window's.
 */
#include "host/window_settings.hpp"

namespace {

// Three quarters of a main-window size, in single precision, truncated.
int three_quarters(int v) { return static_cast<int>(static_cast<float>(v) * 0.75f); }

}  // namespace

extern "C" {

int _AWE_getStackSize() { return 33554432; }  // 32 MiB
int _AWE_getMdiMode() { return 0; }
int _AWE_getShowMaximized() { return 0; }
int _AWE_promptSaveOnExit() { return 1; }
int _AWE_getMainWindowWidth() { return 340; }
int _AWE_getMainWindowHeight() { return 700; }
// 340 × 0.75 gives a width of 255, and 700 × 0.75 a height of 525.
int _AWE_getMdiTextWindowWidth() { return three_quarters(_AWE_getMainWindowWidth()); }
int _AWE_getMdiTextWindowHeight() { return three_quarters(_AWE_getMainWindowHeight()); }
int _AWE_defaultFontSize() { return 10; }

void _AWE_defaultFontFamily(char* text, int length) {
    static const char kFamily[] = "Monaco";
    // Copies the six letters of the name without its terminator and fills the rest with blanks; a
    // length of 0 or less writes nothing.
    for (int i = 0; i < length; ++i) text[i] = i < 6 ? kFamily[i] : ' ';
}

int _AWE_autoSave() { return 0; }
int _AWE_closeOnProgramFinish() { return 1; }
int _AWE_showDefaultOutputWindow() { return 1; }

}  // extern "C"
