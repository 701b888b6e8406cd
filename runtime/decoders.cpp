#include "runtime/decoders.h"

#include <algorithm>

#include "runtime/raster.h"

namespace runtime {
namespace {

constexpr std::size_t kMaxThreads = 7;
/// Less than this is decoded sooner than a thread starts.
constexpr std::size_t kBytesWorthAThread = 8 << 10;

}  // namespace

Decoders::Decoders(std::map<std::size_t, platform::Bytes> files) {
  // The largest first, so that no thread is left alone with one at the end.
  std::vector<std::pair<std::size_t, platform::Bytes>> queue(std::make_move_iterator(files.begin()),
                                                             std::make_move_iterator(files.end()));
  std::ranges::sort(queue, std::greater(), [](const auto& file) { return file.second.size(); });
  std::size_t bytes = 0;
  for (auto& [key, file] : queue) {
    bytes += file.size();
    images_[key] =
        jobs_.emplace_back([webp = std::move(file)] { return decodeWebp(webp); }).get_future();
  }
  // Most frames lack no picture, and asking for the cores reads a file.
  if (jobs_.empty()) return;
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  const std::size_t threads =
      std::min({kMaxThreads, cores - 1, jobs_.size(), bytes / kBytesWorthAThread});
  for (std::size_t i = 0; i < threads; ++i) {
    threads_.emplace_back([this] {
      while (decodeNext()) {
      }
    });
  }
}

platform::Image Decoders::take(std::size_t key) {
  std::future<platform::Image>& image = images_.at(key);
  while (image.wait_for(std::chrono::seconds(0)) != std::future_status::ready && decodeNext()) {
  }
  return image.get();
}

bool Decoders::decodeNext() {
  const std::size_t index = next_++;
  if (index < jobs_.size()) jobs_[index]();
  return index < jobs_.size();
}

}  // namespace runtime
