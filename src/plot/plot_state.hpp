// State of the plot library: coordinate maps of the 40 sub-plots, drawing
// attributes with the colour table, names, the device point buffer and the
// PostScript device state. Zero at program start; the routines of the plot
// library give the values.
#pragma once
#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

constexpr int kNSubplots = 40;    // sub-plots 1..40
constexpr int kNColorsMax = 18;   // colour indices 0..18
constexpr int kDevBuffSize = 501; // points of the device buffer
constexpr int kNFonts = 16;
constexpr int kNPageFormats = 4;

// Coordinate maps. An affine map is an origin O(2) and a matrix M(2,2):
// x' = O(1) + M(1,1) x + M(1,2) y, y' = O(2) + M(2,1) x + M(2,2) y.
struct Plt1Blk {
    Arr2<float, 2, kNSubplots> CM0TODE;       // cm -> device origin (always 0)
    Arr2<float, 2, 2> CMTODE;                 // cm -> device matrix, common
    float DEPERCM;                            // device units per cm
    Arr2<float, 2, kNSubplots> US0TODE;       // user -> device origin
    Arr3<float, 2, 2, kNSubplots> USTODE;     // user -> device matrix
    Arr2<float, 2, kNSubplots> US0TOCM;       // user -> cm origin
    Arr3<float, 2, 2, kNSubplots> USTOCM;     // user -> cm matrix
    Arr2<float, 2, kNSubplots> CM0TOUS;       // cm -> user origin
    Arr3<float, 2, 2, kNSubplots> CMTOUS;     // cm -> user matrix
    Arr2<float, 2, kNSubplots> USMINTOCM;     // window: page corner (xcm0, ycm0)
    Arr3<float, 2, 2, kNSubplots> USEXTR;     // window: xumin, xumax, yumin, yumax
    Arr2<float, 2, kNSubplots> CMAXLENGTH;    // window: paper lengths
    Arr1<int, kNSubplots> ISOXY;              // window: 1 equal scales
    int ISUBPLOT;                             // current sub-plot, 0 before any
};

// Drawing attributes and the colour table.
struct Plt2Blk {
    Arr1<float, kNColorsMax + 1, 0> RED;    // percent
    Arr1<float, kNColorsMax + 1, 0> GREEN;
    Arr1<float, kNColorsMax + 1, 0> BLUE;
    float RLINEWIDTH;   // cm
    float RTEXTSIZE;    // cm
    float RTEXTANGLE;   // degrees
    float RSYMBOLSIZE;  // cm
    int NCOLOR;         // colours in use: indices 0..NCOLOR
    int ICOLORDEV;      // colour last written to the plot file (-1: default black)
    int LCOLOR;         // 1 colour plot, 0 black and white
    int ICOLORLINE;
    int IFILLSTYLE;     // 0 hollow, 1 filled
    int ICOLORFILL;
    int ITEXTALIGN;     // justification code
    int ITEXTFONT;      // 1..16
    int ICOLORTEXT;
    int ISYMBOLTYPE;    // negative: filled symbol
};

// Names of the sub-plots and colours.
struct PltCharBlk {
    Arr1<FText<20>, kNSubplots> SUBPLOTITLE;
    Arr1<FText<8>, kNColorsMax + 1, 0> COLORNAM;
};

// Device point buffer: one chunk of a polyline, polygon or symbol.
struct PltBuff1 {
    Arr1<float, kDevBuffSize> XDEVBUFF;
    Arr1<float, kDevBuffSize> YDEVBUFF;
};

// PostScript device state.
struct PsParams90 {
    int IUNITPS;        // channel of the plot file
    int IFONTPS;        // font of the texts to come
    int NPAGEPS;        // current page, page count of the trailer
    int IPAGEFORMAT;    // 1..4
    Arr1<int, kNPageFormats> ISIZEMIN;  // short side, points
    Arr1<int, kNPageFormats> ISIZEMAX;  // long side, points
    float RTEXTSIZEDE;  // text height, points
    bool LPATHOPEN;     // a path is begun and not stroked
    Arr1<FText<22>, kNFonts> FONTS;
    Arr1<FText<20>, kNPageFormats> NAMSIZE;
};

extern Plt1Blk plt1blk;
extern Plt2Blk plt2blk;
extern PltCharBlk pltcharblk;
extern PltBuff1 pltbuff1;
extern PsParams90 psparams_90;

}  // namespace vuk
