/*
 * Sets a clip's text with Pango and draws it with Cairo into an image of its own. languageTagOf()
 * settles the language, Fonts::fit() finds the largest size tried that fits the box, and render()
 * places the lines one by one at its own line height. overflows() goes through the same fit(), so
 * it judges the size that render() would use. Sizes are in pixels, kPixelsPerUnit to the stage
 * unit, except where Pango's finer units are passed to it or read back.
 */
#include "runtime/typesetter.h"

#include <pango/pangocairo.h>

#include "platform/language.h"
#include "platform/utf8.h"
#include "runtime/raster.h"
#include "runtime/stage.h"

namespace runtime {
namespace {

constexpr double kSmallestShare = 0.6;
/// Arabic letters look smaller than Latin ones of the same size.
constexpr double kArabicShare = 1.15;
// From a full share of 1 down to 0.6, each step takes off 0.05.
constexpr int kShrinkSteps = 8;
// The search starts between half the width and all of it, so five halvings find the width to
// within 1/64 of the whole.
constexpr int kBalanceSteps = 5;
/// In ems, the same for every script: the fonts' own leading is far too wide for a button.
constexpr double kLineHeight = 1.24;
/// From the middle of a line to its baseline, in ems.
constexpr double kBaselineDrop = 0.35;

template <class T>
using GObjectHandle = platform::CHandle<T, g_object_unref>;

/// The families to try for a language, in order. CJK fonts differ by region in the same characters.
std::string familiesFor(const Text& text, const std::string& tag) {
  // The characters for any other tag, Latin ones included, fall back on the "SC" fonts.
  const char* region = tag == "ja" ? "JP" : tag == "ko" ? "KR" : tag == "zh-TW" ? "TC" : "SC";
  return (text.family.empty() ? "Noto Serif" : text.family) + ",Noto Naskh Arabic,Noto Serif CJK " +
         region + ",Noto Sans CJK " + region;
}

// When fits is false, even the smallest size was too big, and layout and size are those of that
// last try.
struct FittedText {
  GObjectHandle<PangoLayout> layout;
  double size = 0;  // Pixels.
  bool fits = false;
};

/// Narrows a wrapped text as far as it keeps its number of lines, so that no word is left alone
/// under a full line.
void balanceLines(PangoLayout* layout) {
  if (!pango_layout_is_wrapped(layout)) return;
  const int lines = pango_layout_get_line_count(layout);
  int wideEnough = pango_layout_get_width(layout);
  // A binary search: wideEnough is a width known to keep the number of lines. Half the width is
  // taken as too narrow without a test, so the text never becomes narrower than that.
  int tooNarrow = wideEnough / 2;
  for (int step = 0; step < kBalanceSteps; ++step) {
    const int width = (wideEnough + tooNarrow) / 2;
    pango_layout_set_width(layout, width);
    (pango_layout_get_line_count(layout) > lines ? tooNarrow : wideEnough) = width;
  }
  // The last width tried may have been too narrow, so the best one is set again.
  pango_layout_set_width(layout, wideEnough);
}

}  // namespace

class Typesetter::Fonts {
 public:
  Fonts() {
    const platform::CHandle<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    // Without hinting and rounding, letters keep their shapes and spacing in proportion at every
    // size that fit() tries.
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
  }

  FittedText fit(const Clip& clip) {
    return fit(*clip.symbol().text, clip.text(), languageTagOf(clip));
  }

  FittedText fit(const Text& text, const std::string& content, const std::string& tag) {
    // The context is kept between calls, so language and direction are set anew for each text.
    pango_context_set_language(context_.get(), pango_language_from_string(tag.c_str()));

    FittedText fitted{GObjectHandle<PangoLayout>(pango_layout_new(context_.get()))};
    PangoLayout* layout = fitted.layout.get();
    const bool valid = platform::isUtf8(content);
    // Pango needs valid UTF-8; anything else goes through printable() first.
    pango_layout_set_text(layout, (valid ? content : platform::printable(content)).c_str(), -1);
    // Pango goes by the first letter, which in an Arabic sentence may be that of a Latin name.
    const bool arabic = text.kind == Text::Kind::kTranslated && tag == "ar";
    pango_context_set_base_dir(context_.get(), arabic ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    pango_layout_set_auto_dir(layout, !arabic);
    const int width = pango_units_from_double(text.box.width * kPixelsPerUnit);
    pango_layout_set_width(layout, width);

    const platform::CHandle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_new());
    pango_font_description_set_family(font.get(), familiesFor(text, tag).c_str());
    if (text.bold) pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    // Scripts without italics would only be slanted.
    const bool hasItalics = tag != "ar" && tag != "ja" && tag != "ko" && !tag.starts_with("zh");
    if (text.italic && hasItalics) pango_font_description_set_style(font.get(), PANGO_STYLE_ITALIC);

    // Tries nine sizes, the largest first, and stops at the first that fits. A size of 16 units
    // starts at 32 pixels, and the next try is 32 * 0.95 = 30.4, rounded to 30.
    for (int step = 0; step <= kShrinkSteps && !fitted.fits; ++step) {
      const double share =
          std::lerp(tag == "ar" ? kArabicShare : 1.0, kSmallestShare, 1.0 * step / kShrinkSteps);
      fitted.size = std::round(text.size * kPixelsPerUnit * share);
      pango_font_description_set_absolute_size(font.get(), fitted.size * PANGO_SCALE);
      pango_layout_set_font_description(layout, font.get());
      PangoRectangle extent;
      pango_layout_get_extents(layout, nullptr, &extent);
      // The first line counts as one em, each further one as a line height: three lines at 30
      // pixels need 30 * (1 + 1.24 * 2) = 104.4.
      const double height =
          fitted.size * (1 + kLineHeight * (pango_layout_get_line_count(layout) - 1));
      // Widths are compared in Pango's units, heights in pixels. The width can be exceeded
      // although the text wraps, because a single long word is not broken.
      fitted.fits = extent.width <= width && height <= text.box.height * kPixelsPerUnit;
    }
    return fitted;
  }

