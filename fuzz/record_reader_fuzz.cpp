// Fuzzes the panel reading: every line of the input as a panel record,
// then the whole input as a panel file.  Besides the sanitizers' findings,
// a broken promise of the reader aborts the run.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formatted_input.h"
#include "panel_file.h"
#include "panel_reader.h"
#include "panel_record.h"

namespace {

// Aborting turns a broken promise into a crash that the fuzzer records with the input that caused
// it.
void require(bool promise) {
  if (!promise) std::abort();
}

void read_as_record(const char* line, int length) {
  PanelRecord record;
  RecordError error;
  if (read_panel_record(line, length, &record, &error)) return;
  // When a record is refused, the field and the column it names must lie inside the record's
  // range.
  require(error.field >= 1 && error.field <= kRecordFields);
  require(error.status.column >= 1 && error.status.column <= kRecordColumns);
  // For an unexpected byte, the 1-based column must fall within the line and point at that very
  // byte.
  if (error.status.error == FieldError::kUnexpectedByte) {
    require(error.status.column <= length);
    require(static_cast<unsigned char>(line[error.status.column - 1]) == error.status.byte);
  }
  char what[64];
  // Every error status must get a description that is not empty.
  require(describe_field_error(error.status, what, sizeof what)[0] != '\0');
}

void read_as_panel_file(const uint8_t* data, size_t size) {
  // An in-memory file, opened by its /proc/self/fd path, lets PanelFile read the input as a file
  // without touching the disk.
  int fd = memfd_create("panel", 0);
  if (fd < 0) return;
  // An empty input is still read as an empty file, but after a short write nothing is read.
  if (size == 0 || write(fd, data, size) == static_cast<ssize_t>(size)) {
    char name[64];
    std::snprintf(name, sizeof name, "/proc/self/fd/%d", fd);
    PanelFile file;
    if (file.open(name)) {
      PointLists points;
      int nrd = 0;
      PanelDiagnostic why;
      if (read_panel(file, points, &nrd, &why)) {
        // A panel that reads must hold at most kReadLimit points, with nrd at least one more than
        // the point count, and each point with ca 1 and sa 0.
        require(points.npts >= 0 && points.npts <= kReadLimit);
        require(nrd >= 1 + points.npts && nrd <= kReadLimit + 1);
        for (int k = 0; k < points.npts; ++k) {
          require(points.ca[k] == 1.0f && points.sa[k] == 0.0f);
        }
      } else {
        // A refused file's diagnostic must begin with the file's name.
        require(std::strncmp(why.text, name, std::strlen(name)) == 0);
      }
    }
  }
  close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  size_t start = 0;
  // i == size acts as a last line end, so the piece after the last newline is read only if it is
  // not empty: "a\n" gives just "a", while "\n" gives one empty line.
  for (size_t i = 0; i <= size; ++i) {
    if (i == size || bytes[i] == '\n') {
      if (i > start || i < size) read_as_record(bytes + start, static_cast<int>(i - start));
      start = i + 1;
    }
  }
  read_as_panel_file(data, size);
  return 0;
}
