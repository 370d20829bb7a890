// Azimuthal projections in polar aspect about +z: gnomonic, orthographic,
// perspective, Lambert azimuthal equal-area and stereographic. Each comes as
// a (longitude, latitude) kernel and a unit-vector kernel. Every kernel
// writes x = k c2 - xoff, y = -(k c1) - yoff (longitude 0 points down the
// page), reads both inputs of a point before writing it, so the outputs may
// be the input arrays. n <= 0 does nothing.
#pragma once

namespace vuk {

void gnomopsll(float* x, float* y, const float* lon, const float* lat, int n, float xoff, float yoff);
void gnomopsxyz(float* x, float* y, const float* c1, const float* c2, const float* c3, int n, float xoff,
                float yoff);
void orthogpsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float xoff,
                float yoff);
void orthogpsxyz(float* x, float* y, const float* c1, const float* c2, const float* c3, int n, float xoff,
                 float yoff);
// P and Q: the radius of a point at angle c from the centre is P sin c / (1 - Q cos c).
void perspvpsll2(float* x, float* y, const float* lon, const float* lat, int n, float p, float q, float xoff,
                 float yoff);
void perspvpsxyz2(float* x, float* y, const float* c1, const float* c2, const float* c3, int n, float p,
                  float q, float xoff, float yoff);
void lazeapsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float xoff,
               float yoff);
void lazeapsxyz(float* x, float* y, const float* c1, const float* c2, const float* c3, int n, float xoff,
                float yoff);
void inverspsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float xoff,
                float yoff);
void inverspsxyz(float* x, float* y, const float* c1, const float* c2, const float* c3, int n, float xoff,
                 float yoff);

}  // namespace vuk
