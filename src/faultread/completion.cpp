// Completion of a read fault-slip set: every set leaves the reading menu in
// the one form the rest of the program relies on. Strikes are reduced into
// [0, 360) or [0, 2pi) and rakes into (-180, 180] or (-pi, pi] before the
// conversion to radians; dips are never reduced. The fault frame of each
// plane is EG = Rz(strike) Rx(dip) Rz(-rake); where the file gave only the
// first nodal plane the second is the auxiliary plane of its frame.
//
// s, d, r: strike, dip, rake columns of a plane; m: the modulus of the
// reductions (360 for degrees, 2pi for radians).
#include "base/fixed_text.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "faultread/read_context.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_planes.hpp"
#include "geometry/angles.hpp"

namespace vuk {
namespace {

struct PlaneCols {
    float* s;
    float* d;
    float* r;
};

PlaneCols plane(int p) {
    FsBlk1& b = fsblk1;
    return {b.RFS.col(b.JFSACOL(b.IVAZI(p))), b.RFS.col(b.JFSACOL(b.IVDIP(p))), b.RFS.col(b.JFSACOL(b.IVRAK(p)))};
}

void reduce(const PlaneCols& c, float m, int n) {
    modulr(c.s, c.s, m, n);
    moducr(c.r, c.r, m, n);
}

void to_radians(const PlaneCols& c, int n) {
    deg2rad(c.s, c.s, n);
    deg2rad(c.d, c.d, n);
    deg2rad(c.r, c.r, n);
}

}  // namespace

void fscomplete(const ReadContext& c) {
    FsBlk1& b = fsblk1;
    FsBlk2& t = fsblk2;
    const int u = iocom.IUNITOUT;
    const int n = b.NFS;
    const float m = c.degrees == 1 ? 360.0f : anglerad.twopi;
    const bool planes = b.LSLIPFS || b.LADDRAKFS;

    if (b.LADDRAKFS) {
        say(u, "Adding fictitious rake = 0");
        for (int p = 1; p <= b.NPLANFS; ++p) {
            const int j = b.JFSACOL(b.IVRAK(p));
            float* r = b.RFS.col(j);
            for (int i = 0; i < n; ++i) r[i] = 0.0f;
            t.RFSCOLNAM(j) = "added rake";
        }
    }

    if (c.second_plane == 1 && b.NPLANFS == 2) {
        const PlaneCols p1 = plane(1);
        say(u, "Normalizing 1st nodal plane angles");
        reduce(p1, m, n);
        if (c.degrees == 1) {
            say(u, "1st plane strike,dip,rake -> radians");
            to_radians(p1, n);
        }
        say(u, "Computing EG matrix");
        fsbuildeg(1, 1, n);
        say(u, "Computing 2nd nodal plane");
        say(u, "Normalizing 2nd nodal plane angles");
        fsnodal2(1, n, anglerad.twopi);
        t.RFSCOLNAM(b.JFSACOL(b.IVAZI(2))) = "strike.2";
        t.RFSCOLNAM(b.JFSACOL(b.IVDIP(2))) = "dip.2";
        t.RFSCOLNAM(b.JFSACOL(b.IVRAK(2))) = "rak.2";
    } else if (planes) {
        say(u, "Normalizing strike & rake");
        for (int p = 1; p <= b.NPLANFS; ++p) reduce(plane(p), m, n);
        if (c.degrees == 1) {
            say(u, "strike, dip, rake -> radians");
            for (int p = 1; p <= b.NPLANFS; ++p) to_radians(plane(p), n);
        }
        say(u, "Building EG: strike,dip,-rake -> EG");
        for (int p = 1; p <= b.NPLANFS; ++p) fsbuildeg(p, 1, n);
    }

    if (b.LSTRATFS) {
        float* s = b.RFS.col(b.JFSACOL(b.IVSTRFS(1)));
        float* d = b.RFS.col(b.JFSACOL(b.IVSTRFS(2)));
        say(u, "Normalizing bedding strike, dip");
        modulr(s, s, m, n);
        if (c.degrees == 1) {
            say(u, "bedding strike, dip -> radians");
            deg2rad(s, s, n);
            deg2rad(d, d, n);
        }
    }

    if (b.LRRANGFS && c.degrees == 1) {
        say(u, "rake range -> radians");
        float* h = b.RFS.col(b.JFSACOL(b.IVRRFS));
        deg2rad(h, h, n);
    }

    if (c.make_ids == 1) {
        say(u, "Creating ID number");
        const int j = b.JFSACOL(b.IVIDFS);
        t.IFSCOLNAM(j) = "added id";
        for (int i = 1; i <= n; ++i) b.IFS(i, j) = i;
    }
    menutail();
    fscheckread(c);
}

}  // namespace vuk