 private:
  // Must stay above context_, which is created from it.
  GObjectHandle<PangoFontMap> map_{pango_cairo_font_map_new()};
  GObjectHandle<PangoContext> context_{pango_font_map_create_context(map_.get())};
};

Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

// Puts off setting up the fonts until a text is first measured or drawn.
Typesetter::Fonts& Typesetter::fonts() {
  if (!fonts_) fonts_ = std::make_unique<Fonts>();
  return *fonts_;
}

// The text's own tag comes first, then the label of a localized clip, and last the language of the
// stage.
std::string Typesetter::languageTagOf(const Clip& clip) {
  const Text& text = *clip.symbol().text;
  if (!text.languageTag.empty()) return text.languageTag;
  if (clip.symbol().localized) return std::string(platform::languageTag(clip.label()));
  return std::string(platform::languageTag(clip.stage().language()));
}

platform::Image Typesetter::render(const Clip& clip, bool withCaret) {
  const Text& text = *clip.symbol().text;
  const Rect bounds = imageBounds(text);
  Image image = blankImage(static_cast<int>(std::ceil(bounds.width * kPixelsPerUnit)),
                           static_cast<int>(std::ceil(bounds.height * kPixelsPerUnit)));
  const FittedText fitted = fonts().fit(clip);
  // Narrowing the layout only changes where lines break, since each line is aligned below against
  // the box and not against the layout.
  balanceLines(fitted.layout.get());
  const Cairo cairo = cairoOn(image);
  // How far inside the image the box begins.
  const double margin = (text.box.x - bounds.x) * kPixelsPerUnit;
  const int lines = pango_layout_get_line_count(fitted.layout.get());

  for (int i = 0; i < lines; ++i) {
    PangoLayoutLine* line = pango_layout_get_line_readonly(fitted.layout.get(), i);
    PangoRectangle extent;
    pango_layout_line_get_extents(line, nullptr, &extent);
    const double width = pango_units_to_double(extent.width);
    // Negative when the line is wider than the box; a centred line then sticks out equally on both
    // sides.
    const double slack = text.box.width * kPixelsPerUnit - width;
    const double left = margin + (text.align == Text::Align::kStart ? 0
                                  : text.align == Text::Align::kEnd ? slack
                                                                    : slack / 2);
    // Spreads the lines evenly about the middle of the image. Two lines at 32 pixels have their
    // middles 19.84 above and below it.
    const double middle = image.height / 2.0 + (i - (lines - 1) / 2.0) * fitted.size * kLineHeight;
    cairo_move_to(cairo.get(), left, std::round(middle + kBaselineDrop * fitted.size));
    // Only adds to the path. Nothing is painted until all lines are in it.
    pango_cairo_layout_line_path(cairo.get(), line);
    // The caret joins the same path and so gets the text's colour and outline. It is 3 pixels wide
    // and stands 3 pixels off the end of the last line, which is on the left when the line runs
    // from right to left.
    if (withCaret && i == lines - 1) {
      const bool rightToLeft = line->resolved_dir == PANGO_DIRECTION_RTL;
      cairo_rectangle(cairo.get(), rightToLeft ? left - 6 : left + width + 3,
                      middle - fitted.size / 2, 3, fitted.size);
    }
  }
  // The outline comes first and keeps the path for the fill, which then covers its inner half.
  // Painted the other way round, it would eat into the letters.
  if (text.outlineWidth > 0) {
    setColour(cairo.get(), text.outlineColour);
    cairo_set_line_width(cairo.get(), text.outlineWidth * kPixelsPerUnit);
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cairo.get());
  }
  setColour(cairo.get(), text.colour);
  cairo_fill(cairo.get());
  return image;
}

bool Typesetter::overflows(const Clip& clip) {
  return overflows(*clip.symbol().text, clip.text(), languageTagOf(clip));
}

bool Typesetter::overflows(const Text& text, const std::string& content,
                           const std::string& languageTag) {
  const FittedText fitted = fonts().fit(text, content, languageTag);
  // A text that fits still counts as overflowing when the fonts lack a glyph for one of its
  // characters.
  return !fitted.fits || pango_layout_get_unknown_glyphs_count(fitted.layout.get()) > 0;
}

}  // namespace runtime
