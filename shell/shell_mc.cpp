/*
 * Runs the shell from its frame changes. Start-up frames go to StartUp; any other frame ends the
 * current screen and builds the one that its label asks for. Parts holds the services and the
 * lasting objects, which the screens borrow by reference, and it answers the calls of the economy
 * and the puzzle collection.
 */
#include "shell/shell_mc.h"

#include <utility>

#include "engine/game_mc.h"
#include "puzzles/puzzle_collection.h"
#include "runtime/stage.h"
#include "shell/backup_screen.h"
#include "shell/exit_panel.h"
#include "shell/hub_screen.h"
#include "shell/language_screen.h"
#include "shell/level_map_screen.h"
#include "shell/lifecycle.h"
#include "shell/loading_screen.h"
#include "shell/profile_screen.h"
#include "shell/settings_screen.h"
#include "shell/start_up.h"
#include "shell/title_screen.h"
#include "shell/tutorial_screen.h"

namespace shell {

/// What lasts for the whole run. Each part knows only those before it; the economy reaches the
/// later ones through its host.
struct ShellMc::Parts final : economy::Host, puzzles::CollectionHost {
  Parts(runtime::Clip& clip, const platform::Settings& settings)
      : shell(clip), platform(clip.stage().platform()), settings(settings) {
    // The coins panel can lie over a level, so continuing from the pause popup must not start the
    // clock beneath it.
    lifecycle.keepPausedWhile([this] { return economy.coins.isOpen(); });
  }

  void btnSoundFun() override { sound.btnSoundFun(); }
  void userIdele1() override { lifecycle.userIdele1(); }
  void deActivate() override { lifecycle.deActivate(); }
  void continueFun() override { lifecycle.continueFun(); }
  void showBalance() override;
  int ssst() const override { return host.ssst(); }
  void askFun1(const std::string& url) override { question.askFun1(url); }
  void askForWalkthrough(const std::string& url) override {
    question.askFun1(url, LeaveAppQuestion::Wording::kWalkthrough);
  }
  void videoFun(int puzzle) override { economy.links.videoFun(puzzle); }
  void leaveCollection() override { navigator.go(screens::kTitle); }
  void ignoreRestOfTouch() override { navigator.ignoreRestOfTouch(); }

  void startServices(Step step);
  void langChange();
  void storeProgress();
  std::unique_ptr<Screen> makeScreen(std::string_view label);

  runtime::Clip& shell;
  platform::Platform& platform;
  const platform::Settings& settings;

  // Members are built in the order of declaration and destroyed in reverse. Moving one above
  // something that its initializer uses would make it work with an object that does not exist yet.
  save::SaveObject save;
  save::SaveFile file{platform.files, save};
  Navigator navigator{shell};
  Sound sound{shell, save, file};
  // Receives *this while `question`, `host` and `lifecycle` are still unbuilt, so the host's
  // methods that use them must not be called during this construction.
  economy::Economy economy{{*this, shell, save, file, settings}};
  Context context{
      shell, platform, settings, save, file, navigator, sound, economy, [this] { langChange(); }};

