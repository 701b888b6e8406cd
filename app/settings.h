// Reads the settings of the build.
#pragma once

#include <optional>

#include "platform/file_operations.h"
#include "platform/settings.h"

namespace app {

using Settings = platform::Settings;

/// Reads the build's own settings.toml, then lays `overlay` over it key by key. Throws
/// std::runtime_error with one line for the user, naming the file and the line.
Settings loadSettings(const platform::Path& builtIn, const std::optional<platform::Path>& overlay);

}  // namespace app
