#include "formatted_input.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

const float kInf = std::numeric_limits<float>::infinity();

struct RealRead {
  FieldStatus status;
  float value = -999.0f;
  int next = 0;  // offset of the next field
};

RealRead real_field(const std::string& bytes, int w, int d, int start = 0) {
  InputLine line{bytes.data(), static_cast<int>(bytes.size()), start};
  RealRead r;
  r.status = read_real(line, w, d, &r.value);
  r.next = line.position;
  return r;
}

struct IntegerRead {
  FieldStatus status;
  int value = -999;
  int next = 0;
};

IntegerRead integer_field(const std::string& bytes, int w, int start = 0) {
  InputLine line{bytes.data(), static_cast<int>(bytes.size()), start};
  IntegerRead r;
  r.status = read_integer(line, w, &r.value);
  r.next = line.position;
  return r;
}

std::string describe(const FieldStatus& status) {
  char text[64];
  return describe_field_error(status, text, sizeof text);
}

struct RealCase {
  const char* field;
  int w, d;
  float expected;
};

// Fw.d fields that read, each a rule of the editing.
TEST(ReadReal, Values) {
  const RealCase cases[] = {
      // blank, empty and sign-only fields read as zero
      {"      ", 6, 2, 0.0f},
      {"", 6, 2, 0.0f},
      {"  +   ", 6, 2, 0.0f},
      {"     .", 6, 1, 0.0f},
      // implied decimals: the last d digits, wherever they stand
      {"   125", 6, 2, 1.25f},
      {"125   ", 6, 2, 1.25f},
      {" 12 5 ", 6, 2, 1.25f},
      {"     5", 7, 1, 0.5f},
      {"5      ", 7, 1, 0.5f},
      {"  600", 6, 1, 60.0f},
      {"12345", 5, 0, 12345.0f},
      {"007", 6, 2, 0.07f},
      // a decimal point overrides the implied decimals
      {"  1.25", 6, 2, 1.25f},
      {"  12.5", 6, 2, 12.5f},
      {"  125.", 6, 2, 125.0f},
      {"  .125", 6, 2, 0.125f},
      {"    5.", 5, 0, 5.0f},
      // of several decimal points the last counts
      {"1.2.3", 6, 1, 12.3f},
      {"1.2.3", 6, 2, 12.3f},
      {"..5", 6, 2, 0.5f},
      // signs, and blanks after the sign
      {" -1.25", 6, 2, -1.25f},
      {"+60.0", 6, 1, 60.0f},
      {"- 1 25", 6, 2, -1.25f},
      {"  - 60", 6, 1, -6.0f},
      // exponents: a letter and an optionally signed integer, or a sign
      {"1.5E2", 7, 1, 150.0f},
      {"1.5e2", 7, 1, 150.0f},
      {"1.5D2", 7, 1, 150.0f},
      {"1.5d2", 7, 1, 150.0f},
      {"1.5E+2", 7, 1, 150.0f},
      {"1.5E-2", 7, 1, 0.015f},
      {"1.5+2", 7, 1, 150.0f},
      {"1.5-2", 7, 1, 0.015f},
      {"1.5E 2", 7, 1, 150.0f},
      {"15 E 2", 7, 1, 150.0f},   // implied decimals, then the exponent
      {"125E1", 6, 2, 12.5f},
      {"125-1", 6, 2, 0.125f},
      {"-5E0", 5, 0, -5.0f},
      {"1E00005", 7, 1, 1.0e4f},
      // beyond the single range: an infinity of its sign, or zero
      {"1.0E39", 7, 1, kInf},
      {"-1.0E39", 7, 1, -kInf},
      {"9E9999", 7, 0, kInf},
      {"1E-50", 7, 0, 0.0f},
      {"0E9999", 7, 0, 0.0f},
      // rounding at the top of the single range
      {"3.40282356E38", 13, 1, FLT_MAX},
      {"3.40282357E38", 13, 1, kInf},
      // rounded to double first, then to single: just above the half
      // between 1 and the next float, the double is that half exactly,
      // which rounds to even
      {"1.000000059604644775390625000001", 32, 1, 1.0f},
      {"0.1", 7, 1, 0.1f},
  };
  for (const RealCase& c : cases) {
    RealRead r = real_field(c.field, c.w, c.d);
    ASSERT_TRUE(r.status.ok()) << "'" << c.field << "': " << describe(r.status);
    EXPECT_EQ(r.value, c.expected) << "F" << c.w << "." << c.d << " of '" << c.field << "'";
  }
}

TEST(ReadReal, MinusSignAloneOrOnZeroGivesNegativeZero) {
  for (const char* field : {"     -", "  -0.0", "-  "}) {
    RealRead r = real_field(field, 6, 1);
    ASSERT_TRUE(r.status.ok()) << field;
    EXPECT_EQ(r.value, 0.0f) << field;
    EXPECT_TRUE(std::signbit(r.value)) << field;
  }
}

