/*
 * Tests fulcir, which draws a polar frame through a Graphics interface: latitude circles, an outer
 * circle, two cross lines and text labels. draw_frame resets the global fig, sets botlat, hem and
 * two vecscale slots, and records every call in a RecordingGraphics. The tests then compare the
 * call names, their arguments and their point lists. Because fig is shared global state, a test
 * that changes it after draw_frame must clear the recorded calls before drawing again. All
 * geometry is checked at a frame radius of 8.
 */
#include "fulcir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "figure_state.h"
#include "recording_graphics.h"

namespace {

// A label of 26 blanks, matching the 26 bytes that the first plchhq call is checked to carry.
const std::string kBlankLabel(26, ' ');

// Starts from a fresh FigureState so that no field left by an earlier test changes the drawing.
// place_column and top_row fill the vecscale slots that set the overbar mark's x position and
// whether it is drawn.
RecordingGraphics draw_frame(float botlat, int hem, int place_column, int top_row) {
  fig = FigureState();
  fig.botlat = botlat;
  fig.hem = hem;
  fig.vecscale[kPanelColumn] = place_column;
  fig.vecscale[kTopRowFlag] = top_row;
  RecordingGraphics g;
  fulcir(g, 8.0f, kBlankLabel.c_str());
  return g;
}

float radius_of(const GraphicsCall& curve, int point) {
  return std::hypot(curve.x[point], curve.y[point]);
}

TEST(Fulcir, CallSequenceForBotlat50) {
  RecordingGraphics g = draw_frame(50.0f, 1, 1, 1);
  const std::vector<std::string> expected = {
      "gselnt", "gselnt", "gslwsc", "pcsetc", "gselnt",
      "gslwsc", "curve", "gslwsc", "curve", "gslwsc", "curve",  // latitude circles
      "gslwsc", "curve", "gslwsc",                              // outer circle
      "curve", "curve",                                         // cross lines
      "gselnt",
      "plchhq", "plchhq", "plchhq",                      // label, title, overbar
      "plchhq", "plchhq", "plchhq", "plchhq",            // hour labels
      "plchhq",                                          // latitude label
      "gselnt"};
  EXPECT_EQ(g.names(), expected);

  // The normalization transformations in the order they are selected: 0 first and last, 1 for the
  // three selections in between.
  const std::vector<int> selected = {0, 1, 1, 1, 0};
  std::vector<int> got;
  for (const GraphicsCall& c : g.only("gselnt")) got.push_back(c.ints[0]);
  EXPECT_EQ(got, selected);

  std::vector<float> widths;
  for (const GraphicsCall& c : g.only("gslwsc")) widths.push_back(c.reals[0]);
  // The fifth width, 4, is set just before the outer circle's curve. The sixth restores 1 for the
  // cross lines.
  EXPECT_EQ(widths, (std::vector<float>{1.0f, 1.0f, 1.0f, 1.0f, 4.0f, 1.0f}));
  EXPECT_EQ(g.only("pcsetc")[0].text, "FC - function code delimiter=:");
}

TEST(Fulcir, CirclesAndCrossLines) {
  RecordingGraphics g = draw_frame(50.0f, 1, 1, 1);
  std::vector<GraphicsCall> curves = g.only("curve");
  ASSERT_EQ(curves.size(), 6u);
  // The expected radii fit a circle count of (90 - botlat) / 10, truncated: botlat 50 gives 4, so
  // the circles lie at 8·k/4 and the last one is the outer circle.
  const float radii[] = {2.0f, 4.0f, 6.0f, 8.0f};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("circle " + std::to_string(k + 1));
    const GraphicsCall& c = curves[static_cast<size_t>(k)];
    // Latitude circles have 145 points and the outer circle has 141.
    ASSERT_EQ(c.ints[0], k < 3 ? 145 : 141);
    ASSERT_EQ(c.x.size(), static_cast<size_t>(c.ints[0]));
    for (int i = 0; i < c.ints[0]; ++i) EXPECT_NEAR(radius_of(c, i), radii[k], 1e-5);
    // Point 1 at 132.5 degrees from straight down, counter-clockwise.
    EXPECT_NEAR(c.x[0], radii[k] * std::sin(132.5 * M_PI / 180), 1e-5);
    EXPECT_NEAR(c.y[0], -radii[k] * std::cos(132.5 * M_PI / 180), 1e-5);
  }
  // Point 145 of a latitude circle closes it on point 1.
  EXPECT_NEAR(curves[0].x[144], curves[0].x[0], 1e-6);
  // Steps of 2.5 degrees explain both counts: 144 steps from 132.5 degrees make a full turn, and
  // the outer circle's 140 steps end at 482.5, which is 122.5 degrees.
  EXPECT_NEAR(curves[0].y[144], curves[0].y[0], 1e-6);
  // The outer circle stops at point 141, 122.5 degrees.
  EXPECT_NEAR(curves[3].x[140], 8.0 * std::sin(122.5 * M_PI / 180), 1e-5);

