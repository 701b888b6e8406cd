/*
 * Toggles the exit panel with the back key and carries out what its buttons ask for. Opening it
 * draws a new picture, and the frame then showing decides which game a press leads to. Quitting
 * and backing up both store the progress first.
 */
#include "shell/exit_panel.h"

#include <algorithm>
#include <cmath>

#include "runtime/stage.h"

namespace shell {

using runtime::On;

ExitPanel::ExitPanel(const Context& context, const LevelHost& host, Backup& backup,
                     LeaveAppQuestion& question, runtime::Action storeProgress)
    : context_(context),
      host_(host),
      backup_(backup),
      question_(question),
      storeProgress_(std::move(storeProgress)),
      panel_(context.shell["exit_panel"]) {
  panel_["exit_btn"].on(On::kClick, [this] { quitFun(); });
  panel_["BK_NOW"].on(On::kClick, [this] { backUpNow(); });
  panel_["picture1"].on(On::kPress, [this] { onclickeeFF(); });
  context.onButton("exit_panel.enter_inside", On::kClick, [this] { hide(); });
}

void ExitPanel::listen() {
  // The subscription is kept in a member, so it lasts as long as the panel object.
  backKey_ = panel_.stage().onBackKey.add([this] { buttonPressed(); });
}

void ExitPanel::buttonPressed() {
  context_.sound.btnSoundFun();
  if (panel_.visible) return hide();
  // Clears the mark that a backup made during an earlier opening may have left.
  panel_["BK_NOW_COMP"].visible = false;
  drawPicture();
  context_.showPopup("exit_panel");
}

// Rounding favours the first picture, which also takes the draws of 0, over the last.
void ExitPanel::drawPicture() {
  runtime::Clip& picture = panel_["picture1"];
  // With 4 frames, draws below 0.375 end on picture 1 and those from 0.875 on picture 4.
  const auto myNum = std::lround(context_.platform.random.fraction() * picture.totalFrames());
  picture.gotoAndStop(std::max(1, static_cast<int>(myNum)));
}

void ExitPanel::quitFun() {
  storeProgress_();
  context_.platform.app.quit();
}

void ExitPanel::backUpNow() {
  panel_["BK_NOW_COMP"].visible = false;
  // The backup copies the file, so what is only in memory has to be written before it.
  storeProgress_();
  backup_.BackUpMainStorage([this] { panel_["BK_NOW_COMP"].visible = true; });
}

void ExitPanel::onclickeeFF() {
  // Frames count from 1 and the list from 0, so exitGames needs an entry for each frame, in the
  // same order.
  const auto& game = context_.settings.exitGames.at(panel_["picture1"].frame() - 1);
  context_.economy.analytics.Stats_MoreGameClicked(host_.ssst(), "exit-" + game.tag);
  question_.askFun(game.page);
}

}  // namespace shell
