/*
 * Turns attribute text into numbers, matrices, colours, frame sets and keyframes, and writes
 * numbers and matrices back as text. split() cuts out the words, parseNumbers() reads them for the
 * geometry parsers, and refuse() throws for a bad value. A Timeline needs `frames` set before
 * parseLabels(), which checks against it, and its labels before parseFrames() and parseKeys() look
 * them up.
 */
#include "tools/packer/syntax.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>
#include <stdexcept>

namespace packer {
namespace {

[[noreturn]] void refuse(std::string_view what, std::string_view text) {
  throw std::invalid_argument("'" + std::string(text) + "' is not " + std::string(what));
}

Matrix transformOf(const std::string& name, const std::vector<double>& v) {
  // A lambda, so that v[0] is read only after the count has been checked.
  const auto slope = [&] { return std::tan(v[0] * M_PI / 180); };
  const std::size_t n = v.size();
  if (name == "matrix" && n == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate" && (n == 1 || n == 2))
    return Matrix::translation({v[0], n > 1 ? v[1] : 0});
  if (name == "scale" && (n == 1 || n == 2)) return Matrix::scaling(v[0], v.back());
  if (name == "rotate" && n == 1) return Matrix::rotation(v[0]);
  // The right-hand matrix acts first: the centre moves to the origin, the turn happens there, and
  // the centre moves back.
  if (name == "rotate" && n == 3) {
    return Matrix::translation({v[1], v[2]}) * Matrix::rotation(v[0]) *
           Matrix::translation({-v[1], -v[2]});
  }
  if (name == "skewX" && n == 1) return {1, 0, slope(), 1, 0, 0};
  if (name == "skewY" && n == 1) return {1, slope(), 0, 1, 0, 0};
  refuse("a transform", name);
}

runtime::Ease parseEase(const std::string& word) {
  using enum runtime::Ease;
  static const std::map<std::string, runtime::Ease> kEases{
      {"both", kSmooth}, {"in", kQuadIn}, {"out", kQuadOut}, {"linear", kLinear}, {"hold", kHold}};
  if (!kEases.contains(word)) refuse("an easing", word);
  return kEases.at(word);
}

void setProperty(runtime::Keyframe& key, const std::string& name, const std::string& value) {
  runtime::Pose& pose = key.pose;
  const std::map<std::string, double*> properties{
      {"x", &pose.position.x},  {"y", &pose.position.y},  {"rotate", &pose.rotation},
      {"scalex", &pose.scaleX}, {"scaley", &pose.scaleY}, {"alpha", &pose.alpha}};
  if (name == "ease") {
    key.ease = parseEase(value);
  } else if (name == "scale") {
    pose.scaleX = pose.scaleY = parseNumber(value);
  } else if (properties.contains(name)) {
    *properties.at(name) = parseNumber(value);
  } else {
    refuse("something that a key can set", name);
  }
}

bool isNumber(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// A run of separators counts as one, and no empty word comes out; empty text gives an empty list.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const auto end = text.find_first_of(separators, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

double parseNumber(const std::string& text) {
  const auto numbers = parseNumbers(text.ends_with("px") ? text.substr(0, text.size() - 2) : text);
  if (numbers.size() != 1) refuse("a number", text);
  return numbers[0];
}

std::vector<double> parseNumbers(std::string_view text) {
  std::vector<double> numbers;
  // SVG lets a sign or a second point start the next number.
  for (const std::string& word : split(text)) {
    for (const char* next = word.c_str(); *next != '\0';) {
      char* end = nullptr;
      // strtod stops where a number cannot go on, so "1-2.5.5" gives 1, -2.5 and 0.5. If it does
      // not move at all, the word holds a stray character, and without the check the loop would
      // never end.
      numbers.push_back(std::strtod(next, &end));
      if (end == next) refuse("a list of numbers", text);
      next = end;
    }
  }
  return numbers;
}

int parseFrameNumber(const std::string& text) {
  // Four digits keep std::stoi from overflowing.
  constexpr std::size_t kMaxDigits = 4;
  if (!isNumber(text) || text.size() > kMaxDigits) refuse("a frame number", text);
  return std::stoi(text);
}

Point parsePoint(std::string_view text) {
  const auto v = parseNumbers(text);
  if (v.size() != 2) refuse("\"x y\"", text);
  return {v[0], v[1]};
}

Rect parseRect(std::string_view text) {
  const auto v = parseNumbers(text);
  if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) refuse("\"x y width height\"", text);
  return {v[0], v[1], v[2], v[3]};
}

Matrix parseTransform(std::string_view text) {
  Matrix matrix;
  for (const std::string& call : split(text, ")")) {
    const auto open = call.find('(');
    const auto name = split(call.substr(0, open));
    // Only white space may follow the last closing bracket, and that is no transform.
    if (name.empty()) continue;
    if (open == std::string::npos) refuse("a transform", text);
    // The last transform in the text acts first on a point: "translate(10) scale(2)" takes (1, 1)
    // to (2, 2) and then to (12, 2).
    matrix = matrix * transformOf(name[0], parseNumbers(call.substr(open + 1)));
  }
  return matrix;
}

std::uint32_t parseColour(const std::string& text) {
  if (!std::regex_match(text, std::regex("#([0-9a-fA-F]{3}){1,2}")))
    refuse("a colour #rrggbb", text);
  // The short form doubles each digit, so "#1af" becomes 11aaff.
  const std::string digits =
      text.size() == 7 ? text.substr(1)
                       : std::string{text[1], text[1], text[2], text[2], text[3], text[3]};
  return static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
}

std::string formatNumber(double value) {
  std::array<char, 32> text{};
  // Rounds to five decimals. Adding 0.0 turns a negative zero into a plain one, so -0.000001 comes
  // out as "0" and not "-0".
  std::snprintf(text.data(), text.size(), "%.10g", std::round(value * 1e5) / 1e5 + 0.0);
  return text.data();
}

std::string formatMatrix(const Matrix& m) {
  std::string text = "matrix(";
  for (const double value : {m.a, m.b, m.c, m.d, m.tx, m.ty}) text += formatNumber(value) + " ";
  text.back() = ')';
  return text;
}

void Timeline::parseLabels(std::string_view text) {
  // The name is matched lazily to leave whole numbers to the range: "main10..12=21" gives main, 10
  // and 12, where a greedy name would swallow the 1.
  static const std::regex kLabel(R"(([A-Za-z_]\w*?)(?:(\d+)\.\.(\d+))?=(\d+))");
  for (const std::string& word : split(text)) {
    std::smatch match;
    if (!std::regex_match(word, match, kLabel)) refuse("label=frame", word);
    int frame = parseFrameNumber(match[4]);
    if (match[2].matched) {
      for (int n = parseFrameNumber(match[2]); n <= parseFrameNumber(match[3]); ++n) {
        labels[match[1].str() + std::to_string(n)] = frame++;
      }
      // Steps back to the last frame given out, which the check below tests: "main1..4=21" assigns
      // 21 to 24 and leaves the loop at 25.
      --frame;
    } else {
      labels[match[1]] = frame;
    }
    if (frame < 1 || frame > frames) refuse("on the timeline", word);
  }
}

int Timeline::frameOf(const std::string& word) {
  if (isNumber(word)) {
    const int frame = parseFrameNumber(word);
    if (unknown == Unknown::kError && (frame < 1 || frame > frames)) {
      refuse("one of the " + std::to_string(frames) + " frames of the timeline around it", word);
    }
    return frame;
  }
  if (const auto found = labels.find(word); found != labels.end()) return found->second;
  if (unknown == Unknown::kError) refuse("a label of the timeline around it", word);
  if (unknown == Unknown::kAbsent) return 0;
  // Added labels get frames from the end backwards: with 100 frames and two labels known, the next
  // gets 98 and the one after it 97. Storing the label gives the same word the same frame next
  // time.
  const int frame = frames - static_cast<int>(labels.size());
  return labels[word] = frame;
}

Frames Timeline::parseFrames(std::string_view text) {
  Frames found;
  for (const std::string& word : split(text)) {
    if (word.ends_with('*')) {
      for (const auto& [label, frame] : labels) {
        if (label.starts_with(word.substr(0, word.size() - 1))) found.insert(frame);
      }
      continue;
    }
    const auto dash = word.find('-');
    const int first = frameOf(word.substr(0, dash));
    const int last = dash == std::string::npos ? first
                     : word.ends_with('-')     ? frames
                                               : frameOf(word.substr(dash + 1));
    // An absent label is frame 0. As the start of a range it is stopped by the check on `first`,
    // and as the end it lies below any start, so either way nothing is added.
    for (int frame = first; frame <= last && first > 0; ++frame) found.insert(frame);
  }
  return found;
}

std::vector<runtime::Keyframe> Timeline::parseKeys(std::string_view text, const Matrix& parent) {
  std::vector<runtime::Keyframe> keys(1);
  for (const std::string& entry : split(text, ";")) {
    const auto words = split(entry, " :,\t\r\n");
    if (words.empty()) continue;
    if (words.size() % 2 == 0) refuse("\"frame: property value ...\"", entry);
    // The pose carries over from the key before, but the ease does not: after "3: alpha 0.5; 10: x
    // 40" the key at 10 still has alpha 0.5.
    runtime::Keyframe key{.frame = frameOf(words[0]), .pose = keys.back().pose};
    if (key.frame == 0) continue;
    for (std::size_t i = 1; i < words.size(); i += 2) setProperty(key, words[i], words[i + 1]);
    // Added labels get falling frame numbers, so the order is checked only where unknown labels
    // are errors.
    if (key.frame < keys.back().frame && unknown == Unknown::kError) {
      refuse("later than the key before it", entry);
    }
    // A second key for the same frame replaces the first, whose pose it has already inherited.
    if (key.frame == keys.back().frame) keys.pop_back();
    keys.push_back(key);
  }
  for (runtime::Keyframe& key : keys) {
    // Subtracting the mapped origin drops the parent's translation, as these are offsets: under a
    // scale of 2, x 40 becomes 80. This waits until all keys are read, because a key copies the
    // pose before it and would otherwise have inherited values converted twice.
    key.pose.position = parent.apply(key.pose.position) - parent.apply(Point{});
    // A mirroring parent reverses the sense of a turn.
    if (parent.determinant() < 0) key.pose.rotation = -key.pose.rotation;
  }
  return keys;
}

std::vector<runtime::FrameRange> rangesOf(const Frames& frames) {
  std::vector<runtime::FrameRange> ranges;
  for (const int frame : frames) {
    // The set is sorted, so only the last range can grow: 1, 2, 3 and 7 give 1 to 3 and 7 to 7.
    if (ranges.empty() || ranges.back().last != frame - 1) ranges.push_back({frame, frame});
    ranges.back().last = frame;
  }
  return ranges;
}

}  // namespace packer
