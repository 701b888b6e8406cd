/*
 * Walks SVG elements recursively and turns them into symbols for the library. An element that has
 * to be a clip gets a symbol of its own, placed in the enclosing one; the plain drawing between
 * clips gathers into pictures that are ordered as bake jobs. A `Context` is copied on the way
 * down, so what an element changes holds for what is inside it and not for its siblings, while a
 * `Content` collects what comes back. Clips and pictures are appended in document order, so the
 * open picture is normally closed before a clip is placed, and `finish` closes the last one.
 */
#include "tools/packer/compiler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/language.h"
#include "tools/packer/elements.h"
#include "tools/packer/svg_renderer.h"

namespace packer {
namespace {

using platform::kStage;
using runtime::Placement;
using runtime::Playback;
using runtime::Symbol;
using runtime::TouchMode;

/// What a level's bar and inventory leave free, which is all that a camera needs to show.
constexpr Rect kPlayArea{0, 46, 716, 434};
constexpr int kPreviewFrames = 2000;
// Bounds both the nesting of visited elements and the chain of <use> in `ClipSource`, so that
// circular references end in an error instead of endless recursion.
constexpr int kMaxDepth = 100;

bool is(Node node, std::string_view tag) { return tag == node.name(); }

/// `tw:on` is missing here: it makes a clip only where it matters.
bool makesClip(Node node) {
  // Presence counts, not the value: `tw:name=""` still makes a clip. `tw:pivot`, `tw:play` and
  // `tw:labels` do not make one by themselves. A null node has no attributes and gives false,
  // which `ClipSource` relies on.
  return std::ranges::any_of(
      std::initializer_list<const char*>{"tw:symbol", "tw:name", "tw:class", "tw:frames", "tw:keys",
                                         "tw:button", "tw:touch", "tw:hidden", "tw:window"},
      [node](const char* name) { return bool(node.attribute(name)); });
}

// Turns a misspelt `tw:` attribute into an error, since the lookups elsewhere would merely find
// nothing. Attributes without the prefix are not checked.
void checkAttributes(Node node) {
  static const std::set<std::string_view> kKnown{
      "symbol", "name",  "class",   "frames", "labels", "play",   "on",
      "keys",   "pivot", "button",  "touch",  "hidden", "window", "crop",
      "detail", "box",   "context", "text",   "note",   "scene",  "light"};
  for (const auto attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    if (name.starts_with("tw:") && !kKnown.contains(name.substr(3))) {
      throw std::invalid_argument("there is no attribute " + std::string(name));
    }
  }
}

// A missing attribute reads as an empty value and is refused too, so callers test that it is there
// first.
template <class T>
T choose(pugi::xml_attribute attribute, const std::map<std::string_view, T>& choices) {
  const auto found = choices.find(attribute.value());
  if (found != choices.end()) return found->second;
  throw std::invalid_argument(std::string(attribute.name()) + " cannot be " + attribute.value());
}

// The position in this list is the frame number under `tw:frames="children"`. The frame count in
// `ClipSource::symbol` and the numbering in `visitInside` both use it and so agree.
std::vector<Node> drawnChildren(Node parent) {
  std::vector<Node> children;
  std::ranges::remove_copy_if(parent.children(), std::back_inserter(children), isDefinition);
  return children;
}

// Frames count from 1, so 3 gives {1, 2, 3} and 0 gives none. Each number is the largest so far,
// which makes the end the right hint for inserting.
Frames framesUpTo(int last) {
  Frames frames;
  for (int frame = 1; frame <= last; ++frame) frames.insert(frames.end(), frame);
  return frames;
}

// Both sets must be in ascending order, as the algorithm requires. {1, 2, 3} and {2, 3, 4} give
// {2, 3}.
Frames common(const Frames& a, const Frames& b) {
  Frames both;
  std::ranges::set_intersection(a, b, std::inserter(both, both.end()));
  return both;
}

// A missing `x` or `y` reads as 0 and moves nothing.
Matrix offsetOf(Node use) {
  return Matrix::translation({use.attribute("x").as_double(), use.attribute("y").as_double()});
}

/// Enlarges a drawing of the stage so that `at` comes to `centre`, but keeps `frame` filled.
Matrix lens(Node camera, Point centre, const Rect& frame) {
  const double zoom = parseNumber(camera.attribute("zoom").as_string("1"));
  // Scaling takes `at` to `at * zoom`; this shift brings it on to `centre`.
  const Point wanted = centre - parsePoint(camera.attribute("at").as_string("400 240")) * zoom;
  const auto fitted = [zoom](double shift, double from, double to, double length) {
    // For a frame from 0 to 800, a length of 800 and zoom 2, the shift must lie in -800..0, so a
    // wanted 258 becomes 0 and no gap opens at the left. At zoom 0.5 the drawing cannot fill the
    // frame; the limits would be the wrong way round for `std::clamp`, so the shift stays as
    // wanted.
    return length * zoom < to - from ? shift : std::clamp(shift, to - length * zoom, from);
  };
  return Matrix::translation({fitted(wanted.x, frame.x, frame.right(), kStage.width),
                              fitted(wanted.y, frame.y, frame.bottom(), kStage.height)}) *
         Matrix::scaling(zoom, zoom);
}

/// The part of a clip's drawing that its keys can bring into `crop`.
Rect reachable(const Rect& crop, Point origin, const std::vector<runtime::Keyframe>& keys) {
  constexpr int kSamples = 8;
  static constexpr double kLeastScale = 0.3;
  Rect all = crop;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Nine poses from one key to its neighbour, both ends included, stand for the movement between
    // them. The first key is paired with itself, so a single key is covered as well.
    for (int sample = 0; sample <= kSamples; ++sample) {
      const auto pose = runtime::Pose::between(keys[i].pose, keys[i == 0 ? 0 : i - 1].pose,
                                               1.0 * sample / kSamples);
      // A scale near zero has no usable inverse and would make the reachable part huge. With the
      // sign kept, 0.1 becomes 0.3 and -0.05 becomes -0.3, so the inverse enlarges by at most 1 /
      // 0.3 along an axis.
      const auto notTiny = [](double s) {
        return std::copysign(std::max(std::abs(s), kLeastScale), s);
      };
      // Turns and scales about `origin`: the rightmost factor, applied first, brings it to zero,
      // and the leftmost puts it back together with the pose's own movement.
      const Matrix moved = Matrix::translation(origin + pose.position) *
                           Matrix::rotation(pose.rotation) *
                           Matrix::scaling(notTiny(pose.scaleX), notTiny(pose.scaleY)) *
                           Matrix::translation(origin * -1);
      // The inverse tells which part of the resting drawing lands in the crop. A pose moved 100 to
      // the right shows -100..700 of a crop of 0..800, so the union grows to -100..800.
      all = all.united(moved.inverted().apply(crop));
    }
  }
  return all;
}

// From the exported symbol's coordinates to those of a clip with this origin: x = 120 with the
// origin at 100 becomes 20.
Rect shifted(const Rect& rect, Point origin) {
  return Matrix::translation(origin * -1).apply(rect);
}

}  // namespace

