/*
 * Defines the run's one figure state and its start values.
 */
#include "figure_state.h"

#include <cstring>

FigureState::FigureState() : hem(1), botlat(50.0f), vecscale{0, 0, 0, 0},
                             edges{0.0f, 0.0f, 0.0f, 0.0f} {
  // Texts are blanked, but the date and report texts start zeroed.
  std::memset(lbls, ' ', 52);
  std::memset(date_text(), 0, kDateTextWidth);
  std::memset(dattim, ' ', sizeof dattim);
  std::memset(report_text(), 0, kReportTextWidth);
}

FigureState fig;
