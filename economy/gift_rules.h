// What a daily gift may hold, and how the wait for the next one is written.
#pragma once

#include <array>
#include <chrono>
#include <string>

namespace economy {

struct Gift {
  int randNo1 = 0;  ///< Its coins.
  int GetId = 0;    ///< The frame of a box's `coinNo` that shows them.
};

inline constexpr int kHighestGiftDraw = 100;

/// The gift for a draw from 1 to kHighestGiftDraw.
Gift giftForDraw(int draw);

/// The countdown's three texts: hours, minutes and seconds.
std::array<std::string, 3> GconvertToHHMMSS2(std::chrono::seconds remainder);

}  // namespace economy
