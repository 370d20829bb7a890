// Angle constants, degree/radian conversions and modulo reductions.
#pragma once

namespace vuk {

// Angle constants (radians), set once at start-up by trigoset.
struct AngleRad {
    float pi_4 = 0, pi_3 = 0, pi_2 = 0, pi3_4 = 0, pi = 0, pi3_2 = 0, twopi = 0;
    float rad_per_deg = 0;  // pi/180
    float deg_per_rad = 0;  // 180/pi
};
// The seven angles minus 1e-5: lower tolerance bounds.
struct AngleRadI {
    float pi_4 = 0, pi_3 = 0, pi_2 = 0, pi3_4 = 0, pi = 0, pi3_2 = 0, twopi = 0;
};
// The seven angles plus 1e-5: upper tolerance bounds.
struct AngleRadS {
    float pi_4 = 0, pi_3 = 0, pi_2 = 0, pi3_4 = 0, pi = 0, pi3_2 = 0, twopi = 0;
};

extern AngleRad anglerad;
extern AngleRadI angleradi;
extern AngleRadS anglerads;

// Fills the three angle blocks (shows its menu head and one line).
void trigoset();

// Radians to degrees and degrees to radians, one multiplication each.
float deg(float x);
float rad(float x);
void deg2rad(float* out, const float* in, int n);
void deg2rad1(float& out, float in);
void rad2deg(float* out, const float* in, int n);

// The tangent of an angle in degrees, computed in double: rad(90) in float
// lies beyond pi/2 and its tangent would be negative; 90 gives a huge
// positive value (a friction coefficient from its angle).
float tan_deg(float degrees);

// Reductions; out may be in. m > 0.
void modulr(float* out, const float* in, float m, int n);            // into [0, m)
void moducr(float* out, const float* in, float m, int n);            // into (-m/2, m/2]
void modulro(float* out, const float* in, float m, float o, int n);  // into [o, o + m)
void moduri(int* out, const int* in, int m, int n);                  // integers into 1..m

}  // namespace vuk
