/*
 * Shows one screen at a time above the game, from a package that is opened on first use and then
 * kept. Whichever way the screen closes, the action passed with it runs.
 */
#include "app/stand_ins/overlay.h"

#include <utility>

namespace app::stand_ins {

bool Overlay::load() {
  try {
    if (!package_) {
      package_ = runtime::Package::open(stage_.platform().files.appDir() / "stand_ins");
    }
    return true;
  } catch (const runtime::PackageError&) {
    return false;
  }
}

runtime::Clip& Overlay::show(std::string_view symbol, std::string_view closeButton,
                             runtime::Action onClosed) {
  // Must come before `onClosed_` is set, so that the earlier screen's own action runs, not the new
  // one.
  close();
  screen_ = &stage_.root().add(stage_.make(package_, symbol));
  screen_->setName(std::string(symbol));
  (*screen_)[closeButton].on(runtime::On::kClick, [this] { close(); });
  onClosed_ = std::move(onClosed);
  return *screen_;
}

void Overlay::close() {
  if (!screen_) return;
  screen_->remove();
  // The action is taken out before it runs, so one that opens another screen does not have the new
  // action wiped.
  std::exchange(onClosed_, {})();
}

}  // namespace app::stand_ins
