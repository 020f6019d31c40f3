/*
 * Tests read_panel on files written to a scratch directory: a tag line and a caption line, then up
 * to 145 fixed-column records, of which only those with weight 0.001 or more are kept as points.
 * nrd comes back one more than the records read, so a header-only file gives 1 and 145 records
 * give 146. The reader also sets the global fig.hem from a kept latitude, which is why each test
 * starts from a fresh FigureState. On a bad byte, a short header or a file-system error it returns
 * false and fills a diagnostic with path, line and, for bytes, column.
 */
#include "panel_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "figure_state.h"
#include "record_lines.h"
#include "test_support.h"

namespace {

const std::string kHead = "      synthetic tag   00000000\ncaption line\n";

// Results of one read; nrd starts at -1 so that a call which never sets it shows.
struct PanelRead {
  bool ok = false;
  PointLists points;
  int nrd = -1;
  PanelDiagnostic why{};
  int lines_read = 0;
  std::string path;
};

// Writes `bytes` as a panel file and reads it.
void read_bytes(const ScratchDir& dir, const std::string& bytes, PanelRead* r) {
  r->path = dir.file("panel");
  dir.write("panel", bytes);
  PanelFile file;
  ASSERT_TRUE(file.open(r->path.c_str()));
  r->ok = read_panel(file, r->points, &r->nrd, &r->why);
  // After the read, line_number counts the header lines too, so it is 2 plus the records read.
  r->lines_read = file.line_number();
}

std::string lines(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& r : records) text += r + "\n";
  return text;
}

// A kept record whose fields tell it apart: lat, and the others from it.
std::string marked(int mark, const std::string& wt = "1.0") {
  const std::string m = std::to_string(mark);
  return point_record(m + ".0", "1" + m, "2" + m, "3" + m, "4" + m, "5" + m, wt);
}

class PanelReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { fig = FigureState(); }
  ScratchDir dir_;
};

TEST_F(PanelReaderTest, FileWithoutRecords) {
  // Moved off its load value to show that a file without records leaves hem alone.
  fig.hem = -1;
  PanelRead r;
  read_bytes(dir_, kHead, &r);
  ASSERT_TRUE(r.ok) << r.why.text;
  EXPECT_EQ(r.nrd, 1);
  EXPECT_EQ(r.points.npts, 0);
  EXPECT_EQ(fig.hem, -1);
}

TEST_F(PanelReaderTest, TenRecordsOfWhichThreeAreKept) {
  std::vector<std::string> records;
  for (int i = 1; i <= 10; ++i)
    records.push_back(marked(i, i == 3 || i == 4 || i == 9 ? "1.0" : "0.0"));
  PanelRead r;
  // Reading the records prints nothing to standard output.
  testing::internal::CaptureStdout();
  read_bytes(dir_, kHead + lines(records), &r);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_TRUE(r.ok) << r.why.text;
  EXPECT_EQ(r.nrd, 11);
  ASSERT_EQ(r.points.npts, 3);
  const int kept[3] = {3, 4, 9};
  for (int k = 0; k < 3; ++k) {
    const float m = static_cast<float>(kept[k]);
    EXPECT_EQ(r.points.lat[k], m);
    EXPECT_EQ(r.points.tloc[k], (10 + m) / 100);  // two implied decimals
    EXPECT_EQ(r.points.v[k], (20 + m) / 10);
    EXPECT_EQ(r.points.sv[k], (30 + m) / 10);
    EXPECT_EQ(r.points.u[k], (40 + m) / 10);
    EXPECT_EQ(r.points.su[k], (50 + m) / 10);
    EXPECT_EQ(r.points.ca[k], 1.0f);
    EXPECT_EQ(r.points.sa[k], 0.0f);
  }
}

