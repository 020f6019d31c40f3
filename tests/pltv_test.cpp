// The panel vector plot with its legends and scale arrow, through the
// recording backend.
#include "pltv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "figure_state.h"
#include "recording_graphics.h"

namespace {

// The dial's colatitude extent for botlat 50, in radians (40 degrees).
const float kThmax = 0.69813174f;
// Total length of an arrow of magnitude iscl1: 10 degrees of colatitude.
const float kTenDegrees = 0.17453292f;

// One input point for plot; a brace list fills lat, tloc, then u, v, su, sv in that order, so
// {90.0f, 5.0f, 100.0f, 50.0f} has u 100 and v 50, while fields left out give a zero vector with
// no spread and ca 1, sa 0.
struct DataPoint {
  float lat, tloc;
  float u = 0.0f, v = 0.0f, su = 0.0f, sv = 0.0f;
  float ca = 1.0f, sa = 0.0f;
};

// The viewport of the top row's column-4 panel.
void set_panel(int scale_arrow_flag) {
  // Starting from a fresh FigureState keeps whatever an earlier plot left in fig out of this one;
  // the four edges are what set's first four reals must equal.
  fig = FigureState();
  fig.edges[kLeft] = 0.755f;
  fig.edges[kRight] = 0.995f;
  fig.edges[kBottom] = 0.63f;
  fig.edges[kTop] = 0.87f;
  // In the tests below only the value 1 adds the scale arrow after the texts; 0 and 2 give the
  // same closing calls.
  fig.vecscale[kScaleArrowFlag] = scale_arrow_flag;
}

// Splits the points into the eight parallel arrays pltv takes and returns the recorder holding
// every call; the vectors outlive the call, so the data() pointers stay valid while pltv reads
// them. The default iscl1 of 200 is the magnitude whose arrow spans ten degrees and whose legend
// reads " 200 m/s".
RecordingGraphics plot(const std::vector<DataPoint>& points, int scale_arrow_flag = 0,
                       int iscl1 = 200) {
  set_panel(scale_arrow_flag);
  std::vector<float> lat, tloc, ca, sa, u, v, su, sv;
  for (const DataPoint& p : points) {
    lat.push_back(p.lat), tloc.push_back(p.tloc), ca.push_back(p.ca), sa.push_back(p.sa);
    u.push_back(p.u), v.push_back(p.v), su.push_back(p.su), sv.push_back(p.sv);
  }
  RecordingGraphics g;
  pltv(g, static_cast<int>(points.size()), lat.data(), tloc.data(), ca.data(), sa.data(),
       u.data(), v.data(), su.data(), sv.data(), iscl1, " m/s");
  return g;
}

// One arrow as the recorded calls show it.
struct Glyph {
  // True when the shaft was drawn by lined, which follows a dashdb call, and false when it was a
  // two-point curve.
  bool dashed;
  float tail_x, tail_y, head_x, head_y;
  float centre_x() const { return (tail_x + head_x) * 0.5f; }
  float centre_y() const { return (tail_y + head_y) * 0.5f; }
  float length() const { return std::hypot(head_x - tail_x, head_y - tail_y); }
};

// The arrows among calls [from, to), each found by its three-point head.
std::vector<Glyph> glyphs_in(const RecordingGraphics& g, size_t from, size_t to) {
  std::vector<Glyph> out;
  // Starting at from + 1 keeps k - 1 inside the range, since each three-point head is paired with
  // the call just before it as its shaft.
  for (size_t k = from + 1; k < to; ++k) {
    const GraphicsCall& c = g.calls[k];
    if (c.name != "curve" || c.ints[0] != 3) continue;
    const GraphicsCall& shaft = g.calls[k - 1];
    // A lined shaft carries its ends in reals as xa, ya, xb, yb; a curve shaft carries them as its
    // first two x and y points.
    if (shaft.name == "lined") {
      out.push_back({true, shaft.reals[0], shaft.reals[1], shaft.reals[2], shaft.reals[3]});
    } else {
      out.push_back({false, shaft.x[0], shaft.y[0], shaft.x[1], shaft.y[1]});
    }
  }
  return out;
}

// Returns the index of the first gselnt, or calls.size() when there is none; with no data arrow at
// all it is 1, right after set.
size_t first_gselnt(const RecordingGraphics& g) {
  size_t k = 0;
  while (k < g.calls.size() && g.calls[k].name != "gselnt") ++k;
  return k;
}

// The data arrows: everything before the closing steps.
std::vector<Glyph> data_glyphs(const RecordingGraphics& g) {
  // The closing steps open with gselnt, so every head before it belongs to a data point.
  return glyphs_in(g, 0, first_gselnt(g));
}

// The scale arrow, when drawn: after the texts.
std::vector<Glyph> scale_glyphs(const RecordingGraphics& g) {
  // After the first gselnt only the scale arrow has a three-point head, since the legends and
  // titles are plchhq calls.
  return glyphs_in(g, first_gselnt(g), g.calls.size());
}

std::vector<std::string> names_from(const RecordingGraphics& g, size_t from) {
  std::vector<std::string> all = g.names();
  return std::vector<std::string>(all.begin() + static_cast<long>(from), all.end());
}

// After the data arrows: texts under transformation 0, back to 1, a pair of width changes that is
// empty without the scale arrow and holds its shaft and head with it, then two more gselnt.
const std::vector<std::string> kClosingWithoutArrow = {
    "gselnt", "plchhq", "plchhq", "plchhq", "plchhq", "gselnt",
    "gslwsc", "gslwsc", "gselnt", "gselnt"};
const std::vector<std::string> kClosingWithArrow = {
    "gselnt", "plchhq", "plchhq", "plchhq", "plchhq", "gselnt",
    "gslwsc", "curve", "curve", "gslwsc", "gselnt", "gselnt"};

struct SkipCase {
  float lat;
  bool drawn;
};
std::ostream& operator<<(std::ostream& os, const SkipCase& c) { return os << "lat " << c.lat; }

class SkipBoundary : public testing::TestWithParam<SkipCase> {};

// With botlat 50, a point at latitude 50 of either sign lies on the outer circle and is drawn,
// while 49.9 or 0 falls beyond it and makes no call. A zero vector's glyph sits on the point, so
// at 00 h its centre is (0, -thmax).
TEST_P(SkipBoundary, DrawsUpToTheOuterCircleOnly) {
  const SkipCase c = GetParam();
  RecordingGraphics g = plot({{c.lat, 0.0f}});
  std::vector<Glyph> drawn = data_glyphs(g);
  if (!c.drawn) {
    // Index 1 means only set came before the closing steps.
    EXPECT_EQ(first_gselnt(g), 1u) << "a skipped point makes no call after set";
    EXPECT_TRUE(drawn.empty());
    return;
  }
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].centre_x(), 0.0f, 1e-7f);
  EXPECT_NEAR(drawn[0].centre_y(), -kThmax, 1e-7f) << "on the outer circle at 00 h";
}

