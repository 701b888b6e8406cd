// The command line of the game and of the driver.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_operations.h"

namespace app {

enum class Program { kGame, kDriver };

struct Options {
  std::optional<platform::Path> home;
  std::optional<platform::Path> settings;

  // The driver's only.
  std::optional<std::uint64_t> seed;
  std::optional<std::chrono::milliseconds> clock;
  bool permissionGranted = true;
};

/// `arguments` lacks the program's name. Throws std::runtime_error with one line for the user.
Options parseOptions(Program program, const std::vector<std::string>& arguments);

/// The folder of the running program, which holds settings.toml and packages/.
platform::Path programDirectory();

}  // namespace app