TEST_F(PanelReaderTest, WeightThreshold) {
  struct Case {
    const char* wt;
    bool kept;
  };
  const Case cases[] = {
      {"0.001", true},    {"1.0E-3", true}, {"  5", true},  // 5 reads 0.5
      {"0.00099", false}, {"0.0", false},   {"-1.0", false},
      {"", false},        {"1E-3", false},  // one implied decimal: 0.0001
  };
  std::vector<std::string> records;
  for (size_t i = 0; i < std::size(cases); ++i)
    records.push_back(marked(static_cast<int>(i) + 1, cases[i].wt));
  // Cut to 103 columns the record has no weight field, so its weight is 0 and it is dropped,
  // though nrd still counts it: 9 records + 1 = 10.
  records.push_back(marked(99).substr(0, 103));  // no weight field
  PanelRead r;
  read_bytes(dir_, kHead + lines(records), &r);
  ASSERT_TRUE(r.ok) << r.why.text;
  EXPECT_EQ(r.nrd, static_cast<int>(records.size()) + 1);
  std::vector<float> kept_marks;
  for (int k = 0; k < r.points.npts; ++k) kept_marks.push_back(r.points.lat[k]);
  EXPECT_EQ(kept_marks, (std::vector<float>{1, 2, 3}));
}

// Three records, the first and last being empty lines read as zeros with weight 0, so nrd is 4 and
// only marked(1) is kept.
TEST_F(PanelReaderTest, EmptyLineIsARecordOfZeros) {
  PanelRead r;
  read_bytes(dir_, kHead + "\n" + marked(1) + "\n\n", &r);
  ASSERT_TRUE(r.ok) << r.why.text;
  EXPECT_EQ(r.nrd, 4);
  EXPECT_EQ(r.points.npts, 1);
}

TEST_F(PanelReaderTest, OnlyTheFirst145RecordsAreRead) {
  std::vector<std::string> records;
  // Record 150 would fail, but reading stops after 145 records, so it is never looked at and the
  // read succeeds.
  for (int i = 1; i <= 200; ++i) records.push_back(i == 150 ? "1.0 unreadable" : marked(i));
  PanelRead r;
  read_bytes(dir_, kHead + lines(records), &r);
  ASSERT_TRUE(r.ok) << r.why.text;
  EXPECT_EQ(r.nrd, 146);
  EXPECT_EQ(r.points.npts, 145);
  EXPECT_EQ(r.points.lat[144], 145.0f);
  EXPECT_EQ(r.lines_read, 2 + 145);
}

TEST_F(PanelReaderTest, LastLineWithoutLineFeed) {
  PanelRead r;
  read_bytes(dir_, kHead + marked(1) + "\n" + marked(2), &r);
  ASSERT_TRUE(r.ok) << r.why.text;
  EXPECT_EQ(r.nrd, 3);
  ASSERT_EQ(r.points.npts, 2);
  EXPECT_EQ(r.points.lat[1], 2.0f);
}

TEST_F(PanelReaderTest, CarriageReturnLineEndings) {
  // A carriage return after column 110 is ignored; the tag and caption
  // lines take theirs as text.
  const std::string crlf = "tag\r\ncaption\r\n" + marked(1) + "\r\n" + marked(2) + "\r\n";
  PanelRead r;
  read_bytes(dir_, crlf, &r);
  ASSERT_TRUE(r.ok) << r.why.text;
  EXPECT_EQ(r.points.npts, 2);
}

// hem follows the first kept point of the last panel that kept one.
TEST_F(PanelReaderTest, HemisphereSignAcrossPanels) {
  struct Panel {
    const char* what;
    std::string records;
    int hem_after;
  };
  // fig is not reset between these panels, so each expectation follows from the one before; a
  // first kept latitude of 0.0 counts as southern and 0.1 as northern.
  const Panel panels[] = {
      {"no kept point: the load value stays", marked(60, "0.0") + "\n", 1},
      {"southern first kept point",
       marked(70, "0.0") + "\n" + marked(-60) + "\n" + marked(60) + "\n", -1},
      {"no records: the sign of the panel before", "", -1},
      {"northern first kept point", marked(60) + "\n" + marked(-60) + "\n", 1},
      {"first kept latitude 0.0", marked(0) + "\n", -1},
      {"first kept latitude just above 0", point_record("0.1", "0", "0", "0", "0", "0", "1") + "\n",
       1},
  };
  for (const Panel& p : panels) {
    PanelRead r;
    read_bytes(dir_, kHead + p.records, &r);
    ASSERT_TRUE(r.ok) << p.what << ": " << r.why.text;
    EXPECT_EQ(fig.hem, p.hem_after) << p.what;
  }
}