INSTANTIATE_TEST_SUITE_P(Latitudes, SkipBoundary,
                         testing::Values(SkipCase{50.0f, true}, SkipCase{-50.0f, true},
                                         SkipCase{49.9f, false}, SkipCase{-49.9f, false},
                                         SkipCase{0.0f, false}));

// Only the latitude's sign differs and every call matches exactly, so the point is placed and its
// arrow turned by the size of the latitude alone; these spreads make the arrow dashed, so the
// dashed path is compared as well.
TEST(PltvHemispheres, NorthAndSouthGiveTheSameArrow) {
  DataPoint north{70.0f, 3.5f};
  north.u = 120.0f, north.v = -40.0f, north.su = 90.0f, north.sv = 60.0f;
  DataPoint south = north;
  south.lat = -70.0f;
  RecordingGraphics gn = plot({north});
  RecordingGraphics gs = plot({south});
  ASSERT_EQ(gn.names(), gs.names());
  for (size_t k = 0; k < gn.calls.size(); ++k) {
    EXPECT_EQ(gn.calls[k].x, gs.calls[k].x) << k;
    EXPECT_EQ(gn.calls[k].y, gs.calls[k].y) << k;
    EXPECT_EQ(gn.calls[k].reals, gs.calls[k].reals) << k;
  }
  ASSERT_EQ(data_glyphs(gn).size(), 1u);
  EXPECT_TRUE(data_glyphs(gn)[0].dashed);
}

struct PlaceCase {
  float tloc;
  float x, y;  // in units of thmax
};
std::ostream& operator<<(std::ostream& os, const PlaceCase& c) { return os << "tloc " << c.tloc; }

class LocalTimePlaces : public testing::TestWithParam<PlaceCase> {};

