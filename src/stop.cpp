#include "stop.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void stop_run(const char* format, ...) {
  std::fflush(stdout);
  std::fputs("velodial: ", stderr);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::exit(1);
}
