/*
 * Copies SVG elements into markup that needs nothing from the source document. Each add() works
 * out which groups are already open, closes and opens what differs, and appends the element to
 * body_ with a transform relative to the open group. References met while attributes are written
 * go through define(), which copies the target into definitions_ once and numbers it in order of
 * first use. These numbers, and transforms taken relative to the origin, are what make the text
 * independent of source ids and position. markup() closes the open groups only in its copy, so
 * more can be added afterwards.
 */
#include "tools/packer/drawing.h"

#include <algorithm>
#include <set>

namespace packer {
namespace {

using Names = std::set<std::string_view>;

/// What every filter is allowed for its offsets, on top of its blur.
constexpr double kFilterReach = 8;

// Decides what a rebuilt group keeps. A name that is not ruled out here counts as presentation, so
// a new attribute of geometry has to be listed or it ends up on the group.
bool isPresentation(std::string_view name) {
  static const Names kOthers{"id",     "transform", "href", "x",    "y",   "width",
                             "height", "viewBox",   "at",   "zoom", "box", "version"};
  return !kOthers.contains(name) && name.find(':') == std::string_view::npos &&
         !name.starts_with("xmlns") && !name.starts_with("font-") && name != "text-anchor";
}

// Filters, clips and masks are worked out in the coordinates of the group that bears them, and a
// style may hold any of these. Such groups need their transform written; others go without, and
// their elements carry the whole matrix.
bool dependsOnCoordinates(Node node) {
  return node.attribute("filter") || node.attribute("clip-path") || node.attribute("mask") ||
         node.attribute("style");
}

// pugixml hands out values with their entities decoded, so they must be encoded again before they
// stand between double quotes.
std::string escaped(std::string_view value) {
  std::string text;
  for (const char c : value) {
    text += c == '"' ? "&quot;" : c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
  }
  return text;
}

}  // namespace

// Nodes that are not elements, such as comments and character data, count too, which is how
// element() comes to drop them.
bool isDefinition(Node node) {
  static const Names kDefinitions{"defs",   "title",   "desc",           "metadata",
                                  "filter", "pattern", "linearGradient", "radialGradient",
                                  "mask",   "marker",  "clipPath",       "xi:include"};
  return node.type() != pugi::node_element || kDefinitions.contains(node.name());
}

Matrix transformOf(Node node) { return parseTransform(node.attribute("transform").value()); }

void Drawing::add(Node node, const Matrix& matrix, const std::vector<Ancestor>& ancestors,
                  const Cull& cull) {
  // Leaving before enter() opens no groups, so a drawing whose elements are all culled stays
  // empty().
  if (matrix.determinant() == 0 || (cull && cull(node, matrix))) return;
  // The root of the determinant is the mean scale: 2 across and 8 down count as 4.
  largestScale_ = std::max(largestScale_, std::sqrt(std::abs(matrix.determinant())));
  enter(ancestors);
  body_ += element(node, transformTo(matrix), matrix, cull);
}

Markup Drawing::markup() const {
  std::string text = "<defs>" + definitions_ + "</defs>" + body_;
  for (std::size_t i = 0; i < open_.size(); ++i) text += "</g>";
  // With a widest filter of 14 and a largest scale of 1.5 the bleed is 21, even if the two come
  // from different elements.
  return {text, widestFilter_ * largestScale_};
}

// Keeps the common outer groups open, so that neighbours under one group share its opacity or
// filter. With A, B, C open and A, B, D wanted, one group is closed and D is opened inside B.
void Drawing::enter(const std::vector<Ancestor>& ancestors) {
  std::size_t shared = 0;
  while (shared < open_.size() && shared < ancestors.size() &&
         open_[shared].ancestor == ancestors[shared]) {
    ++shared;
  }
  for (; open_.size() > shared; open_.pop_back()) body_ += "</g>";
  for (; shared < ancestors.size(); ++shared) {
    const Ancestor& ancestor = ancestors[shared];
    const bool placed = dependsOnCoordinates(ancestor.node);
    body_ +=
        "<g" + (placed ? transformTo(ancestor.matrix) : "") + attributes(ancestor.node, true) + ">";
    // A group written without a transform leaves the coordinates as they were, so it passes on the
    // matrix around it and not its own.
    const Matrix outer = open_.empty() ? Matrix::translation(origin_) : open_.back().current;
    open_.push_back({ancestor, placed ? ancestor.matrix : outer});
  }
}

// Undoes what is in effect already. With no group open and the origin at (100, 50), a translation
// to (110, 70) is written as (10, 20).
std::string Drawing::transformTo(const Matrix& matrix) const {
  const Matrix current = open_.empty() ? Matrix::translation(origin_) : open_.back().current;
  return " transform=\"" + formatMatrix(current.inverted() * matrix) + "\"";
}

std::string Drawing::element(Node node, const std::string& extra, const Matrix& matrix,
                             const Cull& cull) {
  static const Names kRefused{"image", "style", "symbol", "svg", "feDropShadow", "foreignObject"};
  const std::string tag = node.name();
  if (kRefused.contains(tag)) sources_->fail(node, "<" + tag + "> cannot be packed");
  if (tag == "filter") widestFilter_ = std::max(widestFilter_, kFilterReach);
  // A Gaussian blur has all but faded after three deviations: a deviation of 2 reaches 8 + 6 = 14.
  for (const double deviation : parseNumbers(node.attribute("stdDeviation").value())) {
    widestFilter_ = std::max(widestFilter_, kFilterReach + 3 * deviation);
  }
  std::string text = "<" + tag + extra + attributes(node, false) + ">";
  for (const Node child : node.children()) {
    const std::string_view name = child.name();
    if (isDefinition(child) || name.starts_with("tw:") || name == "text") continue;
    // Only the cull reads the matrix further down, so without one it is passed on unchanged.
    const Matrix inner = cull ? matrix * transformOf(child) : matrix;
    if (cull && cull(child, inner)) continue;
    const std::string transform = child.attribute("transform").value();
    text +=
        element(child, transform.empty() ? "" : " transform=\"" + transform + "\"", inner, cull);
  }
  return text + "</" + tag + ">";
}

std::string Drawing::attributes(Node node, bool presentationOnly) {
  std::string text;
  for (const auto attribute : node.attributes()) {
    const std::string name = attribute.name();
    if (presentationOnly && !isPresentation(name)) continue;
    if (name == "href" || name == "xlink:href") {
      text += " href=\"#" + define(sources_->target(node)) + "\"";
    } else if (name != "id" && name != "transform" && name.find(':') == std::string::npos) {
      text += " " + name + "=\"" + escaped(withLocalIds(node, attribute.value())) + "\"";
    }
  }
  return text;
}

// Replaces one reference and recurses on the rest, which handles values with several. Without
// "url(" start is npos, and the search for the bracket from there fails as well.
std::string Drawing::withLocalIds(Node from, const std::string& value) {
  const auto start = value.find("url(");
  const auto end = value.find(')', start);
  if (end == std::string::npos) return value;
  const Node target = sources_->resolve(from, value.substr(start + 4, end - start - 4));
  const std::string id = define(target);
  return value.substr(0, start) + "url(#" + id + ")" + withLocalIds(from, value.substr(end + 1));
}

std::string Drawing::define(Node node) {
  // The id is entered before the element is copied, so a reference that leads back here finds it
  // and does not recurse for ever.
  const auto [entry, isNew] = defined_.emplace(node, "r" + std::to_string(defined_.size()));
  if (isNew) {
    std::string extra = " id=\"" + entry->second + "\"";
    if (const auto transform = node.attribute("transform")) {
      extra += " transform=\"" + std::string(transform.value()) + "\"";
    }
    // Targets of this element append their own definitions while element() runs, so they land
    // ahead of it.
    const std::string definition = element(node, extra, {}, {});
    definitions_ += definition;
  }
  return entry->second;
}

}  // namespace packer
