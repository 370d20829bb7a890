// Rotation matrices, 2 x 2 determinant and inverse, general matrix products
// and transposes, and the orthogonality check of frame matrices. Matrices
// are stored by columns: (i,j) of a matrix with r rows at [(i-1) + r(j-1)].
#pragma once

namespace vuk {

void m22rot(float* R, float a);             // 2 x 2 rotation by a
void m33xrot(float* R, float a);            // 3 x 3 rotation by a about x
void m33yrot(float* R, float a);            // about y
void m33zrot(float* R, float a);            // about z
void m33hrot(float* R, float az, float a);  // about the horizontal axis of azimuth az

void m22determt(float& d, const float* B);
// A = inverse of B (A may be B); a zero determinant gives an error box and
// stop level 1.
void m22invert(float* A, const float* B);

// TA = transpose of the n x n matrix A (TA may be A).
void mnntransp(float* TA, const float* A, int n);
void mnnidentity(float* UNITM, int n);
// ANQ (n x q) = BNP (n x p) times CPQ (p x q); ANQ may be BNP or CPQ.
void mnpxmpq(float* ANQ, const float* BNP, const float* CPQ, int n, int p, int q);
// VN (n) = ANP (n x p) times VP (p); VN may be VP.
void mnpxvp(float* VN, const float* ANP, const float* VP, int n, int p);

// Tolerances on the cosine between two axes read from a file that should be
// perpendicular: beyond kOrthCos1 (about 1 degree off 90) the pair is
// reported, beyond kOrthCos2 (about 1.5 degrees) in a warning box that waits
// for Return. Angles given to the degree stay within them.
inline constexpr float kOrthCos1 = 0.0174f;
inline constexpr float kOrthCos2 = 0.0262f;

// Grade of the cosine c between two axes: 0 within tol1, 1 beyond tol1, 2
// beyond tol2 (tol1 <= tol2). A cosine that is not a number is graded 0.
int orthgrade(float c, float tol1, float tol2);

// Checks that the columns of frames i1..i2 of a 3 x 3 x count array are
// orthogonal: level 0 all within tol1 (cosine), 1 some beyond tol1, 2 some
// beyond tol2 (shown in a warning box).
void m33corth2(const float* frames, int i1, int i2, float tol1, float tol2, int& level);

}  // namespace vuk
