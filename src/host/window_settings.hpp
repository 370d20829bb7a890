// Settings that the hosting window environment asks of the program: stack
// of the program's thread, window sizes, font. Plain exported functions.
#pragma once

extern "C" {
int _AWE_getStackSize();
int _AWE_getMdiMode();
int _AWE_getShowMaximized();
int _AWE_promptSaveOnExit();
int _AWE_getMainWindowWidth();
int _AWE_getMainWindowHeight();
int _AWE_getMdiTextWindowWidth();
int _AWE_getMdiTextWindowHeight();
int _AWE_defaultFontSize();
// Stores "Monaco" at the start of the buffer and blanks the rest of its
// length (a shorter buffer keeps the first characters; a negative length is 0).
void _AWE_defaultFontFamily(char* text, int length);
int _AWE_autoSave();
int _AWE_closeOnProgramFinish();
int _AWE_showDefaultOutputWindow();
}
