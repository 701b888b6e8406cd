/*
 * Draws an SVG file, or one element of it, as a PNG sheet with a cell for each shot. packAlone()
 * takes the source through the library builder and a scratch zip, so the preview shows what the
 * runtime reads from a package. For each shot setUp() puts a fresh clip on a headless stage and
 * applies the shot's words; the stage is then rendered and its screen copied into the cell. A
 * shot's words are separated by commas and applied from left to right, so a later one acts on what
 * the earlier ones left.
 */
#include "tools/packer/preview.h"

#include <iostream>

#include "platform/headless/headless_platform.h"
#include "runtime/raster.h"
#include "runtime/renderer.h"
#include "runtime/stage.h"
#include "tools/packer/compiler.h"
#include "tools/packer/packing.h"

namespace packer {
namespace {

using runtime::Clip;

constexpr const char* kRoot = "preview";
constexpr std::uint32_t kAreaColour = 0x40FF70;
constexpr std::uint32_t kInterfaceColour = 0xFF4060;
/// What a level's interface may cover (docs/levels.md).
constexpr std::array<Rect, 5> kInterface{{{0, 0, 800, 46},
                                          {716, 46, 84, 434},
                                          {12, 62, 48, 48},
                                          {10, 418, 52, 52},
                                          {590, 396, 126, 84}}};

// Goes by the first character alone, so a label that starts with a digit is taken for a number.
bool isFrameNumber(const std::string& word) { return std::isdigit(word[0]) != 0; }
bool namesFrame(const std::string& word) { return word.find_first_of("=-+@") == std::string::npos; }

// The children are read after the action has run, so the walk goes on with those that it leaves in
// place.
void forEach(Clip& clip, const std::function<void(Clip&)>& action) {
  action(clip);
  for (const auto& child : clip.children()) forEach(*child, action);
}

void send(Clip& clip, const std::string& frame) {
  if (isFrameNumber(frame)) return clip.gotoAndStop(std::stoi(frame));
  // A label that the clip lacks leaves it where it is.
  if (clip.hasLabel(frame)) clip.gotoAndStop(frame);
}

/// Sends the outermost timelines below `clip` that have the frame there.
void sendOutermost(Clip& clip, const std::string& frame) {
  for (const auto& child : clip.children()) {
    // The frames of a localized symbol stand for languages, so a frame number passes it by and is
    // tried on its children.
    const bool has = isFrameNumber(frame) ? child->symbol().frames > 0 && !child->symbol().localized
                                          : child->hasLabel(frame);
    // The search ends at a match, so timelines nested inside it are not sent as well.
    has ? send(*child, frame) : sendOutermost(*child, frame);
  }
}

// Takes one word of a shot: "open" or "3" sends timelines to a frame, "@de" picks a language,
// "door=open" sends the clips named door, and "-hat" or "+hat" hides or shows the clips named hat.
void apply(const std::string& word, Clip& root) {
  if (namesFrame(word)) {
    // The root goes first, as its new frame may decide which children there are to send.
    send(root, word);
    return sendOutermost(root, word);
  }
  if (word[0] == '@') return root.showLanguage(word.substr(1));
  const auto equals = word.find('=');
  const std::string name = equals == std::string::npos ? word.substr(1) : word.substr(0, equals);
  forEach(root, [&](Clip& clip) {
    if (clip.name() != name) return;
    if (equals != std::string::npos) return send(clip, word.substr(equals + 1));
    clip.visible = word[0] == '+';
  });
}

void drawGuides(cairo_t* cairo, Clip& root) {
  cairo_set_line_width(cairo, 1);
  runtime::setColour(cairo, kInterfaceColour, 0.8);
  for (const Rect& r : kInterface) cairo_rectangle(cairo, r.x, r.y, r.width, r.height);
  cairo_stroke(cairo);
  runtime::setColour(cairo, kAreaColour);
  forEach(root, [&](const Clip& clip) {
    for (const runtime::Area& area : clip.symbol().areas) {
      if (!clip.shown()) return;
      for (const Point corner : area.corners) {
        const Point point = clip.toStage().apply(corner);
        // Without a current point cairo_line_to acts as a move, so the first corner starts the
        // outline.
        cairo_line_to(cairo, point.x, point.y);
      }
      cairo_close_path(cairo);
      const Rect bounds = clip.toStage().apply(area.bounds());
      cairo_stroke(cairo);
      cairo_move_to(cairo, bounds.x + 2, bounds.y + 10);
      cairo_show_text(cairo, clip.name().c_str());
      // Showing text leaves a current point behind, from which the next outline would otherwise
      // draw a stray line.
      cairo_new_path(cairo);
    }
  });
}

std::shared_ptr<const runtime::Package> packAlone(const Preview& preview, const Path& scratch,
                                                  Catalogues& catalogues, const Path& cache) {
  std::set<std::string> labels;
  for (const std::string& shot : preview.shots) {
    for (const std::string& word : split(shot, ",")) {
      // Only bare labels are collected: "open,door=shut,3" asks for "open" alone.
      if (namesFrame(word) && !isFrameNumber(word)) labels.insert(word);
    }
  }
  Sources sources;
  const auto hash = preview.source.find('#');
  Node element = sources.open(preview.source.substr(0, hash));
  // The part passed on still has its "#", like a reference inside the file.
  if (hash != std::string::npos) element = sources.resolve(element, preview.source.substr(hash));
  LibraryBuilder library;
  library.exportAs(kRoot, Compiler(sources, catalogues, library).compilePreview(element, labels));
  writePackage(scratch, library.bake(kRoot, cache), cache);
  auto package = runtime::Package::fromBytes(readFile(scratch));
  // The package was made from bytes already in memory, so the scratch file can go.
  std::filesystem::remove(scratch);
  return package;
}

Clip& setUp(runtime::Stage& stage, const std::shared_ptr<const runtime::Package>& package,
            const std::string& shot, bool oneElement) {
  // Starting from an empty stage keeps one shot's changes out of the next.
  stage.root().removeChildren();
  Clip& root = stage.root().add(stage.make(package, kRoot));
  // Until a shot says otherwise, show the first label that the source asked for.
  if (root.children().empty() && !root.symbol().labels.empty())
    root.gotoAndStop(root.totalFrames());
  // Shows a lone element even if it starts hidden. This comes before the words, so that one of
  // them can still hide it.
  if (oneElement && root.children().size() == 1) root.children()[0]->visible = true;
  for (const std::string& word : split(shot, ",")) apply(word, root);
  const Rect bounds = root.bounds();
  // Detects art drawn around its own origin, which would be cut off at the stage's corner. Bounds
  // from -50 with a width of 100 have their centre at 0, below 25, and if they also start above
  // the origin the element moves to mid-stage. Bounds from 300 with that width stay put.
  const bool aroundOrigin = bounds.centre().x < bounds.width / 4 && bounds.x < 0 && bounds.y < 0;
  if (oneElement && aroundOrigin) root.pose.position = platform::kStage.centre();
  return root;
}

}  // namespace

void writePreview(const Preview& preview, const Path& png, Catalogues& catalogues,
                  const Path& cache) {
  const auto package = packAlone(preview, png.string() + ".zip", catalogues, cache);
  platform::headless::HeadlessPlatform platform({});
  runtime::Stage stage(platform.services, {});
  runtime::Renderer renderer(platform.canvas);

  // Without shots a single empty one is used, which shows the source as setUp() leaves it.
  const auto shots = preview.shots.empty() ? std::vector<std::string>{""} : preview.shots;
  const int count = static_cast<int>(shots.size());
  // Up to six shots go in two columns and more in three. Five shots thus take three rows, for
  // which the division below must not be done in integers.
  const int columns = count == 1 ? 1 : count <= 6 ? 2 : 3;
  const double scale = count == 1 ? runtime::kPixelsPerUnit : 1;
  platform::Image sheet = runtime::blankImage(
      static_cast<int>(columns * platform::kStageWidth * scale),
      static_cast<int>(std::ceil(1.0 * count / columns) * platform::kStageHeight * scale));

  for (int i = 0; i < count; ++i) {
    Clip& root = setUp(stage, package, shots[i], preview.source.find('#') != std::string::npos);
    renderer.render(stage);
    forEach(root, [&](const Clip& clip) {
      // A text that overflows is only reported; the sheet is still written.
      if (!clip.symbol().text || !clip.shown() || !renderer.typesetter().overflows(clip)) return;
      std::cerr << shots[i] << ": \"" << clip.text() << "\" does not fit its box\n";
    });
    // A new context for each shot, so that scale, offset and clip do not add up from cell to cell.
    const runtime::Cairo cairo = runtime::cairoOn(sheet);
    const auto [row, column] = std::div(i, columns);
    cairo_scale(cairo.get(), scale, scale);
    cairo_translate(cairo.get(), column * platform::kStageWidth, row * platform::kStageHeight);
    // Keeps guides that leave the stage out of the neighbouring cells.
    cairo_rectangle(cairo.get(), 0, 0, platform::kStageWidth, platform::kStageHeight);
    cairo_clip(cairo.get());
    platform::Image screen = platform.canvas.screen();
    // The screen is in pixels and the cell in stage units. For a single shot the sheet's scale
    // cancels this one, so screen pixels are copied one to one.
    const double toUnits = 1 / runtime::kPixelsPerUnit;
    runtime::paint(cairo.get(), screen, Matrix::scaling(toUnits, toUnits));
    if (preview.guides) drawGuides(cairo.get(), root);
  }
  if (cairo_surface_write_to_png(runtime::surfaceOn(sheet).get(), png.c_str()) !=
      CAIRO_STATUS_SUCCESS) {
    throw SourceError(png.string() + ": cannot be written");
  }
}

}  // namespace packer