struct ErrorCase {
  std::string field;
  int w, d;
  FieldError error;
  int column;
  unsigned char byte;
};

void expect_error(const ErrorCase& c, const FieldStatus& status) {
  EXPECT_EQ(status.error, c.error) << "'" << c.field << "'";
  EXPECT_EQ(status.column, c.column) << "'" << c.field << "'";
  EXPECT_EQ(status.byte, c.byte) << "'" << c.field << "'";
}

// Fields that cannot be read, with the column and byte the error names.
TEST(ReadReal, Errors) {
  const FieldError kByte = FieldError::kUnexpectedByte;
  const FieldError kNoDigits = FieldError::kExponentWithoutDigits;
  const ErrorCase cases[] = {
      {"  12x", 7, 1, kByte, 5, 'x'},
      {"\t1.0", 7, 1, kByte, 1, 0x09},
      {"1.0\r", 7, 1, kByte, 4, 0x0d},
      {"  1*", 7, 1, kByte, 4, '*'},
      {"*****", 5, 0, kByte, 1, '*'},
      {std::string("1\0" "2", 3), 7, 1, kByte, 2, 0x00},
      {"1\xc3\xa9", 7, 1, kByte, 2, 0xc3},
      {"  INF", 7, 1, kByte, 3, 'I'},
      {"NaN", 7, 1, kByte, 1, 'N'},
      {"1.5F2", 7, 1, kByte, 4, 'F'},
      // an exponent needs a digit before it
      {"  E5", 7, 1, kByte, 3, 'E'},
      {".E5", 7, 1, kByte, 2, 'E'},
      {"+-5", 7, 1, kByte, 2, '-'},
      // nothing may follow the exponent's digits but digits
      {"1E2.5", 7, 1, kByte, 4, '.'},
      {"1E+-2", 7, 1, kByte, 4, '-'},
      {"1.5E2E", 7, 1, kByte, 6, 'E'},
      {"1E2+3", 7, 1, kByte, 4, '+'},
      // an exponent needs a digit after it: the column of its letter or sign
      {"  1.5E", 7, 1, kNoDigits, 6, 0},
      {"1.5E+", 7, 1, kNoDigits, 4, 0},
      {" 1.5- ", 7, 1, kNoDigits, 5, 0},
      {"1.5E,2", 7, 1, kNoDigits, 4, 0},
  };
  for (const ErrorCase& c : cases) expect_error(c, real_field(c.field, c.w, c.d).status);
}

TEST(ReadReal, ErrorColumnCountsFromTheStartOfTheLine) {
  RealRead r = real_field("xxxxxxxxxx  1.5q", 6, 1, 10);
  EXPECT_EQ(r.status.error, FieldError::kUnexpectedByte);
  EXPECT_EQ(r.status.column, 16);
}

TEST(ReadReal, BytesPastTheFieldWidthAreNotRead) {
  RealRead r = real_field("  1.5xyz", 5, 1);
  ASSERT_TRUE(r.status.ok());
  EXPECT_EQ(r.value, 1.5f);
  EXPECT_EQ(r.next, 5);
}

struct CommaCase {
  const char* line;
  int w, d;
  float expected;
  int next;
};

// A comma ends the field early: the next field begins right after it.
TEST(ReadReal, CommaEndsTheField) {
  const CommaCase cases[] = {
      {"1.25,999", 6, 2, 1.25f, 5},
      {",99999", 6, 2, 0.0f, 1},
      {"125,", 6, 2, 1.25f, 4},
      {"  -,", 6, 2, 0.0f, 4},
      {"1.5E2,", 7, 1, 150.0f, 6},
      {"123456,", 6, 2, 1234.56f, 6},  // the comma lies past the field
  };
  for (const CommaCase& c : cases) {
    RealRead r = real_field(c.line, c.w, c.d);
    ASSERT_TRUE(r.status.ok()) << c.line;
    EXPECT_EQ(r.value, c.expected) << c.line;
    EXPECT_EQ(r.next, c.next) << c.line;
  }
}

TEST(ReadReal, FieldsPastTheEndOfTheLineReadAsBlank) {
  RealRead r = real_field("12", 7, 1, 5);
  ASSERT_TRUE(r.status.ok());
  EXPECT_EQ(r.value, 0.0f);
  EXPECT_EQ(r.next, 12);
  // A field that the end of the line cuts short.
  r = real_field("   12", 7, 1);
  ASSERT_TRUE(r.status.ok());
  EXPECT_EQ(r.value, 1.2f);
  EXPECT_EQ(r.next, 7);
}

struct IntegerCase {
  std::string field;
  int w;
  int expected;
};

