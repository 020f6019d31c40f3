// Reading one panel file into the point lists.
#ifndef VELODIAL_PANEL_READER_H
#define VELODIAL_PANEL_READER_H

#include "panel_file.h"
#include "point_lists.h"

// At most this many records are read from one panel file; lines after
// them are never read.
constexpr int kReadLimit = 145;
// A record is kept when its weight is at least this.
constexpr float kKeepThreshold = 0.001f;

// Why a panel file could not be read: one line naming the file, the line
// and, for a bad byte, the column and the field, e.g.
// "y0z-2.0: line 7, column 45: unexpected character 'x' in field 8".
struct PanelDiagnostic {
  char text[256];
};

// Reads the tag line, the caption line and at most the first 145 records
// of `file`, keeping the records whose weight is at least 0.001 in
// `points` in file order.  *nrd is one more than the number of records
// read.  When a point was kept, sets fig.hem from the first kept latitude
// (+1 when it is above 0, else -1); otherwise leaves it.
//
// Returns false with *diagnostic filled when the file ends before its
// tag line or caption line, a record holds an unreadable field, or the
// file system fails a read; nothing after the failing line has been read.
// Writes nothing to standard output.
bool read_panel(PanelFile& file, PointLists& points, int* nrd, PanelDiagnostic* diagnostic);

#endif
