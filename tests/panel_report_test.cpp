// The per-panel report lines and the hand-off of the kept points to the
// vector plot.
#include "panel_report.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "figure_state.h"
#include "formatted_output.h"
#include "recording_graphics.h"
#include "test_support.h"

namespace {

// A bottom-row column-2 panel with `npts` kept points, all on the dial.
PointLists kept_points(int npts) {
  PointLists p;
  p.npts = npts;
  for (int k = 0; k < kPointCapacity; ++k) {
    p.lat[k] = 75.0f, p.tloc[k] = 0.25f * static_cast<float>(k);
    p.ca[k] = 1.0f, p.sa[k] = 0.0f;
    p.u[k] = 30.0f, p.v[k] = 40.0f, p.su[k] = 5.0f, p.sv[k] = 5.0f;
  }
  return p;
}

void set_panel(int hem) {
  fig = FigureState();  // the report text holds bytes of value zero again
  fig.edges[kLeft] = 0.255f;
  fig.edges[kRight] = 0.495f;
  fig.edges[kBottom] = 0.33f;
  fig.edges[kTop] = 0.57f;
  fig.vecscale[kPanelColumn] = 2;
  fig.hem = hem;
}

std::string report(Graphics& g, const PointLists& points, int nrd) {
  testing::internal::CaptureStdout();
  report_reset();
  panel_report(g, points, nrd);
  return testing::internal::GetCapturedStdout();
}

struct ReportCase {
  const char* what;
  int nrd, npts, hem;
  std::vector<std::string> lines;
};
std::ostream& operator<<(std::ostream& os, const ReportCase& c) { return os << c.what; }

const ReportCase kReportCases[] = {
    {"file ends after its caption line", 1, 0, 1,
     {" NRD AVIDM =  1   0.00", kCountsLine}},
    {"145 records, none kept", 146, 0, -1,
     {" NRD AVIDM =146   0.00", kCountsLine}},
    {"145 records, all kept", 146, 145, 1,
     {" NRD AVIDM =146   0.00", kCountsLine,
      " np npts =  1   145" + std::string(32, ' ') + " 1"}},
    {"one record kept, southern hemisphere", 2, 1, -1,
     {" NRD AVIDM =  2   0.00", kCountsLine,
      " np npts =  1     1" + std::string(32, ' ') + "-1"}},
    {"123 of 145 records kept", 146, 123, 1,
     {" NRD AVIDM =146   0.00", kCountsLine,
      " np npts =  1   123" + std::string(32, ' ') + " 1"}},
};

class ReportLines : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportLines, ColumnForColumn) {
  const ReportCase& c = GetParam();
  set_panel(c.hem);
  RecordingGraphics g;
  std::string out = report(g, kept_points(c.npts), c.nrd);

  EXPECT_EQ(lines_of(out), c.lines) << c.what;
  EXPECT_EQ(out.back(), '\n');
  EXPECT_EQ(out.find('\0'), std::string::npos) << "report text printed as zero bytes";
  if (c.npts > 0) {
    EXPECT_EQ(std::string(fig.report_text(), kReportTextWidth), std::string(30, ' '));
    EXPECT_FALSE(g.calls.empty()) << "pltv called";
  } else {
    EXPECT_TRUE(g.calls.empty()) << "pltv must not be called without points";
    EXPECT_EQ(std::string(fig.report_text(), kReportTextWidth), std::string(30, '\0'))
        << "the report text is written only for a panel with points";
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, ReportLines, testing::ValuesIn(kReportCases));

TEST(PanelReport, AverageStaysZeroAcrossPanels) {
  set_panel(1);
  for (int nrd : {1, 146, 7}) {
    RecordingGraphics g;
    std::vector<std::string> lines = lines_of(report(g, kept_points(0), nrd));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].substr(15), "   0.00") << nrd;
  }
}

