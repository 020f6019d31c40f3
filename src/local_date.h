// The local calendar date of the run.
#ifndef VELODIAL_LOCAL_DATE_H
#define VELODIAL_LOCAL_DATE_H

struct LocalDate {
  int month;  // 1 to 12
  int day;    // 1 to 31
  int year;   // the year's last two digits, 0 to 99
};

LocalDate local_date();

#endif
