#include "bench/CpuTime.h"

#include <sys/resource.h>

namespace {

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_usec); }

double CpuSecondsOf(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

}  // namespace

double ProcessCpuSeconds() { return CpuSecondsOf(RUSAGE_SELF); }

double ChildrenCpuSeconds() { return CpuSecondsOf(RUSAGE_CHILDREN); }
