#include "figure_driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "figure_state.h"
#include "record_lines.h"
#include "recording_graphics.h"
#include "test_support.h"

namespace {

TEST(DateText, YearDayMonthWithLeadingZeros) {
  struct Case {
    LocalDate date;  // month, day, two-digit year
    const char* text;
  };
  const Case cases[] = {
      {{3, 7, 24}, "24/07/03"},
      {{1, 1, 0}, "00/01/01"},
      {{11, 9, 7}, "07/09/11"},
      {{12, 31, 99}, "99/31/12"},
  };
  for (const Case& c : cases) {
    char text[8];
    format_date_text(c.date, text);
    EXPECT_EQ(std::string(text, 8), c.text);
  }
}

// Runs the whole figure into the recording backend in a folder of panel
// files, restoring the working directory afterwards.
struct RecordedRun {
  RecordingGraphics g;
  std::string out;
  int status = -1;
};

RecordedRun record_run(const ScratchDir& dir, const LocalDate& date) {
  RecordedRun run;
  char here[4096];
  EXPECT_NE(getcwd(here, sizeof here), nullptr);
  EXPECT_EQ(chdir(dir.path().c_str()), 0);
  fig = FigureState();
  testing::internal::CaptureStdout();
  run.status = run_figure(run.g, date);
  run.out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(chdir(here), 0);
  return run;
}

TEST(FigureDriver, BannerThenTheDriversOwnCallsAroundEightPanels) {
  ScratchDir dir;
  write_panels(dir);
  RecordedRun run = record_run(dir, LocalDate{3, 7, 24});
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> lines = lines_of(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " Running zq41 on 24/07/03");
  EXPECT_EQ(std::string(fig.date_text(), 8), "24/07/03");

  const std::vector<GraphicsCall>& calls = run.g.calls;
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[0].name, "opngks");
  EXPECT_EQ(calls[1].name, "gsclip");
  EXPECT_EQ(calls[1].ints, std::vector<int>{0});
  EXPECT_EQ(calls[2].name, "gslwsc");
  EXPECT_EQ(calls[2].reals, std::vector<float>{4.0f});
  EXPECT_EQ(calls[calls.size() - 2].name, "gsclip");
  EXPECT_EQ(calls[calls.size() - 2].ints, std::vector<int>{1});
  EXPECT_EQ(calls.back().name, "clsgks");
  EXPECT_EQ(run.g.only("opngks").size(), 1u);
  EXPECT_EQ(run.g.only("clsgks").size(), 1u);
  EXPECT_EQ(run.g.only("gsclip").size(), 2u);

  // Without kept points each panel maps its dial window, then its vector
  // window, on its own viewport, in the order of the places.
  std::vector<GraphicsCall> sets = run.g.only("set");
  ASSERT_EQ(sets.size(), 16u);
  const float thmax = 0.69813174f;
  for (int p = 0; p < 8; ++p) {
    SCOPED_TRACE("place " + std::to_string(p + 1));
    const GraphicsCall& dial = sets[static_cast<size_t>(2 * p)];
    const GraphicsCall& vectors = sets[static_cast<size_t>(2 * p + 1)];
    EXPECT_FLOAT_EQ(dial.reals[0], 0.005f + 0.25f * static_cast<float>(p % 4));
    EXPECT_FLOAT_EQ(dial.reals[2], p < 4 ? 0.63f : 0.33f);
    EXPECT_EQ(dial.reals[4], -8.0f);
    EXPECT_EQ(vectors.reals[4], -thmax);
    EXPECT_EQ(vectors.reals[7], thmax);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(vectors.reals[k], dial.reals[k]);
  }
  // Eight frames: three latitude circles and one outer circle each.
  int circles = 0, outer = 0;
  for (const GraphicsCall& c : run.g.only("curve")) {
    circles += c.ints[0] == 145;
    outer += c.ints[0] == 141;
  }
  EXPECT_EQ(circles, 24);
  EXPECT_EQ(outer, 8);
  // The run leaves the last panel's settings in the figure state.
  EXPECT_EQ(std::vector<int>(fig.vecscale, fig.vecscale + 4), (std::vector<int>{1, 0, 0, 4}));
  EXPECT_EQ(fig.botlat, 50.0f);
}

// Each panel is read before its dial is drawn, so a dial's latitude label
// carries the sign of its own panel's first kept point; a panel without a
// kept point keeps the sign already in force.
TEST(FigureDriver, LatitudeLabelOfEachDialFollowsItsOwnPanel) {
  ScratchDir dir;
  write_panels(dir);
  const std::string tag = "      synthetic tag   00000000\ncaption\n";
  const std::string south = point_record("-70.0", "6.0", "10.0", "1.0", "10.0", "1.0", "1.0");
  const std::string north = point_record("70.0", "6.0", "10.0", "1.0", "10.0", "1.0", "1.0");
  const std::string dropped = point_record("60.0", "6.0", "10.0", "1.0", "10.0", "1.0", "0.0");
  dir.write(kPanelNames[0], tag + south + "\n" + north + "\n");  // -1 from its first point
  dir.write(kPanelNames[1], tag);                                   // keeps -1
  dir.write(kPanelNames[2], tag + dropped + "\n" + north + "\n"); // +1: the kept one counts
  dir.write(kPanelNames[4], tag + "   1   0.0   0.0    0.0   0.0   0.0\n" + south + "\n");

  RecordedRun run = record_run(dir, LocalDate{3, 7, 24});
  ASSERT_EQ(run.status, 0);
  std::vector<std::string> labels;
  for (const GraphicsCall& c : run.g.only("plchhq"))
    if (c.ints[0] == 14) labels.push_back(c.text.substr(0, 3));
  EXPECT_EQ(labels, (std::vector<std::string>{"-50", "-50", " 50", " 50", "-50", "-50",
                                              "-50", "-50"}));
}

}  // namespace