TEST(ReadInteger, Values) {
  const IntegerCase cases[] = {
      {"   7", 4, 7},     {"7   ", 4, 7},     {" 1 2", 4, 12},
      {" -12", 4, -12},   {"+5", 4, 5},       {"- 5", 4, -5},
      {"", 4, 0},         {"    ", 4, 0},     {"   -", 4, 0},
      {"0042", 4, 42},    {"7,99", 4, 7},     {"12345", 4, 1234},
      {"-2147483648", 11, INT_MIN},           {"2147483647", 11, INT_MAX},
  };
  for (const IntegerCase& c : cases) {
    IntegerRead r = integer_field(c.field, c.w);
    ASSERT_TRUE(r.status.ok()) << "'" << c.field << "': " << describe(r.status);
    EXPECT_EQ(r.value, c.expected) << "I" << c.w << " of '" << c.field << "'";
  }
}

TEST(ReadInteger, CommaEndsTheField) {
  IntegerRead r = integer_field("7,1.25", 4);
  ASSERT_TRUE(r.status.ok());
  EXPECT_EQ(r.value, 7);
  EXPECT_EQ(r.next, 2);
}

// An integer field takes blanks, a leading sign and digits only.
TEST(ReadInteger, Errors) {
  const FieldError kByte = FieldError::kUnexpectedByte;
  const ErrorCase cases[] = {
      {" 1.0", 4, 0, kByte, 3, '.'},
      {"   .", 4, 0, kByte, 4, '.'},
      {"1E2", 4, 0, kByte, 2, 'E'},
      {"12d", 4, 0, kByte, 3, 'd'},
      {"1+2", 4, 0, kByte, 2, '+'},
      {"+-5", 4, 0, kByte, 2, '-'},
      {"\t7", 4, 0, kByte, 1, 0x09},
      {std::string("\0", 1), 4, 0, kByte, 1, 0x00},
      {"7\r", 4, 0, kByte, 2, 0x0d},
      {"2147483648", 11, 0, FieldError::kIntegerOutOfRange, 10, 0},
      {"-2147483649", 11, 0, FieldError::kIntegerOutOfRange, 11, 0},
  };
  for (const ErrorCase& c : cases) expect_error(c, integer_field(c.field, c.w).status);
}

TEST(ReadText, TakesBytesAsTheyStandAndPadsWithBlanks) {
  const std::string bytes("ab,\t\0cd", 7);
  InputLine line{bytes.data(), static_cast<int>(bytes.size()), 0};
  char first[5], second[6];
  skip_columns(line, 1);
  read_text(line, 5, first);
  read_text(line, 6, second);
  EXPECT_EQ(std::string(first, 5), std::string("b,\t\0c", 5));
  EXPECT_EQ(std::string(second, 6), "d     ");
  EXPECT_EQ(line.position, 12);
}

TEST(DescribeFieldError, NamesTheByteOrTheFault) {
  struct Case {
    FieldError error;
    unsigned char byte;
    const char* expected;
  };
  const Case cases[] = {
      {FieldError::kUnexpectedByte, 'x', "unexpected character 'x'"},
      {FieldError::kUnexpectedByte, '\'', "unexpected character '''"},
      {FieldError::kUnexpectedByte, 0x09, "unexpected byte 0x09"},
      {FieldError::kUnexpectedByte, 0x00, "unexpected byte 0x00"},
      {FieldError::kUnexpectedByte, 0x7f, "unexpected byte 0x7f"},
      {FieldError::kUnexpectedByte, 0xff, "unexpected byte 0xff"},
      {FieldError::kExponentWithoutDigits, 0, "exponent without digits"},
      {FieldError::kIntegerOutOfRange, 0, "integer out of range"},
  };
  for (const Case& c : cases) {
    FieldStatus status;
    status.error = c.error;
    status.byte = c.byte;
    EXPECT_EQ(describe(status), c.expected);
  }
}

}  // namespace

namespace {

// Short fields take a quick exact path to the double value; over many
// fields it must agree with strtod's correct rounding, also where the
// double lands close to a halfway point between two floats.
TEST(ReadReal, AgreesWithCorrectlyRoundedConversion) {
  unsigned state = 12345;
  auto next = [&state](unsigned n) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % n;
  };
  for (int trial = 0; trial < 200000; ++trial) {
    std::string digits;
    const unsigned count = 1 + next(7);
    for (unsigned k = 0; k < count; ++k) digits += static_cast<char>('0' + next(10));
    const int point = static_cast<int>(next(count + 2)) - 1;  // -1: no point
    const int exponent = static_cast<int>(next(70)) - 40;  // within the float range
    std::string field = digits;
    if (point >= 0) field.insert(static_cast<size_t>(point), ".");
    field += "E" + std::to_string(exponent);

    const int fraction = point >= 0 ? static_cast<int>(count) - point : 1;
    const std::string exact = digits + "e" + std::to_string(exponent - fraction);
    const float expected = static_cast<float>(std::strtod(exact.c_str(), nullptr));

    RealRead r = real_field(field, static_cast<int>(field.size()), 1);
    ASSERT_TRUE(r.status.ok()) << field;
    ASSERT_EQ(r.value, expected) << field;
  }
}

}  // namespace
