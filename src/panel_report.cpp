#include "panel_report.h"

// The report lines and the vector plot are not written yet.
void report_reset() {}

void panel_report(Graphics& /*g*/, const PointLists& /*points*/, int /*nrd*/) {}
