#include "shell/context.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace shell {
namespace {

/// What the back key and the app's leaving the foreground open over whatever shows.
constexpr std::array<std::string_view, 2> kPanelsOnTop = {"popupMc", "exit_panel"};

}  // namespace

void Context::onButton(std::string_view path, runtime::On event, runtime::Action action) const {
  shell[path].on(event, [this, action = std::move(action)] {
    sound.btnSoundFun();
    action();
  });
}

// The shell's children are its layers, from back to front. The popups of the economy keep the
// place that the timeline gives them, beneath those of the shell.
void Context::showPopup(std::string_view name, Over over) const {
  runtime::Clip& popup = shell[name];
  popup.showLanguage(save.languge.get());
  popup.visible = true;
  popup.bringToFront();
  if (over == Over::kAll) return;
  // The lowest of the panels that show, and all that lies over it, go back over the popup.
  const auto& layers = shell.children();
  const auto panel = std::ranges::find_if(layers, [](const auto& layer) {
    return layer->visible && std::ranges::find(kPanelsOnTop, layer->name()) != kPanelsOnTop.end();
  });
  std::vector<runtime::Clip*> above;
  for (auto layer = panel; layer != layers.end() && layer->get() != &popup; ++layer) {
    above.push_back(layer->get());
  }
  for (runtime::Clip* layer : above) layer->bringToFront();
}

}  // namespace shell