  PlayerName name{save};
  StorageAccess storage{platform.storagePermission};
  Backup backup{context, storage};
  LeaveAppQuestion question{context};
  Completion completion{context, backup};
  LevelHost host{context, completion};
  MoreGamesOffer moreGames{context, question, host};
  Lifecycle lifecycle{context, host};
  puzzles::PuzzleCollection collection{shell.stage(), save, file, *this};
  ExitPanel exitPanel{context, host, backup, question, [this] { storeProgress(); }};
  StartUp startUp{context, storage, [this](Step step) { startServices(step); }};
};

// Called with one step at a time; a step that is not listed here starts no service.
void ShellMc::Parts::startServices(Step step) {
  if (step == Step::kStatSetup) economy.analytics.create(settings.services.analyticsTrackingId);
  if (step == Step::kAdSetup) economy.video.a_startFun();
  if (step == Step::kPromote) {
    economy.promotion.CheckPromoNum();
    economy.promotion.PromoteGame();
  }
  if (step == Step::kDeviceInfo) economy.network.start();
  if (step == Step::kPreloader) {
    // Until this step, the app's activation and deactivation do not reach the lifecycle.
    lifecycle.listen();
    exitPanel.listen();
    completion.Calc_total_levels();
    economy.gameServices.check_gplay();
    economy.gameServices.login_bgn();
  }
}

void ShellMc::Parts::showBalance() {
  // Each updateCoins() writes to clips of its own screen, so that screen has to be the current
  // one.
  if (navigator.shows(screens::kMap)) LevelMapScreen::updateCoins(context);
  if (navigator.shows(screens::kTitle)) TitleScreen::updateCoins(context);
  if (host.level()) host.level()->gameMc().updatecoins();
}

void ShellMc::Parts::langChange() {
  shell["achievemsg"].showLanguage(save.languge.get());
  for (const char* popup : {"exit_panel", "loginpopup", "internetPopup"}) context.hide(popup);
}

void ShellMc::Parts::storeProgress() {
  // Comes before the write, so that what it changes in the save is stored with it.
  collection.payFirstFinishes();
  host.storeProgress();
}

// Returns null for the achievements and the bonus page, which are started here but run by other
// objects, and for unknown labels. The caller accepts null as "no screen to leave later".
std::unique_ptr<Screen> ShellMc::Parts::makeScreen(std::string_view label) {
  using namespace screens;
  if (label == kHub) return std::make_unique<HubScreen>(context, moreGames);
  if (label == kMap) return std::make_unique<LevelMapScreen>(context, host, moreGames);
  if (label == kLevel) return std::make_unique<LoadingScreen>(context, host);
  if (label == kLanguage) return std::make_unique<LanguageScreen>(context);
  if (label == kTutorial) return std::make_unique<TutorialScreen>(context);
  if (label == kTitle) return std::make_unique<TitleScreen>(context, name, moreGames);
  if (label == kProfile) return std::make_unique<ProfileScreen>(context, name);
  if (label == kSettings) return std::make_unique<SettingsScreen>(context);
  if (label == kBackup) return std::make_unique<BackupScreen>(context, backup);
  // The achievements screen is a clip of its own, and needs nothing beside it.
  if (label == kAchievements) {
    // currLabel is read when the callback runs, not when the screen is entered.
    economy.achievementsEntered([this] { navigator.go(navigator.currLabel); });
  }
  if (label == kBonus) {
    context.hide("OutMc");
    collection.enter(shell);
  }
  return nullptr;
}

ShellMc::ShellMc(const platform::Settings& settings) : settings_(settings) {}

// Defined here because destroying the unique_ptr needs the complete type of Parts.
ShellMc::~ShellMc() = default;

// Parts reads the clip's stage in its constructor, so it is made once the clip has been added and
// not in ShellMc's constructor.
void ShellMc::onAdded() {
  parts_ = std::make_unique<Parts>(*this, settings_);
  stage().setLanguageSource([this] { return parts_->save.languge.get(); });
}

void ShellMc::onFrame(int frame) {
  // The frame number is cast straight to a Step, so the values of Step must equal the numbers of
  // the start-up frames.
  if (StartUp::covers(frame)) return parts_->startUp.enter(static_cast<Step>(frame));
  // The old screen ends first, so that a running load is cancelled before the next screen is
  // built.
  leaveScreen();
  screen_ = parts_->makeScreen(label());
}

void ShellMc::leaveScreen() {
  if (!screen_) return;
  screen_->onLeave();
  // The change may come from one of the screen's own handlers, as when okFun() on the profile page
  // calls go(). Freeing the screen at once would destroy the object whose method is still running,
  // so it is parked here and freed by the timer. If two screens are left in one event, the first
  // timer clears both and the second finds an empty list.
  leftScreens_.push_back(std::move(screen_));
  after(runtime::Duration::zero(), [this] { leftScreens_.clear(); });
}

}  // namespace shell
