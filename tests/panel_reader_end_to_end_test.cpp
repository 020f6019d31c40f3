// The built program on panel files it cannot read: the reader's
// diagnostic on standard error, exit status 1, and nothing read or drawn
// after the failing line.
#include <gtest/gtest.h>

#include <string>

#include "record_lines.h"
#include "test_support.h"

namespace {

const std::string kHead = "      synthetic tag   00000000\ncaption line\n";

int count_of(const std::string& text, const std::string& piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

TEST(PanelReaderEndToEnd, UnreadableFilesStopTheRunWithTheDiagnostic) {
  const std::string good =
      point_record("60.0", "12.00", "100.0", "10.0", "50.0", "5.0", "1.0") + "\n";
  std::string bad = point_record("60.0", "12.00", "100.0", "10.0", "50.0", "5.0", "1.0");
  bad[44] = 'x';  // column 45, in field 8
  struct Case {
    const char* file;
    std::string bytes;
    int panels_before;  // panels reported before the stop
    std::string err;
  };
  const Case cases[] = {
      {"y0z-2.0", kHead + good + good + good + good + bad + "\n" + good, 6,
       "velodial: y0z-2.0: line 7, column 45: unexpected character 'x' in field 8\n"},
      {"wnqoraxz", "", 3, "velodial: wnqoraxz: line 1: file ends before the tag line\n"},
      {"wnqoraxmy", "tag line only\n", 0,
       "velodial: wnqoraxmy: line 2: file ends before the caption line\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ScratchDir dir;
    write_panels(dir);
    dir.write(c.file, c.bytes);
    RunResult r = run_velodial(dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(count_of(r.out, "NRD AVIDM ="), c.panels_before) << r.out;
  }
}

}  // namespace
