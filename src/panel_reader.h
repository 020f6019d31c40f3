// Reading one panel file into the point lists.
#ifndef VELODIAL_PANEL_READER_H
#define VELODIAL_PANEL_READER_H

#include "panel_file.h"
#include "point_lists.h"

// Reads the tag line, the caption line and at most the first 145 records
// of `file`, keeping the records whose weight is at least 0.001 in `points`.
// *nrd is one more than the number of records read.  Sets hem from the
// first kept latitude when a point was kept.
void read_panel(PanelFile& file, PointLists& points, int* nrd);

#endif
