#include "ncar_failures.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {
int errors_reported = 0;
int metafile_write_failures = 0;

// The library's own definition of a routine that this program's definition
// hides.  The library cannot do without it, so its absence ends the run.
template <typename Routine>
Routine library_routine(const char* symbol) {
  auto routine = reinterpret_cast<Routine>(dlsym(RTLD_NEXT, symbol));
  if (!routine) {
    std::fprintf(stderr, "velodial: the graphics library has no %s\n", symbol);
    std::abort();
  }
  return routine;
}

using ErrorHandler = void (*)(int* errnr, int* fctid, int* errfil);
using RecordWriter = int (*)(int* unit, int* buffer, int* length, int* status);
using UnitFlusher = int (*)(int* unit, int* status);
}  // namespace

// GERHND(ERRNR, FCTID, ERRFIL): the error number, the number of the GKS
// function that detected it and the Fortran unit of the error file.
extern "C" void gerhnd_(int* errnr, int* fctid, int* errfil) {
  static const ErrorHandler library = library_routine<ErrorHandler>("gerhnd_");
  ++errors_reported;
  library(errnr, fctid, errfil);
}

// WRTWKS(UNIT, BUFFER, LENGTH, STATUS): writes one record of LENGTH words.
extern "C" int wrtwks_(int* unit, int* buffer, int* length, int* status) {
  static const RecordWriter library = library_routine<RecordWriter>("wrtwks_");
  const int result = library(unit, buffer, length, status);
  if (*status != 0) ++metafile_write_failures;
  return result;
}

// FLSWKS(UNIT, STATUS): flushes what the unit has buffered to its file.
extern "C" int flswks_(int* unit, int* status) {
  static const UnitFlusher library = library_routine<UnitFlusher>("flswks_");
  const int result = library(unit, status);
  if (*status != 0) ++metafile_write_failures;
  return result;
}

int ncar_errors_reported() { return errors_reported; }

int ncar_metafile_write_failures() { return metafile_write_failures; }
