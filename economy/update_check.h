// Offers a newer version on the title, and rewards the player who has installed it.
#pragma once

#include <string>

#include "economy/context.h"

namespace economy {

class UpdateCheck {
 public:
  explicit UpdateCheck(const Context& context) : context_(context) {}

  void titleEntered();

 private:
  /// Requests the version feed.
  void load_newgamefun();
  void processXML(std::string newestVersion);
  void showRewardIfDue();
  void ClaimBonus();

  const Context& context_;
  // Both are placed on the title alone, so a late answer finds neither.
  runtime::Ref<Clip> UpdateCheckPopup_;
  runtime::Ref<Clip> rewardPanel_;
  platform::Subscription request_;
  std::string version1_;  // The newest version, once the feed has told it.
};

}  // namespace economy
