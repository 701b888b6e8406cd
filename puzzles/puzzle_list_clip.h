// The bonus page's list clip: ten tiles, the coin balance and the first-finish message.
#pragma once

#include "pages/page_root_mc.h"

namespace puzzles {

/// PuzzleCollection fills it.
class PuzzleListClip : public runtime::Clip {
  void onAdded() override {
    (*this)["close_btn"].on(runtime::On::kPress, [this] { closeFun3(); });
  }
  void closeFun3() { ancestor<pages::PageRootMc>().parentContainer->closePage(); }
};

}  // namespace puzzles
