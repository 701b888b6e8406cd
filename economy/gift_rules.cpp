/*
 * Maps a draw to a gift and writes the remaining wait as three texts.
 */
#include "economy/gift_rules.h"

namespace economy {
namespace {

/// A part that is 0 stands without its separator.
std::string GdoubleDigitFormat2(long long part, const std::string& separator) {
  if (part == 0) return "00";
  return (part < 10 ? "0" : "") + std::to_string(part) + separator;
}

}  // namespace

Gift giftForDraw(int draw) {
  // Of the draws 1 to 100, 70 give 75 coins, 19 give 80, 9 give 100 and 2 give 125.
  if (draw <= 70) return {75, 1};
  if (draw <= 89) return {80, 2};
  if (draw <= 98) return {100, 3};
  return {125, 4};
}

// 3605 seconds give "01 :", "00" and "05".
std::array<std::string, 3> GconvertToHHMMSS2(std::chrono::seconds remainder) {
  const std::chrono::hh_mm_ss time(remainder);
  return {GdoubleDigitFormat2(time.hours().count(), " :"),
          GdoubleDigitFormat2(time.minutes().count(), " :"),
          GdoubleDigitFormat2(time.seconds().count(), "")};
}

}  // namespace economy
