// Back-tilting about the bedding strike: R = rotation by -dip about the unit
// vector (cos strike, sin strike, 0), applied on the left of every frame so
// that slip, middle axis and normal turn alike. A bed striking north and
// dipping 30 degrees east has its down-dip vector (0, cos 30, sin 30)
// carried to (0, 1, 0) and its normal to (0, 0, 1).
#include "faults/bedding_rotation.hpp"

#include "faults/fault_frames.hpp"
#include "geometry/angles.hpp"
#include "geometry/euler.hpp"
#include "geometry/matrix.hpp"

namespace vuk {

void stratrotate(float* azi2, float* dip2, float* RAK2, float* EG2, const float* /*azi1*/, const float* /*dip1*/,
                 const float* /*rak1*/, const float* EG1, const float* AZIST, const float* DIPST, int n, int nmax) {
    const int cnt = n < nmax ? n : nmax;
    if (cnt < 1) return;
    for (int i = 0; i < cnt; ++i) {
        float R[9];
        m33hrot(R, AZIST[i], -DIPST[i]);
        mnpxmpq(EG2 + 9 * static_cast<long>(i), R, EG1 + 9 * static_cast<long>(i), 3, 3, 3);
    }
    eg2eg3up(EG2, EG2, cnt, nmax);
    se1232eu(azi2, dip2, RAK2, EG2, cnt, nmax);
    for (int i = 0; i < cnt; ++i) RAK2[i] = -RAK2[i];  // the frame holds minus the rake
    const float full = rad(360.0f);
    modulr(azi2, azi2, full, cnt);
    moducr(RAK2, RAK2, full, cnt);
}

}  // namespace vuk
