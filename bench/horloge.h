#pragma once
// A clock read in milliseconds, for the bench programs, the bare Qt one included:
// nothing of ours to link.
#include <ctime>

inline double maintenantms(clockid_t horloge) {
  timespec t{};
  clock_gettime(horloge, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
