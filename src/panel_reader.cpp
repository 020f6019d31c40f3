#include "panel_reader.h"

// Records are not read yet: every panel is a panel without records.
void read_panel(PanelFile& /*file*/, PointLists& points, int* nrd) {
  points.npts = 0;
  *nrd = 1;
}
