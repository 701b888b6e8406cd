// Runs one measurement in a process of its own, so that its memory and its start are its own too.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace benchmark {

using Figures = std::map<std::string, double>;

/// What the program has reported, and "launched", the time just before it was started. `preload`
/// is a library to load into it. Throws if the program fails.
Figures runChild(std::vector<std::string> command, const std::string& preload = {});

}  // namespace benchmark
