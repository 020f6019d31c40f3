/*
 * Checks the panel set-up against a table of eight places, two rows of four columns, and then the
 * graphics calls made by the dial step and the vector-window step. panel_setup writes into the
 * global fig: the four edges, the vecscale values, a column title and a blanked stretch of the
 * label text. The two steps then read fig.edges, so set-up has to run before them.
 * RecordingGraphics keeps each call's name and arguments in order for the checks.
 */
#include "panel_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "figure_state.h"
#include "recording_graphics.h"

namespace {

// One row per place, holding the expected edges, vecscale values and column title; columns step by
// 0.25 from 0.005, so place 3 has left 0.005 + 2 × 0.25 = 0.505 and right 0.505 + 0.24 = 0.745.
struct PlaceCase {
  int place;
  float left, right, bottom, top;
  int scale_arrow, top_row, column;
  const char* title;  // 26 bytes
};

const PlaceCase kPlaces[] = {
    {1, 0.005f, 0.245f, 0.63f, 0.87f, 0, 1, 1, " B:B:y:N: = -3.2 :L:n:U:T "},
    {2, 0.255f, 0.495f, 0.63f, 0.87f, 0, 1, 2, "  B:B:y:N: = 3.2 :L:n:U:T "},
    {3, 0.505f, 0.745f, 0.63f, 0.87f, 0, 1, 3, " B:B:z:N: = -2.0 :L:n:U:T "},
    {4, 0.755f, 0.995f, 0.63f, 0.87f, 1, 1, 4, "  B:B:z:N: = 2.0 :L:n:U:T "},
    {5, 0.005f, 0.245f, 0.33f, 0.57f, 0, 0, 1, "                          "},
    {6, 0.255f, 0.495f, 0.33f, 0.57f, 0, 0, 2, "                          "},
    {7, 0.505f, 0.745f, 0.33f, 0.57f, 0, 0, 3, "                          "},
    {8, 0.755f, 0.995f, 0.33f, 0.57f, 1, 0, 4, "                          "},
};

// The places in table order, as the driver runs them, so that each place
// also shows what the one before it leaves behind.
TEST(PanelSetup, WritesTheLayoutTableForAllEightPlaces) {
  // Not reset per place, so place 5 has to blank the title and clear the scale-arrow flag that
  // place 4 set.
  fig = FigureState();
  for (const PlaceCase& c : kPlaces) {
    SCOPED_TRACE("place " + std::to_string(c.place));
    panel_setup(c.place);
    EXPECT_FLOAT_EQ(fig.edges[kLeft], c.left);
    EXPECT_FLOAT_EQ(fig.edges[kRight], c.right);
    EXPECT_FLOAT_EQ(fig.edges[kBottom], c.bottom);
    EXPECT_FLOAT_EQ(fig.edges[kTop], c.top);
    // Each panel is 0.24 square; the tolerance absorbs float rounding in the subtraction.
    EXPECT_NEAR(fig.edges[kRight] - fig.edges[kLeft], 0.24f, 1e-6f);
    EXPECT_NEAR(fig.edges[kTop] - fig.edges[kBottom], 0.24f, 1e-6f);
    EXPECT_EQ(fig.vecscale[kScaleArrowFlag], c.scale_arrow);
    EXPECT_EQ(fig.vecscale[kVecscaleUnused], 0);
    EXPECT_EQ(fig.vecscale[kTopRowFlag], c.top_row);
    EXPECT_EQ(fig.vecscale[kPanelColumn], c.column);
    EXPECT_EQ(std::string(fig.column_title(), kColumnTitleWidth), c.title);
    // With a fresh FigureState all 52 characters come out blank, although set-up writes only
    // characters 9 to 26 of them, as the next test shows.
    EXPECT_EQ(std::string(fig.lbls, 52), std::string(52, ' '));
    // The set-up touches neither the date text nor the report text.
    EXPECT_EQ(std::string(fig.date_text(), kDateTextWidth), std::string(8, '\0'));
    EXPECT_EQ(std::string(fig.dattim, 38), std::string(30, '\0') + std::string(8, ' '));
  }
}

TEST(PanelSetup, BlanksCharacters9To26OfTheLabelTextOnly) {
  fig = FigureState();
  // Filling past 52 with a marker makes any write outside the expected stretch show.
  for (int k = 0; k < 60; ++k) fig.lbls[k] = 'x';
  panel_setup(3);
  // 8 + 18 + 34 = 60: zero-based indices 8 to 25 are blanked and the rest are kept.
  EXPECT_EQ(std::string(fig.lbls, 60),
            std::string(8, 'x') + std::string(18, ' ') + std::string(34, 'x'));
}

TEST(PanelSteps, DialStepThenVectorWindowStep) {
  fig = FigureState();
  panel_setup(6);
  RecordingGraphics g;
  dial_step(g);
  const size_t dial_calls = g.calls.size();
  const float thmax = 0.69813174f;
  vector_window_step(g, thmax);

  ASSERT_GE(g.calls.size(), 4u);
  const GraphicsCall& dial_set = g.calls[0];
  EXPECT_EQ(dial_set.name, "set");
  const float* e = fig.edges;
  EXPECT_EQ(dial_set.reals,
            (std::vector<float>{e[0], e[1], e[2], e[3], -8.0f, 8.0f, -8.0f, 8.0f}));
  EXPECT_EQ(dial_set.ints, std::vector<int>{1});
  EXPECT_EQ(g.calls[1].name, "gselnt");
  EXPECT_EQ(g.calls[1].ints, std::vector<int>{1});
  // Then the dial frame, which begins by selecting transformation 0 and
  // ends with it selected.
  EXPECT_EQ(g.calls[2].name, "gselnt");
  EXPECT_EQ(g.calls[2].ints, std::vector<int>{0});
  EXPECT_EQ(g.calls[dial_calls - 1].name, "gselnt");
  EXPECT_EQ(g.calls[dial_calls - 1].ints, std::vector<int>{0});
  // There are two set calls in all, one per step, so the dial frame makes none of its own.
  EXPECT_EQ(g.only("set").size(), 2u);

  // The vector-window step adds exactly one call, a set with the same viewport and a window of
  // ±thmax on both axes.
  ASSERT_EQ(g.calls.size(), dial_calls + 1);
  const GraphicsCall& vector_set = g.calls.back();
  EXPECT_EQ(vector_set.name, "set");
  EXPECT_EQ(vector_set.reals,
            (std::vector<float>{e[0], e[1], e[2], e[3], -thmax, thmax, -thmax, thmax}));
  EXPECT_EQ(vector_set.ints, std::vector<int>{1});
}

}  // namespace
