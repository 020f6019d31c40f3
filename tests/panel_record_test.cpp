/*
 * Tests read_panel_record, which turns one line into an integer field 1 and real fields 2 to 17
 * indexed by field number. Lines shorter than the record leave the missing fields at 0, a comma
 * ends a field early and shifts the later ones, and bytes after column 110 are ignored. On failure
 * it reports the field, the 1-based column in the line, the kind of error and the offending byte.
 */
#include "panel_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_lines.h"

namespace {

// Field texts, with the values they read as below; index i holds field i+1, and record_line places
// them in their columns to make kFull.
const std::vector<std::string> kFields = {
    "1", "45.00", "12.0", "100.0", "5", "60.0", "1.5", "12.50", "1.0",
    "2.0", "3.0", "4.0", "13.0", "14.0", "15.0", "16.0", "0.5"};
const std::vector<float> kValues = {
    1, 45.0f, 12.0f, 100.0f, 5.0f, 60.0f, 1.5f, 12.5f, 1.0f,
    2.0f, 3.0f, 4.0f, 13.0f, 14.0f, 15.0f, 16.0f, 0.5f};
const std::string kFull = record_line(kFields);

std::vector<float> zeros_after(std::vector<float> first) {
  first.resize(kRecordFields, 0.0f);
  return first;
}

// column is 1-based, as in the reader's diagnostics.
std::string with_byte(std::string line, int column, char byte) {
  line[static_cast<size_t>(column - 1)] = byte;
  return line;
}

struct ReadableCase {
  const char* what;
  std::string line;
  std::vector<float> expected;  // fields 1 to 17
};

TEST(ReadPanelRecord, ReadableRecords) {
  std::vector<float> no_weight = kValues;
  // Without the weight columns, field 17 reads as 0.
  no_weight[16] = 0.0f;
  std::vector<float> weight_five = kValues;
  std::vector<std::string> fields_five = kFields;
  fields_five[16] = "5";
  const ReadableCase cases[] = {
      {"a full record", kFull, kValues},
      {"a short record", "   1  1.25", zeros_after({1, 1.25f})},
      {"an empty line", "", zeros_after({})},
      {"103 columns: no weight", kFull.substr(0, 103), no_weight},
      {"bytes after column 110", kFull + "  note *\t,x", kValues},
      {"a carriage return after column 110", kFull + "\r", kValues},
      {"a weight of the single digit 5", record_line(fields_five), weight_five},
      {"commas shift the later fields", "7,1.25,33,4.5,   12      9",
       zeros_after({7, 1.25f, 3.3f, 4.5f, 12.0f, 0.0f, 0.9f})},
      {"every field ended by a comma",
       "1,2.,3.,4.,5.,6.,7.,8.,9.,10.,11.,12.,13.,14.,15.,16.,17.",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
  };
  for (const ReadableCase& c : cases) {
    PanelRecord record;
    RecordError error;
    ASSERT_TRUE(read_panel_record(c.line.data(), static_cast<int>(c.line.size()), &record,
                                  &error))
        << c.what << ": field " << error.field << ", column " << error.status.column;
    // Field 1 is held as an integer and the others in real at their field number.
    EXPECT_EQ(record.field1, static_cast<int>(c.expected[0])) << c.what;
    for (int n = 2; n <= kRecordFields; ++n) {
      EXPECT_EQ(record.real[n], c.expected[static_cast<size_t>(n - 1)])
          << c.what << ", field " << n;
    }
  }
}

// The accessors read fixed fields: lat is field 6, tloc 8, v 13, sv 14, u 15, su 16 and wt 17.
TEST(ReadPanelRecord, NamedFieldsAreTheirColumns) {
  PanelRecord record;
  RecordError error;
  ASSERT_TRUE(read_panel_record(kFull.data(), static_cast<int>(kFull.size()), &record, &error));
  EXPECT_EQ(record.lat(), 60.0f);
  EXPECT_EQ(record.tloc(), 12.5f);
  EXPECT_EQ(record.v(), 13.0f);
  EXPECT_EQ(record.sv(), 14.0f);
  EXPECT_EQ(record.u(), 15.0f);
  EXPECT_EQ(record.su(), 16.0f);
  EXPECT_EQ(record.wt(), 0.5f);
}

struct UnreadableCase {
  const char* what;
  std::string line;
  int field;
  int column;
  FieldError error;
  unsigned char byte;
};

TEST(ReadPanelRecord, UnreadableRecords) {
  const FieldError kByte = FieldError::kUnexpectedByte;
  // A carriage return before column 110 is an error in the field it falls in, unlike one after
  // column 110; after commas the column still counts the whole line, so "7,1.25,x" fails at column
  // 8 in field 3. For a missing exponent the reported byte is 0.
  const UnreadableCase cases[] = {
      {"a decimal point in field 1", "1.0 " + kFull.substr(4), 1, 2, kByte, '.'},
      {"a letter in field 8", with_byte(kFull, 45, 'x'), 8, 45, kByte, 'x'},
      {"an asterisk in field 3, which is not used", with_byte(kFull, 11, '*'), 3, 11, kByte,
       '*'},
      {"a tab in the weight", with_byte(kFull, 104, '\t'), 17, 104, kByte, 0x09},
      {"a NUL byte in field 2", with_byte(kFull, 5, '\0'), 2, 5, kByte, 0x00},
      {"a carriage return inside field 9", kFull.substr(0, 50) + "\r", 9, 51, kByte, 0x0d},
      {"a carriage return inside the weight", kFull.substr(0, 105) + "\r", 17, 106, kByte,
       0x0d},
      {"a byte after commas: the column of the line", "7,1.25,x", 3, 8, kByte, 'x'},
      {"an exponent without digits in field 13", with_byte(kFull, 82, 'E'), 13, 82,
       FieldError::kExponentWithoutDigits, 0},
  };
  for (const UnreadableCase& c : cases) {
    PanelRecord record;
    RecordError error;
    EXPECT_FALSE(read_panel_record(c.line.data(), static_cast<int>(c.line.size()), &record,
                                   &error))
        << c.what;
    EXPECT_EQ(error.field, c.field) << c.what;
    EXPECT_EQ(error.status.column, c.column) << c.what;
    EXPECT_EQ(error.status.error, c.error) << c.what;
    EXPECT_EQ(error.status.byte, c.byte) << c.what;
  }
}

}  // namespace
