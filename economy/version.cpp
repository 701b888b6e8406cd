/*
 * Turns each version into a list of numbers, kept as digit text so that no part can overflow, and
 * compares the lists.
 */
#include "economy/version.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace economy {
namespace {

/// A whole number of any size: its length and its digits, without leading zeros.
using Number = std::pair<std::size_t, std::string_view>;

std::optional<std::vector<Number>> numbersOf(std::string_view version) {
  std::vector<Number> numbers;
  // The bound includes the end of the text, so "1." yields an empty last part and is refused, as
  // is empty text.
  for (std::size_t start = 0; start <= version.size();) {
    std::string_view digits = version.substr(start, version.find('.', start) - start);
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return {};
    start += digits.size() + 1;
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    numbers.emplace_back(digits.size(), digits);
  }
  while (!numbers.empty() && numbers.back().first == 0) numbers.pop_back();
  return numbers;
}

}  // namespace

bool isHigherVersion(std::string_view version, std::string_view than) {
  const auto left = numbersOf(version);
  const auto right = numbersOf(than);
  // Length is compared before digits, so 10 beats 9. Trailing zero parts were dropped, which makes
  // 1.4 equal 1.4.0.
  return left && right && *left > *right;
}

}  // namespace economy
