/*
 * Runs the play part of a level: it owns the inventory, bar, scene and hand and links them through
 * callbacks. zoomFun() and examine() choose a view and call level.show(), while enter() records a
 * view and sets up the scene for it. rearm() and removel() switch input on and off together with
 * armed_; once the scene's callback has set over_, rearm() does nothing.
 */
#include "engine/play.h"

namespace engine {

Play::Play(Level& level)
    : level_(level),
      inventory_(level),
      bar_(level),
      scene_(level, inventory_,
             [this] {
               removel();
               over_ = true;
             }),
      hand_(level, inventory_,
            {.name = [this](int item) { bar_.showItemName(item); },
             .examine = [this](int item, const ViewRule& view) { examine(item, view); },
             .drop = [this](int item, const platform::Rect& where) { scene_.drop(item, where); }}) {
}

void Play::startgame() {
  rearm();
  innerWindowFunc();
  level_.show(level_.state.currentlabel());
}

void Play::enter(const ViewRule& view) {
  level_.state.recordView(view);
  if (view.kind != ViewRule::Kind::kExamineView) inventory_.setExamined(0);
  scene_.enter(view);
}

void Play::zoomFun(const std::string& name) {
  if (!armed_) return;
  const ViewRule* named = level_.table.view(name);
  std::string to;
  // "cong" is tested by name because no label in the table can be called that. Examine views are
  // refused here, since closeBtn needs the lastFrame_ that examine() stores.
  if (name == "downbtn") {
    to = backFrame();
  } else if (name == "closeBtn") {
    innerWindowFunc();
    to = lastFrame_;
  } else if (name == "cong" || (named && named->kind != ViewRule::Kind::kExamineView)) {
    to = name;
  }
  if (to.empty()) return;
  level_.playsound("arrowsnd");
  level_.show(to);
}

const ViewRule& Play::shownView() const {
  if (const ViewRule* view = level_.view()) return *view;
  throw runtime::PackageError("play has not come to any view");
}

std::string Play::backFrame() const {
  const std::string& back = shownView().back;
  // currentlabel() is the view recorded last, so this leads elsewhere only from a view that is not
  // recorded itself.
  if (back == ViewRule::kLastView) return level_.state.currentlabel();
  return back == ViewRule::kLastRoom ? level_.state.fram() : back;
}

void Play::examine(int item, const ViewRule& view) {
  // Opening a second examine view would overwrite lastFrame_ with the first.
  if (shownView().kind == ViewRule::Kind::kExamineView) return;
  lastFrame_ = shownView().label;
  inventory_.setExamined(item);
  level_.show(view.label);
}

void Play::innerWindowFunc() {
  for (const auto& [label, view] : level_.table.views) {
    if (!level_.state.checkvariables(view.spentOnce)) continue;
    for (const int item : view.examines) inventory_.visiblefalse(item);
  }
}

void Play::removel() {
  level_.stopAllSounds();
  armed_ = false;
  hand_.setArmed(false);
  bar_.removel();
}

void Play::rearm() {
  if (over_) return;
  armed_ = true;
  hand_.setArmed(true);
  bar_.interaction();
}

void Play::unpause() { over_ ? level_.objCommon.funpausegame() : bar_.unpause(); }

void Play::end() {
  removel();
  scene_.clear();
  bar_.removePanels();
  inventory_.scrollbar().remove();
}

}  // namespace engine
