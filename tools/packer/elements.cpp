/*
 * Turns text and touch-area elements into runtime data, in the coordinates that the caller's
 * matrix leads to. readText() looks up styling on the element and then through its ancestors,
 * scales the sizes to match, and exchanges the content of a translated text for what the
 * catalogues return. readArea() reduces circles, polygons and rectangles to a list of corners.
 * Input that either of them rejects is reported as std::invalid_argument.
 */
#include "tools/packer/elements.h"

#include <ranges>
#include <regex>

namespace packer {
namespace {

using runtime::Text;

constexpr int kCircleCorners = 20;

// A missing tw:text reads as an empty word, so a text is translated unless it says otherwise.
Text::Kind kindOf(const std::string& word) {
  if (word.empty()) return Text::Kind::kTranslated;
  if (word == "fixed") return Text::Kind::kFixed;
  if (word == "field") return Text::Kind::kField;
  if (word == "input") return Text::Kind::kInput;
  throw std::invalid_argument("tw:text is \"fixed\", \"field\" or \"input\"");
}

// Line breaks in the source count as spaces. A real break is spelt as a backslash and an n, and
// swallows a space on either side.
std::string contentOf(Node element) {
  std::string content;
  for (const std::string& word : split(element.text().get(), " \t\r\n")) {
    content += (content.empty() ? "" : " ") + word;
  }
  static const std::regex kBreak(R"( ?\\n ?)");
  return std::regex_replace(content, kBreak, "\n");
}

}  // namespace

Text readText(Node element, const Matrix& matrix, const std::vector<Ancestor>& ancestors,
              Catalogues& catalogues, const std::string& source) {
  // Ancestors run from the outermost inwards, so the reversed walk lets the nearest group win.
  const auto inherited = [&](const char* name, const char* otherwise) -> std::string {
    if (const auto own = element.attribute(name)) return own.value();
    for (const Ancestor& ancestor : std::views::reverse(ancestors)) {
      if (const auto found = ancestor.node.attribute(name)) return found.value();
    }
    return otherwise;
  };
  if (!element.attribute("tw:box")) throw std::invalid_argument("a text needs a tw:box");
  const double scale = std::sqrt(std::abs(matrix.determinant()));
  // SVG itself would default to start; here a text without an anchor is centred.
  const std::string anchor = inherited("text-anchor", "middle");
  const std::string weight = inherited("font-weight", "normal");

  // A font size of 16 under a scale of 1.5 becomes 24. atoi gives 0 for words, so "bold" is
  // compared separately; among numbers 600 is bold and 500 is not.
  Text text{.kind = kindOf(element.attribute("tw:text").value()),
            .contents = {contentOf(element)},
            .languageTag = element.attribute("xml:lang").value(),
            .box = matrix.apply(parseRect(element.attribute("tw:box").value())),
            .align = anchor == "start" ? Text::Align::kStart
                     : anchor == "end" ? Text::Align::kEnd
                                       : Text::Align::kCentre,
            .family = inherited("font-family", ""),
            .size = parseNumber(inherited("font-size", "16")) * scale,
            .bold = weight == "bold" || std::atoi(weight.c_str()) >= 600,
            .italic = inherited("font-style", "") == "italic",
            .colour = parseColour(inherited("fill", "#000"))};
  // Without a stroke the outline fields keep their defaults.
  if (const std::string stroke = inherited("stroke", "none"); stroke != "none") {
    text.outlineColour = parseColour(stroke);
    text.outlineWidth = parseNumber(inherited("stroke-width", "1")) * scale;
  }
  if (text.kind == Text::Kind::kTranslated) {
    if (text.contents[0].empty()) throw std::invalid_argument("a translated text cannot be empty");
    text.contents =
        catalogues.translate({element.attribute("tw:context").value(), text.contents[0]}, source,
                             element.attribute("tw:note").value());
  }
  return text;
}

// The corners go round the rectangle in order and are mapped one by one, so a rotated area keeps
// its true shape.
runtime::Area areaOf(const Rect& r, const Matrix& matrix) {
  return {{matrix.apply(Point{r.x, r.y}), matrix.apply(Point{r.right(), r.y}),
           matrix.apply(Point{r.right(), r.bottom()}), matrix.apply(Point{r.x, r.bottom()})}};
}

runtime::Area readArea(Node element, const Matrix& matrix) {
  const auto number = [&](const char* name) { return element.attribute(name).as_double(); };
  runtime::Area area;
  if (element.attribute("r")) {
    for (int i = 0; i < kCircleCorners; ++i) {
      // Twenty corners lie 18 degrees apart. The matrix is applied after the centre is added, so
      // uneven scaling gives a proper ellipse.
      const Point spoke = Matrix::rotation(360.0 * i / kCircleCorners).apply(Point{number("r"), 0});
      area.corners.push_back(matrix.apply(Point{number("cx"), number("cy")} + spoke));
    }
  } else if (element.attribute("points")) {
    const auto v = parseNumbers(element.attribute("points").value());
    // An odd number at the end is dropped: five numbers make two corners.
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
      area.corners.push_back(matrix.apply(Point{v[i], v[i + 1]}));
    }
  } else {
    area = areaOf({number("x"), number("y"), number("width"), number("height")}, matrix);
  }
  // Missing attributes read as 0, so a rectangle with neither width nor height is caught here.
  if (area.bounds().empty()) throw std::invalid_argument("the touch area is empty");
  return area;
}

}  // namespace packer
