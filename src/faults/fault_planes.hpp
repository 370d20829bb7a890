// Frames and second planes of the rows of the fault-slip set, as every
// writer of the set (generator, readers, optimal planes) completes them.
#pragma once

namespace vuk {

// Builds EGFS(:,:,i,p) for rows i1..i2 from the strike, dip and rake of
// plane p (radians, through the layout's variables), passing minus the rake
// through the work column 10 of RFS, which keeps it afterwards. Nothing for
// i2 < i1.
void fsbuildeg(int p, int i1, int i2);

// Strike, dip and rake of plane p of rows i1..i2 from their frames EGFS
// (se1232eu, the rake negated), the strike reduced into [0, fullturn) and
// the rake into (-fullturn/2, fullturn/2] (fullturn: 2pi in the caller's
// rounding). The frames are taken as they are (normal down expected); a
// horizontal plane gets the strike and rake of the degenerate case of
// se1232eu. Nothing for i2 < i1.
void fsegangles(int p, int i1, int i2, float fullturn);

// Plane 2 of rows i1..i2 as the auxiliary plane of plane 1: its frames from
// those of plane 1 (p1eg2p2), then its angles by fsegangles. A vertical slip
// vector gives a horizontal plane 2. Nothing for i2 < i1.
void fsnodal2(int i1, int i2, float fullturn);

}  // namespace vuk
