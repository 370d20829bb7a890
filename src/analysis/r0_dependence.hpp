// r0 dependence of one stress tensor on one fault-slip datum.
#pragma once

namespace vuk {

// The curves of one datum under one tensor whose ratio r runs over 100
// samples r0[k] = k / 99 (0 and 1 exact): a_j, b_j of F_j(r) = a_j - r b_j,
// the traction components sig[j][k], the shear stress, the predicted rake
// (radians, in (-pi, pi]) and the s0 that activates the plane (1.08 when
// none does).
struct R0Curves {
    float a[3], b[3];
    float r0[100];
    float sig[3][100];
    float tau[100];
    float rake[100];
    float s0[100];
};

// se: the direction cosines e_j . S_k, 3 x 3 by columns (se[(j-1) + 3(k-1)]);
// mu the friction coefficient; rake the observed rake (radians).
void r0_dependence(const float* se, float mu, float rake, R0Curves& c);

// Console table of a_j, b_j and the page of datum ifs (on its active plane)
// under tensor itt: page kind 1 adds shear and normal stress against r0,
// kind 2 the path of the shear vector and of the plane's point in the
// tensor's Mohr diagram; another kind draws only the rake and s0 boxes.
// The page has been started by the caller. The fourth and sixth arguments
// are not read.
void stt1onfs1(int& ifs, int& itt, int& kind, int& unused1, float& mu, int& unused2);

}  // namespace vuk
