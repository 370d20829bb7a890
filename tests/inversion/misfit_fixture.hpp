// Data sets for the misfit tests: fault frames and principal-axis frames
// built here, in double precision, from strike, dip, rake and from the Euler
// angles of the tensors, then rounded to float.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "analysis/result_block.hpp"
#include "analysis/result_slots.hpp"
#include "console_harness.hpp"
#include "faults/fault_set.hpp"
#include "geometry/angles.hpp"
#include "inversion/inversion_block.hpp"
#include "inversion/inversion_params.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk::test {

constexpr double kPi = 3.14159265358979323846;
inline double rad_d(double d) { return d * kPi / 180.0; }

// Columns used by the fixture.
constexpr int kRake1 = 3, kRake2 = 6, kHalf = 7;   // RFS columns
constexpr int kR0 = 4, kFtm = 5;                   // RSTT columns

struct Fault {
    double strike, dip, rake;  // degrees
};
struct Tens {
    double theta, phi, psi, r0;  // degrees, r0
};

// Fault frame EG = Rz(s) Rx(d) Rz(-r) in double: e[0] the slip, e[1] = e3 x
// e1, e[2] the downward normal.
inline void fault_axes(const Fault& f, double e[3][3]) {
    const double s = rad_d(f.strike), d = rad_d(f.dip), r = rad_d(f.rake);
    const double e1[3] = {std::cos(s) * std::cos(r) + std::sin(s) * std::sin(r) * std::cos(d),
                          std::sin(s) * std::cos(r) - std::cos(s) * std::sin(r) * std::cos(d),
                          -std::sin(r) * std::sin(d)};
    const double e2[3] = {std::cos(s) * std::sin(r) - std::sin(s) * std::cos(r) * std::cos(d),
                          std::sin(s) * std::sin(r) + std::cos(s) * std::cos(r) * std::cos(d),
                          std::cos(r) * std::sin(d)};
    const double e3[3] = {std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)};
    for (int k = 0; k < 3; ++k) e[0][k] = e1[k], e[1][k] = e2[k], e[2][k] = e3[k];
}

// The same frame rounded to float as datum i, plane p, with its rake.
inline void fault_frame(int i, int p, const Fault& f) {
    double e[3][3];
    fault_axes(f, e);
    for (int b = 1; b <= 3; ++b)
        for (int k = 1; k <= 3; ++k) fsblk1.EGFS(k, b, i, p) = static_cast<float>(e[b - 1][k - 1]);
    fsblk1.RFS(i, p == 1 ? kRake1 : kRake2) = static_cast<float>(rad_d(f.rake));
}

// Principal axes from Euler angles: S1 = (sin t sin f, -cos t sin f, cos f),
// psi turning S2 and S3 about S1.
inline void tensor_frame(int t, const Tens& x) {
    const double th = rad_d(x.theta), ph = rad_d(x.phi), ps = rad_d(x.psi);
    const double s1[3] = {std::sin(th) * std::sin(ph), -std::cos(th) * std::sin(ph), std::cos(ph)};
    const double s2[3] = {std::cos(th) * std::cos(ps) - std::sin(th) * std::cos(ph) * std::sin(ps),
                          std::sin(th) * std::cos(ps) + std::cos(th) * std::cos(ph) * std::sin(ps),
                          std::sin(ph) * std::sin(ps)};
    const double s3[3] = {-std::cos(th) * std::sin(ps) - std::sin(th) * std::cos(ph) * std::cos(ps),
                          -std::sin(th) * std::sin(ps) + std::cos(th) * std::cos(ph) * std::cos(ps),
                          std::sin(ph) * std::cos(ps)};
    for (int k = 1; k <= 3; ++k) {
        sttblk1.SGSTT(k, 1, t) = static_cast<float>(s1[k - 1]);
        sttblk1.SGSTT(k, 2, t) = static_cast<float>(s2[k - 1]);
        sttblk1.SGSTT(k, 3, t) = static_cast<float>(s3[k - 1]);
    }
    sttblk1.RSTT(t, kR0) = static_cast<float>(x.r0);
}

// Start-up of what the engine needs, then a fault set of nplan planes and
// a tensor set, both empty; the console must be bound by the caller.
inline void reset_sets(int nplan) {
    trigoset();
    sfsxstt(5);
    float pct = 0;
    int a = 0, b = 0, c = 0;
    sfsinv4(pct, a, b, c, 6, 5);
    fsblk1 = FsBlk1{};
    fsblk1.NPLANFS = nplan;
    fsblk1.IPLANFS = 1;
    fsblk1.LSLIPFS = true;
    fsblk1.ITYPFS = 1;
    fsblk1.IDTYPFS(1) = 100;
    fsblk2.TYPFSNAM(1) = "TEST FAULTS";
    fsblk1.IVRAK(1) = 3;
    fsblk1.IVRAK(2) = 6;
    fsblk1.IVRRFS = 7;
    for (int v = 1; v <= 11; ++v) fsblk1.JFSACOL(v) = v;
    sttblk1 = SttBlk1{};
    sttblk1.LAXSTT = true;
    sttblk1.ITYPSTT = 1;
    sttblk1.IDTYPSTT(1) = 200;
    sttblk2.TYPSTTNAM(1) = "TEST TENSORS";
    sttblk1.IVR0STT = kR0;
    sttblk1.IVFTMSTT = kFtm;
    for (int v = 1; v <= 20; ++v) sttblk1.JSTTACOL(v) = v;
}

// Parameters as the user would set them, with the count of data recomputed.
inline void set_params(float pct, int ifp, int iftm, int iftmg) {
    fsinvblk.PCT2INV = pct;
    fsinvblk.IFP2INV = ifp;
    fsinvblk.IFTM2INV = iftm;
    fsinvblk.IFTMG2INV = iftmg;
    fsinvblk.NFS2INV = static_cast<int>(static_cast<float>(fsblk1.NFS) * pct / 100.0f + 0.0001f);
}

inline float slot(int i, int t, int k) { return fsxsttblk.RFSXSTT(i, t, k); }
inline float ftm(int t) { return sttblk1.RSTT(t, kFtm); }

// Distance in units in the last place between two floats of one sign.
inline long ulps(float a, float b) {
    int32_t ia, ib;
    std::memcpy(&ia, &a, 4);
    std::memcpy(&ib, &b, 4);
    if ((ia < 0) != (ib < 0)) return a == b ? 0 : 1L << 30;
    return std::labs(static_cast<long>(ia) - static_cast<long>(ib));
}

}  // namespace vuk::test
