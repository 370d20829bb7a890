// The fault x tensor result store: for every fault-slip datum i and stress
// tensor t, per fault plane p the angle between resolved shear stress and
// observed slip, the normalised shear and normal stress, the predicted rake
// and the r0 that aligns shear and slip, and per datum the inversion error.
// Owned by sfsxstt (slot numbers); the values are written by the misfit
// engine only, which is why the storage lives in this header: the engine's
// library reaches the block without linking the analysis.
#pragma once
#include "base/fixed_array.hpp"

namespace vuk {

constexpr int kFsxsttData = 3000;     // fault-slip capacity
constexpr int kFsxsttTensors = 3000;  // tensor capacity
constexpr int kFsxsttSlots = 11;      // five quantities per plane, then the datum's error

struct FsxsttBlk {
    // (i, t, k): the datum index varies fastest, so one tensor's values of
    // one slot are contiguous. 396,000,000 bytes of static storage, zero
    // until written; it is never allocated nor cleared.
    Arr3<float, kFsxsttData, kFsxsttTensors, kFsxsttSlots> RFSXSTT;
    Arr1<int, 2> KDRAKE;    // shear-slip angle, degrees [0, 180]
    Arr1<int, 2> KR0MATCH;  // r0 aligning shear and slip, or -0.08, 1.08, -0.09
    int KERR;               // per-datum error, degrees
    Arr1<int, 2> KTAU;      // resolved shear stress
    Arr1<int, 2> KSIGN;     // normal stress
    Arr1<int, 2> KPRAKE;    // predicted rake, radians
};

inline FsxsttBlk fsxsttblk{};

}  // namespace vuk