// A zero vector draws tail and head on the point itself, so the tail gives the point's place:
// angle is tloc times 15 degrees, x = sin(angle) r and y = -cos(angle) r. For tloc 6 the angle is
// 90 degrees, giving (thmax, 0).
TEST_P(LocalTimePlaces, PutsTheOuterCirclePointAtItsHour) {
  const PlaceCase c = GetParam();
  // A zero vector: tail and head lie on the point itself.
  std::vector<Glyph> drawn = data_glyphs(plot({{50.0f, c.tloc}}));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].tail_x, c.x * kThmax, 1e-6f);
  EXPECT_NEAR(drawn[0].tail_y, c.y * kThmax, 1e-6f);
  EXPECT_EQ(drawn[0].tail_x, drawn[0].head_x);
  EXPECT_EQ(drawn[0].tail_y, drawn[0].head_y);
}

// 24 h lands where 00 h does and -6 h where 18 h does, so the hour is not held to 0..24.
INSTANTIATE_TEST_SUITE_P(Hours, LocalTimePlaces,
                         testing::Values(PlaceCase{0.0f, 0.0f, -1.0f},
                                         PlaceCase{6.0f, 1.0f, 0.0f},
                                         PlaceCase{12.0f, 0.0f, 1.0f},
                                         PlaceCase{18.0f, -1.0f, 0.0f},
                                         PlaceCase{24.0f, 0.0f, -1.0f},
                                         PlaceCase{-6.0f, -1.0f, 0.0f}));

struct SpreadCase {
  const char* what;
  float u, v, su, sv;
  bool dashed;
};
std::ostream& operator<<(std::ostream& os, const SpreadCase& c) { return os << c.what; }

class SpreadRatio : public testing::TestWithParam<SpreadCase> {};

// Each case fixes whether the one arrow is dashed; a dashed arrow also makes exactly one dashdb
// call, a solid one none.
TEST_P(SpreadRatio, DashesOnlyAboveOne) {
  const SpreadCase c = GetParam();
  DataPoint p{70.0f, 2.0f};
  p.u = c.u, p.v = c.v, p.su = c.su, p.sv = c.sv;
  RecordingGraphics g = plot({p});
  std::vector<Glyph> drawn = data_glyphs(g);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].dashed, c.dashed) << c.what;
  EXPECT_EQ(g.only("dashdb").size(), c.dashed ? 1u : 0u) << c.what;
}

// A ratio of exactly 1 stays solid whether reached through u and su or through v and sv, while
// 1.21 dashes; a zero vector stays solid with no spread but dashes once su is 1.
INSTANTIATE_TEST_SUITE_P(
    Boundary, SpreadRatio,
    testing::Values(SpreadCase{"q exactly 1", 1.0f, 0.0f, 1.0f, 0.0f, false},
                    SpreadCase{"q 1.21", 1.0f, 0.0f, 1.1f, 0.0f, true},
                    SpreadCase{"q exactly 1 through v and sv", 0.0f, 1.0f, 0.0f, 1.0f, false},
                    SpreadCase{"zero vector, no spread", 0.0f, 0.0f, 0.0f, 0.0f, false},
                    SpreadCase{"zero vector, su 1: q 4/3", 0.0f, 0.0f, 1.0f, 0.0f, true}));

struct DirectionCase {
  const char* what;
  float tloc, u, v, ca, sa;
  float dir_x, dir_y;  // unit direction from tail to head
};
std::ostream& operator<<(std::ostream& os, const DirectionCase& c) { return os << c.what; }

class ArrowDirection : public testing::TestWithParam<DirectionCase> {};

// With u or v of 200 and iscl1 200, every arrow is ten degrees of colatitude long whatever its
// direction, and its midpoint is the point's place on the dial.
TEST_P(ArrowDirection, PointsAlongItsComponentsAndIsCentredOnThePoint) {
  const DirectionCase c = GetParam();
  DataPoint p{70.0f, c.tloc};
  p.u = c.u, p.v = c.v, p.ca = c.ca, p.sa = c.sa;
  std::vector<Glyph> drawn = data_glyphs(plot({p}));
  ASSERT_EQ(drawn.size(), 1u);
  const Glyph& a = drawn[0];
  EXPECT_NEAR(a.length(), kTenDegrees, 2e-6f) << c.what;
  EXPECT_NEAR((a.head_x - a.tail_x) / a.length(), c.dir_x, 1e-5f) << c.what;
  EXPECT_NEAR((a.head_y - a.tail_y) / a.length(), c.dir_y, 1e-5f) << c.what;
  // Colatitude of latitude 70, placed at the hour's angle.
  const float r = 20.0f / 57.295776f;
  const float angle = c.tloc * 0.2617994f;
  EXPECT_NEAR(a.centre_x(), std::sin(angle) * r, 1e-6f) << c.what;
  EXPECT_NEAR(a.centre_y(), -std::cos(angle) * r, 1e-6f) << c.what;
}

