#include "checked_ncar_graphics.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#define NeedFuncProto
extern "C" {
#include <ncarg/gks.h>
}

#include "ncar_failures.h"
#include "stop.h"

namespace {

// From opngks until clsgks has returned.
bool metafile_unfinished = false;

// The library writes its messages through the Fortran runtime, whose units
// are flushed only when the process ends normally: flush them, and C's
// streams, before a line of ours or an _exit, so that the library's lines
// come first where both streams go to one place.
void flush_library_output() {
  using FlushUnits = void (*)(int* unit);
  if (auto flush_units = reinterpret_cast<FlushUnits>(dlsym(RTLD_DEFAULT, "_gfortran_flush_i4"))) {
    flush_units(nullptr);  // no unit: every unit
  }
  std::fflush(nullptr);
}

// "reported 3 errors", "reported 1 error".
void print_error_count(const char* before, const char* after) {
  const int n = ncar_errors_reported();
  std::fprintf(stderr, "velodial: the graphics library %s%d error%s%s\n", before, n,
               n == 1 ? "" : "s", after);
}

// Runs when the process exits.  The library's fatal errors print their
// message and call exit(0) from inside a library routine; the program's own
// ends either finish the metafile first or have said why they stop.
void report_stop_by_library() {
  if (!metafile_unfinished || run_stopped_by_program()) return;
  flush_library_output();
  if (ncar_errors_reported() > 0) {
    print_error_count("stopped the run after reporting ", "; the metafile is unfinished");
  } else {
    std::fputs("velodial: the graphics library stopped the run; the metafile is unfinished\n",
               stderr);
  }
  _exit(1);
}

bool metafile_workstation_active() {
  Gop_st state;
  ginq_op_st(&state);
  return state == GST_WSAC;
}

}  // namespace

void CheckedNcarGraphics::opngks() {
  // Armed before the call: the library may end the run inside opngks too.
  static bool guard_registered = false;
  if (!guard_registered) guard_registered = std::atexit(report_stop_by_library) == 0;
  metafile_unfinished = true;
  NcarGraphics::opngks();
  if (!metafile_workstation_active()) {
    flush_library_output();
    stop_run("the graphics library could not open its metafile");
  }
}

void CheckedNcarGraphics::clsgks() {
  NcarGraphics::clsgks();
  metafile_unfinished = false;
}

int CheckedNcarGraphics::exit_status(int status) const {
  if (ncar_errors_reported() > 0) {
    flush_library_output();
    print_error_count("reported ", "; the metafile may be incomplete");
    return 1;
  }
  if (ncar_metafile_write_failures() > 0) {
    flush_library_output();
    std::fputs("velodial: the graphics library could not write all of its metafile; "
               "the metafile is incomplete\n", stderr);
    return 1;
  }
  return status;
}
