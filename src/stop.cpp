/*
 * Ends the run on a condition it cannot go on from. stop_run sets the flag that
 * run_stopped_by_program reports, then prints the message and exits with status 1.
 */
#include "stop.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {
bool stopped_by_program = false;
}  // namespace

void stop_run(const char* format, ...) {
  stopped_by_program = true;
  // Flushed first so that output already printed comes before the error line.
  std::fflush(stdout);
  std::fputs("velodial: ", stderr);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::exit(1);
}

bool run_stopped_by_program() { return stopped_by_program; }
