/*
 * Leads the shell through its first frames: a step waits out its time, then shows the next frame,
 * whose script enters the next step. The logo has no timer; it waits for the answer about storage
 * and then for its own last frame. The chain ends at the hub or the language screen.
 */
#include "shell/start_up.h"

#include <utility>

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr runtime::Duration lengthOf(Step step) {
  switch (step) {
    case Step::kDeclaration:
    case Step::kDeviceInfo:
      return 600ms;
    case Step::kPromote:
      return 1300ms;
    case Step::kPreloader:
      return 200ms;
    default:
      return 1200ms;
  }
}

Step after(Step step) { return static_cast<Step>(static_cast<int>(step) + 1); }

}  // namespace

StartUp::StartUp(const Context& context, StorageAccess& storage,
                 std::function<void(Step)> startServices)
    : context_(context), storage_(storage), startServices_(std::move(startServices)) {}

void StartUp::enter(Step step) {
  runtime::Clip& shell = context_.shell;
  if (step == Step::kLogo) return storage_.request([this] { playLogo(); });

  if (step == Step::kDeclaration) {
    const auto result = context_.file.readAtStart(storage_.permitted());
    // This frame's text was placed before the player's language was known.
    shell.showLanguage(context_.save.languge.get());
    using enum save::StartResult;
    // These two results skip the 600 ms wait. The others fall through to the timer below, which
    // leads to kAppInfo too.
    if (result == kCreated || result == kKept) return show(Step::kAppInfo);
  } else {
    startServices_(step);
  }
  if (step == Step::kAppInfo) context_.hide("LoaderAnim");

  if (step == Step::kPreloader) {
    // The button and the 200 ms timer race, and GoGEnter cancels the timer so that a press does
    // not lead to a second go().
    shell["Titlecontinue34"].on(runtime::On::kRelease, [this] { GoGEnter(); });
    nextStep_ = shell.after(lengthOf(step), [this] { GoGEnter(); });
  } else {
    nextStep_ = shell.after(lengthOf(step), [this, step] { show(after(step)); });
  }
}

void StartUp::playLogo() {
  // Has to come before kDeclaration, which reads the save file.
  if (storage_.permitted()) context_.file.copyInBackup();
  runtime::Clip& logo = context_.shell["SQN"];
  logo.setFrameScript([this, last = logo.totalFrames()](int frame) {
    if (frame == last) show(Step::kDeclaration);
  });
  logo.gotoAndPlay(2);
}

void StartUp::GoGEnter() {
  nextStep_.cancel();
  context_.navigator.go(context_.save.LangEnter ? screens::kHub : screens::kLanguage);
}

}  // namespace shell
