// The fault-slip data set: numbers (fsblk1) and texts (fsblk2).
#pragma once
#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

constexpr int kMaxFs = 3000;

struct FsBlk1 {
    Arr2<float, kMaxFs, 13> RFS;        // real columns (data, then work columns 10-13)
    Arr4<float, 3, 3, kMaxFs, 2> EGFS;  // fault frame of each datum and plane
    Arr1<int, 2> IVAZI;                 // variable numbers of strike, dip, rake per plane
    Arr1<int, 2> IVDIP;
    Arr1<int, 2> IVRAK;
    int IVIDFS;                         // id
    Arr1<int, 3> IVCCFS;                // coordinates
    Arr1<int, 2> IVSTRFS;               // bedding strike and dip
    int IVRRFS;                         // rake half-range
    int IVLABFS;                        // label
    Arr1<int, 16> ISYMBFS;              // plot symbols
    Arr1<int, 2> ICOLORNPFS;            // colours of the planes
    int NPLANFS;                        // 1 or 2 planes
    int IPLANFS;                        // active plane
    int NCCFS;                          // 0, 1 or 3 coordinates
    Arr1<int, 3> NCOLFS;                // real, integer, text columns in use
    int NFS;                            // number of data
    int NVARFS, NRVARFS, NIVARFS, NCVARFS;
    int NTYPFS;                         // last type index (10)
    int ITYPFS;                         // current type index
    Arr1<int, 12, 0> IDTYPFS;           // type ids, 0..11
    int NFMTFS;                         // formats of the type
    Arr2<int, kMaxFs, 4> IFS;           // integer columns (1 the id)
    Arr1<int, 11> JFSACOL;              // per variable: array column
    Arr1<int, 11> JFSFCOL;              // file column
    Arr1<int, 11> IVAFSTYPE;            // kind: 1 real, 2 integer, 3 text
    int IFMTRFS, IFMTWFS;               // read and write formats
    bool LSLIPFS;                       // slip measured
    bool LADDRAKFS;                     // fictitious rake
    bool LSTRATFS;                      // bedding present
    bool LRRANGFS;                      // rake half-range present
};

struct FsBlk2 {
    FText<80> TITLEFS;
    FText<80> FNAMEFS;
    Arr1<FText<25>, 2> FSFSNAM;         // plane names
    Arr2<FText<21>, kMaxFs, 1> CFS;     // labels
    Arr1<FText<25>, 12, 0> TYPFSNAM;    // type names, 0..11
    Arr1<FText<35>, 20> FMTFSNAM;       // format names
    Arr1<FText<10>, 11> VARFSNAM;       // variable names
    Arr1<FText<10>, 13> RFSCOLNAM;
    Arr1<FText<10>, 4> IFSCOLNAM;
    Arr1<FText<10>, 1> CFSCOLNAM;
};

// Empty, of type 0, until fstype builds the type table at start-up.
extern FsBlk1 fsblk1;
extern FsBlk2 fsblk2;

}  // namespace vuk
