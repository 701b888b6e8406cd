// Which screen is shown, and where the screens that can be opened from several places return to.
#pragma once

#include <string_view>

#include "runtime/clip.h"

namespace shell {

/// The labels of ShellMc's screens.
namespace screens {
inline constexpr std::string_view kHub = "gameselection";
inline constexpr std::string_view kMap = "gameselection1";
inline constexpr std::string_view kLevel = "levelplay";
inline constexpr std::string_view kLanguage = "lang";
inline constexpr std::string_view kTutorial = "hintPPage";
inline constexpr std::string_view kTitle = "title1";
inline constexpr std::string_view kAchievements = "achieve";
inline constexpr std::string_view kProfile = "profilepanel";
inline constexpr std::string_view kBonus = "BonusPage";
inline constexpr std::string_view kSettings = "settingpanel";
inline constexpr std::string_view kBackup = "Backup";
}  // namespace screens

class Navigator {
 public:
  explicit Navigator(runtime::Clip& shell);

  /// Shows a screen at once. A finger that is down does nothing on it until it has been lifted.
  void go(std::string_view screen);
  bool shows(std::string_view screen) const { return shell_.label() == screen; }

  /// Keeps the release of a finger that is down now from working whatever comes to lie under it.
  void ignoreRestOfTouch();

  /// Where the tutorial returns to. The language page takes kTitle to mean the first run.
  std::string_view tutPage = screens::kTitle;
  /// Where the achievements screen returns to.
  std::string_view currLabel;
  /// The settings were opened from the level map, not from the title.
  bool settinEnterr = false;

 private:
  runtime::Clip& shell_;
};

}  // namespace shell
