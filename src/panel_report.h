// The per-panel report lines on standard output and the hand-off of the
// kept points to the panel vector plot.
#ifndef VELODIAL_PANEL_REPORT_H
#define VELODIAL_PANEL_REPORT_H

#include "graphics.h"
#include "point_lists.h"

// Resets the report counts and AVIDM before the panel's records are read.
void report_reset();

// Prints the panel's report lines and, when points were kept, draws them.
void panel_report(Graphics& g, const PointLists& points, int nrd);

#endif
