// Panel record lines for the reader's tests.
#ifndef VELODIAL_TESTS_RECORD_LINES_H
#define VELODIAL_TESTS_RECORD_LINES_H

#include <string>
#include <vector>

// A record line of 17 field texts, each right-aligned in its columns of
// (i4,f6.2,f6.1,f7.1,f5.0,f6.1,f7.1,f6.2,9f7.1).
inline std::string record_line(const std::vector<std::string>& fields) {
  static const int kWidths[17] = {4, 6, 6, 7, 5, 6, 7, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  std::string line;
  for (size_t n = 0; n < 17; ++n) {
    const std::string f = n < fields.size() ? fields[n] : "";
    line += std::string(static_cast<size_t>(kWidths[n]) - f.size(), ' ') + f;
  }
  return line;
}

// A record line with the fields the program uses; the others hold 0.
inline std::string point_record(const std::string& lat, const std::string& tloc,
                                const std::string& v, const std::string& sv,
                                const std::string& u, const std::string& su,
                                const std::string& wt) {
  return record_line({"1", "0", "0", "0", "0", lat, "0", tloc, "0", "0", "0", "0", v, sv, u,
                      su, wt});
}

#endif
