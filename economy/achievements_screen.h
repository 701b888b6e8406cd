// The list of achievements, where each one that is reached can be claimed once.
#pragma once

#include <optional>

#include "economy/context.h"
#include "economy/links.h"
#include "runtime/touch_scroll.h"

namespace economy {

class AchievementsScreen : public Clip {
 public:
  /// Builds the list. `closeFun1` leaves the screen.
  void open(const Context& context, Links& links, Action closeFun1);

 private:
  /// Shows how far each row has come, and gives the number of those that are reached.
  int showProgress();
  void showClaimState(int row);
  /// Claims a row's reward.
  void onclickRFF6(int row);
  Clip& part(const std::string& prefix, int number) const;

  const Context* context_ = nullptr;
  std::optional<runtime::TouchScroll> scroll_;
};

}  // namespace economy
