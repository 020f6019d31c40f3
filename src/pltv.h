// The panel vector plot: a panel's kept points as arrows on its dial, then
// the scale legends, the row headings and, in column 4, the scale arrow.
#ifndef VELODIAL_PLTV_H
#define VELODIAL_PLTV_H

#include "graphics.h"

// Text sizes of the scale legends and the row headings, in NDC.
constexpr float kLegendTextSize = 0.007f;
constexpr float kHeadingTextSize = 0.012f;

// Draws points 1 to n of the lists (n >= 1): lat in degrees, tloc in hours,
// ca and sa the cosine and sine of each point's rotation, u along increasing
// colatitude, v along increasing local time, su and sv their spreads.  A
// point farther than botlat from the pole is skipped; a point whose spread
// ratio exceeds 1 gets a dashed shaft.  iscl1 is the magnitude an arrow of
// 10 degrees of colatitude stands for, unit1 a text of 4 bytes: together the
// scale legend.  Maps its own vector window onto edges; reads botlat on the
// first call and vecscale (1).  Returns with transformation 1 (the vector
// window) selected and line width 1.0.
void pltv(Graphics& g, int n, const float* lat, const float* tloc,
          const float* ca, const float* sa, const float* u, const float* v,
          const float* su, const float* sv, int iscl1, const char* unit1);

#endif
