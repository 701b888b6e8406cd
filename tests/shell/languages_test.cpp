// Every screen and popup of the shell, in each language: all in that language, and all fitting.
#include <gmock/gmock.h>

#include "platform/language.h"
#include "tests/shell/level_server.h"

namespace {

using namespace std::chrono_literals;

// The parameter is the number of a language, which is also the frame that each localized text
// shows for it.
class EveryLanguage : public testing::TestWithParam<int> {
 protected:
  // Checks what is on the stage at this moment, so it has to be called after each change of screen
  // or popup. The place is added to the message because one test passes through many.
  void look(const std::string& where) {
    EXPECT_THAT(player->overflowingTexts(), testing::IsEmpty()) << where;
    for (const runtime::Clip* text : driver::textsOn(player->game().stage())) {
      // Texts not marked as localized have no frame per language to compare.
      if (!text->symbol().localized) continue;
      EXPECT_EQ(text->frame(), GetParam()) << where << ": " << text->text();
    }
  }
  void tapAndLook(std::initializer_list<std::string> buttons) {
    for (const std::string& button : buttons) {
      player->tap(button);
      look("after " + button);
    }
  }

  player::Player player;
  tests::LevelServer server{player};
};

TEST_P(EveryLanguage, FitsOnEveryScreenAndPopup) {
  // Only level 5 is published. Level 4 is left out so that choosing it below ends in the load
  // error.
  server.publish(5);
  player.finishStartUp();
  tapAndLook({"l" + std::to_string(GetParam()), "Titlecontinue"});
  player.toHub();
  tapAndLook({"playbtn", "skipbtn", "a1", "close_btn", "moreGames"});
  player->wait(2s);
  look("the leave-app question");
  player->tap("askpanel.no");

  player.chooseLevel(4);
  look("loading");
  player->wait(1s);
  look("the load error");
  // No backup exists yet, so RS brings up nofile. The BK_NOW further down makes one, and the
  // second RS can then restore it.
  tapAndLook({"Homebtn", "setting_mc", "SaveMe", "RS", "nofile.btnClose"});

  player->deactivate();
  look("the pause");
  player->activate();
  player->tap("continu");
  player->back();
  tapAndLook({"BK_NOW"});
  player->wait(1s);
  look("the exit panel");
  tapAndLook({"enter_inside", "RS"});
  player->wait(1s);
  look("after the restore");

  player.restart();
  // These screens pass by themselves during start-up, so each is waited for and looked at as it
  // appears.
  for (const char* step : {"declaration", "preloader"}) {
    player.waitUntil([&] { return player->screen() == step; });
    look(step);
  }
  // Completing level 5 brings up the rating prompt as well as the badge.
  player.toLevel(5);
  tests::playSmallLevel(player);
  look("the badge and the rating prompt");
}

// Range leaves out its end, hence the + 1: languages run from 1 to kLanguageCount.
INSTANTIATE_TEST_SUITE_P(Shell, EveryLanguage, testing::Range(1, platform::kLanguageCount + 1),
                         [](const auto& test) {
                           return std::string(platform::LanguageArray[test.param]);
                         });

}  // namespace
