// The stress tensor data set: numbers (sttblk1) and texts (sttblk2), owned
// by stttype, which alone writes the type table and the variable layout.
//
// Addressing: variable v of tensor i lives in column JSTTACOL(v) of RSTT
// (IVASTTTYPE(v) = 1, real), ISTT (2, integer) or CSTT (3, text of 25).
// Angles are radians. The real variables fill RSTT columns 1..NRCOLSTT in
// variable order; the id is ISTT column 1, iSv and Vquality ISTT columns 2
// and 3, the label CSTT column 1. RSTT columns 16-17, ISTT column 4 and
// CSTT column 2 never hold a variable: they are scratch (the misfit sort
// uses RSTT column 16 and ISTT column 4).
//
// Principal-axis frames, for readers that run through them at speed:
// SGSTT is one static array of 3 x 3 x 3000 floats, column-major and
// without padding. Frame i is the nine floats starting at
// SGSTT.v[9 * (i - 1)] (also sttframe(i)); float k (0-based) of it is
// component (k % 3) of axis S(k / 3 + 1), so the frame reads
//   S1 = (f[0], f[1], f[2]), S2 = (f[3], f[4], f[5]), S3 = (f[6], f[7], f[8])
// in geographic components x north, y east, z down. Each column is a unit
// vector; after every read (and after the random search builds them from
// Euler angles) the three are orthonormal and right-handed (S3 = S1 x S2).
// Frames 1..NSTT are meaningful; rows beyond NSTT keep stale values.
#pragma once
#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

constexpr int kMaxStt = 3000;   // capacity of the set
constexpr int kSttRCols = 17;   // RSTT columns (15 data at most, 2 scratch)
constexpr int kSttWorkCol = 16; // RSTT scratch column of the misfit sort
constexpr int kSttWorkICol = 4; // ISTT scratch column of the misfit sort

struct SttBlk1 {
    Arr2<float, kMaxStt, kSttRCols> RSTT;  // real columns (data, then work columns 16-17)
    Arr3<float, 3, 3, kMaxStt> SGSTT;      // principal-axis frames, see above
    Arr1<int, 3> IVEUSTT;                  // variable numbers: theta, phi, psi
    Arr1<int, 3> IVAZSTT;                  // azimuths of S1, S2, S3
    Arr1<int, 3> IVPLSTT;                  // plunges of S1, S2, S3
    int IVR0STT;
    int IVFTMSTT;                          // misfit "ftm"
    Arr1<int, 3> IVCCSTT;                  // coordinates (first NCCSTT meaningful)
    int IVLABSTT;
    Arr1<int, 6> ISYMBSTT;                 // plot symbols: S1, S2, S3, down and up
    Arr1<int, 3> IVSHSTT;                  // AzShmax, iSv, Vquality (extended types)
    int IVIDSTT;
    int NCCSTT;                            // 0, 2 or 3 coordinates
    Arr1<int, 3> NCOLSTT;                  // real, integer, text columns in use
    int NSTT;                              // number of tensors, 0..3000
    int NVARSTT, NRCOLSTT, NICOLSTT, NCCOLSTT;
    int NTYPSTT;                           // last type index (12)
    Arr1<int, 13, 0> IDTYPSTT;             // type ids, 0..12
    int ITYPSTT;                           // current type index
    int NFMTSTT;                           // formats listed (reader or writer)
    Arr2<int, kMaxStt, 4> ISTT;            // integer columns (1 id, 2 iSv, 3 Vquality, 4 scratch)
    Arr1<int, 20> JSTTACOL;                // per variable: array column
    Arr1<int, 20> JSTTFCOL;                // file column
    Arr1<int, 20> IVASTTTYPE;              // kind: 1 real, 2 integer, 3 text
    int IFMTRSTT, IFMTWSTT;                // read and write format indices
    bool LEUSTT;                           // Euler angles present
    bool LAXSTT;                           // axes and r0 present
    bool LSHSTT;                           // Sh columns present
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

// The nine floats of frame i (1..3000): S1, S2, S3 by columns.
inline float* sttframe(int i) { return sttblk1.SGSTT.at(1, 1, i); }

// Column in RSTT of real variable v, and that column as an array of 3000
// values (row i at [i - 1]).
inline int sttcol(int v) { return sttblk1.JSTTACOL(v); }
inline float* sttrcol(int v) { return sttblk1.RSTT.col(sttblk1.JSTTACOL(v)); }

}  // namespace vuk
