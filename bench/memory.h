#pragma once

#include <fstream>
#include <string>

// The process's memory as the kernel counts it, from /proc/self/status, in kB.
inline long statusKilobytes(const std::string &field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0)
      return std::stol(line.substr(field.size() + 1));
  return -1;
}
inline long residentKilobytes() { return statusKilobytes("VmRSS"); }
// The high-water mark of resident memory since the process started.
inline long peakKilobytes() { return statusKilobytes("VmHWM"); }
