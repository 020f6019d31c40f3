// The example figure end to end: the shipped panel files through the built
// program and the real graphics library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// What the report lines of the shipped examples show, place by place.
struct PanelCounts {
  int nrd, npts, hem;
};
const PanelCounts kExampleCounts[8] = {
    {87, 85, 1}, {87, 81, 1}, {87, 82, 1}, {87, 84, 1},
    {87, 83, 1}, {87, 80, 1}, {87, 83, -1}, {87, 82, 1},
};

std::string right(int value, int width) {
  std::string s = std::to_string(value);
  return std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
}

// The examples write every number with its decimal point, so a plain
// conversion of the columns reads them.
float column_value(const std::string& line, int first_column, int width) {
  return std::strtof(line.substr(static_cast<size_t>(first_column - 1),
                                 static_cast<size_t>(width)).c_str(), nullptr);
}

// For each arrow the figure draws, in drawing order, whether its shaft is
// dashed: the kept records on the dial, panel by panel, and the scale arrow
// of each column-4 panel with kept points.
std::vector<bool> expected_arrows() {
  std::vector<bool> dashed;
  for (int place = 0; place < 8; ++place) {
    std::vector<std::string> lines =
        lines_of(read_file(std::string(VELODIAL_EXAMPLES) + "/" + kPanelNames[place]));
    int kept = 0;
    for (size_t k = 2; k < lines.size() && k < 2 + 145; ++k) {
      const std::string& rec = lines[k];
      if (column_value(rec, 104, 7) < 0.001f) continue;
      ++kept;
      float lat = column_value(rec, 29, 6);
      if (std::fabs(lat) < 50.0f) continue;  // beyond the dial
      float v = column_value(rec, 76, 7), sv = column_value(rec, 83, 7);
      float u = column_value(rec, 90, 7), su = column_value(rec, 97, 7);
      dashed.push_back(((su * su + sv * sv) * 4.0f) / ((u * u + v * v) + 3.0f) > 1.0f);
    }
    if (place % 4 == 3 && kept > 0) dashed.push_back(false);
  }
  return dashed;
}

void copy_examples(const ScratchDir& dir, bool beyond_the_dial) {
  for (const char* name : kPanelNames) {
    std::vector<std::string> lines =
        lines_of(read_file(std::string(VELODIAL_EXAMPLES) + "/" + name));
    std::string out;
    for (size_t k = 0; k < lines.size(); ++k) {
      std::string line = lines[k];
      // Latitude 45 with the record's own sign: kept, never drawn.
      if (beyond_the_dial && k >= 2)
        line.replace(28, 6, column_value(line, 29, 6) < 0.0f ? " -45.0" : "  45.0");
      out += line + "\n";
    }
    dir.write(name, out);
  }
}

double length(std::pair<int, int> a, std::pair<int, int> b) {
  return std::hypot(a.first - b.first, a.second - b.second);
}

TEST(ExampleFigure, ReportLinesColumnForColumn) {
  ScratchDir dir;
  copy_examples(dir, false);
  RunResult r = run_velodial(dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  std::vector<std::string> expected = {todays_banner()};
  for (const PanelCounts& c : kExampleCounts) {
    expected.push_back(" NRD AVIDM =" + right(c.nrd, 3) + "   0.00");
    expected.push_back(kCountsLine);
    expected.push_back(" np npts =  1" + right(c.npts, 6) + std::string(32, ' ') + right(c.hem, 2));
  }
  EXPECT_EQ(lines_of(r.out), expected);
  EXPECT_EQ(frame_count(dir.path()), 1);
}

TEST(ExampleFigure, OneHeadPerDrawnArrowAndDashedShaftsInPieces) {
  ScratchDir data, beyond;
  copy_examples(data, false);
  copy_examples(beyond, true);
  ASSERT_EQ(run_velodial(data.path()).status, 0);
  RunResult moved = run_velodial(beyond.path());
  ASSERT_EQ(moved.status, 0) << moved.err;
  // Moving the points off the dial changes nothing that is printed.
  EXPECT_EQ(moved.out, run_velodial(data.path()).out);

  MetafileDump with_arrows = dump_metafile(data.path());
  MetafileDump without = dump_metafile(beyond.path());
  auto three_point = [](const MetafileDump& d) {
    int n = 0;
    for (const MetaPolyline& p : d.polylines) n += p.points.size() == 3;
    return n;
  };
  std::vector<bool> arrows = expected_arrows();
  int scale_arrows = 2, data_arrows = static_cast<int>(arrows.size()) - scale_arrows;
  EXPECT_EQ(three_point(with_arrows) - three_point(without), data_arrows);

  // The arrows are the polylines at width 2: each arrow's shaft pieces,
  // then its three-point head (barb, head, barb).
  std::vector<std::vector<MetaPolyline>> shafts;
  std::vector<MetaPolyline> heads, pieces;
  for (const MetaPolyline& p : with_arrows.polylines) {
    if (p.width != 2.0) continue;
    if (p.points.size() == 3) {
      heads.push_back(p);
      shafts.push_back(pieces);
      pieces.clear();
    } else {
      pieces.push_back(p);
    }
  }
  EXPECT_TRUE(pieces.empty());
  ASSERT_EQ(heads.size(), arrows.size());

  int dashed_in_three_or_more = 0;
  for (size_t k = 0; k < arrows.size(); ++k) {
    SCOPED_TRACE("arrow " + std::to_string(k + 1));
    auto head = heads[k].points[1];
    // Each barb is 0.15 sqrt(2) of a half shaft.
    double shaft = length(head, heads[k].points[0]) * 2.0 / (0.15 * std::sqrt(2.0));
    if (!arrows[k]) {
      ASSERT_EQ(shafts[k].size(), 1u);
      const MetaPolyline& s = shafts[k][0];
      ASSERT_EQ(s.points.size(), 2u);
      EXPECT_LE(length(s.points[1], head), 1.5);
      if (shaft > 400) {  // long enough for the rounded barb to measure it
        EXPECT_NEAR(length(s.points[0], s.points[1]) / shaft, 1.0, 0.05);
      }
    } else {
      double drawn = 0;
      for (const MetaPolyline& s : shafts[k]) {
        ASSERT_EQ(s.points.size(), 2u);
        drawn += length(s.points[0], s.points[1]);
      }
      // A dash pattern of 7 drawn bits in 16, starting with a gap.
      if (shaft > 400) {  // long enough for the rounded barb to measure it
        EXPECT_LT(drawn, 0.82 * shaft + 2.0 * static_cast<double>(shafts[k].size()));
      }
      dashed_in_three_or_more += shafts[k].size() >= 3;
    }
  }
  EXPECT_GT(dashed_in_three_or_more, 0);
}

}  // namespace
