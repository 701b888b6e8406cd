/*
 * Passes the typed text through PlayerName into the save file. The counter is worked out from the
 * stored name and not from the field, so it is refreshed after the name has been set.
 */
#include "shell/profile_screen.h"

#include <string>

#include "platform/utf8.h"
#include "runtime/stage.h"

namespace shell {

using runtime::On;

ProfileScreen::ProfileScreen(const Context& context, PlayerName& name)
    : context_(context), name_(name), field_(context.shell["_txt"]) {
  field_.maxChars = save::kMaxNameCharacters;
  field_.setText(name.nameStr());
  field_.stage().focus(&field_);
  showCharactersLeft();

  field_.on(On::kChange, [this] { FFunD(); });
  context.onButton("close_btn", On::kRelease, [this] { closeFun(); });
  context.onButton("delet_btn", On::kClick, [this] { deleteFun(); });
  context.onButton("ok_btn", On::kClick, [this] { okFun(); });
}

void ProfileScreen::FFunD() {
  if (field_.text().empty()) return;
  saveTypedName();
  showCharactersLeft();
}

void ProfileScreen::deleteFun() {
  field_.setText("");
  name_.set("");
  context_.file.storeData1();
  showCharactersLeft();
}

void ProfileScreen::okFun() {
  if (name_.nameStr().empty()) return;
  saveTypedName();
  context_.navigator.go(screens::kTitle);
}

void ProfileScreen::saveTypedName() {
  name_.set(field_.text());
  context_.save.ProfileEnter = true;
  context_.file.storeData1();
}

void ProfileScreen::showCharactersLeft() {
  // Counts characters, not bytes: "Zoë" uses up three, though it takes four bytes in UTF-8.
  const int textLength = field_.maxChars - platform::countCharacters(name_.nameStr());
  context_.shell["_txt1"].setText(std::to_string(textLength));
}

}  // namespace shell
