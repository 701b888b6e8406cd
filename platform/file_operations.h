// The few system calls that Files is built on, so that a test can make any one of them fail.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "platform/bytes.h"

namespace platform {

using Path = std::filesystem::path;

/// Each operation tells whether it succeeded.
class FileOperations {
 public:
  virtual ~FileOperations() = default;

  /// False only when it is certain that nothing is there.
  virtual bool exists(const Path& path) = 0;
  /// Fails on anything but a regular file of at most `maxBytes`.
  virtual std::optional<Bytes> read(const Path& path, std::size_t maxBytes) = 0;
  virtual bool createDirectories(const Path& directory) = 0;
  /// Creates or truncates. A failure may leave any part of the content behind.
  virtual bool write(const Path& path, ByteView content) = 0;
  /// Waits until a file or a directory is on the disk.
  virtual bool sync(const Path& path) = 0;
  virtual bool rename(const Path& from, const Path& to) = 0;
  /// Succeeds when there was nothing to remove.
  virtual bool remove(const Path& path) = 0;
};

class PosixFileOperations : public FileOperations {
 public:
  bool exists(const Path& path) override;
  std::optional<Bytes> read(const Path& path, std::size_t maxBytes) override;
  bool createDirectories(const Path& directory) override;
  bool write(const Path& path, ByteView content) override;
  bool sync(const Path& path) override;
  bool rename(const Path& from, const Path& to) override;
  bool remove(const Path& path) override;
};

}  // namespace platform
