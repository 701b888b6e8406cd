/*
 * Loads the level that host_.ssst() names. Levels that ship with the app load behind a fixed
 * animation; the others come from the server with a real progress bar and must match a known
 * digest. Both ways end in host_.loadComple() or in the error view, whose buttons try again or
 * return to the map.
 */
#include "shell/loading_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/digest.h"

namespace shell {
namespace {

using runtime::On;

constexpr int kLevelsInApp = 3;
/// The frame of the fixed loading animation at which the load really starts.
constexpr int kLoadFrame = 65;
constexpr std::size_t kPerCent = 100;

}  // namespace

LoadingScreen::LoadingScreen(const Context& context, LevelHost& host)
    : context_(context), host_(host), loader_(context.shell.stage()) {
  runtime::Clip& shell = context.shell;
  shell["refresBtn"].on(On::kClick, [this] { refFun(); });
  shell["Homebtn"].on(On::kClick, [this] { host_.MainMenu(); });
  showError(false);

  runtime::Clip& animation = shell["LoaderBar1"];
  animation.visible = shipsWithApp();
  shell["LoaderBar"].visible = !shipsWithApp();
  if (shipsWithApp()) {
    // The load waits for frame 65 of the animation, so a level from the app does not cut it off at
    // the start.
    animation.setFrameScript([this](int frame) {
      if (frame == kLoadFrame) Llod();
    });
    animation.gotoAndPlay(2);
  } else {
    Llod();
  }
}

// Level 3 comes from the app, level 4 from the server.
bool LoadingScreen::shipsWithApp() const { return host_.ssst() <= kLevelsInApp; }

void LoadingScreen::Llod() {
  runtime::LoadHandlers handlers{
      .onComplete = [this](auto root) { host_.loadComple(std::move(root)); },
      .onError = [this](const std::string&) { ErrorOnLoading(); },
      .onProgress = [this](auto loaded, auto total) { progressListener(loaded, total); }};
  const std::string name = "brenn_" + std::to_string(host_.ssst());
  if (shipsWithApp()) return loader_.loadFromApp(name, std::move(handlers));
  loader_.loadFromUrl(
      context_.settings.servers.level + name,
      [this](platform::ByteView package) { return isGenuine(package); }, handlers);
}

bool LoadingScreen::isGenuine(platform::ByteView package) const {
  const auto& digests = context_.settings.levelDigests;
  const auto expected = digests.find(host_.ssst());
  // A level without an entry in levelDigests is refused like one with the wrong hash, so each
  // level on the server needs its digest in the settings.
  return expected != digests.end() && expected->second == platform::sha256Hex(package);
}

void LoadingScreen::progressListener(std::size_t loaded, std::size_t total) {
  // Multiplying first keeps the integer division from dropping the share: 30 of 120 gives 25. A
  // total of 0 counts as 1, and the result is capped at 100.
  const std::size_t share = std::min(loaded * kPerCent / std::max<std::size_t>(total, 1), kPerCent);
  context_.shell["LoaderBar"].gotoAndStop(static_cast<int>(share));
}

void LoadingScreen::refFun() {
  showError(false);
  // Loads directly, without playing the animation again.
  Llod();
}

void LoadingScreen::showError(bool failed) {
  for (const char* name : {"txtInfo1", "refresBtn", "Homebtn"}) {
    context_.shell[name].visible = failed;
  }
  context_.shell["loadTxt"].visible = !failed;
}

}  // namespace shell
