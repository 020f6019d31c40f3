// A graphics backend for tests: it draws nothing and keeps every call, in
// order, with its arguments as passed (texts with their exact bytes).
#ifndef VELODIAL_RECORDING_GRAPHICS_H
#define VELODIAL_RECORDING_GRAPHICS_H

#include <string>
#include <vector>

#include "graphics.h"

struct GraphicsCall {
  std::string name;          // the routine: "set", "curve", "plchhq", ...
  std::vector<int> ints;     // integer arguments in order
  std::vector<float> reals;  // real arguments in order (for curve: none)
  std::vector<float> x, y;   // the points of a curve
  std::string text;          // plchhq text (exact bytes); pcsetc "name=value"
};

class RecordingGraphics final : public Graphics {
 public:
  std::vector<GraphicsCall> calls;

  void opngks() override;
  void clsgks() override;
  void set(float vl, float vr, float vb, float vt, float wl, float wr,
           float wb, float wt, int lf) override;
  void gselnt(int transformation) override;
  void gsclip(int clip) override;
  void gslwsc(float width) override;
  void curve(const float* x, const float* y, int n) override;
  void dashdb(int pattern) override;
  void lined(float xa, float ya, float xb, float yb) override;
  void plchhq(float x, float y, const char* text, int length, float size,
              float angle, float centring) override;
  void pcsetc(const char* name, const char* value) override;

  // The routine names of the calls in order, for comparing call sequences.
  std::vector<std::string> names() const;
  // Only the calls of one routine, in order.
  std::vector<GraphicsCall> only(const std::string& name) const;
};

#endif
