// The stress tensor data set: numbers (sttblk1) and texts (sttblk2).
#pragma once
#include "base/farray.hpp"
#include "base/ftext.hpp"

namespace vuk {

constexpr int kMaxStt = 3000;

struct SttBlk1 {
    Arr2<float, kMaxStt, 17> RSTT;    // real columns (data, then work columns 16-17)
    Arr3<float, 3, 3, kMaxStt> SGSTT; // principal-axis frame of each tensor
    Arr1<int, 3> IVEUSTT;             // variable numbers: Euler angles
    Arr1<int, 3> IVAZSTT;             // azimuths of S1, S2, S3
    Arr1<int, 3> IVPLSTT;             // plunges of S1, S2, S3
    int IVR0STT;
    int IVFTMSTT;                     // misfit
    Arr1<int, 3> IVCCSTT;             // coordinates
    int IVLABSTT;
    Arr1<int, 6> ISYMBSTT;            // plot symbols: S1, S2, S3, down and up
    Arr1<int, 3> IVSHSTT;             // AzShmax, iSv, Vquality
    int IVIDSTT;
    int NCCSTT;                       // 0, 2 or 3 coordinates
    Arr1<int, 3> NCOLSTT;             // real, integer, text columns in use
    int NSTT;                         // number of tensors
    int NVARSTT, NRCOLSTT, NICOLSTT, NCCOLSTT;
    int NTYPSTT;                      // last type index (12)
    Arr1<int, 13, 0> IDTYPSTT;        // type ids, 0..12
    int ITYPSTT;                      // current type index
    int NFMTSTT;
    Arr2<int, kMaxStt, 4> ISTT;       // integer columns (1 id, 2 iSv, 3 Vquality)
    Arr1<int, 20> JSTTACOL;           // per variable: array column
    Arr1<int, 20> JSTTFCOL;           // file column
    Arr1<int, 20> IVASTTTYPE;         // kind: 1 real, 2 integer, 3 text
    int IFMTRSTT, IFMTWSTT;
    bool LEUSTT;                      // Euler angles present
    bool LAXSTT;                      // axes and r0 present
    bool LSHSTT;                      // Sh columns present
};

struct SttBlk2 {
    FText<80> TITLESTT;
    FText<80> FNAMESTT;
    Arr2<FText<25>, kMaxStt, 2> CSTT;   // labels
    Arr1<FText<25>, 13, 0> TYPSTTNAM;   // type names, 0..12
    Arr1<FText<35>, 10> FMTSTTNAM;
    Arr1<FText<10>, 20> VARSTTNAM;
    Arr1<FText<10>, 17> RSTTCOLNAM;
    Arr1<FText<10>, 4> ISTTCOLNAM;
    Arr1<FText<10>, 2> CSTTCOLNAM;
};

// Empty, of type 0, until stttype builds the type table at start-up.
extern SttBlk1 sttblk1;
extern SttBlk2 sttblk2;

}  // namespace vuk
