// What every class of this folder works with.
#pragma once

#include <string>

#include "economy/host.h"
#include "platform/settings.h"
#include "runtime/stage.h"
#include "save/save_file.h"

namespace economy {

using runtime::Action;
using runtime::Clip;
using runtime::On;

struct Context {
  Host& host;
  Clip& shell;  ///< The clip on which the panels and popups are placed.
  save::SaveObject& save;
  save::SaveFile& file;
  const platform::Settings& settings;

  runtime::Stage& stage() const { return shell.stage(); }
  platform::Platform& platform() const { return stage().platform(); }
  std::string balance() const { return std::to_string(save.totalCoins.get()); }

  /// Shows a panel in the current language, which may have changed while it was hidden.
  void show(Clip& panel) const {
    panel.showLanguage(stage().language());
    panel.visible = true;
  }
};

inline void hideOnClick(Clip& popup, std::string_view button) {
  popup[button].on(On::kClick, [&popup] { popup.visible = false; });
}

}  // namespace economy
