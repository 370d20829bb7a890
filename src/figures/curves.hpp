// Curve sampling: the running point and the point buffers shared by every
// drawn curve, and the parameters of a curve family (fixed parameters, level
// parameter, running point) with their set-up menus.
#pragma once
#include <string_view>

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

// Largest number of points of one curve: the length of the curve buffers.
inline constexpr int mp = 1000;

// The running point along which a curve is sampled.
struct PtBlock {
    float pt = 0;     // current value
    float pti = 0;    // initial value
    float ptf = 0;    // final value
    float ptd = 0;    // increment (negative downwards, 0 for a single point)
    float rnp = 0;    // number of points as a real
    float rnseg = 0;  // number of segments as a real
    int np = 0;       // number of points, 1..mp once set
    int ip = 0;       // index of the current point
    FText<20> ptname;
    FText<51> ptvalue;  // summary of bounds and increment
    FText<74> ptinfo;   // the name followed by the summary
};
extern PtBlock ptblock;

// Plane points of one curve.
struct Cc2dBuff {
    Arr1<float, mp> XP, YP;
};
extern Cc2dBuff cc2dbuff;

// Points in space of one curve, before projection.
struct Cc3dBuff {
    Arr1<float, mp> XE, YE, ZE;
};
extern Cc3dBuff cc3dbuff;

// Fixed parameters of a curve family (at most 4).
struct PfixBlock {
    Arr1<float, 4> PFIX{};
    int nparfix = 0;
    Arr1<FText<20>, 4> PFIXNAME;
    Arr1<FText<12>, 4> PFIXVALUE;
    Arr1<FText<35>, 4> PFIXINFO;
    Arr1<int, 4> IPFIX{};
    Arr1<int, 4> IPFIXTYPE{};
};
extern PfixBlock pfixblock;

// Level parameter of a curve family: one value per curve.
struct PlevBlock {
    float plevi = 0;
    float plevf = 0;
    float plevd = 0;
    int nplev = 0;
    FText<20> plevname;
    FText<51> plevvalue;
    FText<74> plevinfo;
};
extern PlevBlock plevblock;

// Running-point setters. Each writes its final value both into ptblock and
// back into its argument(s).
void scptnp(int& np, int mode);
void scptif(float& pti, float& ptf, int mode);
void scptd(float& ptd, int mode);
void scptnam(TextRef name, int mode);
// Completes the running point: types 0, 1 derive the increment from the
// number of points, 2 and 3 the number of points from the increment (2 then
// refits the increment to the bounds); +100 skips the summary texts.
void scptend(int itype, int mode);

// Fixed parameters: their count (0..4) and one parameter.
void scparfixnb(int& nparfixa, int mode);
void scparfix1(TextRef name, int& ipfixtypea, float& rvalue, int& ivalue, TextRef cvalue, int& ifix1, int mode);

// Level parameter.
void sclevel2(float& plevia, float& plevfa, float& plevda, int& nplevia, int& itype, TextRef name, int mode);

// Curve-family set-up: 4, 5 reset everything, 6 prints the summary, other
// even modes show the menu.
void scall(int mode);

}  // namespace vuk
