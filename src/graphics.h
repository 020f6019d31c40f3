// The seam between the figure code and the graphics library.
//
// Graphics names exactly the NCAR Graphics routines that the figure calls,
// with their Fortran argument lists.  The figure code draws only through this
// interface and never includes an NCAR header: NcarGraphics forwards each call
// to the library, RecordingGraphics keeps each call for the tests.
#ifndef VELODIAL_GRAPHICS_H
#define VELODIAL_GRAPHICS_H

class Graphics {
 public:
  virtual ~Graphics() = default;

  // SPPS: open and close GKS with the metafile workstation.
  virtual void opngks() = 0;
  virtual void clsgks() = 0;
  // SPPS: map the window (wl..wr, wb..wt) onto the viewport (vl..vr, vb..vt)
  // in NDC as normalization transformation 1; lf 1 is linear on both axes.
  virtual void set(float vl, float vr, float vb, float vt, float wl, float wr,
                   float wb, float wt, int lf) = 0;
  // GKS: select a normalization transformation, set the clipping indicator
  // (0 off, 1 on), set the line-width scale factor.
  virtual void gselnt(int transformation) = 0;
  virtual void gsclip(int clip) = 0;
  virtual void gslwsc(float width) = 0;
  // SPPS: polyline through n points in user coordinates.
  virtual void curve(const float* x, const float* y, int n) = 0;
  // Dashline: set the 16-bit dash pattern; draw one dashed segment.
  virtual void dashdb(int pattern) = 0;
  virtual void lined(float xa, float ya, float xb, float yb) = 0;
  // Plotchar: high-quality text of `length` bytes at (x, y); set a
  // character parameter such as the function-code delimiter "FC".
  virtual void plchhq(float x, float y, const char* text, int length,
                      float size, float angle, float centring) = 0;
  virtual void pcsetc(const char* name, const char* value) = 0;
};

#endif
