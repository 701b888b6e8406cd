// Puts small local clients in the place of the outside services (docs/services.md).
#pragma once

#include "app/stand_ins/analytics_log.h"
#include "app/stand_ins/house_advertising.h"
#include "app/stand_ins/local_game_services.h"
#include "app/stand_ins/overlay.h"

namespace app::stand_ins {

/// They are the platform's clients for as long as this lives.
class StandIns {
 public:
  explicit StandIns(runtime::Stage& stage);
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;
  ~StandIns();

  /// Closes a stand-in's screen, and tells whether there was one to take the key.
  bool takeBackKey();

 private:
  platform::Platform& platform_;
  const platform::Platform before_;
  Overlay overlay_;
  HouseAdvertising advertising_;
  AnalyticsLog analytics_;
  LocalGameServices gameServices_;
};

}  // namespace app::stand_ins