// u points away from the pole and v along local time, so on screen both turn with the hour: at 00
// h outward is down and local time right, at 06 h outward is right and local time up. With ca 0
// and sa 1 the u component is turned fully onto the local-time direction.
INSTANTIATE_TEST_SUITE_P(
    Components, ArrowDirection,
    testing::Values(
        DirectionCase{"00 h, u outward: down", 0.0f, 200.0f, 0.0f, 1.0f, 0.0f, 0.0f, -1.0f},
        DirectionCase{"00 h, v local time: right", 0.0f, 0.0f, 200.0f, 1.0f, 0.0f, 1.0f, 0.0f},
        DirectionCase{"06 h, u outward: right", 6.0f, 200.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f},
        DirectionCase{"06 h, v local time: up", 6.0f, 0.0f, 200.0f, 1.0f, 0.0f, 0.0f, 1.0f},
        DirectionCase{"00 h, ca 0 sa 1 turn u onto local time", 0.0f, 200.0f, 0.0f, 0.0f,
                      1.0f, 1.0f, 0.0f},
        DirectionCase{"12 h, u outward: up", 12.0f, 200.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f}));

// At latitude 90 the point passes the skip test, so the width goes to 2 and back to 1, yet no
// shaft or head is drawn between those two calls, even with u 100 and v 50.
TEST(PltvPole, PointAtThePoleIsNotSkippedButHasNoArrow) {
  RecordingGraphics g = plot({{90.0f, 5.0f, 100.0f, 50.0f}});
  const std::vector<std::string> want_start = {"set", "gslwsc", "gslwsc"};
  std::vector<std::string> names = g.names();
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), want_start);
  EXPECT_EQ(names_from(g, 3), kClosingWithoutArrow);
}

class AllBeyondTheDial : public testing::TestWithParam<int> {};

