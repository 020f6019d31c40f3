// The arrow glyph, through the recording backend.
#include "bplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "recording_graphics.h"

namespace {

struct Point {
  float x, y;
};

// One worked bplot call: its inputs, the expected shaft ends and barb tips, and which shaft form
// is drawn.
struct GlyphCase {
  const char* name;
  float x, y, r, vsc, dx, dy, flg;
  bool dashed;
  Point tail, head, barb1, barb2;
  bool exactly_horizontal;  // the shaft's two ends share y bit for bit
};

// Lets gtest show a failing case by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const GlyphCase& c) { return os << c.name; }

// vsc 0.001 unless stated; the last case is the scale arrow of a column-4
// panel: at (0.8 thmax, -0.8 thmax), dx = dy = len, vsc for iscl1 200.
const float kThmax = 0.69813174f;
const float kScaleX = 0.8f * kThmax;
// The distance of the scale arrow's point from the dial centre, sqrt(2) × 0.8 × 0.69813174, about
// 0.7898.
const float kScaleR = std::sqrt(kScaleX * kScaleX + kScaleX * kScaleX);

// Traced in the first case: point (0.5, 0), distance 0.5, r 0.5, vsc 0.001, dx 100 give a half
// shaft of 0.1, so the shaft runs y −0.1 to 0.1. Each barb is set back and out by 0.015, which is
// 0.15 of the half shaft. Halving r to 0.25 doubles every length, and a negative r reverses the
// arrow.
const GlyphCase kCases[] = {
    {"06h_along_local_time_points_up", 0.5f, 0.0f, 0.5f, 0.001f, 100.0f, 0.0f, 0.0f,
     false, {0.5f, -0.1f}, {0.5f, 0.1f}, {0.515f, 0.085f}, {0.485f, 0.085f}, false},
    {"00h_outward_dashed_points_down", 0.0f, -0.5f, 0.5f, 0.001f, 0.0f, 100.0f, -1.0f,
     true, {0.0f, -0.4f}, {0.0f, -0.6f}, {-0.015f, -0.585f}, {0.015f, -0.585f}, false},
    {"00h_along_local_time_negative_zero_flg_is_solid", 0.0f, -0.5f, 0.5f, 0.001f,
     100.0f, 0.0f, -0.0f,
     false, {-0.1f, -0.5f}, {0.1f, -0.5f}, {0.085f, -0.515f}, {0.085f, -0.485f}, false},
    {"zero_vector_dashed_collapses_on_point", 0.3f, -0.4f, 0.5f, 0.001f, 0.0f, 0.0f, -1.0f,
     true, {0.3f, -0.4f}, {0.3f, -0.4f}, {0.3f, -0.4f}, {0.3f, -0.4f}, false},
    {"zero_vector_solid_collapses_on_point", 0.3f, -0.4f, 0.5f, 0.001f, 0.0f, 0.0f, 0.0f,
     false, {0.3f, -0.4f}, {0.3f, -0.4f}, {0.3f, -0.4f}, {0.3f, -0.4f}, false},
    {"r_half_the_distance_doubles_the_arrow", 0.5f, 0.0f, 0.25f, 0.001f, 100.0f, 0.0f, 0.0f,
     false, {0.5f, -0.2f}, {0.5f, 0.2f}, {0.53f, 0.17f}, {0.47f, 0.17f}, false},
    {"negative_r_turns_the_arrow_half_round", 0.5f, 0.0f, -0.5f, 0.001f, 100.0f, 0.0f, 0.0f,
     false, {0.5f, 0.1f}, {0.5f, -0.1f}, {0.485f, -0.085f}, {0.515f, -0.085f}, false},
    {"scale_arrow_horizontal_pointing_right", kScaleX, 0.0f - kScaleX, kScaleR,
     0.00043633234f, 141.44f, 141.44f, 0.0f,
     false, {0.471227f, -0.558505f}, {0.645783f, -0.558505f},
     {0.632691f, -0.571597f}, {0.632691f, -0.545413f}, true},
};

// An absolute tolerance in the same units as the coordinates, small beside the 0.015 barb offsets.
constexpr float kTolerance = 2e-6f;

void expect_point(const char* what, float x, float y, Point want) {
  EXPECT_NEAR(x, want.x, kTolerance) << what << " x";
  EXPECT_NEAR(y, want.y, kTolerance) << what << " y";
}

class GlyphTest : public testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphTest, DrawsShaftThenHead) {
  const GlyphCase& c = GetParam();
  RecordingGraphics g;
  bplot(g, c.x, c.y, c.r, c.vsc, c.dx, c.dy, c.flg);

  const std::vector<std::string> solid = {"curve", "curve"};
  const std::vector<std::string> dashed = {"dashdb", "lined", "curve"};
  // A solid shaft is one two-point curve. A dashed shaft sets a pattern with dashdb and then draws
  // the shaft with lined. Either form is followed by the three-point head curve.
  ASSERT_EQ(g.names(), c.dashed ? dashed : solid);

  float tail_x, tail_y, head_x, head_y;
  if (c.dashed) {
    // The pattern is checked only as the exact integer passed to dashdb.
    EXPECT_EQ(g.calls[0].ints, std::vector<int>{162344});
    const std::vector<float>& e = g.calls[1].reals;
    tail_x = e[0], tail_y = e[1], head_x = e[2], head_y = e[3];
  } else {
    const GraphicsCall& shaft = g.calls[0];
    ASSERT_EQ(shaft.ints, std::vector<int>{2});
    tail_x = shaft.x[0], tail_y = shaft.y[0], head_x = shaft.x[1], head_y = shaft.y[1];
  }
  expect_point("tail", tail_x, tail_y, c.tail);
  expect_point("head", head_x, head_y, c.head);

  const GraphicsCall& head = g.calls.back();
  ASSERT_EQ(head.ints, std::vector<int>{3});
  expect_point("barb 1", head.x[0], head.y[0], c.barb1);
  // The head's middle point is the shaft's head itself, not a recomputation.
  EXPECT_EQ(head.x[1], head_x);
  EXPECT_EQ(head.y[1], head_y);
  expect_point("barb 2", head.x[2], head.y[2], c.barb2);

  // Only the scale arrow sets this flag. Its shaft and barbs are compared with exact float
  // equality, so any rounding drift in y fails the test.
  if (c.exactly_horizontal) {
    EXPECT_EQ(tail_y, c.y);
    EXPECT_EQ(head_y, c.y);
    EXPECT_EQ(head.y[0] - c.y, c.y - head.y[2]);  // barbs mirror about the shaft
  }
}

// Each instantiation is named after its case's name field, which gtest requires to be a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(WorkedCases, GlyphTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GlyphCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// At the dial centre with r 0, bplot records no call at all, whether the shaft would be solid or
// dashed.
TEST(GlyphAtPole, MakesNoCallForEitherShaft) {
  for (float flg : {0.0f, -1.0f}) {
    RecordingGraphics g;
    bplot(g, 0.0f, 0.0f, 0.0f, 0.001f, 100.0f, 50.0f, flg);
    EXPECT_TRUE(g.calls.empty()) << "flg " << flg;
  }
}

}  // namespace
