// One thin wrapper per routine; nothing else happens here.
#include "ncar_graphics.h"

#include <cstring>

#define NeedFuncProto
extern "C" {
#include <ncarg/gks.h>
#include <ncarg/ncargC.h>
}

namespace {
// The C bindings take NUL-terminated texts; the figure passes texts with
// their exact length.  No text of the figure is longer than 30 bytes.
struct CText {
  char bytes[128];
  CText(const char* text, int length) {
    if (length < 0) length = 0;
    if (length > static_cast<int>(sizeof bytes) - 1) length = sizeof bytes - 1;
    std::memcpy(bytes, text, static_cast<size_t>(length));
    bytes[length] = '\0';
  }
};
}  // namespace

void NcarGraphics::opngks() { c_opngks(); }

void NcarGraphics::clsgks() { c_clsgks(); }

void NcarGraphics::set(float vl, float vr, float vb, float vt, float wl,
                       float wr, float wb, float wt, int lf) {
  c_set(vl, vr, vb, vt, wl, wr, wb, wt, lf);
}

void NcarGraphics::gselnt(int transformation) { gsel_norm_tran(transformation); }

void NcarGraphics::gsclip(int clip) {
  gset_clip_ind(clip == 0 ? GIND_NO_CLIP : GIND_CLIP);
}

void NcarGraphics::gslwsc(float width) { gset_linewidth(width); }

void NcarGraphics::curve(const float* x, const float* y, int n) {
  c_curve(const_cast<float*>(x), const_cast<float*>(y), n);
}

void NcarGraphics::dashdb(int pattern) { c_dashdb(&pattern); }

void NcarGraphics::lined(float xa, float ya, float xb, float yb) {
  c_lined(xa, ya, xb, yb);
}

void NcarGraphics::plchhq(float x, float y, const char* text, int length,
                          float size, float angle, float centring) {
  CText c(text, length);
  c_plchhq(x, y, c.bytes, size, angle, centring);
}

void NcarGraphics::pcsetc(const char* name, const char* value) {
  c_pcsetc(const_cast<char*>(name), const_cast<char*>(value));
}