/// What holds for an element because of where it stands. Coordinates are the exported symbol's.
struct Compiler::Context {
  /// A light is gone through twice: for its drawing, and in its place for its clips.
  enum class Pass { kAll, kDrawingOnly, kClipsOnly };

  // On entry to `visitElement` it does not yet include the element's own transform.
  Matrix matrix;
  std::vector<Ancestor> ancestors;
  // Copies of the context share it, so `compilePreview` can read the labels after the visit. Code
  // that needs other settings puts a new timeline here instead of changing the shared one.
  std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>();
  // The frames of `timeline` on which the element can be seen at all.
  std::shared_ptr<const Frames> present = std::make_shared<Frames>(Frames{1});
  /// Of a child of `tw:frames="children"`, or of an element whose `tw:on` matters.
  std::optional<Frames> on;
  // Nothing here means uncropped. It stays in the exported symbol's coordinates, so it is shifted
  // wherever a clip's own are needed.
  std::optional<Rect> crop;
  double detail = 1;
  std::shared_ptr<const Markup> light;
  Pass pass = Pass::kAll;
  bool throughCamera = false;
  // A glimpse is a still picture of a scene: names, classes, playback and touch areas are dropped,
  // and its timelines show frame 1 only.
  bool inGlimpse = false;
  int depth = 0;

  void enterTimeline(Timeline own) {
    // `own.frames` has to be read before `own` is moved from.
    present = std::make_shared<Frames>(framesUpTo(inGlimpse ? 1 : own.frames));
    timeline = std::make_shared<Timeline>(std::move(own));
  }
};

