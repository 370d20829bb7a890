// Outlines of figures (arrow, bar), circles and arcs, and points along great
// and small circles of the sphere with the local frame of a sphere point.
#pragma once

namespace vuk {

// Unit arrow along +x (tip at the origin) in 7 vertices; size is the length
// of x and y. Too small an array gives an error box and stops the program.
void arrow2d(float* x, float* y, int& nv, int size);
// Unit bar along +x in 4 vertices.
void rectangle1(float* x, float* y, int& nv, int size);
// n points of the circle about (xc, yc), the last equal to the first.
void circle(float* x, float* y, int n, float xc, float yc, float r);
// n points of the arc from angle a1 to a2.
void arcirclerad(float* x, float* y, int n, float xc, float yc, float r, float a1, float a2);
// Local frame of the sphere point (lon, lat), by columns: south, east, point.
void ll2g2g1(float* G, float lon, float lat);
// Unit vectors along the great circle whose pole is (lon, lat), from angle a1
// to a2; np is reduced for an arc unless mode is 1, and raised to 2.
void gtcrcll2xyz2(float* x, float* y, float* z, int& np, float lon, float lat, float a1, float a2, int mode);
// Unit vectors along the small circle of radius r about column 3 of G2G1.
void smcrcm2xyz2(float* x, float* y, float* z, int& np, const float* G2G1, float r, float a1, float a2, int mode);

}  // namespace vuk
