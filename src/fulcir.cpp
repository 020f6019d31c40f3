/*
 * Draws the polar dial frame from a unit circle that is computed once into file statics and scaled
 * for each radius: evenly spaced inner latitude circles, a thick outer circle broken by a label
 * gap, two cross lines, hour labels, and texts taken from the figure state. It ends with
 * transformation 0 selected.
 */
#include "fulcir.h"

#include <cmath>

#include "figure_state.h"
#include "formatted_output.h"

namespace {

constexpr int kCirclePoints = 145;  // 2.5 degree steps; point 145 closes the circle
constexpr int kOuterCirclePoints = 141;  // leaves the 10 degree label gap open
constexpr int kLabelPoint = 143;  // centre of the label gap, 127.5 degrees

// The unit circle, from the first call on.
bool first_call = true;
float unit_x[kCirclePoints];
float unit_y[kCirclePoints];
float dial_text_size;

void fill_unit_circle() {
  const float pi = 3.14159265f;
  const float one_72nd = 1.0f / 72.0f;
  // Each step is pi/72, or 2.5 degrees. Point 1 is 53 steps (132.5 degrees) and point 145 is 197
  // steps (492.5 degrees), which is the same place.
  for (int i = 1; i <= kCirclePoints; ++i) {
    // Measured from straight down, counter-clockwise; point 1 at 132.5 degrees.
    float a = static_cast<float>(i + 52) * pi * one_72nd;
    unit_x[i - 1] = std::sin(a);
    unit_y[i - 1] = -std::cos(a);
  }
  dial_text_size = 0.008f;
  first_call = false;
}

void scale_circle(float r, float* x, float* y) {
  for (int i = 0; i < kCirclePoints; ++i) {
    x[i] = unit_x[i] * r;
    y[i] = unit_y[i] * r;
  }
}

void draw_text(Graphics& g, float x, float y, const char* text, int length,
               float size) {
  g.plchhq(x, y, text, length, size, 0.0f, 0.0f);
}

}  // namespace

void fulcir(Graphics& g, float radius, const char* label) {
  const float R = radius;
  if (first_call) fill_unit_circle();

  // The inner circles split the radius into n parts. For botlat 50, 40.1 * 0.1 = 4.01 truncates to
  // 4, which puts circles at R/4, R/2 and 3R/4; an n of 1 or less draws none.
  int n = static_cast<int>((90.1f - fig.botlat) * 0.1f);

  g.gselnt(0);
  g.gselnt(1);
  g.gslwsc(1.0f);
  g.pcsetc("FC - function code delimiter", ":");
  g.gselnt(1);

  float x[kCirclePoints];
  float y[kCirclePoints];
  for (int k = 1; k <= n - 1; ++k) {
    float r = static_cast<float>(k) * R / static_cast<float>(n);
    scale_circle(r, x, y);
    g.gslwsc(1.0f);
    g.curve(x, y, kCirclePoints);
  }

  // x and y stay at radius R from here on, because the latitude label below takes its position
  // from them.
  scale_circle(R, x, y);
  g.gslwsc(4.0f);
  // Point 141 lies at 122.5 degrees, so the arc from there to point 1 at 132.5 degrees is left
  // undrawn.
  g.curve(x, y, kOuterCirclePoints);
  g.gslwsc(1.0f);

  const float horizontal_x[2] = {-0.85f * R, 0.85f * R};
  const float horizontal_y[2] = {0.0f, 0.0f};
  g.curve(horizontal_x, horizontal_y, 2);
  const float vertical_x[2] = {0.0f, 0.0f};
  const float vertical_y[2] = {-0.88f * R, 0.88f * R};
  g.curve(vertical_x, vertical_y, 2);

  g.gselnt(1);
  draw_text(g, -0.75f * R, 0.935f * R, label, kLabelTextWidth, dial_text_size);
  draw_text(g, 0.0f, 1.15f * R, fig.column_title(), kColumnTitleWidth, 0.01f);

  int column = fig.vecscale[kPanelColumn];
  float mark_x = (column == 2 || column == 4) ? -0.375f * R : -0.475f * R;
  if (fig.vecscale[kTopRowFlag] == 1) draw_text(g, mark_x, 1.25f * R, "-", 1, 0.012f);

  draw_text(g, 0.0f, -0.94f * R, "00", 2, dial_text_size);
  draw_text(g, 0.93f * R, 0.0f, "06", 2, dial_text_size);
  draw_text(g, 0.0f, 0.94f * R, "12", 2, dial_text_size);
  draw_text(g, -0.93f * R, 0.0f, "18", 2, dial_text_size);

  // (I3,':KRL:.:PRU:'): the latitude with the sign of hem, then a mark in
  // Plotchar function codes.
  int latitude = static_cast<int>(static_cast<float>(fig.hem) * fig.botlat);
  char latitude_label[14];
  // I3 plus the 11-byte text fill exactly 14 bytes, and a latitude below -99 prints as asterisks.
  FormattedLine().i(3, latitude).text(":KRL:.:PRU:").copy_to(latitude_label, 14);
  draw_text(g, x[kLabelPoint - 1], y[kLabelPoint - 1], latitude_label, 14,
            dial_text_size);

  g.gselnt(0);
}
