// The point lists of one panel: its kept records, in file order.
#ifndef VELODIAL_POINT_LISTS_H
#define VELODIAL_POINT_LISTS_H

constexpr int kPointCapacity = 200;

struct PointLists {
  int npts = 0;                  // kept points of the current panel
  float lat[kPointCapacity];     // latitude, degrees, signed
  float tloc[kPointCapacity];    // local time, hours
  float ca[kPointCapacity];      // cosine of the point's rotation angle (1.0)
  float sa[kPointCapacity];      // sine of that angle (0.0)
  float u[kPointCapacity];       // component along increasing colatitude
  float v[kPointCapacity];       // component along increasing local time
  float su[kPointCapacity];      // spread of u
  float sv[kPointCapacity];      // spread of v
};

#endif