// Forwards to a recording backend and, on the first call, writes a marker
// line to standard output, so the captured output shows where drawing began.
class FirstCallMarker final : public Graphics {
 public:
  RecordingGraphics rec;

  void opngks() override { mark(), rec.opngks(); }
  void clsgks() override { mark(), rec.clsgks(); }
  void set(float vl, float vr, float vb, float vt, float wl, float wr, float wb, float wt,
           int lf) override {
    mark(), rec.set(vl, vr, vb, vt, wl, wr, wb, wt, lf);
  }
  void gselnt(int t) override { mark(), rec.gselnt(t); }
  void gsclip(int c) override { mark(), rec.gsclip(c); }
  void gslwsc(float w) override { mark(), rec.gslwsc(w); }
  void curve(const float* x, const float* y, int n) override { mark(), rec.curve(x, y, n); }
  void dashdb(int p) override { mark(), rec.dashdb(p); }
  void lined(float xa, float ya, float xb, float yb) override {
    mark(), rec.lined(xa, ya, xb, yb);
  }
  void plchhq(float x, float y, const char* t, int n, float s, float a, float c) override {
    mark(), rec.plchhq(x, y, t, n, s, a, c);
  }
  void pcsetc(const char* n, const char* v) override { mark(), rec.pcsetc(n, v); }

 private:
  void mark() {
    if (marked_) return;
    marked_ = true;
    write_line(FormattedLine().text("<drawing>"));
  }
  bool marked_ = false;
};

TEST(PanelReport, PlotFollowsTheLastLineAndGetsTheListsInOrder) {
  set_panel(1);
  PointLists p = kept_points(2);
  // Point 1 at 06 h pointing outward (right); point 2 at 00 h along local
  // time (right), with spreads that dash it; point 3 lies beyond the count.
  const float lists[3][8] = {
      // lat    tloc  ca    sa    u       v       su      sv
      {70.0f, 6.0f, 1.0f, 0.0f, 200.0f, 0.0f, 0.0f, 0.0f},
      {-60.0f, 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, 100.0f, 0.0f},
      {80.0f, 12.0f, 1.0f, 0.0f, 200.0f, 0.0f, 0.0f, 0.0f},
  };
  for (int k = 0; k < 3; ++k) {
    p.lat[k] = lists[k][0], p.tloc[k] = lists[k][1], p.ca[k] = lists[k][2];
    p.sa[k] = lists[k][3], p.u[k] = lists[k][4], p.v[k] = lists[k][5];
    p.su[k] = lists[k][6], p.sv[k] = lists[k][7];
  }

  FirstCallMarker g;
  std::vector<std::string> lines = lines_of(report(g, p, 3));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 12), " NRD AVIDM =");
  EXPECT_EQ(lines[1], kCountsLine);
  EXPECT_EQ(lines[2].substr(0, 10), " np npts =");
  EXPECT_EQ(lines[3], "<drawing>");

  const std::vector<GraphicsCall>& calls = g.rec.calls;
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].name, "set");
  EXPECT_EQ(calls[0].reals[0], 0.255f);  // the panel's own viewport
  // Exactly two arrows: the shaft of point 1 solid, of point 2 dashed.
  std::vector<GraphicsCall> heads;
  for (const GraphicsCall& c : calls)
    if (c.name == "curve" && c.ints[0] == 3) heads.push_back(c);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(g.rec.only("dashdb").size(), 1u);
  EXPECT_EQ(g.rec.only("lined").size(), 1u);
  // Both point right: the head's middle point lies right of its barbs.
  for (const GraphicsCall& h : heads) {
    EXPECT_GT(h.x[1], h.x[0] + 0.005f);
    EXPECT_GT(h.x[1], h.x[2] + 0.005f);
  }
  // The legend handed on: 200 and " m/s".
  std::vector<GraphicsCall> texts = g.rec.only("plchhq");
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, " 200 m/s");
}

}  // namespace