/// The symbol being made.
struct Compiler::Content {
  Symbol symbol;
  // The point of the exported symbol's coordinates that becomes this symbol's zero.
  Point origin;
  bool isScene = false;
  // Decides whether a clip seen through a camera is kept.
  bool anythingInView = false;
  std::optional<Drawing> drawing;
  BakeJob job;  ///< For `drawing`.
};

/// The element that makes a clip, and those that it places by <use> and shares the clip with.
class Compiler::ClipSource {
 public:
  // Moves `context` on to the innermost element as it goes, adding to its matrix and ancestors.
  // `context.matrix` must already include the transform of `node`.
  ClipSource(Node node, Context& context, Sources& sources) {
    origin = context.matrix.apply(is(node, "use") ? offsetOf(node).apply(Point{}) : Point{});
    for (bool pivoted = false; std::ssize(nodes_) < kMaxDepth;) {
      nodes_.emplace_back(node, context.matrix);
      // The outermost pivot wins, in the coordinates of the element that bears it; later ones are
      // passed over.
      if (const auto pivot = node.attribute("tw:pivot"); pivot && !std::exchange(pivoted, true)) {
        origin = context.matrix.apply(parsePoint(pivot.value()));
      }
      const Node target = is(node, "use") ? sources.target(node) : Node();
      // Keys and frames belong to a placement, so a target with either needs a clip of its own and
      // ends the chain. An element that is not a <use> has a null target and ends it too.
      if (!makesClip(target) || target.attribute("tw:keys") || target.attribute("tw:on")) break;
      // Targets taken in here do not pass through `visitElement`, so they are checked now.
      checkAttributes(target);
      context.ancestors.push_back({node, context.matrix});
      // An exported symbol is placed without its own transform, just as `compileFile` cancels it.
      context.matrix = context.matrix * offsetOf(node) *
                       (target.attribute("tw:symbol") ? Matrix{} : transformOf(target));
      node = target;
    }
  }

  // There is always one, as the loop in the constructor runs at least once.
  Node innermost() const { return nodes_.back().first; }
  pugi::xml_attribute operator[](const char* name) const {
    // The outermost element that has the attribute decides: a <use> named `a` overrides the name
    // `b` of its target.
    return having(name).first.attribute(name);
  }

  /// Everything but the content. A timeline of its own is entered in `context`.
  Symbol symbol(Context& context) const {
    Symbol symbol{.className = (*this)["tw:class"].value(),
                  .button = bool((*this)["tw:button"]),
                  .hidden = bool((*this)["tw:hidden"])};
    // The default for a button, which `tw:touch` may still replace.
    if (symbol.button) symbol.touch = TouchMode::kSelf;
    if (const auto touch = (*this)["tw:touch"]) {
      symbol.touch = choose<TouchMode>(touch, {{"none", TouchMode::kNone},
                                               {"self", TouchMode::kSelf},
                                               {"children", TouchMode::kChildren}});
    }
    if (const auto play = (*this)["tw:play"]; play && !context.inGlimpse) {
      symbol.playback =
          choose<Playback>(play, {{"once", Playback::kOnce}, {"loop", Playback::kLoop}});
    }
    if (const auto window = (*this)["tw:window"]) {
      // The window is written in the coordinates of the element that bears it, which need not be
      // the innermost.
      symbol.window = shifted(having("tw:window").second.apply(parseRect(window.value())), origin);
    }
    if (const std::string frames = (*this)["tw:frames"].value(); !frames.empty()) {
      symbol.localized = frames == "languages";
      symbol.frames = symbol.localized       ? platform::kLanguageCount
                      : frames == "children" ? std::max<int>(1, drawnChildren(innermost()).size())
                                             : parseFrameNumber(frames);
      Timeline timeline{.frames = symbol.frames};
      timeline.parseLabels((*this)["tw:labels"].value());
      // Taken before the language keys are added: those let the content name a language in
      // `tw:on`, but do not become labels of the symbol.
      symbol.labels = timeline.labels;
      for (int i = 1; symbol.localized && i <= symbol.frames; ++i) {
        timeline.labels.emplace(platform::LanguageArray[i], i);
      }
      // From here on, `tw:on` and `tw:keys` inside the clip refer to its own frames.
      context.enterTimeline(std::move(timeline));
    }
    if (context.inGlimpse) symbol.className.clear();
    return symbol;
  }

