/*
 * Carries out the steps that the level's parts share: changing views through their redirects,
 * saving progress and playing effects.
 */
#include "engine/level.h"

#include "runtime/stage.h"

namespace engine {
namespace {

/// Views that pass on to each other more often than this do so in a circle.
constexpr int kMaxRedirects = 16;

}  // namespace

void Level::show(std::string_view label) {
  // Lowers the count again on return and on a throw alike. The count is of nested calls, so
  // sixteen deep still pass and the seventeenth throws.
  struct Nested {
    int& depth;
    ~Nested() { --depth; }
  } const nested{++redirects_};
  if (redirects_ > kMaxRedirects) throw runtime::PackageError("the views lead round in a circle");

  const ViewRule* rule = table.view(label);
  // A redirect applies when the flag's state equals whenSet, so a rule can wait for a flag to be
  // set or send the player on until it is.
  if (rule && rule->redirect && state.isSet(rule->redirect->flag) == rule->redirect->whenSet) {
    return show(rule->redirect->to);
  }
  gameMc.gotoAndStop(label);
}

void Level::store() {
  state.markSaved();
  objCommon.rootAccess->storeData1(state.record());
}

void Level::achieve(const std::string& flag) {
  state.set(flag);
  store();
}

void Level::clean() {
  state.resets();
  objCommon.rootAccess->storeData1(state.record());
}

void Level::playsound(const std::string& effect) const {
  if (!objCommon.effctsound()) return;
  const std::string name = effect + "_1";
  // An effect that the package lacks is passed over in silence.
  if (const auto sound = gameMc.package().sound(name)) {
    gameMc.stage().platform().audio.playEffect(name, *sound, state.volumse);
  }
}

void Level::stopAllSounds() const { gameMc.stage().platform().audio.stopAll(); }

}  // namespace engine
