// The language page: shown on the first run, and later from the settings.
#pragma once

#include "shell/context.h"
#include "shell/screen.h"

namespace shell {

class LanguageScreen : public Screen {
 public:
  explicit LanguageScreen(const Context& context);

 private:
  void selectLanguageFun(int index);
  void highlight(int chosen);
  /// Leaves the page.
  void closeFFFun();

  const Context& context_;
};

}  // namespace shell
