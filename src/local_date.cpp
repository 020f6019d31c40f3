/*
 * Reads the clock and returns the local month, day and two-digit year.
 */
#include "local_date.h"

#include <ctime>

LocalDate local_date() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return LocalDate{parts.tm_mon + 1, parts.tm_mday, (parts.tm_year + 1900) % 100};
}
