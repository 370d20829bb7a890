// Preset page layout and scaling of the sub-plots.
#pragma once

namespace vuk {

void svukplot(int mode);

// Room (cm) beside sub-plot k for the texts of its left and right sides
// (axis annotations and titles). The boxes 7-12 and 23-30 stand in two
// columns: on the side facing the box of the other column in the same row
// (frames overlapping in height) each gets half the gap between the two
// frames. Every other side reaches to the page's edge. Frames are read as
// they stand, the user's changes included; the current sub-plot is kept.
void gsubplotroom(int k, float& left, float& right);

}  // namespace vuk
