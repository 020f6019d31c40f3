// Ending the run after a condition it cannot go on from.
#ifndef VELODIAL_STOP_H
#define VELODIAL_STOP_H

// Prints "velodial: " and the printf-style message as one line on standard
// error, flushes standard output and ends the run with exit status 1.
[[noreturn]] void stop_run(const char* format, ...)
    __attribute__((format(printf, 1, 2)));

// True once stop_run has begun: the run is ending on a condition that the
// program itself has reported.
bool run_stopped_by_program();

#endif
