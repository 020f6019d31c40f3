// Placing one panel on the 2 x 4 figure and mapping its two windows.
#ifndef VELODIAL_PANEL_LAYOUT_H
#define VELODIAL_PANEL_LAYOUT_H

#include "graphics.h"

// Half-width of the dial window (-8 to 8 on both axes), also the dial radius.
constexpr float kDialHalfWidth = 8.0f;

// Panel set-up for place p (1 to 8): the viewport in edges, the flags and
// column in vecscale, the column title in dattim, characters 9-26 of lbls
// blanked.
void panel_setup(int place);

// Maps the dial window onto the viewport, selects it and draws the dial
// frame with the label text of lbls.
void dial_step(Graphics& g);

// Maps the vector window, -thmax to thmax on both axes, onto the viewport.
void vector_window_step(Graphics& g, float thmax);

#endif
