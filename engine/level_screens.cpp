/*
 * Sets up the title, the instructions and the completion panel by adding clips to gameMc and
 * wiring their buttons to level.show() or to the host. The instructions and the completion call
 * level.clean(), whereas the title leaves the record alone so that a saved game can be continued.
 */
#include "engine/level_screens.h"

#include "engine/play_clock.h"

namespace engine {
namespace {

constexpr platform::Point kHomePicture{36, 36};

}  // namespace

void setUpTitle(Level& level) {
  Clip& gameMc = level.gameMc;
  Clip& load = gameMc["loadbt"].add("BtnLoad", "btnLoad");
  Clip& play = gameMc["playbt"].add("playbtn", "playbtn1");
  Clip& home = gameMc.add("BtnHome", "btnHome");
  Clip& popup = gameMc.add("Sharepop", "sharedPopup");
  // Home and the popup are added to gameMc itself, so they are removed here before the next view
  // is shown. Each Ref is tested first, as its clip may be gone.
  const auto leaveTo = [&](const char* label) {
    return [&level, added = std::array{runtime::Ref(&home), runtime::Ref(&popup)}, label] {
      for (const auto& clip : added) {
        if (clip) clip->remove();
      }
      level.show(label);
    };
  };

  home.pose.position = level.table.homeButton;
  // Cancels the button's own offset: with the button at (100, 50) the picture gets (-64, -14),
  // which is (36, 36) in gameMc.
  home["picture"].pose.position = kHomePicture - level.table.homeButton;
  home.on(On::kPress, [&level] { level.objCommon.funHome(); });

  popup.visible = false;
  popup["btnPlay"].on(On::kClick, leaveTo("inst"));
  popup["btnContinue"].on(On::kClick, leaveTo("game"));

  load.visible = level.state.saved();
  load.on(On::kPress, leaveTo("game"));
  if (level.state.saved()) {
    play.on(On::kClick, [&popup] { popup.visible = true; });
  } else {
    play.on(On::kClick, leaveTo("inst"));
  }
}

void setUpInstructions(Level& level) {
  level.clean();
  level.gameMc["instUI"].add("gameInst", "gameinst");
  level.gameMc["nextbt"].add("btnNext", "btnnext").on(On::kPress, [&level] { level.show("game"); });
}

void setUpCompletion(Level& level, int levelNumber) {
  Host& host = *level.objCommon.rootAccess;
  // Read before level.clean() below, which empties the record.
  const int timeCount = level.state.timeCount();
  level.enabletrue();
  Clip& panel = level.gameMc["congUI"].add("fgameCong", "mcGameCong");
  panel.gotoAndStop(kTouchLayout);
  panel["score1"].setText(std::to_string(scoreFor(timeCount)));
  panel["mcNext"].on(On::kClick, [&host] { host.playNextLevel(); });
  panel["playagnbtn1"].on(On::kClick, [&level] { level.show("start"); });

  host.shared_object(levelNumber, timeCount);
  host.ClearShar();
  level.clean();
}

}  // namespace engine
