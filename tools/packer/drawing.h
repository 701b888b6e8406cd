// A run of plain SVG elements, gathered into a document that stands by itself.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/packer/sources.h"
#include "tools/packer/syntax.h"

namespace packer {

/// A group around the elements being gathered, whose presentation they are under.
struct Ancestor {
  Node node;
  Matrix matrix;  ///< From the coordinates inside it to the symbol's.

  bool operator==(const Ancestor&) const = default;
};

/// The content of an <svg> element, with everything that it refers to.
struct Markup {
  std::string text;
  double bleed = 0;  ///< How far filters may spread it beyond its shapes.
};

/// Equal drawings give equal markup, wherever their origin lies and whatever their ids are.
class Drawing {
 public:
  /// Tells, from an element and the matrix of the coordinates inside it, whether to leave it out.
  using Cull = std::function<bool(Node, const Matrix&)>;

  Drawing(Sources& sources, Point origin) : sources_(&sources), origin_(origin) {}

  /// `matrix` takes the place of the element's own transform and those of its ancestors.
  void add(Node element, const Matrix& matrix, const std::vector<Ancestor>& ancestors,
           const Cull& cull = {});
  bool empty() const { return body_.empty(); }
  Markup markup() const;

 private:
  struct OpenGroup {
    Ancestor ancestor;
    Matrix current;
  };

  void enter(const std::vector<Ancestor>& ancestors);
  std::string transformTo(const Matrix& matrix) const;
  std::string element(Node node, const std::string& transform, const Matrix& matrix,
                      const Cull& cull);
  std::string attributes(Node node, bool presentationOnly);
  std::string withLocalIds(Node from, const std::string& value);
  std::string define(Node node);

  Sources* sources_;
  Point origin_;
  std::string body_;
  std::string definitions_;
  std::map<Node, std::string> defined_;
  std::vector<OpenGroup> open_;
  double widestFilter_ = 0;
  double largestScale_ = 0;
};

/// Whether the element draws nothing where it stands: definitions, notes and the like.
bool isDefinition(Node node);
Matrix transformOf(Node node);

}  // namespace packer
