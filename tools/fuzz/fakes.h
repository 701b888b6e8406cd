// A disk and a server that answer at once, so that a fuzzer's time goes into the game's code.
#pragma once

#include <map>

#include "platform/file_operations.h"
#include "platform/http.h"
#include "platform/task_queue.h"

namespace fuzz {

using platform::Path;

// Directories do not exist here: creating one or syncing simply reports success.
class MemoryDisk : public platform::FileOperations {
 public:
  bool exists(const Path& path) override { return files_.contains(path); }
  std::optional<platform::Bytes> read(const Path& path, std::size_t maxBytes) override {
    // A file above the limit reads like a missing one. Checking for existence first keeps
    // `files_[path]` from inserting an empty file.
    if (!exists(path) || files_[path].size() > maxBytes) return std::nullopt;
    return files_[path];
  }
  bool createDirectories(const Path&) override { return true; }
  bool write(const Path& path, platform::ByteView content) override {
    files_[path] = content;
    return true;
  }
  bool sync(const Path&) override { return true; }
  bool rename(const Path& from, const Path& to) override {
    // A missing source throws from `at`. Inserting into a std::map leaves its other entries in
    // place, so the source's bytes stay valid while the target is written.
    return write(to, files_.at(from)) && remove(from);
  }
  bool remove(const Path& path) override {
    files_.erase(path);
    return true;
  }
  void wipe() { files_.clear(); }

 private:
  std::map<Path, platform::Bytes> files_;
};

/// Gives the same answer to every request.
class CannedServer : public platform::Http {
 public:
  explicit CannedServer(platform::TaskQueue& tasks) : tasks_(tasks) {}

  platform::Subscription get(platform::HttpRequest request) override {
    // `answer` is read when the task runs, not when the request is made, so a later change to it
    // still counts.
    return tasks_.post([this, request] { request.onComplete(answer); });
  }
  void poll() override {}
  bool busy() const override { return false; }

  platform::Bytes answer;

 private:
  platform::TaskQueue& tasks_;
};

}  // namespace fuzz
