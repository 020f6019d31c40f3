#include "panel_report.h"

#include <cstring>

#include "figure_state.h"
#include "formatted_output.h"
#include "pltv.h"

namespace {

// The legend handed to the vector plot, the same for every panel.
constexpr int kLegendScale = 200;
const char kLegendUnit[4] = {' ', 'm', '/', 's'};

// Per panel: set by report_reset, used by panel_report.  The point lists
// hold one group of points with one azimuth bin.
int group_count = 1;
int azimuth_bin_count = 1;
// Kept as an average over the panel's records.  Nothing is summed into it,
// so the report always prints 0.00.
float avidm = 0.0f;

}  // namespace

void report_reset() {
  group_count = 1;
  azimuth_bin_count = 1;
  avidm = 0.0f;
}

void panel_report(Graphics& g, const PointLists& points, int nrd) {
  avidm = avidm / static_cast<float>(nrd);
  write_line(FormattedLine().x(1).text("NRD AVIDM =").i(3, nrd).f(7, 2, avidm));

  const int counts[2] = {group_count, azimuth_bin_count};
  write_line(FormattedLine().list_integers(counts, 2));

  for (int np = 1; np <= group_count; ++np) {
    if (points.npts <= 0) continue;
    char* report_text = fig.report_text();
    std::memset(report_text, ' ', kReportTextWidth);
    write_line(FormattedLine()
                   .x(1).text("np npts =").i(3, np).i(6, points.npts).x(2)
                   .a(report_text, kReportTextWidth).i(2, fig.hem));
    pltv(g, points.npts, points.lat, points.tloc, points.ca, points.sa,
         points.u, points.v, points.su, points.sv, kLegendScale, kLegendUnit);
  }
}
