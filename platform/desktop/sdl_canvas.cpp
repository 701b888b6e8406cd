/*
 * Paints frames through an SDL renderer and, where it can, repaints just what changed.
 * beginFrame() works out the scale and the pixel areas to repaint, draw() paints a picture once
 * for each such area it touches, and endFrame() shows the result. Between frames the pixels live
 * in frame_, a texture the size of the output; when it is new, resized or refused, the whole stage
 * is repainted. draw() relies on the matrix, areas and clip that beginFrame() leaves, so the order
 * of the three matters.
 */
#include "platform/desktop/sdl_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/c_handle.h"
#include "platform/device_pixels.h"
#include "platform/pixels.h"

namespace platform::desktop {
namespace {

constexpr Uint8 kFull = 255;

struct SdlTexture : Texture {
  CHandle<SDL_Texture, SDL_DestroyTexture> handle;  // Null if the renderer refused the image.
  Rect bounds;
  bool opaque = false;
  bool premultiplied = false;
};

// For colours already multiplied by their alpha: the source is added as it is, and the target
// keeps what the alpha leaves. Half-transparent white, stored as 128 in all four channels, gives
// 128 over black.
SDL_BlendMode premultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void drawUpright(SDL_Renderer* renderer, SDL_Texture* texture, const Rect& area, SDL_Color tint) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const SDL_FRect target{static_cast<float>(area.x), static_cast<float>(area.y),
                         static_cast<float>(area.width), static_cast<float>(area.height)};
  SDL_RenderCopyF(renderer, texture, nullptr, &target);
}

// Two triangles over the four mapped corners, so the picture may be turned or slanted.
// SDL_RenderGeometry ignores the texture's own colour and alpha mods, which is why the tint goes
// into each vertex.
void drawTransformed(SDL_Renderer* renderer, const SdlTexture& texture, const Matrix& toDevice,
                     SDL_Color tint) {
  const auto corner = [&](float u, float v) {
    const Point at = toDevice.apply(Point{u * texture.bounds.width, v * texture.bounds.height});
    return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)}, tint, {u, v}};
  };
  const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture.handle.get(), corners.data(), corners.size(),
                     kTriangles.data(), kTriangles.size());
}

SDL_Rect sdlRect(const Rect& pixels) {
  return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
          static_cast<int>(pixels.height)};
}

}  // namespace

std::unique_ptr<Texture> SdlCanvas::createTexture(Image image) {
  auto texture = std::make_unique<SdlTexture>();
  texture->bounds = {0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
  texture->opaque = image.opaque;
  texture->handle.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  SDL_Texture* handle = texture->handle.get();
  // The caller gets a texture even so; draw() skips one whose handle is null.
  if (!handle) return texture;

  if (!image.opaque) {
    texture->premultiplied = SDL_SetTextureBlendMode(handle, premultipliedBlending()) == 0;
    if (!texture->premultiplied) {  // The software renderer has only the standard blend modes.
      unpremultiply(image);
      SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    }
  }
  SDL_UpdateTexture(handle, nullptr, image.pixels.data(),
                    image.width * static_cast<int>(sizeof(std::uint32_t)));
  return texture;
}

bool SdlCanvas::keepFrame(int width, int height) {
  int frameWidth = 0;
  int frameHeight = 0;
  if (frame_ && SDL_QueryTexture(frame_.get(), nullptr, nullptr, &frameWidth, &frameHeight) == 0 &&
      frameWidth == width && frameHeight == height) {
    return true;
  }
  // A texture of another size is no use and a new one holds no earlier picture, so every path from
  // here returns false. frameRefused_ is never cleared: after one refusal no further attempt is
  // made.
  frame_.reset();
  if (frameRefused_ || !SDL_RenderTargetSupported(renderer_)) return false;
  frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 width, height));
  frameRefused_ = !frame_;
  if (frame_) SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
  return false;
}

void SdlCanvas::beginFrame(bool clear, const std::vector<Rect>& changed) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  stageToDevice_ = stageToDevice(width, height);
  const bool kept = keepFrame(width, height);
  // If the target cannot be set, frame_ goes too, and the choice of areas below falls back to the
  // whole stage.
  if (frame_ && SDL_SetRenderTarget(renderer_, frame_.get()) != 0) {
    frame_.reset();
    frameRefused_ = true;
  }
  repainted_.clear();
  for (const Rect& part : kept&& frame_ ? changed : std::vector{kStage}) {
    if (const Rect area = repaintedPixels(stageToDevice_, part); !area.empty()) {
      repainted_.push_back(area);
    }
  }
  // SDL's clip and clip_ are cleared together; otherwise setClip() could skip a call that is
  // needed.
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_.reset();
  if (!clear) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, kFull);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  for (const Rect& area : repainted_) {
    const SDL_Rect pixels = sdlRect(area);
    SDL_RenderFillRect(renderer_, &pixels);
  }
}

void SdlCanvas::draw(const Texture& texture, const Matrix& toStage, double alpha,
                     const Rect& clip) {
  const auto& picture = static_cast<const SdlTexture&>(texture);
  const Rect area = deviceClip(stageToDevice_, clip);
  // An alpha of 0.5 gives 128; one of 0.001 rounds to 0 and nothing is drawn.
  const auto opacity = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * kFull));
  if (!picture.handle || area.empty() || opacity == 0) return;

  // The mode depends on this call's opacity, so it is set each time; other textures keep the one
  // from createTexture().
  if (picture.opaque) {
    SDL_SetTextureBlendMode(picture.handle.get(),
                            opacity == kFull ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  // Premultiplied colours must fade along with their alpha: at opacity 128 all four factors are
  // 128. With standard blending the alpha alone does it, so the colour stays at 255.
  const Uint8 colour = picture.premultiplied ? opacity : kFull;
  const SDL_Color tint{colour, colour, colour, opacity};
  const Matrix m = snappedToPixels(stageToDevice_ * toStage);
  const Rect covered = m.apply(picture.bounds).intersected(area);
  for (const Rect& part : repainted_) {
    const Rect inside = part.intersected(area);
    if (!inside.overlaps(covered)) continue;
    setClip(inside);
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
      drawUpright(renderer_, picture.handle.get(), m.apply(picture.bounds), tint);
    } else {
      drawTransformed(renderer_, picture, m, tint);
    }
  }
}

void SdlCanvas::endFrame() {
  // The window must be the target again before the copy. frame_ keeps its pixels for the next
  // frame to draw over.
  if (frame_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
}

void SdlCanvas::setClip(const Rect& pixels) {
  if (pixels == clip_) return;
  clip_ = pixels;
  const SDL_Rect area = sdlRect(pixels);
  SDL_RenderSetClipRect(renderer_, &area);
}

}  // namespace platform::desktop
