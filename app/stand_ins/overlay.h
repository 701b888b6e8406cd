// A screen of a stand-in, laid over the whole game as an outside service's own screen would be.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/stage.h"

namespace app::stand_ins {

class Overlay {
 public:
  explicit Overlay(runtime::Stage& stage) : stage_(stage) {}

  /// Opens the package of the screens, and tells whether it could.
  bool load();
  /// Needs a load() that succeeded. The button and the back key close the screen.
  runtime::Clip& show(std::string_view symbol, std::string_view closeButton,
                      runtime::Action onClosed);
  bool shown() const { return static_cast<bool>(screen_); }
  void close();

 private:
  runtime::Stage& stage_;
  std::shared_ptr<const runtime::Package> package_;
  runtime::Ref<runtime::Clip> screen_;
  runtime::Action onClosed_;
};

}  // namespace app::stand_ins