  Point origin;

 private:
  const std::pair<Node, Matrix>& having(const char* name) const {
    const auto found =
        std::ranges::find_if(nodes_, [&](auto& n) { return n.first.attribute(name); });
    return found == nodes_.end() ? nodes_.back() : *found;
  }

  // Outermost first, each with the matrix that includes its own transform.
  std::vector<std::pair<Node, Matrix>> nodes_;
};

void Compiler::compileFile(const Path& path) {
  for (const Node node : descendants(sources_.open(path))) {
    const std::string name = node.attribute("tw:symbol").value();
    if (name.empty()) continue;
    if (library_.library().exported(name)) sources_.fail(node, name + " is exported twice");
    Content sheet;
    Context context;
    // Cancels the transform that the visit will apply, so the symbol comes out in its own
    // coordinates wherever it stands in the file.
    context.matrix = transformOf(node).inverted();
    visit(node, context, sheet);
    // `tw:symbol` makes the node a clip, which the visit places in `sheet`. Only the placed symbol
    // is exported; the sheet itself never enters the library.
    library_.exportAs(name, sheet.symbol.placements.at(0).symbol);
  }
}

int Compiler::compilePreview(Node element, const std::set<std::string>& labels) {
  onlyLabels_ = labels;
  Context context;
  Timeline timeline{.frames = kPreviewFrames, .unknown = Timeline::Unknown::kAdded};
  // The labels must be in before `enterTimeline`, which works on a copy.
  for (const std::string& label : labels) timeline.frameOf(label);
  context.enterTimeline(timeline);
  Content content;
  visit(element, context, content);
  content.symbol.frames = kPreviewFrames;
  // Read after the visit, which can bring in further labels.
  content.symbol.labels = context.timeline->labels;
  return finish(content);
}

void Compiler::visit(Node node, const Context& outer, Content& content) {
  if (isDefinition(node)) return;
  try {
    visitElement(node, outer, content);
  } catch (const std::invalid_argument& error) {
    // Parsers and checks throw without a position; the innermost element being visited supplies
    // it.
    sources_.fail(node, error.what());
  }
}

void Compiler::visitElement(Node node, Context context, Content& content) {
  checkAttributes(node);
  if (++context.depth > kMaxDepth) throw std::invalid_argument("it is placed inside itself");
  // An element's own `tw:on` replaces the frame it got as a child of `tw:frames="children"`.
  if (const auto on = node.attribute("tw:on"))
    context.on = context.timeline->parseFrames(on.value());
  if (context.on) {
    const Frames both = common(*context.on, *context.present);
    if (both.empty()) return;
    // With {1, 2} present, `tw:on` for {1, 2, 3} changes nothing and needs no clip, while {2}
    // does. An element with no frame in common was dropped above.
    context.on = both == *context.present ? std::nullopt : std::optional(both);
    context.present = std::make_shared<Frames>(both);
  }
  // Reached in its place with its drawing already taken by `addLitClip`: drawing it again would
  // double it, and its clips must not be lit by it.
  if (node.attribute("tw:light") && context.light) {
    context.light = nullptr;
    context.pass = Context::Pass::kClipsOnly;
  }

  const bool clip = context.on || makesClip(node) || is(node, "text") || is(node, "tw:glimpse");
  if (clip && context.pass == Context::Pass::kDrawingOnly) return;
  // Inside a clip of a light everything is wanted, its drawings included.
  if (clip) context.pass = Context::Pass::kAll;
  if (node.attribute("tw:scene")) {
    context.matrix = context.matrix * transformOf(node);
    visitScene(node, context, content);
  } else if (clip) {
    // `addClip` applies the transform itself, because keys are read with the matrix outside it.
    addClip(node, context, content);
  } else {
    context.matrix = context.matrix * transformOf(node);
    visitInside(node, context, content);
  }
}