// The diagnostic names the file, the line and, for a bad byte, the column,
// what was wrong and the field.
TEST_F(PanelReaderTest, Diagnostics) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string expected;  // after the file name
  };
  const std::string good = marked(1) + "\n";
  const Case cases[] = {
      {"an empty file", "", ": line 1: file ends before the tag line"},
      {"a file of one line", "tag line\n", ": line 2: file ends before the caption line"},
      {"one line without a line feed", "tag line", ": line 2: file ends before the caption line"},
      {"a letter in field 8",
       kHead + good + good + good + good + marked(5).replace(44, 1, "x") + "\n",
       ": line 7, column 45: unexpected character 'x' in field 8"},
      {"a tab in field 2", kHead + "   1\t\n",
       ": line 3, column 5: unexpected byte 0x09 in field 2"},
      {"a decimal point in field 1", kHead + " 1.0\n",
       ": line 3, column 3: unexpected character '.' in field 1"},
      {"a carriage return in a short record", kHead + "   1  1.25\r\n",
       ": line 3, column 11: unexpected byte 0x0d in field 3"},
      {"a NUL byte", kHead + std::string("   1\0", 5),
       ": line 3, column 5: unexpected byte 0x00 in field 2"},
      {"an exponent without digits", kHead + "   1  1.5E\n",
       ": line 3, column 10: exponent without digits in field 2"},
  };
  for (const Case& c : cases) {
    PanelRead r;
    read_bytes(dir_, c.bytes, &r);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(std::string(r.why.text), r.path + c.expected) << c.what;
  }
}

TEST_F(PanelReaderTest, UnreadableRecordStopsTheReading) {
  PanelRead r;
  // The second record fails, so marked(3) is never read and 4 lines are counted: two header lines
  // and two records.
  read_bytes(dir_, kHead + marked(1) + "\n" + "   2 abc\n" + marked(3) + "\n", &r);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.points.npts, 1);  // the bad record is not kept, nor any after it
  EXPECT_EQ(r.lines_read, 4);
}

TEST_F(PanelReaderTest, ReadErrorOfTheFileSystem) {
  // Reading the process's own memory at offset 0 fails with EIO.
  PanelFile file;
  ASSERT_TRUE(file.open("/proc/self/mem"));
  PointLists points;
  int nrd = 0;
  PanelDiagnostic why;
  EXPECT_FALSE(read_panel(file, points, &nrd, &why));
  EXPECT_EQ(std::string(why.text), "/proc/self/mem: line 1: read error: Input/output error");
}

// Tag and caption lines far longer than any buffer, and a record with 100000 bytes after its
// fields, must be read past without error; the trailing '*' bytes lie beyond column 110 and are
// ignored.
TEST_F(PanelReaderTest, VeryLongLinesAreReadThroughFixedBuffers) {
  const std::string long_tag = std::string(1000000, 'T') + std::string(1000, '\0');
  const std::string long_record = marked(1) + std::string(100000, '*');
  PanelRead r;
  read_bytes(
      dir_,
      long_tag + "\n" + std::string(300000, 'c') + "\n" + long_record + "\n" + marked(2) + "\n",
      &r);
  ASSERT_TRUE(r.ok) << r.why.text;
  EXPECT_EQ(r.nrd, 3);
  ASSERT_EQ(r.points.npts, 2);
  EXPECT_EQ(r.points.lat[1], 2.0f);
}

TEST_F(PanelReaderTest, MillionLinesReadsOnly145) {
  PanelRead r;
  // Each empty line is a zero record with weight 0, so nothing is kept and the 145-record limit
  // ends the read.
  read_bytes(dir_, kHead + std::string(1000000, '\n'), &r);
  ASSERT_TRUE(r.ok) << r.why.text;
  EXPECT_EQ(r.nrd, 146);
  EXPECT_EQ(r.points.npts, 0);
}

TEST_F(PanelReaderTest, BinaryFilesStopWithADiagnostic) {
  // With a fixed seed the same 20 files come out on every run; each byte is the top 8 bits of a
  // linear congruential step.
  uint32_t state = 12345;
  for (int file = 0; file < 20; ++file) {
    std::string bytes = kHead;
    for (int i = 0; i < 20000; ++i) {
      state = state * 1664525u + 1013904223u;
      bytes += static_cast<char>(state >> 24);
    }
    PanelRead r;
    read_bytes(dir_, bytes, &r);
    ASSERT_FALSE(r.ok);
    // rfind at position 0 checks that the diagnostic starts with the path and a line number.
    EXPECT_EQ(std::string(r.why.text).rfind(r.path + ": line ", 0), 0u) << r.why.text;
  }
}

}  // namespace
