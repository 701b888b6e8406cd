// The player's name, and the stand-in that is shown but never saved while there is none.
#pragma once

#include <string>

#include "save/save_object.h"

namespace shell {

class PlayerName {
 public:
  explicit PlayerName(save::SaveObject& save) : save_(save) {}

  std::string nameStr() const {
    const std::string saved = save_.nameStr;
    return saved.empty() && standIn_ ? "Player" : saved;
  }
  void set(const std::string& name) {
    save_.nameStr = name;
    standIn_ = false;
  }
  /// An empty name reads as the stand-in until a name is set.
  void allowStandIn() { standIn_ = true; }

 private:
  save::SaveObject& save_;
  bool standIn_ = false;
};

}  // namespace shell
