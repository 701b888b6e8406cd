// The tour of a level: its solution is played, with a look into every view on the way.
#include <map>

#include "engine/level_root_mc.h"
#include "tools/contact_sheets/tour.h"
#include "tools/player/solutions.h"

namespace contact_sheets {
namespace {

using namespace std::chrono_literals;
using runtime::Clip;

constexpr runtime::Duration kBetweenIntroStops = 4s;

// Makes three sets of sheets from one player: screens, hints and views. Screens and hints go
// straight to tour_, while the views wait in views_ until the end, because they turn up all
// through the play.
class LevelTour {
 public:
  LevelTour(const Order& order, int level) : player_(level), tour_(order, player_) {}

  void make() {
    const std::string name = "level" + std::to_string(player_.level());
    // Runs after every turn, so a view is kept whichever method led to it. The turn comes first,
    // since it is what brings the new view up.
    player_->aroundTurn = [this](const runtime::Action& turn) {
      turn();
      keepView("");
    };
    screensBeforePlay();
    panels();
    lookRound();
    savedGame();
    playToTheEnd();
    tour_.write(name + "-screens");

    // The solution has ended the level, so it is started again before the hint pages are laid over
    // it.
    player_->tap("playagnbtn1");
    player_.startPlaying();
    hintPages();
    tour_.write(name + "-hints");

    viewsOffTheWay();
    // The map hands the views over in order of frame, not of visit. They are moved out, so views_
    // holds nothing of use afterwards.
    for (auto& [frame, snapshot] : views_) tour_.add(std::move(snapshot));
    tour_.write(name + "-views");
  }

 private:
  Clip& gameMc() { return tour_.shell()["MC.gameMc"]; }
  // Views are told apart by frame, so two labels on one frame count as a single view.
  bool seen(const std::string& view) { return views_.contains(gameMc().frameOf(view)); }

  void screensBeforePlay() {
    player_.chooseLevel(player_.level());
    player_->wait(1500ms);
    tour_.snap("loading");
    player_.waitUntil([this] { return player_.view() == "start"; });
    tour_.snap("title");
    tour_.visit("playbtn1", "instructions", "btnnext");
    const auto& intro = player_.table().intro;
    for (int stop = 1; intro && player_.view() == intro->view; ++stop) {
      player_->wait(kBetweenIntroStops);
      // The wait may have run past the end of the intro. One of 10 s is snapped at 4 s and 8 s,
      // but not at 12 s.
      if (player_.view() == intro->view) tour_.snap("intro " + std::to_string(stop));
    }
    player_.calm();
  }

  void panels() {
    tour_.visit("pausebut", "pause");
    // The pause panel was opened without naming a button to close it, so a tap on the middle of
    // the stage follows.
    player_->tap(platform::kStage.centre());
    tour_.visit("btnMute", "sound", "_closeBtn");
    tour_.visit("WalkThroughMc", "walkthrough question", "askpanel.no");
    // Put up by hand, without a puzzle to skip, and removed so that it does not cover the next
    // pictures.
    Clip& question = gameMc().add("Puzzleskip");
    tour_.snap("skip question");
    question.remove();
    if (player_.table().moves > 0) {
      // Asks for the panel directly instead of using up the moves first. The callback ignores the
      // answer, as only the picture matters.
      gameMc().ancestor<engine::LevelRootMc>().parentContainer->deductMovevideoPuzzleCoins(
          [](bool) {});
      tour_.snap("out of moves");
      tour_.visit("btnConfirm1", "not enough coins", "mcMovePuzzle.btnClose");
    }
  }

  void savedGame() {
    // One step of the solution gives the game something to save before it is left. The solution
    // must not be empty.
    player::play(player_, {player::solutionOf(player_.level()).front()});
    player_->tap("btnHome");
    player_.toLevel(player_.level());
    tour_.visit("playbtn1", "saved game", "btnContinue");
  }

  void playToTheEnd() {
    player::play(player_, player::solutionOf(player_.level()), [this](auto&) { lookRound(); });
    player_->wait(1s);
    tour_.snap("completion");
  }

  /// The intro's view only holds its package, which the screens' sheet shows playing.
  bool isIntro(const std::string& view) const {
    const auto& intro = player_.table().intro;
    return intro && view == intro->view;
  }

  /// Each view is kept as it looks when it is first entered.
  void keepView(const std::string& remark) {
    const std::string view = player_.view();
    if (!player_.table().view(view) || seen(view) || isIntro(view)) return;
    // The snapshot is built in place, and only for a frame that has none yet.
    views_.try_emplace(gameMc().frame(), *player_, view + remark);
  }

  /// Enters the close views of this room that have not been seen.
  void lookRound() {
    player_.calm();
    const engine::ViewRule* shown = player_.table().view(player_.view());
    if (!shown || shown->kind == engine::ViewRule::Kind::kExamineView) return;
    // From a close view, the room is the one that it leads back to.
    const std::string room =
        shown->kind == engine::ViewRule::Kind::kRoom ? shown->label : shown->back;
    if (!player_.table().view(room)) return;
    for (const auto& [label, rule] : player_.table().views) {
      if (rule.back != room || seen(label)) continue;
      // The previous tap may have left the room, so each view is approached from the room again.
      player_.goTo(room);
      // A view out of reach now is tried again on a later call. Nothing is snapped here: the hook
      // set in make() does that during the tap.
      if (player_->reaches(label)) player_.tapAndWait(label);
    }
  }

  /// Many a hint is offered only for a short while, so the pages come straight from their symbol.
  void hintPages() {
    // Views that share a page are gathered under it, so the page is shown once: views "a" and "b"
    // on page 3 give "hint page 3, of a b".
    std::map<int, std::string> viewsOfPage;
    for (const auto& [label, rule] : player_.table().views) {
      if (rule.hint) viewsOfPage[rule.hint->page] += " " + label;
    }
    for (const auto& [page, views] : viewsOfPage) {
      Clip& container = gameMc().add("mcHintContainer");
      container.gotoAndStop(page);
      container["mcHint"].add("Hintpanel");
      tour_.reveal(container, "hint page " + std::to_string(page) + ", of" + views);
      // Otherwise the next page would be laid over this one.
      container.remove();
    }
  }

  // Catches what the solution never entered, by jumping to the frame without regard to the game's
  // rules. It therefore comes after all the real play.
  void viewsOffTheWay() {
    for (const auto& [label, rule] : player_.table().views) {
      if (seen(label) || isIntro(label)) continue;
      gameMc().gotoAndStop(label);
      // Called directly, so that the caption can carry the remark.
      keepView(" (not on the solution's way)");
    }
  }

  // Declared before tour_, because members are built in this order and tour_ is given the player.
  player::LevelPlayer player_;
  Tour tour_;
  std::map<int, Snapshot> views_;  // By frame.
};

}  // namespace

void tourLevel(const Order& order, int level) { LevelTour(order, level).make(); }

}  // namespace contact_sheets
