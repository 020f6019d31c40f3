// The built program on the real graphics library: standard output, exit
// status and what the metafile holds.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "test_support.h"

namespace {

const std::string kNrdLine = " NRD AVIDM =  1   0.00";

// Metafile coordinates of an NDC value.
int meta(double ndc) { return static_cast<int>(std::lround(ndc * 32767)); }

bool near(int a, int b) { return std::abs(a - b) <= 2; }

TEST(EndToEnd, PanelsWithoutRecordsDrawEightDialFrames) {
  ScratchDir dir;
  write_panels(dir);
  RunResult r = run_velodial(dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  std::vector<std::string> expected = {todays_banner()};
  for (int p = 0; p < 8; ++p) {
    expected.push_back(kNrdLine);
    expected.push_back(kCountsLine);
  }
  EXPECT_EQ(lines_of(r.out), expected);
  EXPECT_EQ(lines_of(r.out)[0].size(), 25u);

  EXPECT_EQ(frame_count(dir.path()), 1);
  MetafileDump dump = dump_metafile(dir.path());
  ASSERT_FALSE(dump.clip_flags.empty());
  EXPECT_EQ(dump.clip_flags.front(), "off");

  int circles = 0, outer = 0;
  for (const MetaPolyline& p : dump.polylines) {
    EXPECT_FALSE(p.clipped);
    if (p.points.size() == 145) {
      ++circles;
      EXPECT_EQ(p.width, 1.0);
    }
    if (p.points.size() == 141) {
      ++outer;
      EXPECT_EQ(p.width, 4.0);
    }
  }
  EXPECT_EQ(circles, 24);
  EXPECT_EQ(outer, 8);

  // Each dial's two cross lines through its centre: 0.85 and 0.88 of the
  // dial radius (half the 0.24 viewport) on either side, at width 1.
  for (int place = 0; place < 8; ++place) {
    SCOPED_TRACE("place " + std::to_string(place + 1));
    double cx = 0.125 + 0.25 * (place % 4);
    double cy = place < 4 ? 0.75 : 0.45;
    int horizontal = 0, vertical = 0;
    for (const MetaPolyline& p : dump.polylines) {
      if (p.points.size() != 2 || p.width != 1.0) continue;
      auto a = p.points[0], b = p.points[1];
      horizontal += near(a.first, meta(cx - 0.85 * 0.12)) && near(b.first, meta(cx + 0.85 * 0.12)) &&
                    near(a.second, meta(cy)) && near(b.second, meta(cy));
      vertical += near(a.first, meta(cx)) && near(b.first, meta(cx)) &&
                  near(a.second, meta(cy - 0.88 * 0.12)) && near(b.second, meta(cy + 0.88 * 0.12));
    }
    EXPECT_EQ(horizontal, 1);
    EXPECT_EQ(vertical, 1);
  }
}

TEST(EndToEnd, ArgumentsChangeNothing) {
  ScratchDir plain, with_args;
  write_panels(plain);
  write_panels(with_args);
  RunResult a = run_velodial(plain.path());
  RunResult b = run_velodial(with_args.path(), "-h --output=x wnqoraxmy");
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(b.status, 0);
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(read_file(plain.file("gmeta")), read_file(with_args.file("gmeta")));
}

// A panel file that cannot be opened stops the run at its place in the
// opening order, after the banner and before the graphics library opens.
TEST(EndToEnd, UnopenablePanelFileStopsBeforeTheMetafile) {
  struct Case {
    const char* what;
    void (*spoil)(const ScratchDir&);
    const char* reason;
  };
  const Case cases[] = {
      {"missing", [](const ScratchDir& d) { unlink(d.file("y-3.2z0").c_str()); },
       "No such file or directory"},
      {"a directory",
       [](const ScratchDir& d) {
         unlink(d.file("y-3.2z0").c_str());
         mkdir(d.file("y-3.2z0").c_str(), 0755);
       },
       "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    write_panels(dir);
    c.spoil(dir);
    const std::string earlier = "an earlier run's metafile\n";
    dir.write("gmeta", earlier);
    RunResult r = run_velodial(dir.path());
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(lines_of(r.out), std::vector<std::string>{todays_banner()});
    EXPECT_EQ(r.err, std::string("velodial: y-3.2z0: cannot open: ") + c.reason + "\n");
    EXPECT_EQ(read_file(dir.file("gmeta")), earlier);
  }
}

// The banner's date is the system's date of the run, as `date` tells it;
// a run across midnight is tried again.
TEST(EndToEnd, BannerCarriesTheDateOfTheRun) {
  ScratchDir dir;
  write_panels(dir);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::string before = todays_date_text();
    RunResult r = run_velodial(dir.path());
    if (todays_date_text() != before) continue;
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(before.size(), 8u);
    EXPECT_EQ(lines_of(r.out).at(0), " Running zq41 on " + before);
    return;
  }
  FAIL() << "the date changed during every run";
}

// The files are opened in the order of the figure's places: of two missing
// files, the one of the earlier place is named.
TEST(EndToEnd, FirstMissingFileInTheOpeningOrderIsNamed) {
  ScratchDir dir;
  write_panels(dir);
  unlink(dir.file("y+3.2z0").c_str());    // place 6
  unlink(dir.file("wnqoraxmz").c_str());  // place 3
  RunResult r = run_velodial(dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velodial: wnqoraxmz: cannot open: No such file or directory\n");
  EXPECT_NE(access(dir.file("gmeta").c_str(), F_OK), 0);
}

TEST(EndToEnd, MissingFileCreatesNoMetafile) {
  ScratchDir dir;
  write_panels(dir);
  unlink(dir.file("wnqoraxmy").c_str());
  RunResult r = run_velodial(dir.path());
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("wnqoraxmy"), std::string::npos);
  EXPECT_NE(access(dir.file("gmeta").c_str(), F_OK), 0);
}

TEST(EndToEnd, PanelFileWithoutReadPermissionStopsTheRun) {
  ScratchDir dir;
  write_panels(dir);
  chmod(dir.file("y0z+2.0").c_str(), 0);
  // Root reads any file: run as an unprivileged user then.
  std::string command = std::string("'") + VELODIAL_BINARY + "'";
  if (geteuid() == 0) {
    chmod(dir.path().c_str(), 0777);
    command = "setpriv --reuid=65534 --regid=65534 --clear-groups " + command;
  }
  RunResult r = run_in(dir.path(), command);
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(lines_of(r.out), std::vector<std::string>{todays_banner()});
  EXPECT_EQ(r.err, "velodial: y0z+2.0: cannot open: Permission denied\n");
  EXPECT_NE(access(dir.file("gmeta").c_str(), F_OK), 0);
}

// Standard output that cannot be written stops the run with a message on
// standard error, before the graphics library opens.
TEST(EndToEnd, FailedWriteToStandardOutputStopsTheRun) {
  ScratchDir dir;
  write_panels(dir);
  RunResult r = run_in(dir.path(), std::string("( '") + VELODIAL_BINARY + "' >/dev/full )");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velodial: standard output: write error: No space left on device\n");
  EXPECT_NE(access(dir.file("gmeta").c_str(), F_OK), 0);
}

}  // namespace