  // The horizontal cross line reaches 0.85 of the radius each way and the vertical one 0.88. Both
  // pass through the centre.
  EXPECT_EQ(curves[4].x, (std::vector<float>{-0.85f * 8.0f, 0.85f * 8.0f}));
  EXPECT_EQ(curves[4].y, (std::vector<float>{0.0f, 0.0f}));
  EXPECT_EQ(curves[5].x, (std::vector<float>{0.0f, 0.0f}));
  EXPECT_EQ(curves[5].y, (std::vector<float>{-0.88f * 8.0f, 0.88f * 8.0f}));
}

// The number of latitude circles follows botlat; a count of 1 or 0 leaves
// only the outer circle and is never a divisor.
TEST(Fulcir, CircleCountFollowsBotlat) {
  struct Case {
    float botlat;
    std::vector<float> circle_radii;
  };
  // With the same rule, 60 gives 3 circles at 8/3 and 16/3, 70 gives 2, and 45 truncates to 4. At
  // 80 and 85 the count is 1 or 0, which leaves no latitude circles.
  const Case cases[] = {
      {50.0f, {2.0f, 4.0f, 6.0f}},
      {60.0f, {8.0f / 3, 16.0f / 3}},
      {70.0f, {4.0f}},
      {45.0f, {2.0f, 4.0f, 6.0f}},
      {80.0f, {}},
      {85.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("botlat " + std::to_string(c.botlat));
    RecordingGraphics g = draw_frame(c.botlat, 1, 1, 0);
    std::vector<GraphicsCall> curves = g.only("curve");
    // The latitude circles come first, then the outer circle, then the two cross lines, hence
    // three curves beyond the circle count.
    ASSERT_EQ(curves.size(), c.circle_radii.size() + 3);
    for (size_t k = 0; k < c.circle_radii.size(); ++k) {
      EXPECT_EQ(curves[k].ints[0], 145);
      EXPECT_NEAR(radius_of(curves[k], 10), c.circle_radii[k], 1e-5);
      for (float x : curves[k].x) EXPECT_TRUE(std::isfinite(x));
    }
    EXPECT_EQ(curves[c.circle_radii.size()].ints[0], 141);
    EXPECT_NEAR(radius_of(curves[c.circle_radii.size()], 0), 8.0f, 1e-5);
  }
}

struct TextExpectation {
  float x, y;
  const char* text;
  int length;
  float size;
};

TEST(Fulcir, TextsOfATopRowPanel) {
  RecordingGraphics g = draw_frame(50.0f, 1, 2, 1);
  // Writes the 26-byte column title straight into fig. The calls from draw_frame are then dropped,
  // so only the second drawing is checked.
  std::memcpy(fig.column_title(), "  B:B:y:N: = 3.2 :L:n:U:T ", 26);
  g.calls.clear();
  fulcir(g, 8.0f, kBlankLabel.c_str());

  // The latitude label sits on the outer circle at step 195 of pi/72, that is 487.5 degrees, or
  // 127.5 from straight down. At radius 8 that gives about (6.35, 4.87), as checked below.
  const float lx = 8.0f * std::sin(static_cast<float>(143 + 52) * 3.14159265f / 72.0f);
  const float ly = -8.0f * std::cos(static_cast<float>(143 + 52) * 3.14159265f / 72.0f);
  // In drawing order: the blank label, the column title, the overbar mark, the hour labels 00, 06,
  // 12 and 18 at bottom, right, top and left, then the latitude label.
  const TextExpectation expected[] = {
      {-6.0f, 7.48f, "                          ", 26, 0.008f},
      {0.0f, 9.2f, "  B:B:y:N: = 3.2 :L:n:U:T ", 26, 0.01f},
      {-3.0f, 10.0f, "-", 1, 0.012f},
      {0.0f, -7.52f, "00", 2, 0.008f},
      {7.44f, 0.0f, "06", 2, 0.008f},
      {0.0f, 7.52f, "12", 2, 0.008f},
      {-7.44f, 0.0f, "18", 2, 0.008f},
      {lx, ly, " 50:KRL:.:PRU:", 14, 0.008f},
  };
  std::vector<GraphicsCall> texts = g.only("plchhq");
  ASSERT_EQ(texts.size(), 8u);
  for (size_t k = 0; k < texts.size(); ++k) {
    SCOPED_TRACE("text " + std::to_string(k + 1));
    const TextExpectation& e = expected[k];
    EXPECT_NEAR(texts[k].reals[0], e.x, 1e-5);
    EXPECT_NEAR(texts[k].reals[1], e.y, 1e-5);
    EXPECT_EQ(texts[k].text, std::string(e.text, static_cast<size_t>(e.length)));
    EXPECT_EQ(texts[k].ints[0], e.length);
    EXPECT_FLOAT_EQ(texts[k].reals[2], e.size);
    EXPECT_EQ(texts[k].reals[3], 0.0f);  // angle
    EXPECT_EQ(texts[k].reals[4], 0.0f);  // centred
  }
  EXPECT_NEAR(lx, 6.35f, 0.01f);
  EXPECT_NEAR(ly, 4.87f, 0.01f);
}

TEST(Fulcir, OverbarMarkByRowAndColumn) {
  struct Case {
    int column, top_row_flag;
    bool drawn;
    float x;
  };
  // The mark sits at y = 10, with x = -3.8 in columns 1 and 3 and x = -3.0 in columns 2 and 4.
  const Case cases[] = {
      {1, 1, true, -3.8f}, {2, 1, true, -3.0f}, {3, 1, true, -3.8f},
      {4, 1, true, -3.0f}, {1, 0, false, 0},    {4, 0, false, 0},
      {2, 2, false, 0},  // only exactly 1 draws the mark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column) + " flag " +
                 std::to_string(c.top_row_flag));
    RecordingGraphics g = draw_frame(50.0f, 1, c.column, c.top_row_flag);
    std::vector<GraphicsCall> marks;
    for (const GraphicsCall& t : g.only("plchhq"))
      if (t.text == "-") marks.push_back(t);
    ASSERT_EQ(marks.size(), c.drawn ? 1u : 0u);
    if (c.drawn) {
      EXPECT_NEAR(marks[0].reals[0], c.x, 1e-5);
      EXPECT_NEAR(marks[0].reals[1], 10.0f, 1e-5);
    }
  }
}

