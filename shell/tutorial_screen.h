// The tutorial: an animation that returns to the screen it was opened from.
#pragma once

#include "shell/context.h"
#include "shell/screen.h"

namespace shell {

class TutorialScreen : public Screen {
 public:
  explicit TutorialScreen(const Context& context);
};

}  // namespace shell