/// The element without what makes it a clip. `context.matrix` includes its transform.
void Compiler::visitInside(Node node, Context context, Content& content) {
  if (const auto crop = node.attribute("tw:crop")) {
    const Rect own = context.matrix.apply(parseRect(crop.value()));
    // Nested crops can only narrow: the first stands alone, and each further one is cut to what is
    // outside it.
    context.crop = own.intersected(context.crop.value_or(own));
  }
  context.detail *= parseNumber(node.attribute("tw:detail").as_string("1"));
  // The placement already holds these frames; left in, they would make a clip of every child.
  context.on.reset();

  if (is(node, "tw:area")) {
    const auto area = readArea(node, Matrix::translation(content.origin * -1) * context.matrix);
    content.anythingInView |=
        !context.crop || area.bounds().overlaps(shifted(*context.crop, content.origin));
    if (!context.inGlimpse) content.symbol.areas.push_back(area);
  } else if (is(node, "tw:camera")) {
    addCameraButton(node, context, content);
  } else if (is(node, "tw:glimpse")) {
    addGlimpse(node, context, content);
  } else if (is(node, "text")) {
    addText(node, context, content);
  } else if (is(node, "use") && !isPlain(sources_.target(node))) {
    const Node target = sources_.target(node);
    context.ancestors.push_back({node, context.matrix});
    context.matrix = context.matrix * offsetOf(node);
    // The visit applies the target's transform again, so the two cancel.
    if (target.attribute("tw:symbol"))
      context.matrix = context.matrix * transformOf(target).inverted();
    visit(target, context, content);
  } else if (is(node, "svg") || (is(node, "g") && !isPlain(node))) {
    context.ancestors.push_back({node, context.matrix});
    const bool framePerChild = std::string_view(node.attribute("tw:frames").value()) == "children";
    int frame = 0;
    for (const Node child : drawnChildren(node)) {
      // Counts from 1: the third drawn child is shown on frame 3.
      if (framePerChild) context.on = Frames{++frame};
      visit(child, context, content);
      // A light falls on what comes before it and not on the siblings drawn after it.
      if (child.attribute("tw:light")) context.light = nullptr;
    }
  } else if (context.pass != Context::Pass::kClipsOnly) {
    draw(node, context, content);
  }
}

void Compiler::addClip(Node node, const Context& outer, Content& content) {
  Context context = outer;
  context.matrix = outer.matrix * transformOf(node);
  // Must come before the other uses of `context`, which it advances to the innermost element.
  const ClipSource source(node, context, sources_);
  Placement placement{.name = context.inGlimpse ? "" : source["tw:name"].value()};
  if (context.on) placement.frames = rangesOf(*context.on);
  if (const auto keys = node.attribute("tw:keys")) {
    // Keys move the clip within its parent, hence the outer timeline and matrix.
    placement.keys = outer.timeline->parseKeys(keys.value(), outer.matrix);
    if (context.crop) context.crop = reachable(*context.crop, source.origin, placement.keys);
  }
  // `symbol` may enter a new timeline in `context`, so the content is visited only afterwards.
  Content inner{.symbol = source.symbol(context), .origin = source.origin};
  visitInside(source.innermost(), context, inner);
  // What a camera cannot see at all is left out, but never a child of what it does see.
  if (content.isScene && context.throughCamera && !inner.anythingInView) return;
  place(inner, std::move(placement), content);
}

void Compiler::visitScene(Node scene, const Context& outer, Content& content) {
  const auto showOn = [&](const std::string& label, const Matrix& camera) {
    // Looked up even when a preview leaves the label out, so that the frame is settled either way.
    const int frame = outer.timeline->frameOf(label);
    if (!onlyLabels_.empty() && !onlyLabels_.contains(label)) return;
    Context context = outer;
    context.present = std::make_shared<Frames>(Frames{frame});
    // A lens that moves and enlarges nothing counts as the plain view.
    context.throughCamera = camera != Matrix{};
    context.matrix = camera * outer.matrix;
    context.crop = context.throughCamera ? kPlayArea.grown(1).intersected(kStage) : kStage;
    addLitClip(scene, context, {}, {.frames = {{frame, frame}}}, content);
  };

  const std::string label = scene.attribute("tw:scene").value();
  const bool known = outer.timeline->labels.contains(label) ||
                     outer.timeline->unknown == Timeline::Unknown::kAdded;
  // `frameOf` is asked only for a known label, thanks to the short circuit.
  const bool atHome = known && outer.present->contains(outer.timeline->frameOf(label));
  if (!atHome) {
    // Placed somewhere else as a picture: what belongs to its own labels is left out.
    Context context = outer;
    // A copy, as the elements around the scene share the original and still need its own treatment
    // of unknown labels.
    context.timeline = std::make_shared<Timeline>(*outer.timeline);
    context.timeline->unknown = Timeline::Unknown::kAbsent;
    const Rect whole = outer.matrix.apply(kStage);
    context.crop = whole.intersected(outer.crop.value_or(whole));
    return addLitClip(scene, context, {}, {.frames = rangesOf(outer.on.value_or(Frames{}))},
                      content);
  }
  showOn(label, {});
  for (const Node camera : descendants(scene)) {
    if (!is(camera, "tw:camera")) continue;
    try {
      showOn(camera.attribute("on").value(), lens(camera, kPlayArea.centre(), kStage));
    } catch (const std::invalid_argument& error) {
      // Names the camera's place rather than that of the scene.
      sources_.fail(camera, error.what());
    }
  }
}

