#include "pltv.h"

#include <cmath>

#include "bplot.h"
#include "figure_state.h"
#include "formatted_output.h"
#include "panel_layout.h"

namespace {

constexpr int kLegendWidth = 8;  // (i4,a4)
constexpr int kUnitWidth = 4;

// Kept from the first call on: they depend on constants and botlat only.
bool first_call = true;
float rtd;    // degrees per radian
float thmax;  // the dial's colatitude extent, radians
float hrad;   // radians per hour of local time
float legend_size;

// The scale legend, rewritten by every call.
char lgd1[kLegendWidth];

void compute_first_call_values() {
  const float pi = 4.0f * std::atan(1.0f);
  rtd = 180.0f / pi;
  // A multiplication by the float nearest 1/90, as the driver computes it.
  thmax = ((90.0f - fig.botlat) * (pi * 0.5f)) * 0.0111111114f;
  hrad = pi * 0.083333336f;
  legend_size = kLegendTextSize;
  first_call = false;
}

// One arrow at line width 2.0, then 1.0 again.
void draw_arrow(Graphics& g, float x, float y, float r, float vsc, float dx,
                float dy, float flg) {
  g.gslwsc(2.0f);
  bplot(g, x, y, r, vsc, dx, dy, flg);
  g.gslwsc(1.0f);
}

// The two scale legends and the two row headings, in NDC.
void draw_legends_and_headings(Graphics& g) {
  static const char kTopHeading[] = "Pedersen-Weighted Neutral Wind";
  static const char kBottomHeading[] = "Convection Velocity";
  constexpr float kRightEnd = 1.0f;
  constexpr float kCentred = 0.0f;
  g.plchhq(0.995f, 0.34f, lgd1, kLegendWidth, legend_size, 0.0f, kRightEnd);
  g.plchhq(0.995f, 0.64f, lgd1, kLegendWidth, legend_size, 0.0f, kRightEnd);
  g.plchhq(0.5f, 0.92f, kTopHeading, static_cast<int>(sizeof kTopHeading - 1),
           kHeadingTextSize, 0.0f, kCentred);
  g.plchhq(0.5f, 0.595f, kBottomHeading, static_cast<int>(sizeof kBottomHeading - 1),
           kHeadingTextSize, 0.0f, kCentred);
}

}  // namespace

void pltv(Graphics& g, int n, const float* lat, const float* tloc,
          const float* ca, const float* sa, const float* u, const float* v,
          const float* su, const float* sv, int iscl1, const char* unit1) {
  if (first_call) compute_first_call_values();

  // Radians of colatitude per unit of magnitude: a vector of magnitude
  // iscl1 reaches 5 degrees on either side of its point.
  const float vsc = (500.0f / static_cast<float>(iscl1)) * (0.01f / rtd);

  FormattedLine().i(4, iscl1).a(unit1, kUnitWidth).copy_to(lgd1, kLegendWidth);

  // The panel's vector window, mapped once more.
  vector_window_step(g, thmax);

  for (int i = 0; i < n; ++i) {
    float flg = 0.0f;
    // Colatitude: the same for lat and -lat.
    const float r = (90.0f - std::fabs(lat[i])) / rtd;
    if (r > thmax) continue;  // beyond the dial's outer circle

    // (u, v) turned by the point's rotation.
    const float dy = u[i] * ca[i] - v[i] * sa[i];
    const float dx = sa[i] * u[i] + ca[i] * v[i];

    // Spreads large against the vector: a dashed shaft.
    const float q = ((su[i] * su[i] + sv[i] * sv[i]) * 4.0f) /
                    ((u[i] * u[i] + v[i] * v[i]) + 3.0f);
    if (q > 1.0f) flg = -1.0f;

    // 00 h straight below the centre, counter-clockwise.
    const float a = tloc[i] * hrad;
    const float x = std::sin(a) * r;
    const float y = -(std::cos(a) * r);

    draw_arrow(g, x, y, r, vsc, dx, dy, flg);
  }

  g.gselnt(0);
  draw_legends_and_headings(g);
  g.gselnt(1);

  // The scale arrow: at 03 h just outside the dial, dx = dy = len, so it is
  // horizontal and points right; its magnitude is sqrt(2) * len.
  const float x = 0.8f * thmax;
  const float y = 0.0f - x;
  const float r = std::sqrt(y * y + x * x);
  const float len = (static_cast<float>(iscl1) * 0.002f) * 353.6f;
  g.gslwsc(2.0f);
  if (fig.vecscale[kScaleArrowFlag] == 1) bplot(g, x, y, r, vsc, len, len, 0.0f);
  g.gslwsc(1.0f);

  g.gselnt(0);
  g.gselnt(1);
}
