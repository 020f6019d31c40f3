// The checks the program runs NCAR Graphics with, on the real library: an
// error that GKS reports is counted, its message stays the library's, and
// the run's exit status says it failed.
#include "checked_ncar_graphics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "test_support.h"

namespace {

TEST(CheckedNcarGraphics, ErrorsTheLibraryReportsFailTheRun) {
  ScratchDir dir;
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  CheckedNcarGraphics g;
  g.opngks();
  g.gslwsc(2.0f);
  EXPECT_EQ(g.exit_status(0), 0);  // nothing reported so far

  testing::internal::CaptureStdout();
  g.gslwsc(-1.0f);  // a negative line-width scale factor: a GKS error
  g.gslwsc(-2.0f);
  g.clsgks();
  testing::internal::CaptureStderr();
  const int status = g.exit_status(0);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(status, 1);
  EXPECT_EQ(err, "velodial: the graphics library reported 2 errors; "
                 "the metafile may be incomplete\n");
  // The library's own handler still prints each message, in its own words.
  EXPECT_EQ(out,
            " GKS ERROR NUMBER   65 ISSUED FROM SUBROUTINE GLSWSC:\n"
            " --LINEWIDTH SCALE FACTOR IS LESS THAN ZERO\n"
            " GKS ERROR NUMBER   65 ISSUED FROM SUBROUTINE GLSWSC:\n"
            " --LINEWIDTH SCALE FACTOR IS LESS THAN ZERO\n");
  ASSERT_EQ(chdir("/"), 0);
}

}  // namespace
