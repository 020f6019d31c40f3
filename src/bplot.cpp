#include "bplot.h"

void bplot(Graphics& g, float x, float y, float r, float vsc, float dx,
           float dy, float flg) {
  // A point at the pole: the directions of local time and colatitude are
  // undefined there, and the turn into window axes would divide by zero.
  // Such a point has no arrow, and no graphics call is made for it.
  if (r == 0.0f) return;

  // The vector in window axes is (-ux, uy).
  const float ux = (y * dx - x * dy) / r;
  const float uy = (x * dx + y * dy) / r;

  // Point 1 the tail, point 2 the head.
  const float px = ux * vsc;
  const float py = uy * vsc;
  float xs[3] = {x + px, x - px, 0.0f};
  float ys[3] = {y - py, y + py, 0.0f};

  if (flg < 0.0f) {
    g.dashdb(kDashedShaftPattern);
    g.lined(xs[0], ys[0], xs[1], ys[1]);
  } else {
    g.curve(xs, ys, 2);
  }

  // The head: barb 1, head, barb 2, each barb 45 degrees off the backward
  // direction of the shaft.
  const float h = 0.15f * vsc;
  const float a = (ux + uy) * h;
  const float b = h * (uy - ux);
  const float head_x = xs[1];
  const float head_y = ys[1];
  xs[0] = head_x + a;
  ys[0] = head_y - b;
  xs[2] = head_x - b;
  ys[2] = head_y - a;
  g.curve(xs, ys, 3);
}
