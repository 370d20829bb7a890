// Choice of the map projection (1 to 25) and the set-up it needs: the
// ellipsoid, the parameter dialogues, the pre-computed constants and, last,
// the origin. The only writer of projtype.iproj.
//
// Modes: 0 (and other even values) and 1 (other odd values) start from the
// caller's number (reset to 15 with an error box when outside 1 to 25); 2 and
// 3 from the stored one; 4 and 5 reset every projection setting to its
// default with projection 15. Even modes show the projection menu and run the
// parameter dialogues; odd modes apply silently (the description is still
// printed). On return `iproj` holds the number applied.
#pragma once

namespace vuk {

void sprojll2(int& iproj, int mode);

// The 12-line picture of a globe projected onto a screen.
void screenproj();

}  // namespace vuk
