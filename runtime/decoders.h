// Decodes the pictures of one frame side by side. These are the only threads that the runtime has.
#pragma once

#include <atomic>
#include <future>
#include <map>
#include <thread>
#include <vector>

#include "platform/bytes.h"
#include "platform/canvas.h"

namespace runtime {

class Decoders {
 public:
  /// Starts on the WebP files, which are told apart by their keys.
  explicit Decoders(std::map<std::size_t, platform::Bytes> files);

  bool has(std::size_t key) const { return images_.contains(key); }
  /// Waits for that picture. Each can be taken once.
  platform::Image take(std::size_t key);

 private:
  /// False when there is none left to start.
  bool decodeNext();

  std::vector<std::packaged_task<platform::Image()>> jobs_;
  std::map<std::size_t, std::future<platform::Image>> images_;
  std::atomic<std::size_t> next_ = 0;
  std::vector<std::jthread> threads_;  // Last, so that they end before what they work on.
};

}  // namespace runtime
