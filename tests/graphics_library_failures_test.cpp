// The built program on the real graphics library when the library cannot
// write the figure: the run never passes for a good one.  Each case checks
// the exit status, the one line of ours on standard error and what standard
// output holds: the banner first, then the library's own lines.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

void copy_examples(const ScratchDir& dir) {
  for (const char* name : kPanelNames) {
    dir.write(name, read_file(std::string(VELODIAL_EXAMPLES) + "/" + name));
  }
}

std::string velodial_command() { return std::string("'") + VELODIAL_BINARY + "'"; }

// Root writes into any folder: run as an unprivileged user then.
std::string as_unprivileged_user(const std::string& command) {
  if (geteuid() != 0) return command;
  return "setpriv --reuid=65534 --regid=65534 --clear-groups " + command;
}

// A write limit of `blocks` 512-byte blocks, with SIGXFSZ ignored so that a
// write past it fails instead of killing the process.
std::string with_write_limit(int blocks, const std::string& command) {
  return "sh -c 'trap \"\" XFSZ; ulimit -f " + std::to_string(blocks) + "; exec " + command + "'";
}

std::string last_line(const std::string& text) {
  std::vector<std::string> lines = lines_of(text);
  return lines.empty() ? "" : lines.back();
}

bool has_line(const std::string& text, const std::string& line) {
  for (const std::string& l : lines_of(text)) {
    if (l == line) return true;
  }
  return false;
}

const char kOpenWorkstationFailed[] = " GKS ERROR NUMBER  304 ISSUED FROM SUBROUTINE GOPWK :";
const char kWriteFailedInPolyline[] = " GKS ERROR NUMBER  304 ISSUED FROM SUBROUTINE GPL   :";
const char kCouldNotOpen[] = "velodial: the graphics library could not open its metafile";

// What standard output holds of the panel reports.
enum class Reports {
  kNone,           // the run ends before the first panel's report
  kSome,           // the run ends during the figure
  kAllAsGoodRun,   // every line of a good run, and nothing else
};

struct FailureCase {
  const char* what;
  // Prepares the folder and gives the command that runs the program there.
  std::string (*prepare)(const ScratchDir& dir);
  const char* stderr_last_line;
  const char* library_line;  // a line the library prints on stdout, if any
  Reports reports;
};

const FailureCase kFailureCases[] = {
    {"a folder the user cannot write",
     [](const ScratchDir& dir) {
       chmod(dir.path().c_str(), 0555);
       return as_unprivileged_user(velodial_command());
     },
     kCouldNotOpen, kOpenWorkstationFailed, Reports::kNone},
    {"NCARG_GKS_OUTPUT on a full device",
     [](const ScratchDir&) { return "NCARG_GKS_OUTPUT=/dev/full " + velodial_command(); },
     kCouldNotOpen, kOpenWorkstationFailed, Reports::kNone},
    {"no character database",
     [](const ScratchDir& dir) {
       mkdir(dir.file("empty").c_str(), 0755);
       return "NCARG_DATABASE='" + dir.file("empty") + "' " + velodial_command();
     },
     "velodial: the graphics library stopped the run; the metafile is unfinished",
     nullptr, Reports::kNone},
    {"the write limit reached early in the run",
     [](const ScratchDir&) { return with_write_limit(40, velodial_command()); },
     "velodial: the graphics library stopped the run after reporting 11 errors; "
     "the metafile is unfinished",
     kWriteFailedInPolyline, Reports::kSome},
    {"the write limit reached at the last record",
     [](const ScratchDir&) { return with_write_limit(200, velodial_command()); },
     "velodial: the graphics library could not write all of its metafile; "
     "the metafile is incomplete",
     nullptr, Reports::kAllAsGoodRun},
};

TEST(GraphicsLibraryFailures, EndTheRunWithAFailureStatus) {
  ScratchDir good;
  copy_examples(good);
  const RunResult good_run = run_velodial(good.path());
  ASSERT_EQ(good_run.status, 0) << good_run.err;
  EXPECT_EQ(good_run.err, "");
  ASSERT_GT(read_file(good.file("gmeta")).size(), 200u * 512u);  // the last case cuts it

  for (const FailureCase& c : kFailureCases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    copy_examples(dir);
    const RunResult r = run_in(dir.path(), c.prepare(dir));

    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(last_line(r.err), c.stderr_last_line) << r.err;
    // Our line is the only one of ours: the rest of standard error is the
    // library's own.
    int ours = 0;
    for (const std::string& l : lines_of(r.err)) ours += l.rfind("velodial: ", 0) == 0;
    EXPECT_EQ(ours, 1) << r.err;

    const std::vector<std::string> out = lines_of(r.out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0], todays_banner());
    if (c.library_line) {
      EXPECT_TRUE(has_line(r.out, c.library_line)) << r.out;
    }
    int reports = 0;
    for (const std::string& l : out) reports += l == " NRD AVIDM = 87   0.00";
    switch (c.reports) {
      case Reports::kNone: {
        EXPECT_EQ(reports, 0);
        break;
      }
      case Reports::kSome: {
        EXPECT_TRUE(reports > 0 && reports < 8) << reports;
        break;
      }
      case Reports::kAllAsGoodRun: {
        EXPECT_EQ(r.out, good_run.out);
        break;
      }
    }
  }
}

// The two ways the metafile does not open: the library's two lines follow the
// banner, and the run stops before anything is drawn.
TEST(GraphicsLibraryFailures, MetafileThatDoesNotOpenStopsBeforeDrawing) {
  ScratchDir dir;
  copy_examples(dir);
  const RunResult r = run_in(dir.path(), "NCARG_GKS_OUTPUT=/dev/full " + velodial_command());
  EXPECT_EQ(r.status, 1);
  const std::vector<std::string> expected = {
      todays_banner(),
      kOpenWorkstationFailed,
      " --INPUT/OUTPUT ERROR HAS OCCURRED WHILE SENDING DATA TO A WORKSTATION",
      " GKS ERROR NUMBER   25 ISSUED FROM SUBROUTINE GACWK :",
      " --SPECIFIED WORKSTATION IS NOT OPEN",
  };
  EXPECT_EQ(lines_of(r.out), expected);
  EXPECT_EQ(last_line(r.err), kCouldNotOpen);
}

// The library's fatal stop keeps its line on standard output, as the last
// line, and leaves the metafile it had begun.
TEST(GraphicsLibraryFailures, LibraryStopKeepsItsMessage) {
  ScratchDir dir;
  copy_examples(dir);
  mkdir(dir.file("empty").c_str(), 0755);
  const RunResult r =
      run_in(dir.path(), "NCARG_DATABASE='" + dir.file("empty") + "' " + velodial_command());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velodial: the graphics library stopped the run; the metafile is unfinished\n");
  const std::vector<std::string> expected = {
      todays_banner(),
      " ERROR    3 IN PCFOPN - ERROR OPENING PWRITX DATA FILE " + dir.file("empty") +
          "/PlotcharData",
  };
  EXPECT_EQ(lines_of(r.out), expected);
  EXPECT_EQ(access(dir.file("gmeta").c_str(), F_OK), 0);
}

}  // namespace
