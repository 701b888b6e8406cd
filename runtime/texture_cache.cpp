/*
 * Makes textures on demand and hands them out again by key. Age is measured in frames: each use
 * stamps an entry with the current frame, and makeRoom() drops the entries with the oldest stamp.
 * Entries stamped in the current frame stay, so bytes_ may exceed the budget.
 */
#include "runtime/texture_cache.h"

#include <algorithm>

namespace runtime {
namespace {

// sizeof comes first so that the whole product is worked out as std::size_t and not as int.
std::size_t bytesFor(int width, int height) { return sizeof(std::uint32_t) * width * height; }

}  // namespace

bool TextureCache::keep(std::size_t key) {
  const auto found = entries_.find(key);
  if (found != entries_.end()) found->second.lastFrame = frame_;
  return found != entries_.end();
}

const TextureCache::Entry& TextureCache::get(std::size_t key,
                                             const std::function<platform::Image()>& make) {
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    platform::Image image = make();
    Entry entry{.width = image.width, .height = image.height};
    // The size is known only once the image is made. Old textures go before the new one is
    // created, so the two do not add up.
    makeRoom(bytesFor(entry.width, entry.height));
    bytes_ += bytesFor(entry.width, entry.height);
    entry.texture = canvas_.createTexture(std::move(image));
    found = entries_.emplace(key, std::move(entry)).first;
  }
  found->second.lastFrame = frame_;
  return found->second;
}

void TextureCache::makeRoom(std::size_t needed) {
  while (bytes_ + needed > budget_ && !entries_.empty()) {
    const auto oldest =
        std::ranges::min_element(entries_, {}, [](auto& entry) { return entry.second.lastFrame; });
    // If even the oldest entry belongs to this frame, they all do, and the loop could free nothing
    // more.
    if (oldest->second.lastFrame == frame_) return;
    bytes_ -= bytesFor(oldest->second.width, oldest->second.height);
    entries_.erase(oldest);
  }
}

}  // namespace runtime
