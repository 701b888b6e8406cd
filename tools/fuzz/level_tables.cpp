// Checks tables against a level's real art and, if they pass, goes through all their views.
#include "engine/level_check.h"
#include "tools/archive/archive.h"
#include "tools/fuzz/level_session.h"
#include "tools/fuzz/targets.h"

namespace fuzz {
namespace {

/// The level's timelines with other tables. Nothing is drawn, so the pictures are left empty.
std::shared_ptr<const runtime::Package> withTables(const runtime::Package& level,
                                                   platform::ByteView tables) {
  archive::Entries entries{{runtime::kManifestFile, level.read(runtime::kManifestFile).value()},
                           {engine::kLevelFile, platform::Bytes(tables)}};
  for (const runtime::Symbol& symbol : level.library().symbols) {
    for (const runtime::Picture& picture : symbol.pictures) entries[picture.file];
  }
  return runtime::Package::fromBytes(archive::zipOf(entries));
}

}  // namespace

bool levelTables(Rig& rig, platform::ByteView input) {
  try {
    const engine::LevelTable table = engine::readLevelTable(input);
    const runtime::Package& art = *rig.level(std::clamp(table.number, 1, Rig::kLevels));
    engine::checkLevel(table, art.library());

    save::Record game{{"saved", "saved"}};
    if (table.intro) game.set(table.intro->flag, true);
    LevelSession session(rig, withTables(art, input), table.number, game);
    for (const auto& [label, view] : table.views) {
      if (!session.gameMc().inPlay()) break;
      session.gameMc().level().show(label);
      session.fumble();
    }
    return true;
  } catch (const runtime::PackageError&) {
    return false;
  }
}

}  // namespace fuzz
