// Asks before a link takes the player out of the game.
#pragma once

#include <string>
#include <utility>

#include "shell/context.h"

namespace shell {

/// It answers for one link only: the one that it was last shown for.
class LeaveAppQuestion {
 public:
  /// The frames of the question's text.
  enum class Wording { kAnyPage = 1, kWalkthrough = 2 };

  explicit LeaveAppQuestion(const Context& context);

  void askFun(std::string url) { askFun1(std::move(url)); }
  void askFun1(std::string url, Wording wording = Wording::kAnyPage);

 private:
  void onclickyes();
  void onclickno();

  const Context& context_;
  std::string pendingUrl_;
};

}  // namespace shell
