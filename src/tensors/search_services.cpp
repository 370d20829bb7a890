// Random tensors for the search and the ranking of the set by misfit.
#include "tensors/search_services.hpp"

#include <algorithm>
#include <cmath>

#include "console/table_index.hpp"
#include "geometry/angles.hpp"
#include "geometry/sort_random.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {

void sttrand3(float* theta, float* phi, float* psi, float* r0, int nmax, int i1, int i2) {
    const AngleRad& c = anglerad;
    const int last = std::min(i2, nmax);
    for (int i = std::max(i1, 1); i <= last; ++i) {
        const float u1 = rand(0);
        const float u2 = rand(0);
        const float u3 = rand(0);
        const float u4 = rand(0);
        theta[i - 1] = c.twopi * u1;
        phi[i - 1] = std::acos(1.0f - u2);  // u2 < 1: 1 - u2 in (0, 1]
        psi[i - 1] = c.pi * u3 - c.pi_2;
        r0[i - 1] = u4;
    }
}

void sttsort(int k, int n) {
    SttBlk1& b = sttblk1;
    n = std::min(n, kMaxStt);
    k = std::min(k, n);  // more rows kept than ranked would copy stale rows
    if (n < 1 || k < 1) return;

    int* ind = b.ISTT.col(kSttWorkICol);
    float* work = b.RSTT.col(kSttWorkCol);
    ranind(n, sttrcol(b.IVFTMSTT), ind);

    const int moved[11] = {b.IVEUSTT(1), b.IVEUSTT(2), b.IVEUSTT(3), b.IVR0STT,    b.IVFTMSTT,  b.IVAZSTT(1),
                           b.IVPLSTT(1), b.IVAZSTT(2), b.IVPLSTT(2), b.IVAZSTT(3), b.IVPLSTT(3)};
    for (int v : moved) orderline(sttrcol(v), work, ind, kMaxStt, 1, k, 1);
    // The frames as a table of 9 rows (components) and 3000 columns (tensors).
    ordercol(b.SGSTT.v, work, ind, 9, kMaxStt, 9, k);
}

}  // namespace vuk
