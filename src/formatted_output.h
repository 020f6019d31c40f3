// Fortran-style output editing: a line is built field by field, each edit
// descriptor a member function, and then written to standard output or
// copied into a fixed-length text (an internal write).
//
//   FormattedLine().x(1).text("NRD AVIDM =").i(3, nrd).f(7, 2, avidm)
//
// is the format (1X,'NRD AVIDM =',I3,F7.2).  A field too narrow for its value
// is filled with asterisks.  No column is a carriage-control character.
#ifndef VELODIAL_FORMATTED_OUTPUT_H
#define VELODIAL_FORMATTED_OUTPUT_H

// Edit one value into out[0..w-1] (no terminator).
// Iw.m: right-aligned, blanks on the left, at least m digits (zeros on the
// left), a minus sign before the first digit of a negative value.
void edit_integer(char* out, int w, int m, int value);
// Fw.d: rounded to d decimals, halves away from zero, right-aligned, a 0
// before the decimal point below 1, a minus sign unless every printed digit
// is 0.  Infinities and NaNs do not fit any field.
void edit_fixed(char* out, int w, int d, float value);

class FormattedLine {
 public:
  static constexpr int kCapacity = 160;

  FormattedLine& x(int n);                        // nX
  FormattedLine& text(const char* quoted);        // 'quoted text'
  FormattedLine& a(const char* item, int width);  // Aw of a text of width w
  FormattedLine& i(int w, int value);             // Iw
  FormattedLine& i(int w, int m, int value);      // Iw.m
  FormattedLine& f(int w, int d, float value);    // Fw.d
  // List-directed output of integers: a blank, then each integer right-
  // aligned in 12 columns, one blank between them.
  FormattedLine& list_integers(const int* values, int count);

  const char* data() const { return bytes_; }
  int size() const { return size_; }

  // Internal write into a text of `width` bytes: the line, cut or padded
  // with blanks on the right.
  void copy_to(char* text, int width) const;

 private:
  char* reserve(int n);

  char bytes_[kCapacity];
  int size_ = 0;
};

// Writes the line and a newline to standard output and flushes it.  A
// failed write stops the run with a message on standard error.
void write_line(const FormattedLine& line);

#endif
