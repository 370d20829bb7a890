// The inversion parameters: which plane of a datum is scored, which angular
// error each datum contributes, what share of the data counts, and whether
// the errors of that share are averaged or their largest is taken.
// Owned by sfsinv4; the misfit engine reads it at every call.
#pragma once
#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

struct FsInvBlk {
    float PCT2INV = 100.0f;              // percent of the data to explain, 0..100
    int NFS2INV = 0;                     // number of data to explain, from PCT2INV and NFS
    int IFP2INV = 1;                     // fault-plane choice 1..5
    int IFTMG2INV = 1;                   // global error: 1 average, 2 maximum
    int IFTM2INV = 1;                    // per-datum error: 1 rake, 2 slip sense, 3 rake range
    Arr1<FText<21>, 5> NAMFP2INV;        // names of the plane choices
    Arr1<FText<21>, 2> NAMFTMG2INV;      // names of the global error types
    Arr1<FText<21>, 3> NAMFTM2INV;       // names of the per-datum error types
    FText<23> NAMSET2INV{"100% Avg P1 rake diff"};  // name of the current set-up
    FText<16> NAMERR2INV{"P1 rake diff"};           // short name of the per-datum error
};

extern FsInvBlk fsinvblk;

}  // namespace vuk
