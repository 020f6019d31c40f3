/*
 * Places one panel on the figure and maps its windows. panel_setup writes the viewport edges, the
 * vecscale flags and the column title into the shared figure state. The two step functions read
 * those edges back, so panel_setup must run first for each panel.
 */
#include "panel_layout.h"

#include <cstring>

#include "figure_state.h"
#include "fulcir.h"

namespace {

// Column titles of the top row: Plotchar text, ":" the function-code
// delimiter, B subscripted with y or z, its value and the unit nT.
const char* const kColumnTitles[4] = {
    " B:B:y:N: = -3.2 :L:n:U:T",
    "  B:B:y:N: = 3.2 :L:n:U:T",
    " B:B:z:N: = -2.0 :L:n:U:T",
    "  B:B:z:N: = 2.0 :L:n:U:T",
};

constexpr int kLinearAxes = 1;

}  // namespace

void panel_setup(int place) {
  int column = place;
  int row = 1;
  // Places 1 to 4 form the top row and 5 to 8 the bottom row, so place 6 is column 2, row 2.
  if (place >= 5) {
    column = place - 4;
    row = 2;
  }

  std::memset(fig.label_text() + 8, ' ', 18);

  float x0 = static_cast<float>(column - 1) * 0.25f;
  fig.edges[kLeft] = x0 + 0.005f;
  fig.edges[kRight] = x0 + 0.245f;
  // Row 1 gives y0 = -0.3 and a viewport from 0.63 to 0.87; row 2 spans 0.33 to 0.57.
  float y0 = static_cast<float>(row - 2) * 0.3f;
  fig.edges[kBottom] = 0.33f - y0;
  fig.edges[kTop] = 0.57f - y0;

  fig.vecscale[kScaleArrowFlag] = column == 4 ? 1 : 0;
  fig.vecscale[kTopRowFlag] = row == 1 ? 1 : 0;
  fig.vecscale[kPanelColumn] = column;

  char* title = fig.column_title();
  std::memset(title, ' ', kColumnTitleWidth);
  if (row == 1) {
    const char* t = kColumnTitles[column - 1];
    // The title is copied without a terminator, and bottom-row panels keep an all-blank title.
    std::memcpy(title, t, std::strlen(t));
  }
}

void dial_step(Graphics& g) {
  g.set(fig.edges[kLeft], fig.edges[kRight], fig.edges[kBottom], fig.edges[kTop],
        -kDialHalfWidth, kDialHalfWidth, -kDialHalfWidth, kDialHalfWidth,
        kLinearAxes);
  g.gselnt(1);
  fulcir(g, kDialHalfWidth, fig.label_text());
}

void vector_window_step(Graphics& g, float thmax) {
  g.set(fig.edges[kLeft], fig.edges[kRight], fig.edges[kBottom], fig.edges[kTop],
        -thmax, thmax, -thmax, thmax, kLinearAxes);
}
