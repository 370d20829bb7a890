// Horizontal and vertical stress directions of the tensor set: for each
// tensor the principal axis nearest the vertical (iSv), the azimuth of the
// maximum horizontal stress (AzShmax) and whether the vertical axis is steep
// enough (Vquality), with the list of the tensors whose vertical axis is
// too inclined.
#pragma once

namespace vuk {

// Menu of main-menu 230. Modes 4 and 5 reset the settings (minimum Sv
// plunge 70 degrees, listing on) and return; other modes run the menu,
// after refusing an empty set. Code 100 extends a base type by the Sh
// columns (id + 10) and fills them.
void stt2shv(int mode);

// The per-tensor rule. Inputs: azimuths a1..a3 and plunges p1..p3 of S1, S2,
// S3 (radians, n values each; only |plunge| counts) and the minimum plunge
// of a steep vertical axis (radians). Outputs, n values each: azsh in
// [0, pi), isv in 0..3, vq 0 or 1. Rules:
//  - isv is the axis of the largest |plunge| (first of a tie; 0 when all
//    plunges are 0), ishmax the axis of the smallest (first of a tie);
//  - AzShmax is the azimuth of S1 when ishmax = 1, of S2 when ishmax = 2 and
//    isv = 1, of S2 + pi/2 when ishmax = 2 and isv = 3, of S3 + pi/2 when
//    ishmax = 3; when none applies (plunges not numbers) an error box and
//    azsh(i) is left as it was;
//  - vq = 1 when the largest |plunge| >= minimum plunge (equality counts).
// A |plunge| above pi/2 + 1e-5 gives error boxes and counts as that bound.
// n <= 0 does nothing. The outputs must not share storage with the inputs.
void siap2sv2(float* azsh, int* isv, int* vq, const float* a1, const float* p1, const float* a2, const float* p2,
              const float* a3, const float* p3, float minplunge, int n);

// The table of the tensors with vq < 1 on channel `unit`: '|'-separated with
// rules on the standard output (6), TAB-separated otherwise; angles in
// degrees, plunges with their sign.
void writepbsv2(const float* azsh, const int* isv, const int* vq, const float* a1, const float* p1, const float* a2,
                const float* p2, const float* a3, const float* p3, int n, int unit);

}  // namespace vuk
