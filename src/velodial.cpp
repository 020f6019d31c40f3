// velodial: draws the eight polar dials of the panel files in the working
// directory into NCAR Graphics' metafile.  Arguments are ignored.
#include "figure_driver.h"
#include "local_date.h"
#include "ncar_graphics.h"

int main() {
  NcarGraphics graphics;
  return run_figure(graphics, local_date());
}
