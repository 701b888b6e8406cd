// Sets text with Pango: shaped, wrapped and shrunk until it fits its box.
#pragma once

#include <memory>
#include <string>

#include "platform/canvas.h"
#include "runtime/clip.h"

namespace runtime {

class Typesetter {
 public:
  Typesetter();
  ~Typesetter();

  /// What the image of a text covers: its box, and room for outlines and tall accents.
  static Rect imageBounds(const Text& text) { return text.box.grown(text.size / 2); }
  /// The BCP 47 tag that picks the regional glyphs of a text clip.
  static std::string languageTagOf(const Clip& clip);

  platform::Image render(const Clip& clip, bool withCaret);
  /// Whether the text is too large for its box even at its smallest, or lacks a glyph.
  bool overflows(const Clip& clip);
  /// The same for any `content` in the box and style of `text`.
  bool overflows(const Text& text, const std::string& content, const std::string& languageTag);

 private:
  class Fonts;
  Fonts& fonts();

  std::unique_ptr<Fonts> fonts_;  // Made for the first text, so that the logo need not wait for it.
};

}  // namespace runtime
