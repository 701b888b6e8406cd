/*
 * Wires the panel's controls to navigation, sound and outside links. It also keeps the navigator's
 * return target right for the pages opened from here, and closes to the map or the title,
 * depending on where it was opened.
 */
#include "shell/settings_screen.h"

#include "shell/contact_mail.h"

namespace shell {
namespace {

using runtime::On;

enum SwitchFrame { kOff = 1, kOn };

}  // namespace

SettingsScreen::SettingsScreen(const Context& context)
    : context_(context), panel_(context.shell["SettingsPanel"]) {
  Navigator& navigator = context.navigator;
  // Brings the tutorial back here, and keeps the language page from taking this visit for the
  // first run.
  navigator.tutPage = screens::kSettings;
  showSoundSwitch();

  context.onButton("SettingsPanel.btnMute", On::kClick, [this] { effectfun(); });
  context.onButton("SettingsPanel.languageBtn", On::kClick,
                   [&] { navigator.go(screens::kLanguage); });
  context.onButton("SettingsPanel.tutorial", On::kClick, [&] { navigator.go(screens::kTutorial); });
  context.onButton("SettingsPanel.close_btn", On::kClick, [this] { closeFun22(); });
  context.onButton("SettingsPanel.rate_mc", On::kClick,
                   [this] { context_.economy.links.rateusFun(); });
  panel_["contact"].on(On::kClick, [this] { ContactFun(); });
  panel_["SaveMe"].on(On::kClick, [&] { navigator.go(screens::kBackup); });
}

bool SettingsScreen::soundIsOn() const {
  const auto switches = context_.sound.switches();
  // Both switches must be on to count as on. With effects on and music off, the panel shows kOff
  // and a tap turns both on.
  return switches.effctsound && switches.bgsoundon;
}

void SettingsScreen::showSoundSwitch() {
  panel_["btnMute"].gotoAndStop(soundIsOn() ? kOn : kOff);
  panel_["r1"].visible = !soundIsOn();
  panel_["r2"].visible = soundIsOn();
}

void SettingsScreen::effectfun() {
  context_.sound.switchBoth(!soundIsOn());
  showSoundSwitch();
}

void SettingsScreen::ContactFun() {
  context_.platform.links.open(contactMail(context_.settings, context_.platform.device));
}

void SettingsScreen::closeFun22() {
  Navigator& navigator = context_.navigator;
  // tutPage needs no reset on this path, because the map sets it when it is built.
  if (navigator.settinEnterr) return navigator.go(screens::kMap);
  navigator.tutPage = screens::kTitle;
  navigator.go(screens::kTitle);
}

}  // namespace shell
