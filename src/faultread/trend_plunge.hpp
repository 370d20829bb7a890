// Fault-slip data given by the dip direction and dip of the plane and the
// trend and plunge of the slip line, with a movement type: the rake of the
// slip in its plane, the angle of the slip line out of its plane, and the
// reader of such files.
#pragma once

namespace vuk {

// Angle between the slip line and the fault plane, 0 (in the plane) to
// pi/2 (along the normal), for n data; radians. d: slip trend minus strike,
// p: plunge (positive down), dip: dip of the plane. Nothing for n < 1.
void tpd2ang(float* angle, const float* d, const float* p, const float* dip, int n);

// Aki rake of n data (radians). d is reduced in place into (-pi, pi]. On
// planes steeper than 60 degrees the rake follows the plunge: a plunge
// steeper than the dip is reset to +-dip (flag 1), and a plunge whose sense
// contradicts the side of the trend decides the rake (flag 2; it replaces
// 1). On gentler planes the rake follows the trend (flag 0). Every
// correction is reported in a box. Nothing for n < 1.
void dap2r2(float* rake, int* flags, float* d, float* p, const float* dip, int n);

// Reads records (dip direction, dip, slip trend, slip plunge, movement type
// 1 reverse 2 normal 3 dextral 4 sinistral, id; layout 2 gives the first
// two and the next two in the other order) from the open channel, at most
// `capacity`, rejects and lists records it cannot use, and stores strike,
// dip and rake in radians with the ids. status 0 all stored unchanged; 1
// data stand but records were rejected or corrected, or the reading stopped
// at a read error or at the capacity; 2 nothing read (count unchanged) or a
// layout other than 1 and 2 (count 0).
void rtpfs2ak(float* strike, float* dip, float* rake, int* id, int& count, int& status, int capacity, int channel,
              int layout);

}  // namespace vuk
