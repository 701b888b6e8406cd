// The real file system, with a fault at the Nth operation.
#pragma once

#include "platform/file_operations.h"

namespace tests {

class FailingFileOperations : public platform::FileOperations {
 public:
  enum class Fault {
    kOnce,        ///< That operation fails.
    kKill,        ///< That one and all after it fail, as if the process had been killed there.
    kShortWrite,  ///< As kOnce, but a write claims to have succeeded.
  };

  /// Counts from the next operation, which is number 1.
  void failAt(int number, Fault fault);
  bool hasFailed() const { return hasFailed_; }

  bool exists(const platform::Path& path) override;
  std::optional<platform::Bytes> read(const platform::Path& path, std::size_t maxBytes) override;
  bool createDirectories(const platform::Path& directory) override;
  bool write(const platform::Path& path, platform::ByteView content) override;
  bool sync(const platform::Path& path) override;
  bool rename(const platform::Path& from, const platform::Path& to) override;
  bool remove(const platform::Path& path) override;

 private:
  bool killed() const { return hasFailed_ && fault_ == Fault::kKill; }
  bool nextFails();

  platform::PosixFileOperations real_;
  int untilFault_ = 0;
  Fault fault_ = Fault::kOnce;
  bool hasFailed_ = false;
};

}  // namespace tests
