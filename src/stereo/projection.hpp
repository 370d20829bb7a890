// Stereonet projection: the Wulff (equal-angle) or Schmidt (equal-area) net
// in direct or retrograde orientation, one choice for the whole run, and the
// projectors of (azimuth, plunge) pairs, unit vectors and frame columns.
#pragma once

namespace vuk {

// Current stereonet projection: 1 Wulff direct, 2 Wulff retrograde,
// 3 Schmidt direct, 4 Schmidt retrograde.
struct SProjType {
    int iproj = 0;
};
extern SProjType sprojtype;

struct SchmidtParams {
    float maxanglesch = 0.0f;  // largest angle from the centre, radians
    float radfacsch = 0.0f;    // radius factor, square root of 2
};
extern SchmidtParams schmidtparams;

struct WulfParams {
    float maxanglewulf = 0.0f;  // largest angle from the centre, radians
};
extern WulfParams wulfparams;

// Projection number in and out; mode 5 resets to the Schmidt retrograde net,
// mode 2 shows the menu.
void sspro(int& iproj, int mode);
// Initialisation of each projection (maximum angle in degrees).
void sschmidt(float& maxangle, int mode);
void swulf(float& maxangle, int mode);

// (azimuth, plunge) in radians to plane points with the current projection.
void spron(float* x, float* y, const float* az, const float* pl, int n);
// Direct-orientation kernels.
void schmidtn(float* x, float* y, const float* az, const float* pl, int n);
void wulfn(float* x, float* y, const float* az, const float* pl, int n);
// Unit vectors to plane points, with the hemisphere flag of each
// (1 lower hemisphere, 2 upper: the reversed vector was projected).
void spcc2cc(float* x, float* y, int* hemi, const float* vx, const float* vy, const float* vz, int n);
// Column itype (1..3) of each of the n 3x3 frame matrices mg1 (column-major,
// 9 reals per matrix).
void spmg2cc(float* x, float* y, int* hemi, const float* mg1, int n, int itype);

}  // namespace vuk
