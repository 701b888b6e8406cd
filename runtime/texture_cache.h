// Keeps the textures drawn most recently, within a budget.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/canvas.h"

namespace runtime {

class TextureCache {
 public:
  struct Entry {
    std::unique_ptr<platform::Texture> texture;
    int width = 0;
    int height = 0;
    std::uint64_t lastFrame = 0;
  };

  TextureCache(platform::Canvas& canvas, std::size_t budgetBytes)
      : canvas_(canvas), budget_(budgetBytes) {}

  /// Starts a frame. What keep() or get() names in it is not dropped, even beyond the budget.
  void beginFrame() { ++frame_; }
  /// Tells whether there is such a texture.
  bool keep(std::size_t key);
  const Entry& get(std::size_t key, const std::function<platform::Image()>& make);
  /// Drops the textures drawn longest ago, until so many more bytes fit the budget.
  void makeRoom(std::size_t needed);
  std::size_t bytes() const { return bytes_; }

 private:
  platform::Canvas& canvas_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::unordered_map<std::size_t, Entry> entries_;
};

}  // namespace runtime
