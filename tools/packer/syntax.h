// The little languages of attribute values. All throw std::invalid_argument on a bad value.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/symbol.h"

namespace packer {

using platform::Matrix;
using platform::Point;
using platform::Rect;

std::vector<std::string> split(std::string_view text, std::string_view separators = " ,\t\r\n");
double parseNumber(const std::string& text);
std::vector<double> parseNumbers(std::string_view text);
int parseFrameNumber(const std::string& text);
Point parsePoint(std::string_view text);
Rect parseRect(std::string_view text);
Matrix parseTransform(std::string_view text);
std::uint32_t parseColour(const std::string& text);

/// Short, and the same for values that differ only by rounding.
std::string formatNumber(double value);
std::string formatMatrix(const Matrix& matrix);

using Frames = std::set<int>;

/// The frames and labels that `tw:on` and `tw:keys` refer to.
struct Timeline {
  /// What becomes of a label that the timeline lacks.
  enum class Unknown { kError, kAbsent, kAdded };

  int frames = 1;
  std::map<std::string, int, std::less<>> labels;
  Unknown unknown = Unknown::kError;

  /// "s2=8 main1..4=21"
  void parseLabels(std::string_view text);
  /// A number or a label; 0 for a label that counts as absent.
  int frameOf(const std::string& word);
  /// "1-5 9 s2-s3 12- zoom*"
  Frames parseFrames(std::string_view text);
  /// "3: alpha 1; 10: x 40 ease out". Offsets are in the coordinates that `parent` maps.
  std::vector<runtime::Keyframe> parseKeys(std::string_view text, const Matrix& parent);
};

std::vector<runtime::FrameRange> rangesOf(const Frames& frames);

}  // namespace packer
