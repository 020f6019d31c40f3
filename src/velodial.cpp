// velodial: draws the eight polar dials of the panel files in the working
// directory into NCAR Graphics' metafile.  Arguments are ignored.
#include "checked_ncar_graphics.h"
#include "figure_driver.h"
#include "local_date.h"

int main() {
  CheckedNcarGraphics graphics;
  const int status = run_figure(graphics, local_date());
  return graphics.exit_status(status);
}
