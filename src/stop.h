// Ending the run after a condition it cannot go on from.
#ifndef VELODIAL_STOP_H
#define VELODIAL_STOP_H

// Prints "velodial: " and the printf-style message as one line on standard
// error, flushes standard output and ends the run with exit status 1.
[[noreturn]] void stop_run(const char* format, ...)
    __attribute__((format(printf, 1, 2)));

#endif
