/*
 * Builds 3 x 3 frames from Euler triples and rewrites triples in place into standard ranges. The
 * private rotation writes the nine elements of Rz(theta) Rx(phi) Rz(psi) by columns; eu2se123
 * stores them as they are, and eu2se231 stores them with the columns reordered 3, 1, 2. eu2neu and
 * eu2s13upeu read pi and twopi from anglerad, so trigoset has to run before them; until it does,
 * those constants are 0.
 */
#include "geometry/euler.hpp"

#include <cmath>

#include "geometry/angles.hpp"

namespace vuk {

namespace {

// The nine elements of R(theta, phi, psi), by columns.
inline void rotation(float* R, float theta, float phi, float psi) {
    const float ct = std::cos(theta), st = std::sin(theta);
    const float cp = std::cos(phi), sp = std::sin(phi);
    const float cq = std::cos(psi), sq = std::sin(psi);
    R[0] = cq * ct - (cp * st) * sq;
    R[1] = (cp * ct) * sq + cq * st;
    R[2] = sq * sp;
    R[3] = -((cp * st) * cq + sq * ct);
    R[4] = (cp * ct) * cq - sq * st;
    R[5] = cq * sp;
    R[6] = sp * st;
    R[7] = -(sp * ct);
    R[8] = cp;
}

// The callers never pass more frames than the arrays hold; beyond that
// nothing is written.
inline int frames_to_build(int n, int nmax) { return n < nmax ? n : nmax; }

}  // namespace

void eu2se123(float* SE, const float* THETA, const float* PHI, const float* PSI, int n, int nmax) {
    const int cnt = frames_to_build(n, nmax);
    // Frame i starts 9i floats into SE, and the offset is formed in long rather than int.
    for (int i = 0; i < cnt; ++i) rotation(SE + 9 * static_cast<long>(i), THETA[i], PHI[i], PSI[i]);
}

void eu2se231(float* SE, const float* THETA, const float* PHI, const float* PSI, int n, int nmax) {
    const int cnt = frames_to_build(n, nmax);
    for (int i = 0; i < cnt; ++i) {
        float R[9];
        rotation(R, THETA[i], PHI[i], PSI[i]);
        float* f = SE + 9 * static_cast<long>(i);
        for (int r = 0; r < 3; ++r) {
            // Column 1 of the frame is column 3 of R, column 2 is column 1 of R, and column 3 is
            // column 2 of R.
            f[r] = R[r + 6];
            f[r + 3] = R[r];
            f[r + 6] = R[r + 3];
        }
    }
}

void eu2neu(float* theta, float* phi, float* psi, int n) {
    if (n <= 0) return;
    const float pi = anglerad.pi, twopi = anglerad.twopi;
    modulr(theta, theta, twopi, n);
    modulr(phi, phi, twopi, n);
    for (int i = 0; i < n; ++i) {
        // Rz(pi) Rx(phi) Rz(pi) = Rx(-phi), so swapping phi for 2pi - phi and adding pi to theta
        // and psi gives the same rotation; phi 4 becomes 2.2832, for example.
        if (phi[i] > pi) {
            phi[i] = twopi - phi[i];
            theta[i] = theta[i] >= pi ? theta[i] - pi : theta[i] + pi;
            psi[i] = psi[i] + pi;
        }
    }
    moducr(psi, psi, twopi, n);
}

void eu2s13upeu(float* theta, float* phi, float* psi, int n) {
    const float pi = anglerad.pi, pi_2 = anglerad.pi_2;
    for (int i = 0; i < n; ++i) {
        // The change to pi - phi, theta + pi and -psi equals R times diag(-1, 1, -1), and the
        // later step of pi in psi negates columns 1 and 2. Both change only the signs of the axes,
        // so the tensor stays the same.
        if (phi[i] > pi_2) {
            phi[i] = pi - phi[i];
            theta[i] = theta[i] >= pi ? theta[i] - pi : theta[i] + pi;
            psi[i] = -psi[i];
        }
        if (psi[i] < -pi_2) psi[i] = psi[i] + pi;
        else if (psi[i] > pi_2) psi[i] = psi[i] - pi;
    }
}

}  // namespace vuk
