#include "formatted_output.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "stop.h"

namespace {

void fill(char* out, int w, char c) {
  for (int k = 0; k < w; ++k) out[k] = c;
}

// Right-aligns the n characters of s in out[0..w-1]; asterisks when n > w.
void right_align(char* out, int w, const char* s, int n) {
  if (n > w) {
    fill(out, w, '*');
    return;
  }
  fill(out, w - n, ' ');
  std::memcpy(out + (w - n), s, static_cast<size_t>(n));
}

}  // namespace

void edit_integer(char* out, int w, int m, int value) {
  // Digits of |value|, least significant first; long long holds -INT_MIN.
  char digits[16];
  int n = 0;
  long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  while (n < m && n < static_cast<int>(sizeof digits)) digits[n++] = '0';

  char s[20];
  int len = 0;
  if (value < 0) s[len++] = '-';
  while (n > 0) s[len++] = digits[--n];
  right_align(out, w, s, len);
}

void edit_fixed(char* out, int w, int d, float value) {
  if (!std::isfinite(value) || d < 0 || d > 60) {
    fill(out, w, '*');
    return;
  }
  // The exact decimal expansion of the value: every float has at most 39
  // digits before the point and at most 149 after it.
  char exact[260];
  std::snprintf(exact, sizeof exact, "%.160f", std::fabs(static_cast<double>(value)));
  char* point = std::strchr(exact, '.');
  int int_len = static_cast<int>(point - exact);

  // Keep the integer digits and d decimals, then round half away from zero
  // on the next digit of the exact expansion.
  char digits[260];
  int n = 0;
  for (int k = 0; k < int_len; ++k) digits[n++] = exact[k];
  for (int k = 0; k < d; ++k) digits[n++] = point[1 + k];
  if (point[1 + d] >= '5') {
    int k = n - 1;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k >= 0) {
      ++digits[k];
    } else {
      std::memmove(digits + 1, digits, static_cast<size_t>(n));
      digits[0] = '1';
      ++n;
      ++int_len;
    }
  }

  // Drop leading zeros of the integer part, keeping one digit.
  int first = 0;
  while (first < int_len - 1 && digits[first] == '0') ++first;
  bool all_zero = true;
  for (int k = first; k < n; ++k) all_zero = all_zero && digits[k] == '0';

  char s[270];
  int len = 0;
  if (std::signbit(value) && !all_zero) s[len++] = '-';
  for (int k = first; k < int_len; ++k) s[len++] = digits[k];
  s[len++] = '.';
  for (int k = int_len; k < n; ++k) s[len++] = digits[k];
  right_align(out, w, s, len);
}

char* FormattedLine::reserve(int n) {
  // Formats of this program are short; a field past the capacity is cut.
  if (n < 0) n = 0;
  static char overflow[kCapacity];
  if (size_ + n > kCapacity) return overflow;
  char* p = bytes_ + size_;
  size_ += n;
  return p;
}

FormattedLine& FormattedLine::x(int n) {
  fill(reserve(n), n, ' ');
  return *this;
}

FormattedLine& FormattedLine::text(const char* quoted) {
  int n = static_cast<int>(std::strlen(quoted));
  std::memcpy(reserve(n), quoted, static_cast<size_t>(n));
  return *this;
}

FormattedLine& FormattedLine::a(const char* item, int width) {
  std::memcpy(reserve(width), item, static_cast<size_t>(width));
  return *this;
}

FormattedLine& FormattedLine::i(int w, int value) { return i(w, 1, value); }

FormattedLine& FormattedLine::i(int w, int m, int value) {
  edit_integer(reserve(w), w, m, value);
  return *this;
}

FormattedLine& FormattedLine::f(int w, int d, float value) {
  edit_fixed(reserve(w), w, d, value);
  return *this;
}

FormattedLine& FormattedLine::list_integers(const int* values, int count) {
  x(1);
  for (int k = 0; k < count; ++k) {
    if (k > 0) x(1);
    i(12, values[k]);
  }
  return *this;
}

void FormattedLine::copy_to(char* text, int width) const {
  int n = size_ < width ? size_ : width;
  std::memcpy(text, bytes_, static_cast<size_t>(n));
  fill(text + n, width - n, ' ');
}

void write_line(const FormattedLine& line) {
  errno = 0;
  std::fwrite(line.data(), 1, static_cast<size_t>(line.size()), stdout);
  std::fputc('\n', stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    stop_run("standard output: write error: %s", std::strerror(errno));
  }
}
