// A headless stage that shows a small piece of art, and a log for scripts and listeners.
#pragma once

#include <gmock/gmock.h>

#include "platform/headless/headless_platform.h"
#include "runtime/renderer.h"
#include "runtime/stage.h"
#include "tests/fixture/art_folder.h"

namespace tests {

using namespace std::chrono_literals;
using runtime::Clip;
using runtime::On;
using runtime::Point;
using testing::ElementsAre;
using testing::IsEmpty;

class StageTest : public testing::Test {
 protected:
  /// Logs "name+" when it is added, and "name:3" as the script of frame 3.
  class Logged : public Clip {
   public:
    explicit Logged(std::vector<std::string>& log) : log_(log) {}

   private:
    void onAdded() override { log_.push_back(name() + (parent() ? "+" : " without a parent")); }
    void onFrame(int frame) override { log_.push_back(name() + ":" + std::to_string(frame)); }
    std::vector<std::string>& log_;
  };

  /// Puts `art`'s Root on the stage.
  Clip& show(const ArtFolder& art) {
    return stage.root().add(stage.makeRoot(runtime::Package::open(art.pack())));
  }
  /// The same for a Root of this content.
  Clip& show(const std::string& content, const std::string& attributes = "") {
    return show(ArtFolder("<g tw:symbol='Root' " + attributes + ">" + content + "</g>"));
  }

  void wait(runtime::Duration duration) {
    for (auto passed = 0ms; passed < duration; ++passed) {
      device.clock.advance(1ms);
      stage.update();
    }
  }
  void down(Point at) { stage.handle(platform::FingerDown{at}); }
  void move(Point at) { stage.handle(platform::FingerMove{at}); }
  void up(Point at) { stage.handle(platform::FingerUp{at}); }
  void tap(Point at) {
    down(at);
    up(at);
  }

  runtime::Action note(const std::string& entry) {
    return [this, entry] { log.push_back(entry); };
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  const platform::Image& screen() {
    renderer.render(stage);
    return device.canvas.screen();
  }
  /// "red", "green", "blue" or "white" where those channels are at least half lit; else "dark".
  std::string colourAt(int x, int y) {
    const std::uint32_t pixel = screen().pixels[2 * y * screen().width + 2 * x] & 0x808080;
    const std::map<std::uint32_t, std::string> names{
        {0, "dark"}, {0x800000, "red"}, {0x8000, "green"}, {0x80, "blue"}, {0x808080, "white"}};
    return names.contains(pixel) ? names.at(pixel) : "mixed";
  }

  ScratchFolder home;
  std::vector<std::string> log;
  platform::headless::HeadlessPlatform device{
      {.directories = platform::Directories::under(home.path(), home.path())}};
  runtime::Stage stage{device.services,
                       {{"Logged", [this] { return std::make_unique<Logged>(log); }}}};
  runtime::Renderer renderer{device.canvas};
};

}  // namespace tests
