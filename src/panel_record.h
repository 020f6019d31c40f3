// One panel record: the 17 numeric fields of a record line, read by the
// format (i4,f6.2,f6.1,f7.1,f5.0,f6.1,f7.1,f6.2,9f7.1) in 110 columns.
//
// A line shorter than 110 columns reads as if blanks followed it; bytes
// after column 110 are never looked at.  Every field must be readable,
// also those the program does not use.
#ifndef VELODIAL_PANEL_RECORD_H
#define VELODIAL_PANEL_RECORD_H

#include "formatted_input.h"

constexpr int kRecordFields = 17;
constexpr int kRecordColumns = 110;

// Fields by their number, from 1.
enum RecordField {
  kLatField = 6,    // latitude, degrees, signed
  kTlocField = 8,   // local time, hours
  kVField = 13,     // component along increasing local time
  kSvField = 14,    // spread of v
  kUField = 15,     // component along increasing colatitude
  kSuField = 16,    // spread of u
  kWtField = 17,    // weight: the record is kept from 0.001 on
};

struct PanelRecord {
  int field1;                       // the integer field, not used
  float real[kRecordFields + 1];    // real[n] is field n, for n = 2 to 17

  float lat() const { return real[kLatField]; }
  float tloc() const { return real[kTlocField]; }
  float v() const { return real[kVField]; }
  float sv() const { return real[kSvField]; }
  float u() const { return real[kUField]; }
  float su() const { return real[kSuField]; }
  float wt() const { return real[kWtField]; }
};

// Why a record could not be read: the field, from 1, and what was wrong.
struct RecordError {
  int field = 0;
  FieldStatus status;
};

// Reads the record held in line[0..length-1].  Returns false and fills
// *error when a field cannot be read.
bool read_panel_record(const char* line, int length, PanelRecord* record, RecordError* error);

#endif