void Compiler::addLitClip(Node scene, Context context, Symbol symbol, Placement placement,
                          Content& content) {
  // The light of an enclosing scene does not reach into this one.
  context.light = nullptr;
  if (const Node light = scene.find_child([](Node n) { return n.attribute("tw:light"); })) {
    Context lightContext = context;
    lightContext.pass = Context::Pass::kDrawingOnly;
    lightContext.ancestors.clear();
    Content lamp;
    visit(light, lightContext, lamp);
    // Without a drawing the light stays unset, and its element is then visited once, as an
    // ordinary child.
    if (lamp.drawing) context.light = std::make_shared<Markup>(lamp.drawing->markup());
  }
  Content inner{.symbol = std::move(symbol), .isScene = true};
  visitInside(scene, context, inner);
  place(inner, std::move(placement), content);
}

void Compiler::addCameraButton(Node camera, const Context& context, Content& content) {
  const auto button = camera.attribute("button");
  const bool elsewhere = context.timeline->unknown == Timeline::Unknown::kAbsent;
  // Buttons belong to the scene's plain view at home, not to a camera's view or a copy placed
  // elsewhere.
  if (!button || context.throughCamera || elsewhere) return;
  Content inner{.origin = content.origin};
  inner.symbol.areas = {
      areaOf(parseRect(button.value()), Matrix::translation(content.origin * -1) * context.matrix)};
  place(inner, {.name = camera.attribute("on").value()}, content);
}

void Compiler::addGlimpse(Node glimpse, Context context, Content& content) {
  const Rect box = parseRect(glimpse.attribute("box").value());
  const Rect window = context.matrix.apply(box);
  context.ancestors.push_back({glimpse, context.matrix});
  context.matrix = context.matrix * lens(glimpse, box.centre(), box);
  context.crop = window.intersected(context.crop.value_or(window));
  context.inGlimpse = context.throughCamera = true;
  // Has to follow `inGlimpse`, which limits the frames present to the first.
  context.enterTimeline({.unknown = Timeline::Unknown::kAbsent});
  // The clip keeps its origin at zero, so the window needs no shift.
  addLitClip(sources_.target(glimpse), context, {.touch = TouchMode::kNone, .window = window}, {},
             content);
}

void Compiler::addText(Node text, const Context& context, Content& content) {
  Symbol& symbol = content.symbol;
  symbol.text = readText(text, Matrix::translation(content.origin * -1) * context.matrix,
                         context.ancestors, catalogues_, sources_.where(text));
  symbol.localized = symbol.text->kind == runtime::Text::Kind::kTranslated;
  // A translated text has one frame for each language.
  symbol.frames = symbol.localized ? platform::kLanguageCount : 0;
  content.anythingInView = true;
}

void Compiler::draw(Node node, const Context& context, Content& content) {
  const auto crop =
      context.crop ? std::optional(shifted(*context.crop, content.origin)) : std::nullopt;
  const BakeJob& job = content.job;
  const bool sameJob =
      job.crop == crop && job.detail == context.detail && job.light == context.light;
  // Neighbours with equal crop, detail and light share a picture; any difference starts a new one.
  // A light's drawing is never split, since `addLitClip` takes a single one.
  if (!sameJob && context.pass != Context::Pass::kDrawingOnly) endPicture(content);
  if (!content.drawing) {
    content.drawing.emplace(sources_, content.origin);
    content.job = {.crop = crop,
                   .detail = context.detail,
                   .light = context.light,
                   .lightOrigin = context.light ? content.origin * -1 : Point{},
                   .source = sources_.where(node)};
  }
  Drawing::Cull cull;
  if (context.crop) {
    cull = [&](Node element, const Matrix& matrix) {
      // Measuring draws the element by itself, so inner elements are tried only if they have an id
      // or a filter.
      const bool worthMeasuring = element.attribute("id") || element.attribute("filter");
      return (worthMeasuring || element == node) && liesOutside(element, matrix, *context.crop);
    };
  }
  content.drawing->add(node, context.matrix, context.ancestors, cull);
  content.anythingInView |= !content.drawing->empty();
}

