// The failures NCAR Graphics reports, counted as they happen.
//
// GKS hands every error it detects to the error-handling procedure GERHND,
// which an application may supply itself.  Its metafile driver writes each
// 1440-byte record with WRTWKS and flushes it with FLSWKS, which return a
// status of 304 when the write fails; at the close of the workstation the
// library checks neither, so a metafile cut short there leaves no GKS error.
// The program supplies all three routines: each passes the call on to the
// library's own and counts what failed, so every message, and the library's
// limit on their number, stays as the library makes it.
#ifndef VELODIAL_NCAR_FAILURES_H
#define VELODIAL_NCAR_FAILURES_H

// How many errors GKS has reported through GERHND since the run began.
int ncar_errors_reported();

// How many writes or flushes of a metafile record have failed.
int ncar_metafile_write_failures();

#endif
