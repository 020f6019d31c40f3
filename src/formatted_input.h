// Fortran-style input editing: the fields of one line are read in turn,
// each edit descriptor a function that reads one field and moves on.
//
//   InputLine line{bytes, length, 0};
//   read_integer(line, 4, &n);       // I4
//   read_real(line, 6, 2, &x);       // F6.2
//
// Columns past the end of the line read as blanks.  Only the blank (0x20)
// counts as a blank, and blanks after a field's first non-blank byte are
// ignored, so digits on either side of one join up.  A comma ends a numeric
// field early; the next field then begins right after it.
//
// Rules for numeric fields, beyond the descriptor's own:
//   - a field of blanks, or of a sign alone, reads as zero (with that sign),
//     and so does a real field of decimal points without a digit ("-.");
//   - an exponent needs at least one digit before it and one after it
//     ("E5", "1.5E" and "1.5+" are errors); the implied decimals apply
//     before it, so "1E-3" in F7.1 reads 0.0001;
//   - every byte that cannot stand at its place makes the field unreadable,
//     and the error names its column.
#ifndef VELODIAL_FORMATTED_INPUT_H
#define VELODIAL_FORMATTED_INPUT_H

#include <cstddef>

// A line being read: its bytes and the offset at which the next field
// begins.  Fields are read from `bytes[0..length-1]` only.
struct InputLine {
  const char* bytes;
  int length;
  int position;
};

enum class FieldError {
  kNone,
  kUnexpectedByte,         // a byte that cannot stand at its place
  kExponentWithoutDigits,  // an exponent letter or sign with no digit after it
  kIntegerOutOfRange,      // an integer field beyond the range of int
};

struct FieldStatus {
  FieldError error = FieldError::kNone;
  int column = 0;          // the column (from 1) the error is found at
  unsigned char byte = 0;  // the offending byte, for kUnexpectedByte

  bool ok() const { return error == FieldError::kNone; }
};

// The widest numeric field the editing functions read; a wider field is
// read as if it were this wide.
constexpr int kMaxNumericWidth = 40;

// Iw: blanks, an optional sign and digits.
FieldStatus read_integer(InputLine& line, int w, int* value);

// Fw.d: blanks, an optional sign, digits with or without decimal points
// (the last one counts) and an optional exponent: E, e, D or d and an
// optionally signed integer, or a sign and an integer.  Without a decimal
// point the last d digits are the fraction.  The value is rounded to
// double precision and then to single; beyond the single range it is an
// infinity of its sign.
FieldStatus read_real(InputLine& line, int w, int d, float* value);

// Aw: the next w bytes as they stand, blanks past the end of the line.
void read_text(InputLine& line, int w, char* text);

// nX: skips n columns.
void skip_columns(InputLine& line, int n);

// What was wrong, for a diagnostic: "unexpected character 'x'",
// "unexpected byte 0x09", "exponent without digits", ...  Returns `out`.
const char* describe_field_error(const FieldStatus& status, char* out, std::size_t size);

#endif
