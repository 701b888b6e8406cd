// One opened package: its library and the files beside it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/bytes.h"
#include "runtime/manifest.h"
#include "runtime/symbol.h"

struct zip;

namespace runtime {

/// Every clip made from a package keeps it open. Opening throws PackageError.
class Package {
 public:
  static std::shared_ptr<const Package> open(const std::filesystem::path& path);
  static std::shared_ptr<const Package> fromBytes(platform::Bytes bytes);

  const Library& library() const { return library_; }
  /// Nothing when the file is missing, damaged or unreasonably large.
  std::optional<platform::Bytes> read(const std::string& file) const;
  std::optional<platform::Bytes> sound(const std::string& name) const {
    return read(name + ".ogg");
  }

 private:
  struct Close {
    void operator()(zip* archive) const;
  };

  Package() = default;
  void readLibrary();

  platform::Bytes bytes_;  // What the archive reads from, unless it is a file.
  std::unique_ptr<zip, Close> archive_;
  Library library_;
};

}  // namespace runtime
