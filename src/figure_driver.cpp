/*
 * Runs one whole figure: it writes the date into fig and prints the banner, then opens all eight
 * panel files. Then it opens the graphics and, for each place, sets up the panel, reads its file
 * into one reused PointLists, and draws the dial, the vector window and the report.
 */
#include "figure_driver.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "figure_state.h"
#include "formatted_output.h"
#include "panel_file.h"
#include "panel_layout.h"
#include "panel_reader.h"
#include "panel_report.h"
#include "point_lists.h"
#include "stop.h"

const char* const kPanelFileNames[8] = {
    "wnqoraxmy", "wnqoraxy", "wnqoraxmz", "wnqoraxz",
    "y-3.2z0",   "y+3.2z0",  "y0z-2.0",   "y0z+2.0",
};

// Each field is i2.2, so year 5, day 7, month 3 give "05/07/03"; the eight bytes get no
// terminator.
void format_date_text(const LocalDate& date, char* text) {
  FormattedLine()
      .i(2, 2, date.year).text("/")
      .i(2, 2, date.day).text("/")
      .i(2, 2, date.month)
      .copy_to(text, kDateTextWidth);
}

int run_figure(Graphics& g, const LocalDate& date) {
  format_date_text(date, fig.date_text());
  write_line(FormattedLine().x(1).text("Running zq41 on ").a(fig.date_text(), kDateTextWidth));

  // The dial's colatitude extent in radians: 40 degrees for botlat 50.
  const float pi = 4.0f * std::atan(1.0f);
  // 0.0111111114f is 1/90 in single precision, so thmax is (90 - botlat)/90 of a right angle.
  const float thmax = ((90.0f - fig.botlat) * (pi * 0.5f)) * 0.0111111114f;

  // Every panel file is opened before the graphics library, so a missing
  // file leaves any earlier metafile untouched.
  PanelFile files[8];
  for (int p = 0; p < 8; ++p) {
    if (!files[p].open(kPanelFileNames[p])) {
      stop_run("%s: cannot open: %s", kPanelFileNames[p], std::strerror(errno));
    }
  }

  g.opngks();
  // Clipping is set to 0 for the panels and back to 1 before the metafile is closed.
  g.gsclip(0);
  g.gslwsc(4.0f);

  PointLists points;
  for (int place = 1; place <= 8; ++place) {
    // nrd starts again at 1 for each panel before read_panel advances it.
    int nrd = 1;
    panel_setup(place);
    report_reset();
    PanelDiagnostic why;
    if (!read_panel(files[place - 1], points, &nrd, &why)) stop_run("%s", why.text);
    dial_step(g);
    vector_window_step(g, thmax);
    panel_report(g, points, nrd);
  }

  g.gsclip(1);
  g.clsgks();
  return 0;
}
