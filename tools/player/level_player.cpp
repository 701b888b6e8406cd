/*
 * Finds the way through a level by combining its table of views with what the driver says can be
 * reached right now. goTo picks a route by the kind of view, leaveForRoom and walkToRoom move
 * between rooms, and buttonTo chooses each button. Flags come from the save file, not from the
 * running game, so redirects are judged by what has been saved.
 */
#include "tools/player/level_player.h"

#include <algorithm>
#include <map>

#include "save/fields.h"

namespace player {
namespace {

using namespace std::chrono_literals;
using driver::DriverError;
using Kind = engine::ViewRule::Kind;

// Both walking loops throw once they have made 31 taps without arriving.
constexpr int kLongestWalk = 30;

engine::LevelTable tableOf(const platform::Path& packages, int level) {
  const auto package = runtime::Package::open(packages / ("brenn_" + std::to_string(level)));
  return engine::readLevelTable(package->read(engine::kLevelFile).value_or(""));
}

// Looks through the whole clip tree. A looping clip does not count, since it would keep calm()
// waiting until its time limit, but a lock on it or a busy child still does.
bool busy(const runtime::Clip& clip) {
  return clip.locked() || (clip.playing() && clip.symbol().playback != runtime::Playback::kLoop) ||
         std::ranges::any_of(clip.children(), [](const auto& child) { return busy(*child); });
}

}  // namespace

void LevelPlayer::turnTo(int level) {
  level_ = level;
  // Each table is read once and kept, so turning back to an earlier level opens no package.
  if (!tables_.contains(level)) tables_[level] = tableOf(options.directories.appDir, level);
}

void LevelPlayer::startPlaying() {
  auto& game = **this;
  if (view() != "start") toLevel(level_);
  // A reachable load button means that there is a game to continue, so the new-game taps below are
  // left out.
  if (game.reaches("btnLoad")) return tapAndWait("btnLoad");
  game.tap("playbtn1");
  game.tap("btnnext");
  if (!table().intro) return;
  // The skip button may not be there yet, so it is looked for at every step until the intro's view
  // comes up.
  waitUntil([&] {
    if (game.reaches("story.skip")) game.tap("story.skip");
    return view() != table().intro->view;
  });
}

void LevelPlayer::interrupt() {
  (*this)->deactivate();
  // The restart gives no notice, so play resumes from what is on the disk; level_ lives in this
  // object and survives.
  restart();
  startPlaying();
}

void LevelPlayer::calm() {
  // No level on screen counts as calm. The level is fetched anew each time, as it can change
  // during the wait.
  waitUntil([this] { return !(*this)->level() || !busy(*(*this)->level()); });
}

void LevelPlayer::tapAndWait(const std::string& name) {
  (*this)->tap(name);
  calm();
}

void LevelPlayer::goTo(const std::string& target) {
  // A transition may still be running, so the view is only compared once it has ended.
  calm();
  if (view() == target) return;
  const engine::ViewRule* rule = table().view(target);
  if (!rule) throw DriverError("there is no view " + target);
  if (rule->kind == Kind::kRoom) return walkToRoom(target);

  if (rule->kind == Kind::kExamineView) {
    if (view().starts_with("iner")) tapAndWait("closeBtn");
    // The item slots may already be showing, and then there is no need to go back to the room.
    if (!(*this)->shows("mcContent")) leaveForRoom();
    const auto item = std::ranges::find_if(rule->examines, [this](int one) { return holds(one); });
    if (item == rule->examines.end()) throw DriverError("no item held opens " + target);
    (*this)->tap(slotOf(*item));
  } else if (table().eye && table().eye->view == target) {
    leaveForRoom();
    if (view() == target) return;
    if (!(*this)->shows("Eye")) (*this)->tap("finobj");
    (*this)->tap("E1");
  } else {
    // Any other view opens from the one named in its `back`. If no button is found, the target's
    // own name is tapped so that the driver reports the failure.
    walkToRoom(rule->back);
    const std::string button = buttonTo(target);
    (*this)->tap(button.empty() ? target : button);
  }
  if (view() != target) throw DriverError("the way to " + target + " led to " + view());
}

void LevelPlayer::leaveForRoom() {
  // Rooms are the views whose names start with `main`; an `iner` view closes by its own button,
  // the rest by `downbtn`.
  for (int steps = 0; !view().starts_with("main"); ++steps) {
    if (steps > kLongestWalk) throw DriverError("no way out of " + view());
    tapAndWait(view().starts_with("iner") ? "closeBtn" : "downbtn");
  }
}

// Explores instead of planning a path: it takes the reachable room visited least so far. With one
// room visited twice and another never, it enters the second; ties go to the first label in order.
void LevelPlayer::walkToRoom(const std::string& room) {
  leaveForRoom();
  std::map<std::string, int> visits;
  for (int steps = 0; view() != room; ++steps) {
    ++visits[view()];
    std::map<std::string, std::string> ways;
    for (const auto& [label, rule] : table().views) {
      if (rule.kind != Kind::kRoom) continue;
      if (const std::string button = buttonTo(label); !button.empty()) ways[label] = button;
    }
    if (ways.empty() || steps > kLongestWalk) throw DriverError("no way to " + room);
    // The target ranks -1, below any count, so it is taken as soon as it can be reached.
    const auto way = std::ranges::min_element(
        ways, {}, [&](const auto& one) { return one.first == room ? -1 : visits[one.first]; });
    tapAndWait(way->second);
  }
}

std::string LevelPlayer::buttonTo(const std::string& target) {
  if ((*this)->reaches(target)) return target;
  for (const auto& [label, rule] : table().views) {
    const auto& redirect = rule.redirect;
    if (!redirect || redirect->to != target || !(*this)->reaches(label)) continue;
    // A redirect applies only while its flag matches: with whenSet false, the label serves until
    // the flag is saved.
    if (hasDone(redirect->flag) == redirect->whenSet) return label;
  }
  return {};
}

std::string LevelPlayer::slotOf(int item) {
  auto& game = **this;
  for (const driver::Thing& thing : game.things()) {
    const std::string name = "mcContainer." + thing.clip->name();
    if (!thing.isCalled(name) || thing.clip->name() == "inventoryUI" || thing.clip->frame() != item)
      continue;
    const platform::Rect window = game.thing("mcContent").clip->stageBounds();
    const double below = thing.clip->stageBounds().centre().y - window.centre().y;
    // In a window 200 high, a slot whose centre lies more than 90 from the middle is scrolled to.
    if (std::abs(below) > window.height / 2 - 10) {
      const platform::Rect content = game.thing("inventoryUI").clip->stageBounds();
      const platform::Rect track = game.thing("mcTrack").clip->stageBounds();
      // The slot's place in the content becomes the same share of the track: a centre 200 down a
      // content 400 high gives 0.5, half-way along the track.
      const double share = (thing.clip->stageBounds().centre().y - content.y) / content.height;
      game.drag(game.touchPoint("mcDrag"), {track.centre().x, track.y + share * track.height});
      game.wait(500ms);
    }
    return name;
  }
  throw DriverError("item " + std::to_string(item) + " is not held on " + view());
}

void LevelPlayer::drop(int item, const std::string& target) { (*this)->drag(slotOf(item), target); }

void LevelPlayer::skipPuzzle() {
  (*this)->tap((*this)->reaches("skip1") ? "skip1" : "skip");
  tapAndWait("btn1");
}

std::vector<int> LevelPlayer::held() {
  std::vector<int> items;
  // A slot's frame number is its item number.
  for (const auto& slot : (*(*this)->thing("MC.gameMc").clip)["mcContent.mcContainer"].children()) {
    if (slot->visible && slot->name() != "inventoryUI") items.push_back(slot->frame());
  }
  return items;
}

bool LevelPlayer::holds(int item) { return std::ranges::count(held(), item) > 0; }

save::Record LevelPlayer::record() const {
  // Read from the disk on each call; if no record can be read, an empty one makes every flag count
  // as not set.
  return saved().get(save::levelKey(level_)).as<save::Record>().value_or(save::Record());
}

}  // namespace player
