/*
 * Tests fixed-width output editing. integer() and fixed() fill a w-byte string with '?' before
 * calling edit_integer or edit_fixed, so any byte the editor leaves unwritten fails the
 * comparison. The FormattedLine tests chain field calls onto one line and check the joined bytes,
 * the list-directed integer layout, and copying into a buffer of fixed size. Expected results
 * cover minimum digit counts, asterisk fill on overflow, rounding of halves, and the missing sign
 * on values that round to zero.
 */
#include "formatted_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The '?' fill makes a field that edit_integer writes only in part show up as a mismatch, instead
// of passing on leftover bytes.
std::string integer(int w, int m, int value) {
  std::string s(static_cast<size_t>(w), '?');
  edit_integer(&s[0], w, m, value);
  return s;
}

std::string fixed(int w, int d, float value) {
  std::string s(static_cast<size_t>(w), '?');
  edit_fixed(&s[0], w, d, value);
  return s;
}

struct IntegerCase {
  int w, m, value;
  const char* expected;
};

TEST(EditInteger, Cases) {
  // m is the least count of digits, so {2, 2, 7} gives "07". For -5 under I2.2 the sign and two
  // digits need three bytes in a width of 2, so the field is all asterisks.
  const IntegerCase cases[] = {
      {3, 1, 1, "  1"},        {3, 1, 146, "146"},     {3, 1, -50, "-50"},
      {2, 1, -1, "-1"},        {2, 1, 1, " 1"},        {6, 1, 145, "   145"},
      {3, 1, 1000, "***"},     {3, 1, -100, "***"},    {2, 2, 7, "07"},
      {2, 2, 0, "00"},         {2, 2, 24, "24"},       {2, 2, 100, "**"},
      {2, 2, -5, "**"},        {4, 3, -5, "-005"},     {4, 1, 200, " 200"},
      {4, 1, 20000, "****"},   {12, 1, 1, "           1"},
      {11, 1, std::numeric_limits<int>::min(), "-2147483648"},
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(integer(c.w, c.m, c.value), c.expected)
        << "I" << c.w << "." << c.m << " of " << c.value;
  }
}

struct FixedCase {
  int w, d;
  float value;
  const char* expected;
};

TEST(EditFixed, Cases) {
  const float inf = std::numeric_limits<float>::infinity();
  // Under F7.2 at most four characters fit before the point, counting the minus sign: 9999.99 fits
  // and -1000.00 does not. 0.125f is an exact binary half, so it rounds up to 0.13.
  const FixedCase cases[] = {
      {7, 2, 0.0f, "   0.00"},
      {7, 2, -0.0f, "   0.00"},      // no sign when every digit is zero
      {7, 2, -0.004f, "   0.00"},
      {7, 2, 0.5f, "   0.50"},       // a 0 before the point below 1
      {7, 2, -0.5f, "  -0.50"},
      {7, 2, 0.125f, "   0.13"},     // an exact half rounds away from zero
      {7, 2, -0.125f, "  -0.13"},
      {7, 2, 2.675f, "   2.67"},     // 2.675f lies below the half
      {7, 2, 0.375f, "   0.38"},
      {7, 2, 9.995f, "   9.99"},     // 9.9949998...
      {7, 2, 9.999f, "  10.00"},     // the carry reaches a new digit
      {7, 2, 1234.5f, "1234.50"},
      {7, 2, 9999.99f, "9999.99"},
      {7, 2, 99999.0f, "*******"},   // five digits before the point
      {7, 2, -999.99f, "-999.99"},
      {7, 2, -1000.0f, "*******"},   // a minus sign and four digits
      {7, 2, -999.996f, "*******"},  // rounds to -1000.00
      {5, 0, 3.5f, "   4."},
      {5, 0, -2.5f, "  -3."},
      {7, 2, inf, "*******"},
      {7, 2, -inf, "*******"},
      {7, 2, std::nanf(""), "*******"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(fixed(c.w, c.d, c.value), c.expected)
        << "F" << c.w << "." << c.d << " of " << c.value;
  }
}

TEST(FormattedLine, FieldsFollowEachOther) {
  FormattedLine line;
  // Fields join with no separator. x(1) gives one blank, text adds its bytes as they stand, i(3,
  // 146) gives "146" and f(7, 2, 0.0) gives "   0.00".
  line.x(1).text("NRD AVIDM =").i(3, 146).f(7, 2, 0.0f);
  EXPECT_EQ(std::string(line.data(), line.size()), " NRD AVIDM =146   0.00");

  char report[30];
  for (char& c : report) c = ' ';
  FormattedLine np;
  // a(report, 30) copies the thirty blanks. With the two blanks from x(2) that makes the 32 blanks
  // before the I2 field of -1.
  np.x(1).text("np npts =").i(3, 1).i(6, 145).x(2).a(report, 30).i(2, -1);
  EXPECT_EQ(std::string(np.data(), np.size()),
            " np npts =  1   145" + std::string(32, ' ') + "-1");
}

TEST(FormattedLine, ListDirectedIntegers) {
  const int counts[] = {1, 1};
  FormattedLine line;
  // Each of the two values takes 13 columns here, twelve blanks and then the digit, for 26 in all.
  line.list_integers(counts, 2);
  EXPECT_EQ(std::string(line.data(), line.size()),
            std::string(12, ' ') + "1" + std::string(12, ' ') + "1");
  EXPECT_EQ(line.size(), 26);
}

TEST(FormattedLine, InternalWritePadsOrCuts) {
  char text[8];
  // copy_to writes exactly the given count of bytes. A shorter line is padded with blanks ("abc"
  // into 6 gives "abc   ") and a longer one is cut ("ab").
  FormattedLine().i(4, 200).text(" m/s").copy_to(text, 8);
  EXPECT_EQ(std::string(text, 8), " 200 m/s");
  char wide[6];
  FormattedLine().text("abc").copy_to(wide, 6);
  EXPECT_EQ(std::string(wide, 6), "abc   ");
  char narrow[2];
  FormattedLine().text("abc").copy_to(narrow, 2);
  EXPECT_EQ(std::string(narrow, 2), "ab");
}

}  // namespace
