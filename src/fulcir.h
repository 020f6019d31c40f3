// The polar dial frame: latitude circles, the outer circle with its label
// gap, cross lines, hour labels, latitude label, label text, column title
// and, in the top row, the overbar mark.
#ifndef VELODIAL_FULCIR_H
#define VELODIAL_FULCIR_H

#include "graphics.h"

// Draws the frame of radius `radius` in the dial window, which must be
// normalization transformation 1.  `label` is a text of 26 bytes.  Reads
// botlat, hem, the column title and vecscale (3) and (4) of the figure
// state.  Returns with transformation 0 selected and line width 1.0.
void fulcir(Graphics& g, float radius, const char* label);

#endif
