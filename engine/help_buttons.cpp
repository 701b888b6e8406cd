/*
 * Puts up the buttons that go with a view and wires their presses. enter() clears what the last
 * view left, keeps a pointer to the new rule for the later calls, and adds clips through addTo(),
 * which notes them in added_ so that clear() can remove them. A confirmed skip sets the puzzle's
 * flag and then hands over to onSkip_.
 */
#include "engine/help_buttons.h"

#include <utility>

namespace engine {
namespace {

/// The instances of the first puzzle view end in "1"; those of the second have no ending.
std::string nameOn(const ViewRule& view, const std::string& name) {
  // On "zoom54" the name "skip" becomes "skip1"; on another view it stays "skip".
  return view.label == "zoom54" ? name + "1" : name;
}

}  // namespace

void HelpButtons::enter(const ViewRule& view) {
  clear();
  view_ = &view;
  if (view.hint) {
    level_.state.recordHints();
    hintButton_ = &addTo(level_.gameMc["hintHolder"], "HintButton", view.hint->button);
    hintButton_->on(On::kPress, [this, page = view.hint->page] { showHint(page); });
    refreshHint(false);
  }
  if (view.puzzle) addPuzzleButtons(*view.puzzle);
}

void HelpButtons::clear() {
  // The list is emptied before the first removal. A clip that has gone already, such as a closed
  // panel, tests as null and is passed over.
  for (const auto& clip : std::exchange(added_, {})) {
    if (clip) clip->remove();
  }
}

void HelpButtons::refreshHint(bool hide) {
  if (!hintButton_) return;
  const HintRule& hint = *view_->hint;
  // Shown when nobody asks to hide it, hiddenOnce is not met, and shownOnce is either empty or
  // met.
  hintButton_->visible = !hide && !level_.state.checkvariables(hint.hiddenOnce) &&
                         (hint.shownOnce.empty() || level_.state.checkvariables(hint.shownOnce));
}

void HelpButtons::hideWalkthrough() {
  if (walkthroughButton_) walkthroughButton_->visible = false;
}

void HelpButtons::addPuzzleButtons(const PuzzleRule& puzzle) {
  addTo(level_.gameMc["scont1"], "PuzzleBase", nameOn(*view_, "skipBase"));
  skipButton_ = &addTo(level_.gameMc["scont"], "btnskip", nameOn(*view_, "skip"));
  skipButton_->on(On::kPress, [this, &puzzle] { askToSkip(puzzle); });
  walkthroughButton_ = &addTo(level_.gameMc["vcont"], "btnvideo", nameOn(*view_, "video"));
  walkthroughButton_->on(
      On::kPress, [this, &puzzle] { level_.objCommon.rootAccess->NativerUrl(puzzle.walkthrough); });
}

void HelpButtons::showHint(int page) {
  Clip& container = addTo(level_.gameMc, "mcHintContainer", "mcHintContainer");
  container.gotoAndStop(page);
  container["mcHint"].add("Hintpanel");
  container.visible = true;
  container.on(On::kPress, [&container] { container.remove(); });
}

void HelpButtons::askToSkip(const PuzzleRule& puzzle) {
  const std::string name = nameOn(*view_, "puzzleskip");
  // A second press while the panel is open finds it by name and adds no other.
  if (level_.gameMc.find(name)) return;
  Clip& panel = addTo(level_.gameMc, "Puzzleskip", name);
  panel["btn2"].on(On::kPress, [&panel] { panel.remove(); });
  panel["btn1"].on(On::kPress, [this, &panel, &puzzle] {
    // The flag is stored before onSkip_ starts the solved run, so the progress does not wait for
    // that run to end.
    level_.achieve(puzzle.flag);
    panel.remove();
    skipButton_->visible = false;
    level_.gameMc["scont1"].removeChildren();
    onSkip_();
  });
}

Clip& HelpButtons::addTo(Clip& holder, const char* symbol, std::string name) {
  std::erase_if(added_, [](const auto& clip) { return !clip; });
  return *added_.emplace_back(&holder.add(symbol, std::move(name)));
}

}  // namespace engine
