#include "shell/context.h"

#include <utility>

namespace shell {

void Context::onButton(std::string_view path, runtime::On event, runtime::Action action) const {
  shell[path].on(event, [this, action = std::move(action)] {
    sound.btnSoundFun();
    action();
  });
}

void Context::showPopup(std::string_view name) const {
  runtime::Clip& popup = shell[name];
  popup.showLanguage(save.languge.get());
  popup.visible = true;
}

}  // namespace shell
