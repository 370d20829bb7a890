/*
 * Converts between the strike, dip and rake columns of RFS, located through JFSACOL and
 * IVAZI/IVDIP/IVRAK for plane p, and the frames in EGFS for rows i1..i2. fsbuildeg fills frames
 * from angles, fsegangles reads angles back, and fsnodal2 derives plane 2 from plane 1, so plane
 * 1's frames must be built first.
 */
#include "faults/fault_planes.hpp"

#include "faults/fault_frames.hpp"
#include "faults/fault_set.hpp"
#include "geometry/angles.hpp"
#include "geometry/euler.hpp"

namespace vuk {
namespace {

// fsbuildeg overwrites this column for rows i1..i2.
constexpr int kNegRake = 10;  // work column of RFS: minus the rake

}  // namespace

void fsbuildeg(int p, int i1, int i2) {
    FsBlk1& b = fsblk1;
    if (i2 < i1) return;
    const int n = i2 - i1 + 1;
    const int jazi = b.JFSACOL(b.IVAZI(p)), jdip = b.JFSACOL(b.IVDIP(p)), jrak = b.JFSACOL(b.IVRAK(p));
    // eu2se123 takes minus the rake as its third angle.
    for (int i = i1; i <= i2; ++i) b.RFS(i, kNegRake) = -b.RFS(i, jrak);
    // The frame array starts at row i1, so its dimension is the rows left from there.
    eu2se123(b.EGFS.at(1, 1, i1, p), &b.RFS(i1, jazi), &b.RFS(i1, jdip), &b.RFS(i1, kNegRake), n, kMaxFs + 1 - i1);
}

void fsegangles(int p, int i1, int i2, float fullturn) {
    FsBlk1& b = fsblk1;
    if (i2 < i1) return;
    const int n = i2 - i1 + 1, nmax = kMaxFs + 1 - i1;
    const int jazi = b.JFSACOL(b.IVAZI(p)), jdip = b.JFSACOL(b.IVDIP(p)), jrak = b.JFSACOL(b.IVRAK(p));
    se1232eu(&b.RFS(i1, jazi), &b.RFS(i1, jdip), &b.RFS(i1, jrak), b.EGFS.at(1, 1, i1, p), n, nmax);
    for (int i = i1; i <= i2; ++i) b.RFS(i, jrak) = -b.RFS(i, jrak);  // the frame holds minus the rake
    modulr(&b.RFS(i1, jazi), &b.RFS(i1, jazi), fullturn, n);
    moducr(&b.RFS(i1, jrak), &b.RFS(i1, jrak), fullturn, n);
}

void fsnodal2(int i1, int i2, float fullturn) {
    FsBlk1& b = fsblk1;
    if (i2 < i1) return;
    // Plane 1's frames become plane 2's, then plane 2's angles follow from them.
    p1eg2p2(b.EGFS.at(1, 1, i1, 2), b.EGFS.at(1, 1, i1, 1), i2 - i1 + 1, kMaxFs + 1 - i1);
    fsegangles(2, i1, i2, fullturn);
}

}  // namespace vuk
