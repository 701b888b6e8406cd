// Opens a package, and plays, touches and draws its root.
#include "tools/archive/archive.h"
#include "tools/fuzz/targets.h"

namespace fuzz {
namespace {

constexpr int kFramesPerLook = 3;

platform::Bytes asZip(platform::ByteView input) {
  if (input.starts_with("PK")) return platform::Bytes(input);
  // With a zero byte at 4, bytes 0 to 3 are the manifest and the picture starts at 5. Without one,
  // `find` gives npos, so both limits fall back to the input's size: all of it is manifest and the
  // picture is empty.
  const auto end = std::min(input.find('\0'), input.size());
  return archive::zipOf(
      {{runtime::kManifestFile, platform::Bytes(input.substr(0, end))},
       {"picture.webp", platform::Bytes(input.substr(std::min(end + 1, input.size())))}});
}

}  // namespace

bool package(Rig& rig, platform::ByteView input) {
  runtime::Stage stage = rig.newStage();
  try {
    runtime::Clip& root =
        stage.root().add(stage.makeRoot(runtime::Package::fromBytes(asZip(input))));
    root.play();
    rig.runFrames(stage, kFramesPerLook);
    for (const platform::Point point : {platform::Point{20, 20}, root.stageBounds().centre()}) {
      tap(stage, point);
      stage.handle(platform::TextTyped{"a"});
    }
    rig.draw(stage);
    // Another language and the last frame are set before the second drawing, so that it can reach
    // pictures the first did not.
    root.showLanguage("arabic");
    root.gotoAndStop(root.totalFrames());
    rig.runFrames(stage, kFramesPerLook);
    rig.draw(stage);
    return true;
  } catch (const runtime::PackageError&) {
    // Only a PackageError counts as a refusal; other exceptions leave the function.
    return false;
  }
}

}  // namespace fuzz