void Compiler::endPicture(Content& content) {
  // Leaves no open drawing, so a second call does nothing.
  const auto drawing = std::exchange(content.drawing, std::nullopt);
  if (!drawing || drawing->empty()) return;
  Symbol& symbol = content.symbol;
  // Only the lowest picture of a scene can be its backdrop.
  const bool first = symbol.placements.empty() && symbol.pictures.empty();
  content.job.drawing = drawing->markup();
  content.job.backdrop = content.isScene && first;
  // A scene's foreground must not take the touches meant for the clips behind it.
  content.job.touchable = !content.isScene || first;
  const runtime::Picture picture = library_.order(content.job);
  // Once there are placements, a later picture becomes a symbol placed after them, which keeps it
  // in order.
  if (symbol.placements.empty()) {
    symbol.pictures.push_back(picture);
  } else {
    symbol.placements.push_back({.symbol = library_.add({.pictures = {picture}})});
  }
}

void Compiler::place(Content& inner, Placement placement, Content& content) {
  // A bare touch area hides nothing, so the picture around it need not be cut.
  const Symbol& symbol = inner.symbol;
  const bool drawsNothing = !inner.drawing && symbol.pictures.empty() && !symbol.text &&
                            symbol.placements.empty() && !symbol.areas.empty();
  // Before a scene's first placement the picture is closed even for a bare area; otherwise it
  // would no longer be the first and would lose its role as backdrop.
  if (!drawsNothing || !content.isScene || content.symbol.placements.empty()) endPicture(content);
  // A clip with its origin at (120, 80) inside one at (100, 50) is placed at (20, 30).
  placement.position = inner.origin - content.origin;
  placement.symbol = finish(inner);
  content.symbol.placements.push_back(std::move(placement));
  content.anythingInView |= inner.anythingInView;
}

// Closes the open picture before the symbol is moved away; `content.symbol` must not be used
// afterwards.
int Compiler::finish(Content& content) {
  endPicture(content);
  return library_.add(std::move(content.symbol));
}

/// Whether it is nothing but drawing, all the way down.
bool Compiler::isPlain(Node node) {
  if (isDefinition(node)) return true;
  // False meanwhile, so that a circle of references ends in an error, not here.
  if (const auto [known, isNew] = plain_.emplace(node, false); !isNew) return known->second;
  const auto ours = [](const auto& thing) {
    return std::string_view(thing.name()).starts_with("tw:");
  };
  // A <use> is plain only if its target is. The answer is kept for each node, so shared targets
  // are searched once.
  return plain_[node] =
             !ours(node) && !is(node, "text") && std::ranges::none_of(node.attributes(), ours) &&
             std::ranges::all_of(node.children(), [this](Node n) { return isPlain(n); }) &&
             (!is(node, "use") || isPlain(sources_.target(node)));
}

bool Compiler::liesOutside(Node node, const Matrix& matrix, const Rect& crop) {
  // Room for what is not measured: an inherited stroke, or the filter of a group around it.
  constexpr double kAllowance = 10;
  // The extent is kept in the element's own coordinates, so one measurement serves every place
  // where it is used.
  const auto [entry, isNew] = extents_.emplace(node, Rect{});
  if (isNew) {
    Drawing alone(sources_, {});
    alone.add(node, {}, {});
    const Markup markup = alone.markup();
    const Rect shapes = measure(markup);
    // An element without measurable shapes keeps an empty extent and is never taken to lie
    // outside.
    if (!shapes.empty()) entry->second = shapes.grown(markup.bleed + kAllowance);
  }
  return !entry->second.empty() && !matrix.apply(entry->second).overlaps(crop);
}

}  // namespace packer
