// What nearly every part of the shell works with.
#pragma once

#include <string_view>

#include "economy/economy.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "runtime/clip.h"
#include "save/save_file.h"
#include "shell/navigator.h"
#include "shell/sound.h"

namespace shell {

/// Where a popup comes among those that show.
enum class Over {
  /// Over everything: what the player opens from what is on top, the pause popup and the exit
  /// panel.
  kAll,
  /// What the game opens by itself, at the end of a wait: over the other popups, but beneath the
  /// pause popup and the exit panel while they show, and beneath what the player opened over them.
  kPopups,
};

/// It and all that it refers to last for the whole run.
struct Context {
  runtime::Clip& shell;
  platform::Platform& platform;
  const platform::Settings& settings;
  save::SaveObject& save;
  save::SaveFile& file;
  Navigator& navigator;
  Sound& sound;
  economy::Economy& economy;
  /// Brings the clips that live across the screens into the current language.
  runtime::Action langChange;

  /// Wires a button that makes the click sound before it acts.
  void onButton(std::string_view path, runtime::On event, runtime::Action action) const;
  /// Shows one of the popups that live across the screens, in the current language. Hiding it
  /// again leaves the popups beneath it as they were.
  void showPopup(std::string_view name, Over over = Over::kAll) const;
  void hide(std::string_view path) const { shell[path].visible = false; }
};

}  // namespace shell
