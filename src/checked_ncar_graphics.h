// NCAR Graphics as the program runs it: the forwarding backend, plus the
// checks that keep a figure the library could not write from passing for a
// good run.
//
// The library reports its failures on standard output and goes on, or ends
// the process itself, with exit status 0 either way.  Here:
//  - a metafile that could not be opened stops the run before anything is
//    drawn;
//  - errors that GKS reported during the run, and metafile records that
//    could not be written, turn the exit status into 1;
//  - a stop of the run by the library itself, between opngks and the end of
//    clsgks, ends the process with status 1.
// Each of these leaves one line on standard error; the library's own lines
// stay as they are.
#ifndef VELODIAL_CHECKED_NCAR_GRAPHICS_H
#define VELODIAL_CHECKED_NCAR_GRAPHICS_H

#include "ncar_graphics.h"

class CheckedNcarGraphics final : public NcarGraphics {
 public:
  void opngks() override;
  void clsgks() override;

  // The exit status of a run that came to its end with `status`: the same
  // when the library reported no error and wrote every metafile record,
  // else 1 after a line on standard error.
  int exit_status(int status) const;
};

#endif
