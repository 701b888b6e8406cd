// What the benchmark's processes measure with, and how they tell their parent.
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace benchmark {

/// The same clock in every process.
inline double nowMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

inline double percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

inline double median(std::vector<double> samples) { return percentile(std::move(samples), 0.5); }

/// "VmHWM:" is the peak of the resident memory, and "VmRSS:" what it is now.
inline double memoryMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kibibytes;
  }
  return kibibytes / 1024;
}

inline void report(const std::string& name, double value) {
  std::cout << name << " " << std::fixed << value << std::endl;
}

}  // namespace benchmark
