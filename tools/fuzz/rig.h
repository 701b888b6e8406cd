// What the fuzz targets share, and keep from one input to the next because it is slow to make.
#pragma once

#include <map>
#include <memory>

#include "platform/headless/headless_platform.h"
#include "platform/settings.h"
#include "runtime/renderer.h"
#include "runtime/stage.h"
#include "tools/fuzz/fakes.h"

namespace fuzz {

class Rig {
 public:
  static constexpr int kLevels = 3;
  using PackagePointer = std::shared_ptr<const runtime::Package>;

  /// `packages` is the folder of the build's packages.
  explicit Rig(const Path& packages);

  /// An empty stage that knows the game's classes.
  runtime::Stage newStage();
  /// One that knows none, so that every clip is plain art.
  runtime::Stage plainStage() { return {services_, {}}; }
  void runFrames(runtime::Stage& stage, int count);
  void draw(runtime::Stage& stage) { renderer_.render(stage); }

  /// Wipes the disk.
  platform::Files& emptyFiles();
  void serve(platform::ByteView answer) { server_.answer = answer; }
  /// A package that ships with the game.
  const PackagePointer& shipped(const std::string& name);
  const PackagePointer& level(int number) { return shipped("brenn_" + std::to_string(number)); }

  const platform::Settings settings{
      .version = "1.2.0", .appId = "org.example.game", .promotionPublicKey = std::string(64, 'a')};

 private:
  MemoryDisk disk_;
  platform::headless::HeadlessPlatform device_;
  CannedServer server_{device_.tasks};
  platform::Platform services_;
  runtime::Renderer renderer_{device_.canvas};
  std::map<std::string, PackagePointer> packages_;
};

void tap(runtime::Stage& stage, platform::Point point);
/// Throws std::logic_error, which is a finding.
void expect(bool condition, const char* promise);

}  // namespace fuzz