TEST_P(AllBeyondTheDial, StillSetsTheWindowAndDrawsTheClosingSteps) {
  const int flag = GetParam();
  // Latitudes 40 and -10 both lie beyond the 50-degree edge, so only the closing steps follow set;
  // the scale arrow still follows the flag.
  RecordingGraphics g = plot({{40.0f, 3.0f, 100.0f}, {-10.0f, 9.0f, 0.0f, 100.0f}}, flag);
  ASSERT_FALSE(g.calls.empty());
  EXPECT_EQ(g.calls[0].name, "set");
  EXPECT_EQ(names_from(g, 1), flag == 1 ? kClosingWithArrow : kClosingWithoutArrow);
  EXPECT_EQ(scale_glyphs(g).size(), flag == 1 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(ScaleArrowFlag, AllBeyondTheDial, testing::Values(0, 1, 2));

TEST(PltvCallSequence, OneColumnFourCall) {
  DataPoint dashed{60.0f, 3.0f, 10.0f, 0.0f, 20.0f, 0.0f};
  DataPoint beyond{45.0f, 3.0f, 10.0f};
  DataPoint solid{-80.0f, 21.0f, 50.0f, -50.0f, 1.0f, 1.0f};
  RecordingGraphics g = plot({dashed, beyond, solid}, 1);

  // Each drawn point is bracketed by two gslwsc calls; the dashed one draws dashdb, lined and its
  // head, the solid one two curves, and the point at 45 makes no call at all.
  const std::vector<std::string> want = {
      "set",
      "gslwsc", "dashdb", "lined", "curve", "gslwsc",
      "gslwsc", "curve", "curve", "gslwsc",
      "gselnt", "plchhq", "plchhq", "plchhq", "plchhq", "gselnt",
      "gslwsc", "curve", "curve", "gslwsc",
      "gselnt", "gselnt"};
  ASSERT_EQ(g.names(), want);

  const GraphicsCall& set = g.calls[0];
  // The window spans -thmax to thmax on both axes, so the pole sits at the viewport's centre and
  // the 50-degree circle touches its edges.
  EXPECT_EQ(set.reals, (std::vector<float>{0.755f, 0.995f, 0.63f, 0.87f, -kThmax, kThmax,
                                           -kThmax, kThmax}));
  EXPECT_EQ(set.ints, std::vector<int>{1});

  std::vector<float> widths;
  for (const GraphicsCall& c : g.only("gslwsc")) widths.push_back(c.reals[0]);
  // Width 2 for each drawn arrow and 1 after it: the two data arrows, then the scale arrow.
  EXPECT_EQ(widths, (std::vector<float>{2.0f, 1.0f, 2.0f, 1.0f, 2.0f, 1.0f}));
  std::vector<int> transformations;
  for (const GraphicsCall& c : g.only("gselnt")) transformations.push_back(c.ints[0]);
  // 0 for the texts, 1 for the scale arrow, then 0 and 1 once more at the end.
  EXPECT_EQ(transformations, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(g.calls[2].ints, std::vector<int>{162344});

  struct Text {
    float x, y;
    std::string text;
    float size, centring;
  };
  // Both legends sit at the panel's right edge, x 0.995, right-aligned with centring 1 and size
  // 0.007; the two titles are centred at x 0.5 with size 0.012.
  const Text texts[4] = {
      {0.995f, 0.34f, " 200 m/s", 0.007f, 1.0f},
      {0.995f, 0.64f, " 200 m/s", 0.007f, 1.0f},
      {0.5f, 0.92f, "Pedersen-Weighted Neutral Wind", 0.012f, 0.0f},
      {0.5f, 0.595f, "Convection Velocity", 0.012f, 0.0f},
  };
  std::vector<GraphicsCall> drawn = g.only("plchhq");
  ASSERT_EQ(drawn.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(drawn[k].text, texts[k].text) << k;
    EXPECT_EQ(drawn[k].ints, std::vector<int>{static_cast<int>(texts[k].text.size())}) << k;
    EXPECT_EQ(drawn[k].reals, (std::vector<float>{texts[k].x, texts[k].y, texts[k].size,
                                                  0.0f, texts[k].centring}))
        << k;
  }

  // The scale arrow: exactly horizontal, pointing right, tail 0.675 thmax
  // and head 0.925 thmax from the centre line.
  std::vector<Glyph> scale = scale_glyphs(g);
  ASSERT_EQ(scale.size(), 1u);
  EXPECT_FALSE(scale[0].dashed);
  // The scale arrow lies 0.8 thmax below the centre, and the test compares exactly, so it expects
  // this very float expression.
  EXPECT_EQ(scale[0].tail_y, 0.0f - 0.8f * kThmax);
  EXPECT_EQ(scale[0].head_y, scale[0].tail_y);
  EXPECT_NEAR(scale[0].tail_x, 0.471227f, 2e-6f);
  EXPECT_NEAR(scale[0].head_x, 0.645783f, 2e-6f);
  EXPECT_NEAR(scale[0].length(), 0.174556f, 2e-6f);
}

// The legend text and the arrow scale follow iscl1 on every call, not just
// the first: the calls come one after another in this one test, the last
// with the first one's scale again.
TEST(PltvLegend, LegendTextAndArrowScaleFollowEveryCall) {
  // A legend shows the magnitude in four characters before " m/s"; 12345 does not fit and shows as
  // four asterisks.
  struct LegendCase {
    int iscl1;
    const char* legend;
  };
  const LegendCase cases[] = {
      {200, " 200 m/s"}, {50, "  50 m/s"}, {12345, "**** m/s"}, {200, " 200 m/s"}};
  for (const LegendCase& c : cases) {
    SCOPED_TRACE("iscl1 " + std::to_string(c.iscl1));
    // u equals iscl1 in every pass, so the arrow stays ten degrees long at any scale; the last
    // pass repeats 200 to show that no earlier scale lingers.
    DataPoint p{70.0f, 0.0f, static_cast<float>(c.iscl1)};
    RecordingGraphics g = plot({p}, 0, c.iscl1);
    std::vector<GraphicsCall> texts = g.only("plchhq");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, std::string(c.legend, 8));
    EXPECT_EQ(texts[1].text, std::string(c.legend, 8));
    // A vector of magnitude iscl1 spans 10 degrees of colatitude.
    std::vector<Glyph> drawn = data_glyphs(g);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].length(), kTenDegrees, 2e-6f);
  }
}

}  // namespace
