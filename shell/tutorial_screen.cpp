/*
 * Plays the panel once from frame 2 and goes to the navigator's tutPage at its last frame, or
 * sooner if the skip button is pressed.
 */
#include "shell/tutorial_screen.h"

namespace shell {

TutorialScreen::TutorialScreen(const Context& context) {
  const auto skipfun = [&navigator = context.navigator] { navigator.go(navigator.tutPage); };
  context.onButton("skipbtn", runtime::On::kPress, skipfun);

  runtime::Clip& playpanel = context.shell["playpanel"];
  playpanel.setFrameScript([skipfun, last = playpanel.totalFrames()](int frame) {
    if (frame == last) skipfun();
  });
  playpanel.gotoAndPlay(2);
}

}  // namespace shell
