/*
 * Rebuilds what a view shows from the level's flags and matches dropped items to the clips in it.
 * Each entry discards the earlier active clips, sets the bar, the ways and the help, then makes a
 * SceneClip for each table clip it finds. The active ones are kept by key, as weak pointers, so
 * that a later drop can reach its target without keeping it alive.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/level_puzzle.h"

namespace engine {

Scene::Scene(Level& level, Inventory& inventory, runtime::Action onPlayOver)
    : level_(level),
      inventory_(inventory),
      onPlayOver_(std::move(onPlayOver)),
      eye_(level),
      help_(level, [this] { skipPuzzle(); }) {}

void Scene::enter(const ViewRule& view) {
  active_.clear();
  // A view without a puzzle shows the bar and the scrollbar. A puzzle view hides the scrollbar,
  // and the bar too if it has `hidesBar`.
  showInterface(!view.puzzle || !view.puzzle->hidesBar, !view.puzzle);
  if (Clip* downbtn = level_.gameMc.find("downbtn")) {
    downbtn->visible = view.wayBackOnce.empty() || level_.state.checkvariables(view.wayBackOnce);
  }
  hideClosedWays();
  help_.enter(view);
  if (view.kind == ViewRule::Kind::kRoom) eye_.enter(view);
  // Last, because a clip that is done may pass on to another view.
  settleClips(view);
}

void Scene::clear() {
  active_.clear();
  help_.clear();
}

void Scene::showInterface(bool bar, bool scrollbar) {
  for (const char* name : {"mcContent", "mcc", "pobjMc", "mcGamePlayUiContainer",
                           "mcGamePlayUiContainer1", "zoomUI"}) {
    level_.gameMc[name].visible = bar;
  }
  level_.gameMc["VeyUI"].visible = inventory_.scrollbar().visible = scrollbar;
}

void Scene::revealBar() {
  showInterface(true, true);
  help_.hideWalkthrough();
}

void Scene::openWayBack() {
  if (Clip* downbtn = level_.gameMc.find("downbtn")) downbtn->visible = true;
}

void Scene::hideClosedWays() {
  for (const auto& [label, view] : level_.table.views) {
    if (!level_.state.checkvariables(view.closedOnce)) continue;
    // A button that leads to a view bears that view's label as its name.
    if (Clip* button = level_.gameMc.find(label)) button->visible = false;
  }
}

void Scene::settleClips(const ViewRule& view) {
  // All are found before any is renamed: one clip's name in this view may be another's key.
  std::vector<std::pair<Clip*, const ClipRule*>> found;
  for (const auto& [key, rule] : level_.table.clips) {
    if (Clip* clip = level_.gameMc.find(key)) found.emplace_back(clip, &rule);
  }
  for (const auto& [clip, rule] : found) {
    // An earlier clip's settle() may have shown another view, and the clips found for this one
    // must then be left alone.
    if (level_.view() != &view) return;
    const bool active = std::ranges::count(rule->views, view.label) > 0;
    // Outside a room, a clip that is not active keeps the name it has.
    if (active || view.kind == ViewRule::Kind::kRoom)
      clip->setName(active ? rule->name : rule->twinName);
    Surroundings& surroundings = *this;
    const auto life = std::make_shared<SceneClip>(
        *clip, *rule, active ? SceneClip::Role::kActive : SceneClip::Role::kTwin, level_,
        inventory_, surroundings);
    // Registered before settle(), which may show another view: done afterwards, this could put the
    // clip among that view's entries.
    if (active) active_[rule->key] = life;
    life->settle();
  }
}

void Scene::drop(int item, const platform::Rect& where) {
  for (const DropRule& rule : level_.table.drops) {
    // The order of the table decides between rules that both fit, and one release applies at most
    // one of them.
    if (tryDrop(rule, item, where)) return;
  }
}

bool Scene::tryDrop(const DropRule& rule, int item, const platform::Rect& where) {
  if (rule.view != level_.gameMc.label() || std::ranges::count(rule.items, item) == 0) return false;
  if (!rule.needs.empty() && !level_.state.checkvariables(rule.needs)) return false;
  // Takes the first flag not yet set, whichever of the rule's items came. With two flags and the
  // first one set, the next drop sets the second; with both set, the rule no longer fits.
  const auto flag =
      std::ranges::find_if(rule.flags, [this](auto& one) { return !level_.state.isSet(one); });
  if (flag == rule.flags.end()) return false;
  const std::shared_ptr<SceneClip> target = active_[rule.target].lock();
  // Relies on the tables: the target must have a clip row, and the flag must belong to one of its
  // steps.
  const int step = *level_.table.clips.at(rule.target).stepOf(*flag);
  if (!target || !target->restsBefore(step) || !target->clip().stageBounds().overlaps(where))
    return false;

  if (!rule.keepsItem) inventory_.visiblefalse(item);
  // The flag must be set before takeDrop(), which reads the flags to decide whether the step is
  // complete.
  level_.achieve(*flag);
  target->takeDrop();
  return true;
}

void Scene::skipPuzzle() {
  level_.gameMc.get<LevelPuzzle>(level_.view()->puzzle->clip).playSolvedRun();
}

}  // namespace engine
