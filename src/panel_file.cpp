/*
 * Reads a file sequentially through a 4096-byte buffer. fill_buffer refills the buffer and sets
 * sticky end-of-file or failure flags, and read_line drains the buffer up to each line feed, so
 * read_line is only valid after a successful open.
 */
#include "panel_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PanelFile::~PanelFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool PanelFile::open(const char* name) {
  // Only the pointer is kept, so the caller's text must outlive the file.
  name_ = name;
  int fd = ::open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    int reason = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    errno = reason;
    return false;
  }
  fd_ = fd;
  return true;
}

bool PanelFile::fill_buffer() {
  for (;;) {
    ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      position_ = 0;
      end_ = static_cast<int>(n);
      return true;
    }
    if (n == 0) {
      at_end_ = true;
      return false;
    }
    // A read interrupted by a signal is retried rather than reported.
    if (errno == EINTR) continue;
    failed_ = true;
    read_error_ = errno;
    return false;
  }
}

LineStatus PanelFile::read_line(char* line, int capacity, int* length) {
  int kept = 0;
  long long total = 0;
  bool any = false;
  for (;;) {
    if (position_ == end_) {
      // Once end of file or a failure is flagged, the file is never read again.
      if (at_end_ || failed_ || !fill_buffer()) {
        if (failed_) return LineStatus::kReadError;
        if (!any) return LineStatus::kEndOfFile;
        break;  // the last line, without a line feed
      }
    }
    any = true;
    char c = buffer_[position_++];
    if (c == '\n') break;
    if (kept < capacity) line[kept++] = c;
    ++total;
  }
  ++line_number_;
  *length = total > 0x7fffffff ? 0x7fffffff : static_cast<int>(total);
  return LineStatus::kLine;
}
