/*
 * Lets the player pick a language and leave again. A pick is stored at once, but the clips that
 * live across the screens change only on closing, through langChange(). Where closing leads
 * depends on tutPage.
 */
#include "shell/language_screen.h"

#include <string>

#include "platform/language.h"

namespace shell {
namespace {

using runtime::On;

enum ButtonFrame { kPlain = 1, kHighlighted };

std::string buttonOf(int index) { return "LanguagePicker.l" + std::to_string(index); }

}  // namespace

LanguageScreen::LanguageScreen(const Context& context) : context_(context) {
  for (int index = 1; index <= platform::kLanguageCount; ++index) {
    context.onButton(buttonOf(index), On::kClick, [this, index] { selectLanguageFun(index); });
  }
  for (const char* button : {"Titlecontinue", "LanguagePicker.mcClose"}) {
    context.onButton(button, On::kClick, [this] { closeFFFun(); });
  }
  const std::string chosen = context.save.str3;
  // With nothing chosen the first button is lit, but nothing is stored. Otherwise str3 holds plain
  // digits, as isLanguageIndex() demands, which stoi() can read.
  highlight(chosen.empty() ? 1 : std::stoi(chosen));
}

void LanguageScreen::selectLanguageFun(int index) {
  context_.save.str3 = std::to_string(index);
  // Index and key are set together before the save, so that the file holds a matching pair.
  context_.save.languge = platform::LanguageArray[index];
  context_.file.storeData1();
  highlight(index);
  context_.shell["LanguagePicker.lang_btn"].gotoAndStop(index);
  // The index doubles as the frame number, so these clips need their frames in the order of
  // LanguageArray.
  context_.shell["Titlecontinue"].gotoAndStop(index);
}

void LanguageScreen::highlight(int chosen) {
  for (int index = 1; index <= platform::kLanguageCount; ++index) {
    context_.shell[buttonOf(index)].gotoAndStop(index == chosen ? kHighlighted : kPlain);
  }
}

void LanguageScreen::closeFFFun() {
  context_.langChange();
  if (context_.navigator.tutPage != screens::kTitle) {
    return context_.navigator.go(screens::kSettings);
  }
  // Only the way from the title marks the language page as passed; the way back to the settings
  // leaves the flag alone.
  context_.save.LangEnter = true;
  context_.file.storeData1();
  context_.navigator.go(screens::kHub);
}

}  // namespace shell
