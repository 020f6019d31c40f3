// The graphics backend that forwards every call to NCAR Graphics.
#ifndef VELODIAL_NCAR_GRAPHICS_H
#define VELODIAL_NCAR_GRAPHICS_H

#include "graphics.h"

// Each override forwards to its NCAR C binding. plchhq copies its text into a NUL-terminated
// buffer that holds at most 127 bytes. curve and pcsetc cast away const because the C bindings
// take non-const pointers.
class NcarGraphics : public Graphics {
 public:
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
};

#endif
