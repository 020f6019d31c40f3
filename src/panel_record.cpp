#include "panel_record.h"

namespace {

struct RealField {
  int width;
  int decimals;  // implied decimals, for a field without a decimal point
};

constexpr int kField1Width = 4;  // i4

// Fields 2 to 17: f6.2, f6.1, f7.1, f5.0, f6.1, f7.1, f6.2 and 9f7.1.
constexpr RealField kRealFields[kRecordFields - 1] = {
    {6, 2}, {6, 1}, {7, 1}, {5, 0}, {6, 1}, {7, 1}, {6, 2},
    {7, 1}, {7, 1}, {7, 1}, {7, 1}, {7, 1}, {7, 1}, {7, 1}, {7, 1}, {7, 1},
};

bool failed(int field, const FieldStatus& status, RecordError* error) {
  if (status.ok()) return false;
  error->field = field;
  error->status = status;
  return true;
}

}  // namespace

bool read_panel_record(const char* line, int length, PanelRecord* record, RecordError* error) {
  InputLine input{line, length < kRecordColumns ? length : kRecordColumns, 0};
  if (failed(1, read_integer(input, kField1Width, &record->field1), error)) return false;
  for (int n = 2; n <= kRecordFields; ++n) {
    const RealField& f = kRealFields[n - 2];
    if (failed(n, read_real(input, f.width, f.decimals, &record->real[n]), error)) return false;
  }
  return true;
}