TEST(Fulcir, LatitudeLabelTakesTheSignOfHem) {
  struct Case {
    float botlat;
    int hem;
    const char* label;
  };
  // The label starts with a blank for hem 1 and a minus sign for hem -1, followed by the whole
  // degrees of botlat.
  const Case cases[] = {
      {50.0f, 1, " 50:KRL:.:PRU:"},
      {50.0f, -1, "-50:KRL:.:PRU:"},
      {60.7f, -1, "-60:KRL:.:PRU:"},  // truncated toward zero
      {60.7f, 1, " 60:KRL:.:PRU:"},
  };
  for (const Case& c : cases) {
    RecordingGraphics g = draw_frame(c.botlat, c.hem, 1, 0);
    const GraphicsCall label = g.only("plchhq").back();
    EXPECT_EQ(label.text, c.label) << "botlat " << c.botlat << " hem " << c.hem;
    EXPECT_EQ(label.ints[0], 14);
  }
}

// Later calls draw the same frame as the first, from the kept unit circle.
TEST(Fulcir, EveryCallDrawsTheSameFrame) {
  RecordingGraphics first = draw_frame(50.0f, 1, 1, 1);
  RecordingGraphics again = draw_frame(50.0f, 1, 1, 1);
  // Point lists are compared exactly, not within a tolerance, so the second call must reproduce
  // every coordinate bit for bit.
  std::vector<GraphicsCall> a = first.only("curve"), b = again.only("curve");
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(a[k].x, b[k].x);
    EXPECT_EQ(a[k].y, b[k].y);
  }
}

}  // namespace
