// PostScript device of the plot library: the plot file and its page cycle,
// the path writer and the device drawing operations. Coordinates are device
// units (PostScript points); arrays come with their counts.
#pragma once
#include <string_view>

#include "base/fixed_text.hpp"

namespace vuk {

// File and pages. intplinit returns ierr = 1 when the plot file could not be
// opened (the user resumed after the failure): nothing was written then.
void intplinit(TextRef plotfile, int mode, int& ierr);
void intnewpage();
void intplend();
// True while the plot file is open on the device channel.
bool psfileopen();

// Path writer. The point is clamped into +-9.9e7 points (the caller's value
// is replaced).
void psmoveto(float& x, float& y, int mode);
void pslineto(float* x, float* y, int n);
void psstrokepath();
void psrgbcolor(int code);

// Device operations.
void deline(float* x, float* y, int n);
void deplot(float& x, float& y, int pen);
void depolygon(float* x, float* y, int n);
void detext2(float x, float y, std::string_view text);
void intslinewidth(float w);
void intstextfont(int font);
void intstextsize(float h);

// A polygon handed over in pieces: begin with its first points, add the
// following ones, then close (fill and outline) it as one path.
void depolygonbegin(float* x, float* y, int n);
void depolygonadd(float* x, float* y, int n);
void depolygonclose();

// One line of the plot file.
void psline(std::string_view s);
// A coordinate in the plot file's layout: fixed-point with 2 decimals in the
// smallest width, at most 10 characters (fewer decimals when wider). out
// receives at least 10 characters; returns the count.
int pscoord(char* out, float v);

}  // namespace vuk
