// The move panel's ways of answering. The test asks as a level's puzzle would.
#include "economy/move_refill.h"

#include "tests/economy/economy_test.h"

namespace tests {
namespace {

class MoveRefill : public EconomyTest {
 protected:
  // The balance is seeded before the level loads. The request then leaves the move panel open for
  // the test to use.
  void startWith(int coins) {
    player.seedSave({{"tcoin", coins}});
    player.toLevel(1);
    ask();
  }

  void ask() {
    // Each answer is appended, so a request that is answered twice shows up as an extra entry and
    // one without an answer as a missing one.
    host().deductMovevideoPuzzleCoins([this](bool granted) { answers.push_back(granted); });
  }

  // Needs fewer than five coins. The first tap then turns the panel to its second frame, where
  // btnConfirm leads to the coins panel; on the first frame the same name starts a video.
  void goToEarnCoins() {
    player->tap("btnConfirm1");
    player->tap("btnConfirm");
  }

  void expectOutcome(const std::vector<bool>& expected, int coins) {
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(storedCoins(), coins);
    EXPECT_FALSE(player->shows("mcMovePuzzle"));
  }

  std::vector<bool> answers;
};

TEST_F(MoveRefill, FiveCoinsPayAndFewerDoNot) {
  startWith(9);
  player->tap("btnConfirm1");
  // 9 - 5 leaves 4, which is too little for the next request: paying then only turns the panel,
  // and closing it answers false. The video after that grants the moves and leaves the 4 coins
  // alone.
  expectOutcome({true}, 4);

  ask();
  EXPECT_EQ(text("mcMovePuzzle.txtCoins"), "4");
  player->tap("btnConfirm1");
  EXPECT_EQ(player->thing("mcMovePuzzle").clip->frame(), 2);
  player->tap("mcMovePuzzle.btnClose");
  expectOutcome({true, false}, 4);

  ask();
  watchWholeVideo("btnConfirm");
  expectOutcome({true, false, true}, 4);
}

TEST_F(MoveRefill, TheFirstGainPaysTheRequest) {
  startWith(0);
  goToEarnCoins();
  watchWholeVideo("mcWatchVideo");
  EXPECT_FALSE(player->shows("mcEarnCoins"));
  // The video's 5 coins are spent on the waiting request at once, 0 + 5 - 5 = 0, and both panels
  // close by themselves.
  expectOutcome({true}, 0);
}

TEST_F(MoveRefill, ClosingTheCoinsPanelWithoutAGainGivesNoAnswer) {
  startWith(4);
  goToEarnCoins();
  player->tap("mcEarnCoins.btnClose");
  // An empty list means that the level hears neither yes nor no, although the move panel has gone.
  expectOutcome({}, 4);
}

TEST_F(MoveRefill, TwoGainsPayOneRefill) {
  startWith(0);
  goToEarnCoins();
  player->tap("mcGiftBox");
  player->tap("gbox1");
  player->wait(1s);
  // The text has a plus sign in front, as in "+75", which stoi accepts.
  const int gift = std::stoi(text("coinNo"));
  player->tap("GiftPanel.btnClose");
  watchWholeVideo("mcWatchVideo");
  // The gift and the video both pay while one request waits, and only one refill is taken: for a
  // gift of 75, 75 + 5 - 5 leaves 75.
  expectOutcome({true}, gift);
}

TEST_F(MoveRefill, AGainAfterTheLevelWasLeftIsKept) {
  startWith(0);
  goToEarnCoins();
  player->tap("mcGiftBox");
  player->tap("gbox1");
  player->wait(1s);
  const int gift = std::stoi(text("coinNo"));
  player->tap("GiftPanel.btnClose");
  player->tap("mcEarnCoins.btnClose");
  player->tap("btnHome");
  // The gift pays after the level has been left. Nobody waits for the refill any more, so nothing
  // is deducted and no answer is sent.
  player->wait(2s);
  expectOutcome({}, gift);
  EXPECT_EQ(text("earnbtn.txtCoins"), std::to_string(gift));
}

TEST_F(MoveRefill, AMoveVideoClosedEarlyDoesNotSwallowTheNextVideosCoins) {
  startWith(0);
  // A video closed early leaves the request open, so the panel has to be closed, which answers
  // false. The next video must then pay 5 coins and not be taken for the one that was given up.
  closeVideoEarly("btnConfirm");
  player->tap("mcMovePuzzle.btnClose");
  host().earnCoins();
  watchWholeVideo("mcWatchVideo");
  expectOutcome({false}, 5);
}

// Lets the refill run apart from the real shell: every call does nothing, and ssst answers 0.
struct IdleHost final : economy::Host {
  void btnSoundFun() override {}
  void userIdele1() override {}
  void deActivate() override {}
  void continueFun() override {}
  void showBalance() override {}
  int ssst() const override { return 0; }
  void askFun1(const std::string&) override {}
  void askForWalkthrough(const std::string&) override {}
};

// The headless device loads the page long before a level can ask, so this test has its own seller.
TEST_F(MoveRefill, ARequestBeforeThePageHasLoadedIsShownOnceItHas) {
  player.toTitle();
  player->wait(0ms);
  IdleHost idle;
  save::SaveObject save;
  save::SaveFile file(player->device().files, save);
  const economy::Context context{idle, *player->thing("Mmc1").clip->parent(), save, file,
                                 player.settings};
  economy::RewardedVideo video(context, {});
  economy::MoveRefill refill(context, video, {});

  // The request follows the start of loading with no wait between them, so the page cannot be
  // there yet. The request is kept, the panel appears after wait(0ms), and closing it gives the
  // single false.
  refill.Mlod1();
  refill.deductMovevideoPuzzleCoins([this](bool granted) { answers.push_back(granted); });
  EXPECT_FALSE(player->shows("mcMovePuzzle"));
  player->wait(0ms);
  player->tap("mcMovePuzzle.btnClose");
  EXPECT_THAT(answers, ElementsAre(false));
}

// The title leads to the map without the hub, so the page is still the one loaded before the
// change.
TEST_F(MoveRefill, SpeaksTheLanguageChosenSinceThePageLoaded) {
  player.seedSave();
  player.toTitle();
  for (const char* button :
       {"setting_mc", "languageBtn", "l4", "LanguagePicker.mcClose", "SettingsPanel.close_btn"}) {
    player->tap(button);
  }
  player.toLevel(1);
  ask();
  // The page hangs directly under Mmc1. Both its own language and the text on the button must have
  // changed.
  const auto& page = player->thing("Mmc1").clip->children().at(0)->as<pages::PageRootMc>();
  EXPECT_EQ(page.languge, "french");
  EXPECT_EQ(text("btnConfirm1"), "Payer 5 pièces");
}

TEST_F(MoveRefill, EachHubEntryReplacesThePage) {
  for (int entry = 0; entry < 3; ++entry) {
    player.toHub();
    player.toMap();
  }
  player.toLevel(1);
  ask();
  // Three visits to the hub must leave one page and not three. That its button can be reached
  // shows that the page which stayed is the one that answers.
  EXPECT_EQ(player->thing("Mmc1").clip->children().size(), 1u);
  EXPECT_TRUE(player->reaches("btnConfirm1"));
}

}  // namespace
}  // namespace tests
