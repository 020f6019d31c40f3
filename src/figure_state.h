// The figure state: the six shared records through which the driver hands
// the current panel's settings to the dial frame and the vector plot.
//
// Texts are fixed runs of bytes without a terminator.  Members of the text
// records are fixed character ranges; the accessors below name them.
#ifndef VELODIAL_FIGURE_STATE_H
#define VELODIAL_FIGURE_STATE_H

// Widths of the members of the text records.
constexpr int kLabelTextWidth = 26;    // lbls 1-26
constexpr int kDateTextWidth = 8;      // lbls 53-60
constexpr int kReportTextWidth = 30;   // dattim 1-30
constexpr int kColumnTitleWidth = 26;  // dattim 39-64

// Members of vecscale, vecscale[i] being member i + 1.
enum VecscaleMember {
  kScaleArrowFlag = 0,  // (1) 1 in column 4
  kVecscaleUnused = 1,  // (2) never written, 0 for the whole run
  kTopRowFlag = 2,      // (3) 1 in the top row
  kPanelColumn = 3,     // (4) the panel's column, 1 to 4
};

// Members of edges: the panel's viewport in NDC.
enum EdgesMember { kLeft = 0, kRight = 1, kBottom = 2, kTop = 3 };

struct FigureState {
  // 1-26 label text (blank), 27-52 second label text (blank), 53-60 date text.
  char lbls[60];
  // Hemisphere sign of the current panel's data, +1 or -1.
  int hem;
  // 1-30 report text, 31-38 unused (blank), 39-64 column title.
  char dattim[64];
  // Latitude of the dial's outer circle, in degrees.
  float botlat;
  int vecscale[4];
  float edges[4];

  // The values at start of the run.
  FigureState();

  char* label_text() { return lbls; }
  char* date_text() { return lbls + 52; }
  char* report_text() { return dattim; }
  char* column_title() { return dattim + 38; }
};

// The one figure state of the run.
extern FigureState fig;

#endif
