/*
 * Launches the game on first use and takes it by touch from screen to screen. The driver exists
 * only while the game runs, whereas options, settings and the scratch folder outlast it, which is
 * how saves and the clock pass from one run to the next. The screen methods build on one another:
 * chooseLevel goes through toMap, toTitle and toHub as far as needed.
 */
#include "tools/player/player.h"

#include <filesystem>

#include "app/settings.h"
#include "save/amf3.h"

namespace player {
namespace {

using namespace std::chrono_literals;

constexpr runtime::Duration kWaitStep = 20ms;
constexpr int kMostSwipes = 40;
const platform::Path kBuildDir = TARNWICK_BUILD_DIR;

save::Record readRecord(const platform::Path& path) {
  // A missing file, undecodable bytes and a value that is not a record all end as an empty record.
  const auto value = save::amf3::decode(readFile(path).value_or(""));
  return value.value_or(save::Value()).as<save::Record>().value_or(save::Record());
}

}  // namespace

Player::Player()
    : settings(app::loadSettings(kBuildDir / "settings.toml", std::nullopt)),
      options{.directories = platform::Directories::under(home_.path(), kBuildDir / "packages")} {}

driver::Driver& Player::operator*() {
  // The driver is built with the options and settings of this moment, so later changes wait for
  // the next launch.
  if (!driver_) driver_ = std::make_unique<driver::Driver>(options, settings);
  return *driver_;
}

void Player::kill() {
  // The run's length must be added before the driver goes: a start at 1000 s and a run of 300 s
  // make the next start 1300 s.
  if (driver_) options.unixTimeAtStart += driver_->device().clock.sinceStart();
  driver_.reset();
}

void Player::restart() {
  kill();
  **this;
}

void Player::reinstall() {
  // The game must have ended before its files are deleted.
  kill();
  std::filesystem::remove_all(options.directories.privateDir);
  restart();
}

void Player::waitUntil(const std::function<bool()>& condition, runtime::Duration limit) {
  driver::Driver& game = **this;
  // The condition is tried before any time passes. It must not kill the game, since `game` refers
  // to the current driver.
  for (runtime::Duration waited{}; !condition(); waited += kWaitStep) {
    if (waited >= limit) {
      throw driver::DriverError("waited in vain on " + game.view().value_or(game.screen()));
    }
    game.wait(kWaitStep);
  }
}

void Player::finishStartUp() {
  constexpr int kFirstScreenFrame = 9;
  const runtime::Clip& shell = (*this)->shell();
  waitUntil([&] { return shell.frame() >= kFirstScreenFrame; });
}

void Player::toHub() {
  driver::Driver& game = **this;
  // Each check below passes one screen if it is there, so the order follows the screens.
  finishStartUp();
  if (game.screen() == "lang") game.tap("Titlecontinue");
  if (game.screen() == "title1") game.tap("HubLinkButton");
  if (game.reaches("GiftIntro.close_btn")) game.tap("GiftIntro.close_btn");
}

void Player::toTitle() {
  driver::Driver& game = **this;
  if (game.screen() == "gameselection1") game.tap("TGame1.Homebtn");
  if (game.screen() == "title1") return;
  toHub();
  if (game.screen() == "gameselection") game.tap("a1");
  if (game.screen() == "profilepanel") game.tap("close_btn");
}

void Player::toMap() {
  driver::Driver& game = **this;
  if (game.screen() != "gameselection1") {
    toTitle();
    game.tap("start_mc");
  }
  game.wait(200ms);
}

void Player::chooseLevel(int level) {
  driver::Driver& game = **this;
  toMap();
  const std::string slot = "mcContainer.a" + std::to_string(level);
  // After 40 swipes the tap below is tried anyway, and the driver reports a slot that is out of
  // reach.
  for (int swipes = 0; swipes < kMostSwipes && !game.reaches(slot); ++swipes) {
    game.drag({700, 240}, {100, 240});
    game.wait(1s);
  }
  game.tap(slot);
  game.waitWithoutLoads(3ms);
}

void Player::toLevel(int level) {
  chooseLevel(level);
  waitUntil([this] { return (*this)->view() == "start"; });
}

save::Record Player::saved() const { return readRecord(savePath()); }

save::Record Player::backedUp() const { return readRecord(backupPath()); }

void Player::seedSave(const save::Record& keys) {
  const save::Record record{{"tcoin", 0}, {"LangEnter", true}, {"ProfileEnter", true}};
  // Given keys come second and so replace the defaults: `tcoin` 50 overrides the 0.
  for (const auto& [key, value] : keys.members()) record.set(key, value);
  writeFile(savePath(), save::amf3::encode(record).value());
}

platform::Path Player::savePath() const { return options.directories.privateDir / "Tarnwick.conf"; }

platform::Path Player::backupPath() const {
  return options.directories.sharedDir / "Android/data/com.SQN.lumbrisk/Tarnwick.conf";
}

std::vector<std::string> Player::openedUrls() {
  std::vector<std::string> urls;
  for (const auto& opened : take<platform::headless::UrlOpened>()) urls.push_back(opened.url);
  return urls;
}

}  // namespace player
