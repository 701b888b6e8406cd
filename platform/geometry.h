// Points, rectangles and affine transforms, in stage units unless said otherwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace platform {

// Doubles, so that dividing a canvas's whole-number size by them keeps the fraction: 1000 / 800
// gives 1.25, not 1.
inline constexpr double kStageWidth = 800;
inline constexpr double kStageHeight = 480;

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  // Put as a negation so that a size that is not a number counts as empty, as a zero or negative
  // one does.
  bool empty() const { return !(width > 0 && height > 0); }
  // The left and top edges belong to the rectangle, the right and bottom ones do not, so of two
  // rectangles side by side only one contains a point on their common edge.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
  // A negative `by` shrinks the rectangle, and may leave it with a negative size, which counts as
  // empty.
  Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

  Rect intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    // Rectangles that lie apart give a negative size: spans 0 to 10 and 20 to 30 give left 20 and
    // width -10. Every such result becomes the same Rect{}, so that empty intersections compare
    // equal.
    return common.empty() ? Rect{} : common;
  }

  Rect united(const Rect& other) const {
    // An empty rectangle adds nothing. Without these two checks a default Rect{} would stretch the
    // result to the origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
  }

  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kStage{0, 0, kStageWidth, kStageHeight};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty), as SVG's matrix() does.
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  // Turns the x axis towards the y axis: at 90 degrees (1, 0) goes to about (0, 1), which is
  // clockwise where y points down.
  static Matrix rotation(double degrees) {
    if (degrees == 0) return {};
    const double radians = degrees * M_PI / 180;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
  }

  double determinant() const { return a * d - b * c; }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  /// The bounding box of the transformed rectangle.
  Rect apply(const Rect& r) const {
    // Without this a negative size would come out positive, since the corners are sorted below.
    if (r.empty()) return {};
    const Point p = apply(Point{r.x, r.y});
    const Point q = apply(Point{r.right(), r.y});
    const Point s = apply(Point{r.x, r.bottom()});
    const Point t = apply(Point{r.right(), r.bottom()});
    // Under a rotation any of the four corners can be the outermost, so two opposite ones would
    // not do.
    const auto [left, right] = std::minmax({p.x, q.x, s.x, t.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, s.y, t.y});
    return {left, top, right - left, bottom - top};
  }

  /// Meaningful only while the determinant is not zero.
  Matrix inverted() const {
    // A determinant of zero makes this infinite. The last two values undo the shift: with a scale
    // of 2 and tx = 10, k is 0.25 and the new tx is -5, so x = 10 goes back to 10 * 0.5 - 5 = 0.
    const double k = 1 / determinant();
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }

  /// `inner` first, then `outer`.
  friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
    // The inner shift goes through the whole outer transform, so the order matters: scaling(2, 2)
    // * translation({5, 0}) shifts by 10, the reverse order by 5.
    const Point origin = outer.apply(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }

  bool operator==(const Matrix&) const = default;
};

}  // namespace platform
