// The histogram store: 12 histograms over 12 X axes of at most 180 equal
// bins. A histogram names its X axis by IXHST0; the bins, boundaries and X
// tick spacings belong to the axis and are shared by every histogram that
// names it. Counts, statistics, Y range, plot settings and labels belong to
// the histogram. Only the routines of this folder touch the store.
#pragma once
#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

inline constexpr int kMaxHst = 12;    // histograms, and X axes
inline constexpr int kMaxBins = 180;  // bins of one X axis (181 boundaries)
inline constexpr int kHstLabLen = 25;

// Histogram states (ITYPEHST0).
inline constexpr int kHstInit = -1, kHstCleared = 0, kHstFilled = 1, kHstCompleted = 2;
inline constexpr int kHstPlungeWeighted = 11, kHstDipWeighted = 12;

struct BlkHst8 {
    Arr2<float, kMaxBins + 1, kMaxHst> XBNDHST0{};  // (boundary, X axis), in the data unit
    Arr1<float, kMaxHst> YMAXHST0{}, YMINHST0{};
    Arr1<float, kMaxHst> SUMHST0{}, AVGHST0{}, STDHST0{};
    Arr1<float, kMaxBins> WEIGHT1{};                 // weights of the last area weighting
    Arr2<int, kMaxBins, kMaxHst> NYCTHST0{};         // (bin, histogram)
    Arr1<int, kMaxHst> NTOTHST0{}, NREJHST0{}, MODEHST0{}, MINIHST0{};
    Arr1<int, kMaxHst> IXHST0{};                     // X axis index of each histogram
    Arr1<int, kMaxHst> ITYPEHST0{};                  // state
    Arr1<int, kMaxHst> NYEXTYPHST0{};                // Y range rule 0..3
    Arr1<int, kMaxHst> NYTICHST0{}, NYLABHST0{};     // Y tick interval, ticks per annotation
    Arr1<int, kMaxHst> NBINHST0{};                   // bins of each X axis
    Arr1<int, kMaxHst> NXTICHST0{}, NXLABHST0{};     // of each X axis
    Arr1<int, kMaxHst> IPLTYPEHST0{}, IPLSTYLEHST0{}, IPLFLCOLHST0{};
    int NHST0 = 0;                                   // histograms in use, 0..12
    Arr2<bool, 8, kMaxHst> ONLABELHST0{};
    Arr2<FText<kHstLabLen>, 8, kMaxHst> LABELHST0;
};

extern BlkHst8 blkhst8;

}  // namespace vuk
