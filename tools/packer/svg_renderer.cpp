/*
 * Wraps markup in a document of its own and hands that to librsvg, either to ask for its extent or
 * to draw it onto an image. Both ways go through parse(), and an error from the library ends as a
 * SourceError.
 */
#include "tools/packer/svg_renderer.h"

#include <librsvg/rsvg.h>

#include "runtime/raster.h"

namespace packer {
namespace {

using Svg = platform::CHandle<RsvgHandle, g_object_unref>;

// Takes over the error, which is freed as the exception leaves; the message has been copied by
// then.
[[noreturn]] void fail(GError* error) {
  const platform::CHandle<GError, g_error_free> owned(error);
  throw SourceError(std::string("cannot be drawn: ") + (error ? error->message : "unknown fault"));
}

// The viewBox maps `area` onto the given size, each axis on its own: an area of 10 by 20 drawn at
// 40 by 40 is scaled by 4 and 2.
Svg parse(const std::string& content, const Rect& area, double width, double height) {
  const std::string document =
      R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" width=")" +
      formatNumber(width) + "\" height=\"" + formatNumber(height) + "\" viewBox=\"" +
      formatNumber(area.x) + " " + formatNumber(area.y) + " " + formatNumber(area.width) + " " +
      formatNumber(area.height) + "\">" + content + "</svg>";
  GError* error = nullptr;
  Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                    document.size(), &error));
  if (!svg) fail(error);
  return svg;
}

}  // namespace

Rect measure(const Markup& markup) {
  std::string unfiltered = markup.text;
  for (std::size_t at = 0; (at = unfiltered.find(" filter=", at)) != std::string::npos;) {
    // " filter=" becomes " _ilter=", an attribute without meaning in SVG. The search goes on from
    // the changed letter, so it cannot find the same place again.
    unfiltered[++at] = '_';
  }
  const RsvgRectangle viewport{0, 0, platform::kStageWidth, platform::kStageHeight};
  const Svg svg = parse(unfiltered, platform::kStage, viewport.width, viewport.height);
  RsvgRectangle ink{};
  RsvgRectangle logical{};
  GError* error = nullptr;
  // The null id asks for the whole document. `ink` includes strokes; `logical` does not and is
  // dropped.
  if (!rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, &logical, &error)) {
    fail(error);
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

void rasterise(const Markup& markup, const Rect& area, platform::Image& onto) {
  const RsvgRectangle viewport{0, 0, static_cast<double>(onto.width),
                               static_cast<double>(onto.height)};
  const Svg svg = parse(markup.text, area, viewport.width, viewport.height);
  GError* error = nullptr;
  if (!rsvg_handle_render_document(svg.get(), runtime::cairoOn(onto).get(), &viewport, &error)) {
    fail(error);
  }
}

}  // namespace packer
