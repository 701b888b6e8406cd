// Whole files in the app's three folders.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "platform/bytes.h"
#include "platform/file_operations.h"

namespace platform {

struct Directories {
  Path privateDir;  ///< The app's own files; an uninstall removes them.
  Path sharedDir;   ///< Stands for /mnt/sdcard/; needs the storage permission.
  Path appDir;      ///< The packages that ship with the app.

  /// `home`/private and `home`/shared.
  static Directories under(const Path& home, const Path& appDir) {
    return {home / "private", home / "shared", appDir};
  }
};

class Files {
 public:
  Files(FileOperations& operations, Directories directories)
      : operations_(operations), directories_(std::move(directories)) {}

  const Path& privateDir() const { return directories_.privateDir; }
  const Path& sharedDir() const { return directories_.sharedDir; }
  const Path& appDir() const { return directories_.appDir; }

  bool exists(const Path& path) const { return operations_.exists(path); }
  /// Nothing when the file is missing, unreadable or longer than `maxBytes`.
  std::optional<Bytes> read(const Path& path, std::size_t maxBytes) const {
    return operations_.read(path, maxBytes);
  }
  /// Creates the file and its folders as needed. Whatever fails, and whenever the process is
  /// killed, the file is wholly old or wholly new; it is new exactly when the result is true.
  [[nodiscard]] bool replace(const Path& path, ByteView content);
  [[nodiscard]] bool remove(const Path& path) { return operations_.remove(path); }

 private:
  FileOperations& operations_;
  Directories directories_;
};

}  // namespace platform
