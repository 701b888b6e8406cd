// One of the four boxes of the daily gift.
#pragma once

#include <utility>

#include "runtime/clip.h"

namespace economy {

class GiftBoxClip : public runtime::Clip {
 public:
  void close() { gotoAndStop(1); }
  /// Plays the opening. `boxcoiFin` is called at the frame labelled "open".
  void open(runtime::Action boxcoiFin) {
    boxcoiFin_ = std::move(boxcoiFin);
    gotoAndPlay(2);
  }

 private:
  void onFrame(int frame) override {
    if (boxcoiFin_ && frame == frameOf("open")) std::exchange(boxcoiFin_, {})();
  }

  runtime::Action boxcoiFin_;
};

}  // namespace economy
