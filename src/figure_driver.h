// The figure driver: the whole control flow of a run.
#ifndef VELODIAL_FIGURE_DRIVER_H
#define VELODIAL_FIGURE_DRIVER_H

#include "graphics.h"
#include "local_date.h"

// The panel files, in the order of the figure's places 1 to 8: top row
// columns 1 to 4, then bottom row columns 1 to 4.
extern const char* const kPanelFileNames[8];

// The date text of the banner, (2(i2.2,'/'),i2.2) of year, day, month: 8 bytes.
void format_date_text(const LocalDate& date, char* text);

// Prints the banner, opens the eight panel files in the working directory,
// draws the figure through `g` and returns the exit status 0.  A panel file
// that cannot be opened or read stops the run.
int run_figure(Graphics& g, const LocalDate& date);

#endif
