// The platform in a desktop window, on SDL2.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform::desktop {

/// The user's XDG data folder, and a folder under their documents.
Directories userDirectories(const Path& appDir);

class DesktopPlatform {
 public:
  /// Opens the window. Throws std::runtime_error, with one line for the user, when it cannot.
  DesktopPlatform(const std::string& title, const Directories& directories);
  ~DesktopPlatform();

  Platform& services();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform::desktop
