#include "formatted_input.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The non-blank bytes of one numeric field, in order: at most w columns
// from the line's position, up to and including a comma, which ends the
// field and is not handed out.
class NumericFieldBytes {
 public:
  NumericFieldBytes(InputLine& line, int w) : line_(line), end_(line.position + w) {}

  // The next non-blank byte; false at the end of the field, with the
  // line's position at the next field.
  bool next(unsigned char* byte) {
    while (line_.position < end_) {
      if (line_.position >= line_.length) {  // the rest of the field is blank
        line_.position = end_;
        return false;
      }
      unsigned char b = static_cast<unsigned char>(line_.bytes[line_.position++]);
      if (b == ',') return false;
      if (b == ' ') continue;
      *byte = b;
      return true;
    }
    return false;
  }

  // The column of the byte `next` handed out last.
  int column() const { return line_.position; }

 private:
  InputLine& line_;
  int end_;
};

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_sign(unsigned char c) { return c == '+' || c == '-'; }
bool is_exponent_letter(unsigned char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

FieldStatus failure(FieldError error, int column, unsigned char byte = 0) {
  FieldStatus status;
  status.error = error;
  status.column = column;
  status.byte = byte;
  return status;
}

// Rounds a double to single precision; beyond the single range an
// infinity of its sign (round to nearest: from halfway between FLT_MAX
// and 2^128 on).
float to_single(double x) {
  const double kHalfwayPastMax = 0x1.ffffffp127;
  const double magnitude = std::fabs(x);
  if (magnitude >= kHalfwayPastMax) {
    return static_cast<float>(std::copysign(std::numeric_limits<double>::infinity(), x));
  }
  if (magnitude > FLT_MAX) return static_cast<float>(std::copysign(FLT_MAX, x));
  return static_cast<float>(x);
}

// The value of sign, digits and a power of ten, rounded to double
// precision and then to single.
//
// Fields are short, so the digits nearly always form an integer below
// 2^53 and the power of ten is one that double holds exactly: then one
// multiplication or division gives the correctly rounded double, as strtod
// would.  Anything else goes through strtod; its text needs no decimal
// point, so the locale does not matter.
float decimal_value(bool negative, const char* digits, int count, int power_of_ten) {
  static const double kExactPowersOfTen[] = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr int kLargestExactPower = 22;
  constexpr int kMostExactDigits = 15;  // 10^15 < 2^53

  if (count <= kMostExactDigits && power_of_ten >= -kLargestExactPower &&
      power_of_ten <= kLargestExactPower) {
    long long integer = 0;
    for (int k = 0; k < count; ++k) integer = integer * 10 + (digits[k] - '0');
    double magnitude = static_cast<double>(integer);
    magnitude = power_of_ten >= 0 ? magnitude * kExactPowersOfTen[power_of_ten]
                                  : magnitude / kExactPowersOfTen[-power_of_ten];
    return to_single(negative ? -magnitude : magnitude);
  }

  char text[kMaxNumericWidth + 24];
  int n = 0;
  if (negative) text[n++] = '-';
  text[n++] = '0';  // so that a field without digits reads as zero
  std::memcpy(text + n, digits, static_cast<std::size_t>(count));
  n += count;
  std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "e%d", power_of_ten);
  return to_single(std::strtod(text, nullptr));
}

// Exponents saturate here: past it every nonzero value of a field is out
// of the double range anyway.
constexpr int kExponentLimit = 99999;

}  // namespace

FieldStatus read_integer(InputLine& line, int w, int* value) {
  NumericFieldBytes field(line, w);
  bool negative = false;
  bool first = true;
  long long magnitude = 0;
  unsigned char c;
  while (field.next(&c)) {
    if (first && is_sign(c)) {
      negative = c == '-';
    } else if (is_digit(c)) {
      magnitude = magnitude * 10 + (c - '0');
      const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
      if (magnitude > limit) return failure(FieldError::kIntegerOutOfRange, field.column());
    } else {
      return failure(FieldError::kUnexpectedByte, field.column(), c);
    }
    first = false;
  }
  *value = static_cast<int>(negative ? -magnitude : magnitude);
  return FieldStatus();
}

FieldStatus read_real(InputLine& line, int w, int d, float* value) {
  if (w > kMaxNumericWidth) w = kMaxNumericWidth;
  NumericFieldBytes field(line, w);

  enum State { kStart, kMantissa, kExponentLetter, kExponentSign, kExponentDigits };
  State state = kStart;
  bool negative = false;
  char digits[kMaxNumericWidth];
  int digit_count = 0;
  bool has_point = false;
  int digits_after_point = 0;
  bool exponent_negative = false;
  int exponent = 0;
  int exponent_column = 0;

  unsigned char c;
  while (field.next(&c)) {
    if (state == kStart && is_sign(c)) {
      negative = c == '-';
      state = kMantissa;
    } else if (state <= kMantissa) {
      state = kMantissa;
      if (is_digit(c)) {
        digits[digit_count++] = static_cast<char>(c);
        ++digits_after_point;
      } else if (c == '.') {  // of several decimal points the last counts
        has_point = true;
        digits_after_point = 0;
      } else if (digit_count > 0 && (is_exponent_letter(c) || is_sign(c))) {
        exponent_column = field.column();
        exponent_negative = c == '-';
        state = is_sign(c) ? kExponentSign : kExponentLetter;
      } else {
        return failure(FieldError::kUnexpectedByte, field.column(), c);
      }
    } else if (state == kExponentLetter && is_sign(c)) {
      exponent_negative = c == '-';
      state = kExponentSign;
    } else if (is_digit(c)) {
      int grown = exponent * 10 + (c - '0');
      exponent = grown < kExponentLimit ? grown : kExponentLimit;
      state = kExponentDigits;
    } else {
      return failure(FieldError::kUnexpectedByte, field.column(), c);
    }
  }
  if (state == kExponentLetter || state == kExponentSign) {
    return failure(FieldError::kExponentWithoutDigits, exponent_column);
  }

  const int fraction_digits = has_point ? digits_after_point : d;
  const int power = (exponent_negative ? -exponent : exponent) - fraction_digits;
  *value = decimal_value(negative, digits, digit_count, power);
  return FieldStatus();
}

void read_text(InputLine& line, int w, char* text) {
  for (int i = 0; i < w; ++i) {
    const int at = line.position + i;
    text[i] = at < line.length ? line.bytes[at] : ' ';
  }
  line.position += w;
}

void skip_columns(InputLine& line, int n) { line.position += n; }

const char* describe_field_error(const FieldStatus& status, char* out, std::size_t size) {
  switch (status.error) {
    case FieldError::kNone:
      std::snprintf(out, size, "no error");
      break;
    case FieldError::kUnexpectedByte:
      if (status.byte > ' ' && status.byte < 0x7f) {
        std::snprintf(out, size, "unexpected character '%c'", status.byte);
      } else {
        std::snprintf(out, size, "unexpected byte 0x%02x", status.byte);
      }
      break;
    case FieldError::kExponentWithoutDigits:
      std::snprintf(out, size, "exponent without digits");
      break;
    case FieldError::kIntegerOutOfRange:
      std::snprintf(out, size, "integer out of range");
      break;
  }
  return out;
}
