// The arrow glyph: one vector drawn as an arrow centred on a dial point.
#ifndef VELODIAL_BPLOT_H
#define VELODIAL_BPLOT_H

#include "graphics.h"

// Dash pattern of a dashed shaft: the low 16 bits, 0111 1010 0010 1000,
// are one long dash and three dots.
constexpr int kDashedShaftPattern = 162344;

// Draws the arrow of the vector (dx, dy) centred on (x, y) in the current
// user coordinates: dx along increasing local time (counter-clockwise about
// the dial centre), dy along increasing colatitude (away from it).  r is the
// point's distance from the centre as the caller computed it; (x, y) / r is
// taken as the outward direction.  vsc is window units per unit of
// magnitude: each half of the shaft is vsc * |(dx, dy)| long.  flg < 0
// draws the shaft dashed, otherwise solid.  Sets no line width, no
// transformation and no clipping.  Draws nothing at r = 0.
void bplot(Graphics& g, float x, float y, float r, float vsc, float dx,
           float dy, float flg);

#endif
