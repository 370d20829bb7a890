// The main routine: start-up, the main menu loop and the end of the run.
#pragma once

namespace vuk {

void vukmain();

// The main menu: its head box, and at output level 2 its body and tail,
// with the lines that apply to the data sets as they are.
void mainmenu();

// One choice through the three steps in turn: settings and menus, the plot
// file, data and analyses. The command-file menu may change the choice.
// False when the choice leaves the main loop.
bool maindispatch(int& choice);

// After the fault-slip reading menu: the plot file prefix becomes the first
// four characters of the set's file name, the main plot file name that
// prefix followed by ".vuk.ps".
void renewplotname();

}  // namespace vuk
