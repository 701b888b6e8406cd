// Where a desktop user's files go, by the XDG conventions.
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "platform/desktop/desktop_platform.h"

namespace platform::desktop {
namespace {

/// A variable that is unset, empty or relative counts as unset.
std::optional<Path> pathVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value && Path(value).is_absolute()) return value;
  return {};
}

/// The folder's name depends on the user's language; user-dirs.dirs has it.
Path documentsFolder(const Path& home) {
  constexpr std::string_view kStart = "XDG_DOCUMENTS_DIR=\"";
  constexpr std::string_view kUnderHome = "$HOME/";
  std::ifstream file(pathVariable("XDG_CONFIG_HOME").value_or(home / ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(kStart)) continue;
    const std::string value = line.substr(kStart.size(), line.rfind('"') - kStart.size());
    if (value.starts_with(kUnderHome)) return home / value.substr(kUnderHome.size());
    if (Path(value).is_absolute()) return value;
  }
  return home / "Documents";
}

}  // namespace

Directories userDirectories(const Path& appDir) {
  const auto home = pathVariable("HOME");
  if (!home) throw std::runtime_error("HOME is not set; name a folder with --home");
  return {pathVariable("XDG_DATA_HOME").value_or(*home / ".local/share") / "tarnwick",
          documentsFolder(*home) / "Tarnwick", appDir};
}

}  // namespace platform::desktop
