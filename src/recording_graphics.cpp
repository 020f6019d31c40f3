/*
 * A graphics backend that draws nothing and appends one GraphicsCall per routine call to calls, in
 * call order. The anonymous helper makes the named record, and each method then copies its
 * arguments into ints, reals, x/y or text. names() and only() read calls back so that tests can
 * compare call sequences or inspect one routine's arguments. Nothing is ever cleared, so a test
 * wanting a fresh record uses a new object.
 */
#include "recording_graphics.h"

namespace {
// Every record starts with only its routine name; the fields a routine has no arguments for stay
// empty.
GraphicsCall call(const char* name) {
  GraphicsCall c;
  c.name = name;
  return c;
}
}  // namespace

void RecordingGraphics::opngks() { calls.push_back(call("opngks")); }

void RecordingGraphics::clsgks() { calls.push_back(call("clsgks")); }

void RecordingGraphics::set(float vl, float vr, float vb, float vt, float wl,
                            float wr, float wb, float wt, int lf) {
  GraphicsCall c = call("set");
  c.reals = {vl, vr, vb, vt, wl, wr, wb, wt};
  c.ints = {lf};
  calls.push_back(c);
}

void RecordingGraphics::gselnt(int transformation) {
  GraphicsCall c = call("gselnt");
  c.ints = {transformation};
  calls.push_back(c);
}

void RecordingGraphics::gsclip(int clip) {
  GraphicsCall c = call("gsclip");
  c.ints = {clip};
  calls.push_back(c);
}

void RecordingGraphics::gslwsc(float width) {
  GraphicsCall c = call("gslwsc");
  c.reals = {width};
  calls.push_back(c);
}

void RecordingGraphics::curve(const float* x, const float* y, int n) {
  GraphicsCall c = call("curve");
  c.ints = {n};
  // A zero or negative n copies no points, while ints still keeps n as passed, so a test sees the
  // count even when nothing was copied.
  c.x.assign(x, x + (n > 0 ? n : 0));
  c.y.assign(y, y + (n > 0 ? n : 0));
  calls.push_back(c);
}

void RecordingGraphics::dashdb(int pattern) {
  GraphicsCall c = call("dashdb");
  c.ints = {pattern};
  calls.push_back(c);
}

void RecordingGraphics::lined(float xa, float ya, float xb, float yb) {
  GraphicsCall c = call("lined");
  c.reals = {xa, ya, xb, yb};
  calls.push_back(c);
}

void RecordingGraphics::plchhq(float x, float y, const char* text, int length,
                               float size, float angle, float centring) {
  GraphicsCall c = call("plchhq");
  c.reals = {x, y, size, angle, centring};
  c.ints = {length};
  // Exactly length bytes are kept, embedded or trailing blanks included, and a non-positive length
  // keeps none; the text need not be NUL-terminated.
  c.text.assign(text, static_cast<size_t>(length > 0 ? length : 0));
  calls.push_back(c);
}

void RecordingGraphics::pcsetc(const char* name, const char* value) {
  GraphicsCall c = call("pcsetc");
  // Both strings go into one field as "name=value", for example "FN=value", so a test compares the
  // pair as a single string.
  c.text = std::string(name) + "=" + value;
  calls.push_back(c);
}

std::vector<std::string> RecordingGraphics::names() const {
  std::vector<std::string> out;
  for (const GraphicsCall& c : calls) out.push_back(c.name);
  return out;
}

// Copies the matching records in their original order; an unknown name gives an empty vector.
std::vector<GraphicsCall> RecordingGraphics::only(const std::string& name) const {
  std::vector<GraphicsCall> out;
  for (const GraphicsCall& c : calls)
    if (c.name == name) out.push_back(c);
  return out;
}
