// A panel file open for sequential reading, line by line.
//
// A line is the bytes before a line feed; a carriage return belongs to the
// line, and the last line may end without a line feed.  Lines of any length
// are read through a fixed buffer: a caller keeps the bytes it needs.
#ifndef VELODIAL_PANEL_FILE_H
#define VELODIAL_PANEL_FILE_H

enum class LineStatus { kLine, kEndOfFile, kReadError };

class PanelFile {
 public:
  PanelFile() = default;
  PanelFile(const PanelFile&) = delete;
  PanelFile& operator=(const PanelFile&) = delete;
  ~PanelFile();

  // Opens an existing file for reading.  On failure returns false and
  // leaves the reason in errno (EISDIR for a directory).
  bool open(const char* name);
  const char* name() const { return name_; }

  // Reads the next line.  Its first bytes, at most `capacity`, go to `line`;
  // *length is the whole line's length, which may exceed `capacity`.  On a
  // read error the reason is in read_error().
  LineStatus read_line(char* line, int capacity, int* length);

  // The errno of the failed read, after kReadError.
  int read_error() const { return read_error_; }

  // The number of the line last read, from 1.
  int line_number() const { return line_number_; }

 private:
  bool fill_buffer();

  int fd_ = -1;
  const char* name_ = "";
  char buffer_[4096];
  int position_ = 0;
  int end_ = 0;
  int line_number_ = 0;
  bool at_end_ = false;
  bool failed_ = false;
  int read_error_ = 0;
};

#endif
