// NcarGraphics hands every call to NCAR Graphics unchanged.
//
// Each scene is drawn twice, each time in a forked child that starts from a
// fresh library: once through NcarGraphics, once by calling the library's C
// API directly with the same arguments.  The two metafiles, as
// `ctrans -d CTXT` dumps them, must agree element for element.  The scenes
// are chosen so that a wrongly forwarded argument shows: texts at every
// centring and at different sizes, texts whose last byte is visible,
// function codes that only the right delimiter turns into a subscript, an
// asymmetric dash pattern along segments in both directions, curves whose
// every point is visible, distinct window and viewport values, both clipping
// indicators, widths other than 1, and text under either transformation.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ncar_graphics.h"
#include "test_support.h"

#define NeedFuncProto
extern "C" {
#include <ncarg/gks.h>
#include <ncarg/ncargC.h>
}

namespace {

// ---------------------------------------------------------------- the scenes

// One scene, written twice: through the wrapper and straight to the
// library.  Opening and closing GKS are left to the runner, which does them
// the same way as the scene (through the wrapper or not).
struct Scene {
  const char* name;
  void (*through_wrapper)(Graphics& g);
  void (*direct)();
  // A pattern the direct metafile's dump must hold, so that a scene cannot
  // pass by drawing nothing on either side.
  const char* shows;
};

// The C API takes texts as char*; these are writable copies.
struct Text {
  std::string bytes;
  explicit Text(const char* text) : bytes(text) {}
  char* get() { return &bytes[0]; }
};

void direct_text(float x, float y, const char* text, float size, float angle,
                 float centring) {
  Text t(text);
  c_plchhq(x, y, t.get(), size, angle, centring);
}

void direct_pcsetc(const char* name, const char* value) {
  Text n(name), v(value);
  c_pcsetc(n.get(), v.get());
}

// A zigzag of six distinct points in the unit square of the user window.
const float kZigX[6] = {0.1f, 0.3f, 0.45f, 0.6f, 0.8f, 0.95f};
const float kZigY[6] = {0.2f, 0.9f, 0.35f, 0.7f, 0.15f, 0.6f};
const float kTwoX[2] = {0.05f, 0.9f};
const float kTwoY[2] = {0.95f, 0.1f};

void direct_curve(const float* x, const float* y, int n) {
  std::vector<float> px(x, x + n), py(y, y + n);
  c_curve(px.data(), py.data(), n);
}

// Dash patterns whose bits read differently from either end:
// 1110 0100 1111 0100 and 0011 1010 0001 1111.
constexpr int kDashA = 0xE4F4;
constexpr int kDashB = 0x3A1F;

const Scene kScenes[] = {
    {"SetMapsLinearWindow",
     [](Graphics& g) {
       g.set(0.15f, 0.85f, 0.2f, 0.9f, -3.0f, 7.0f, 2.0f, 12.0f, 1);
       const float x[3] = {-2.0f, 1.5f, 6.0f}, y[3] = {3.0f, 11.0f, 4.5f};
       g.curve(x, y, 3);
     },
     [] {
       c_set(0.15f, 0.85f, 0.2f, 0.9f, -3.0f, 7.0f, 2.0f, 12.0f, 1);
       const float x[3] = {-2.0f, 1.5f, 6.0f}, y[3] = {3.0f, 11.0f, 4.5f};
       direct_curve(x, y, 3);
     },
     R"(CLIP RECTANGLE\s+first corner\s+->\s+4915,\s+6553)"},

    {"SetMapsLogLogWindow",
     [](Graphics& g) {
       g.set(0.1f, 0.7f, 0.25f, 0.95f, 1.0f, 1000.0f, 10.0f, 100.0f, 4);
       const float x[3] = {2.0f, 30.0f, 700.0f}, y[3] = {12.0f, 80.0f, 20.0f};
       g.curve(x, y, 3);
     },
     [] {
       c_set(0.1f, 0.7f, 0.25f, 0.95f, 1.0f, 1000.0f, 10.0f, 100.0f, 4);
       const float x[3] = {2.0f, 30.0f, 700.0f}, y[3] = {12.0f, 80.0f, 20.0f};
       direct_curve(x, y, 3);
     },
     "POLYLINE"},

    {"CurveDrawsExactlyItsPoints",
     [](Graphics& g) {
       g.set(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       g.curve(kZigX, kZigY, 5);  // the sixth point is not drawn
       g.curve(kTwoX, kTwoY, 2);
     },
     [] {
       c_set(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       direct_curve(kZigX, kZigY, 5);
       direct_curve(kTwoX, kTwoY, 2);
     },
     R"(5 points follow)"},

    {"ClipIndicatorOffThenOn",
     [](Graphics& g) {
       g.set(0.3f, 0.7f, 0.3f, 0.7f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       const float x[2] = {-0.5f, 1.5f}, y[2] = {0.5f, 0.6f};
       g.gsclip(0);
       g.curve(x, y, 2);
       g.gsclip(1);
       g.curve(kZigX, kZigY, 6);
     },
     [] {
       c_set(0.3f, 0.7f, 0.3f, 0.7f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       const float x[2] = {-0.5f, 1.5f}, y[2] = {0.5f, 0.6f};
       gset_clip_ind(GIND_NO_CLIP);
       direct_curve(x, y, 2);
       gset_clip_ind(GIND_CLIP);
       direct_curve(kZigX, kZigY, 6);
     },
     R"(flag\s+->\s+off[\s\S]*flag\s+->\s+on)"},

    {"LineWidthScale",
     [](Graphics& g) {
       g.set(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       g.gslwsc(2.5f);
       g.curve(kZigX, kZigY, 6);
       g.gslwsc(0.75f);
       g.curve(kTwoX, kTwoY, 2);
     },
     [] {
       c_set(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       gset_linewidth(2.5);
       direct_curve(kZigX, kZigY, 6);
       gset_linewidth(0.75);
       direct_curve(kTwoX, kTwoY, 2);
     },
     R"(scaled width\s+->\s+2\.50[\s\S]*scaled width\s+->\s+0\.75)"},

    // The same text and curve at the same coordinates, first in NDC, then
    // in the user window.
    {"NormalizationTransformationForTextAndCurves",
     [](Graphics& g) {
       g.set(0.1f, 0.9f, 0.2f, 0.8f, -5.0f, 5.0f, 0.0f, 20.0f, 1);
       const float x[2] = {0.2f, 0.6f}, y[2] = {0.3f, 0.5f};
       g.gselnt(0);
       g.plchhq(0.3f, 0.4f, "Nt", 2, 0.02f, 0.0f, 0.0f);
       g.curve(x, y, 2);
       g.gselnt(1);
       g.plchhq(0.3f, 0.4f, "Nt", 2, 0.02f, 0.0f, 0.0f);
       g.curve(x, y, 2);
     },
     [] {
       c_set(0.1f, 0.9f, 0.2f, 0.8f, -5.0f, 5.0f, 0.0f, 20.0f, 1);
       const float x[2] = {0.2f, 0.6f}, y[2] = {0.3f, 0.5f};
       gsel_norm_tran(0);
       direct_text(0.3f, 0.4f, "Nt", 0.02f, 0.0f, 0.0f);
       direct_curve(x, y, 2);
       gsel_norm_tran(1);
       direct_text(0.3f, 0.4f, "Nt", 0.02f, 0.0f, 0.0f);
       direct_curve(x, y, 2);
     },
     R"(CLIP RECTANGLE\s+first corner\s+->\s+0,\s+0)"},

    // Dashed segments in opposite directions under one pattern, another
    // under a second pattern.  Dashline keeps the end of its output until a
    // later SPPS call such as CURVE; closing GKS drops what is kept, so a
    // curve follows each pattern.
    {"DashPatternAlongSegments",
     [](Graphics& g) {
       g.set(0.05f, 0.95f, 0.05f, 0.95f, 0.0f, 10.0f, 0.0f, 10.0f, 1);
       g.dashdb(kDashA);
       g.lined(1.0f, 2.0f, 9.0f, 6.0f);
       g.lined(9.5f, 8.0f, 0.5f, 8.5f);
       const float x[2] = {0.0f, 10.0f}, y[2] = {0.5f, 0.5f};
       g.curve(x, y, 2);
       g.dashdb(kDashB);
       g.lined(2.0f, 9.5f, 7.5f, 1.0f);
       g.curve(x, y, 2);
     },
     [] {
       c_set(0.05f, 0.95f, 0.05f, 0.95f, 0.0f, 10.0f, 0.0f, 10.0f, 1);
       int a = kDashA;
       c_dashdb(&a);
       c_lined(1.0f, 2.0f, 9.0f, 6.0f);
       c_lined(9.5f, 8.0f, 0.5f, 8.5f);
       const float x[2] = {0.0f, 10.0f}, y[2] = {0.5f, 0.5f};
       direct_curve(x, y, 2);
       int b = kDashB;
       c_dashdb(&b);
       c_lined(2.0f, 9.5f, 7.5f, 1.0f);
       direct_curve(x, y, 2);
     },
     "POLYLINE"},

    // Left-, centre- and right-aligned on one vertical, at three sizes.
    {"TextCentringSizeAndAngle",
     [](Graphics& g) {
       g.set(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       g.plchhq(0.5f, 0.8f, "Vel", 3, 0.012f, 0.0f, -1.0f);
       g.plchhq(0.5f, 0.6f, "Vel", 3, 0.02f, 0.0f, 0.0f);
       g.plchhq(0.5f, 0.4f, "Vel", 3, 0.03f, 0.0f, 1.0f);
       g.plchhq(0.5f, 0.2f, "Vel", 3, 0.015f, 30.0f, 0.0f);
     },
     [] {
       c_set(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       direct_text(0.5f, 0.8f, "Vel", 0.012f, 0.0f, -1.0f);
       direct_text(0.5f, 0.6f, "Vel", 0.02f, 0.0f, 0.0f);
       direct_text(0.5f, 0.4f, "Vel", 0.03f, 0.0f, 1.0f);
       direct_text(0.5f, 0.2f, "Vel", 0.015f, 30.0f, 0.0f);
     },
     "POLYLINE"},

    // Exactly `length` bytes: all of them, and none of the bytes after.
    {"TextOfItsLength",
     [](Graphics& g) {
       g.set(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       g.plchhq(0.2f, 0.7f, "200 m/s", 7, 0.02f, 0.0f, -1.0f);
       g.plchhq(0.2f, 0.4f, "06X", 2, 0.02f, 0.0f, -1.0f);
     },
     [] {
       c_set(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       direct_text(0.2f, 0.7f, "200 m/s", 0.02f, 0.0f, -1.0f);
       direct_text(0.2f, 0.4f, "06", 0.02f, 0.0f, -1.0f);
     },
     "POLYLINE"},

    // B_y under a delimiter other than the library's own ":", then under ":".
    {"FunctionCodeDelimiter",
     [](Graphics& g) {
       g.set(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       g.pcsetc("FC", "|");
       g.plchhq(0.5f, 0.7f, "B|B|y|N| = 3.2 nT", 17, 0.02f, 0.0f, 0.0f);
       g.pcsetc("FC", ":");
       g.plchhq(0.5f, 0.4f, "B:B:y:N:", 8, 0.02f, 0.0f, 0.0f);
     },
     [] {
       c_set(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
       direct_pcsetc("FC", "|");
       direct_text(0.5f, 0.7f, "B|B|y|N| = 3.2 nT", 0.02f, 0.0f, 0.0f);
       direct_pcsetc("FC", ":");
       direct_text(0.5f, 0.4f, "B:B:y:N:", 0.02f, 0.0f, 0.0f);
     },
     "POLYLINE"},
};

// ------------------------------------------------------------ the machinery

// Each element of a CTXT dump starts at an unindented line and takes the
// indented lines after it; blank lines only separate elements.
std::vector<std::string> elements_of(const std::string& dump) {
  std::vector<std::string> elements;
  std::istringstream s(dump);
  std::string line;
  while (std::getline(s, line)) {
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    if (elements.empty() || (line[0] != ' ' && line[0] != '\t')) elements.emplace_back();
    elements.back() += line + "\n";
  }
  return elements;
}

std::string describe_status(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// What one side left behind: the CTXT dump of its metafile, or what went
// wrong on the way.
struct Drawing {
  std::string dump;
  std::string problem;  // empty when the side drew, closed and dumped cleanly
};

// Runs `draw` in a forked child inside `dir`, so that every side starts
// from the library's initial state (Dashline's pattern and Plotchar's
// parameters outlive a close and reopen of GKS) and writes its own
// dir/gmeta; then dumps that metafile.  The child's output, where the
// library reports its errors, goes to dir/log and must stay empty.
Drawing draw_in_child(const std::string& dir, const std::function<void()>& draw) {
  Drawing d;
  const std::string log = dir + "/log";
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) return {"", "fork failed"};
  if (pid == 0) {
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || chdir(dir.c_str()) != 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) _exit(121);
    draw();
    std::fflush(nullptr);
    // exit rather than _exit: the library's own exit handlers and a
    // sanitizer build's leak check run here.
    std::exit(0);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return {"", "waitpid failed"};
  const std::string said = read_file(log);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !said.empty()) {
    return {"", "the drawing process ended with " + describe_status(status) +
                    (said.empty() ? "" : " and said:\n" + said)};
  }

  // ctrans exits with 0 even when it cannot read the metafile, so a dump
  // counts only when it runs from BEGIN to END METAFILE.
  const RunResult ctrans = run_in(dir, "ctrans -d CTXT gmeta");
  d.dump = ctrans.out;
  std::vector<std::string> elements = elements_of(d.dump);
  if (ctrans.status != 0 || elements.empty() || elements.front().rfind("BEGIN METAFILE", 0) != 0 ||
      elements.back().rfind("END METAFILE", 0) != 0) {
    return {"", "ctrans did not dump dir/gmeta:\n" + d.dump + ctrans.err};
  }
  return d;
}

// The first element where the two dumps part, if any.
::testing::AssertionResult same_elements(const std::string& wrapped_dump,
                                         const std::string& direct_dump) {
  const std::vector<std::string> wrapped = elements_of(wrapped_dump);
  const std::vector<std::string> direct = elements_of(direct_dump);
  const std::string none = "(no element)\n";
  for (size_t i = 0; i < std::max(wrapped.size(), direct.size()); ++i) {
    const std::string& w = i < wrapped.size() ? wrapped[i] : none;
    const std::string& c = i < direct.size() ? direct[i] : none;
    if (w != c) {
      return ::testing::AssertionFailure()
             << "element " << i + 1 << " differs (" << wrapped.size()
             << " elements through NcarGraphics, " << direct.size()
             << " drawn directly)\n--- through NcarGraphics:\n"
             << w << "--- drawn directly:\n"
             << c;
    }
  }
  return ::testing::AssertionSuccess();
}

// Test names and messages show a scene by its name.
void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

class NcarGraphicsForwarding : public ::testing::TestWithParam<Scene> {};

TEST_P(NcarGraphicsForwarding, MetafileMatchesTheLibraryCalledDirectly) {
  const Scene& scene = GetParam();
  ScratchDir scratch;
  mkdir(scratch.file("wrapper").c_str(), 0755);
  mkdir(scratch.file("direct").c_str(), 0755);
  Drawing wrapped = draw_in_child(scratch.file("wrapper"), [&] {
    NcarGraphics g;
    g.opngks();
    scene.through_wrapper(g);
    g.clsgks();
  });
  Drawing direct = draw_in_child(scratch.file("direct"), [&] {
    c_opngks();
    scene.direct();
    c_clsgks();
  });
  ASSERT_TRUE(direct.problem.empty()) << "drawn directly: " << direct.problem;
  ASSERT_TRUE(wrapped.problem.empty()) << "through NcarGraphics: " << wrapped.problem;

  EXPECT_TRUE(std::regex_search(direct.dump, std::regex(scene.shows)))
      << "the scene does not show " << scene.shows << ":\n" << direct.dump;
  EXPECT_TRUE(same_elements(wrapped.dump, direct.dump));
}

INSTANTIATE_TEST_SUITE_P(Scenes, NcarGraphicsForwarding, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
