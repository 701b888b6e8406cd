/*
 * Joins a headless device to the in-memory disk and the canned server, and hands out stages and
 * packages built on them. One rig serves many inputs, so leftovers are cleared on request: a new
 * stage empties the outbox and `emptyFiles` wipes the disk, while opened packages stay cached.
 */
#include "tools/fuzz/rig.h"

#include "app/class_table.h"

namespace fuzz {

Rig::Rig(const Path& packages)
    : device_({.directories = platform::Directories::under("home", packages),
               .fileOperations = &disk_}),
      services_{device_.clock,
                device_.random,
                device_.canvas,
                device_.input,
                device_.audio,
                device_.files,
                device_.storagePermission,
                server_,
                device_.links,
                device_.app,
                device_.device,
                device_.tasks} {}

runtime::Stage Rig::newStage() {
  device_.outbox.take();
  return {services_, app::classTable(settings)};
}

void Rig::runFrames(runtime::Stage& stage, int count) {
  // The added 1 makes up for the integer division: at 30 frames a second, 33 would fall short of a
  // frame, and 34 does not.
  constexpr runtime::Duration kFrame{1000 / runtime::Stage::kFrameRate + 1};
  for (int frame = 0; frame < count; ++frame) {
    // Polling comes first, so that what it delivers is there for this frame's update.
    services_.poll();
    device_.clock.advance(kFrame);
    stage.update();
  }
}

platform::Files& Rig::emptyFiles() {
  disk_.wipe();
  return device_.files;
}

const Rig::PackagePointer& Rig::shipped(const std::string& name) {
  // If opening throws, the null entry stays behind and the next call tries again.
  PackagePointer& package = packages_[name];
  if (!package) package = runtime::Package::open(device_.files.appDir() / name);
  return package;
}

void tap(runtime::Stage& stage, platform::Point point) {
  stage.handle(platform::FingerDown{point});
  stage.handle(platform::FingerUp{point});
}

void expect(bool condition, const char* promise) {
  if (!condition) throw std::logic_error(std::string("broken promise: ") + promise);
}

}  // namespace fuzz
