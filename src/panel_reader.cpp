#include "panel_reader.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "figure_state.h"
#include "formatted_input.h"
#include "panel_record.h"

static_assert(kReadLimit <= kPointCapacity, "every record read must fit the point lists");

namespace {

__attribute__((format(printf, 2, 3)))
bool fail(PanelDiagnostic* diagnostic, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(diagnostic->text, sizeof diagnostic->text, format, args);
  va_end(args);
  return false;
}

// The next line of the file, at most kRecordColumns bytes of it.
struct Line {
  char bytes[kRecordColumns];
  int length;  // bytes held
};

// Reads the next line into *line.  On a read error, and at the end of the
// file when `due` names the line that must come ("tag line"), fills
// *diagnostic.
LineStatus next_line(PanelFile& file, Line* line, const char* due,
                     PanelDiagnostic* diagnostic) {
  int length = 0;
  LineStatus status = file.read_line(line->bytes, kRecordColumns, &length);
  line->length = length < kRecordColumns ? length : kRecordColumns;
  const int number = file.line_number() + 1;
  if (status == LineStatus::kEndOfFile && due) {
    fail(diagnostic, "%s: line %d: file ends before the %s", file.name(), number, due);
  } else if (status == LineStatus::kReadError) {
    fail(diagnostic, "%s: line %d: read error: %s", file.name(), number,
         std::strerror(file.read_error()));
  }
  return status;
}

// The tag line, (6x,a14,2x,a8), and the caption line, (a50): their texts
// are read and not used.
void read_tag_line(const Line& line) {
  InputLine input{line.bytes, line.length, 0};
  char text[14];
  char tag[8];
  skip_columns(input, 6);
  read_text(input, sizeof text, text);
  skip_columns(input, 2);
  read_text(input, sizeof tag, tag);
}

void read_caption_line(const Line& line) {
  InputLine input{line.bytes, line.length, 0};
  char caption[50];
  read_text(input, sizeof caption, caption);
}

void keep(const PanelRecord& record, PointLists& points) {
  const int k = points.npts++;
  points.lat[k] = record.lat();
  points.tloc[k] = record.tloc();
  points.ca[k] = 1.0f;  // every point's rotation angle is zero
  points.sa[k] = 0.0f;
  points.u[k] = record.u();
  points.v[k] = record.v();
  points.su[k] = record.su();
  points.sv[k] = record.sv();
}

}  // namespace

bool read_panel(PanelFile& file, PointLists& points, int* nrd, PanelDiagnostic* diagnostic) {
  points.npts = 0;
  Line line;
  if (next_line(file, &line, "tag line", diagnostic) != LineStatus::kLine) return false;
  read_tag_line(line);
  if (next_line(file, &line, "caption line", diagnostic) != LineStatus::kLine) return false;
  read_caption_line(line);

  *nrd = 1;
  for (int count = 0; count < kReadLimit; ++count) {
    LineStatus status = next_line(file, &line, nullptr, diagnostic);
    if (status == LineStatus::kEndOfFile) break;  // the records end here
    if (status == LineStatus::kReadError) return false;
    PanelRecord record;
    RecordError error;
    if (!read_panel_record(line.bytes, line.length, &record, &error)) {
      char what[64];
      return fail(diagnostic, "%s: line %d, column %d: %s in field %d", file.name(),
                  file.line_number(), error.status.column,
                  describe_field_error(error.status, what, sizeof what), error.field);
    }
    if (record.wt() >= kKeepThreshold) keep(record, points);
    ++*nrd;
  }

  if (points.npts > 0) fig.hem = points.lat[0] > 0.0f ? 1 : -1;
  return true;
}
