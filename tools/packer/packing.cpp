/*
 * Compiles a package's folder and writes the result as a zip. The constructor does the checking:
 * it compiles the SVG files into the library, collects sounds, and then tests the root and the
 * level against what was exported. write() bakes the pictures and passes the finished library to
 * writePackage(), which adds the manifest and the files. Sources, library and files are filled
 * during construction and only read afterwards.
 */
#include "tools/packer/packing.h"

#include <toml++/toml.h>

#include "engine/level_check.h"
#include "platform/language.h"
#include "runtime/manifest.h"
#include "tools/archive/archive.h"
#include "tools/packer/compiler.h"

namespace packer {
namespace {

// Turns a parse error into a SourceError that begins with the path and line.
toml::table readManifest(const Path& path) {
  try {
    return toml::parse(readFile(path), path.string());
  } catch (const toml::parse_error& error) {
    throw SourceError(path.string() + ":" + std::to_string(error.source().begin.line) + ": " +
                      std::string(error.description()));
  }
}

}  // namespace

PackageSource::PackageSource(const Path& folder, Catalogues& catalogues) {
  const Path manifestPath = folder / "package.toml";
  const toml::table manifest = readManifest(manifestPath);
  std::vector<Path> folders{folder};
  if (const auto* includes = manifest["include"].as_array()) {
    for (const auto& include : *includes) folders.push_back(folder / include.value_or(""));
  }

  Compiler compiler(sources_, catalogues, library_);
  for (const Path& source : folders) {
    // A directory is listed in no fixed order. Sorting makes symbol numbers come out the same on
    // each run.
    const std::set<Path> sorted(std::filesystem::directory_iterator(source), {});
    for (const Path& file : sorted) {
      if (file.extension() == ".svg") compiler.compileFile(file);
      // emplace keeps the first file of a name, and the package's own folder is visited first, so
      // its sound wins over an included one.
      if (file.extension() == ".ogg") files_.emplace(file.filename(), file);
    }
  }
  root_ = manifest["root"].value_or("");
  // Must follow the loop, because the exports come from compiling the files.
  if (!library_.library().exported(root_)) {
    throw SourceError(manifestPath.string() + ": no SVG file exports the root '" + root_ + "'");
  }
  if (const auto level = manifest["level"].value<std::string>())
    addLevel(folder / *level, catalogues);
}

void PackageSource::addLevel(const Path& tables, Catalogues& catalogues) {
  const std::string file = std::filesystem::weakly_canonical(tables);
  try {
    const engine::LevelTable table = engine::readLevelTable(readFile(tables));
    for (const auto& [item, name] : table.itemNames) {
      const runtime::Text text{.kind = runtime::Text::Kind::kTranslated,
                               .contents = catalogues.translate(
                                   {"item", name.english}, file + ":" + std::to_string(name.line)),
                               .box = {0, 0, 1, 1}};
      // Each item gets an export of its own, though items with equal names share one symbol
      // through add(). The symbol has one frame for each language.
      library_.exportAs(
          engine::itemNameSymbol(item),
          library_.add({.frames = platform::kLanguageCount, .localized = true, .text = text}));
    }
    // Runs last so that the check sees the item names along with the art.
    engine::checkLevel(table, library_.library());
  } catch (const engine::LevelError& error) {
    throw SourceError(file + ":" + error.what());
  }
  // Stored under the fixed name, whatever the table is called in the folder.
  files_[engine::kLevelFile] = tables;
}

void PackageSource::write(const Path& output, const Path& cache) const {
  writePackage(output, library_.bake(root_, cache), cache, files_);
}

std::vector<Path> PackageSource::inputs() const {
  std::vector<Path> paths = sources_.filesRead();
  for (const auto& [name, path] : files_) paths.push_back(std::filesystem::weakly_canonical(path));
  return paths;
}

void writePackage(const Path& output, const runtime::Library& library, const Path& cache,
                  std::map<std::string, Path> files) {
  archive::Entries entries{{runtime::kManifestFile, runtime::writeManifest(library)}};
  // Reads the manifest back just for the check, while it is still the only entry.
  runtime::readManifest(entries.begin()->second);
  for (const runtime::Symbol& symbol : library.symbols) {
    for (const runtime::Picture& picture : symbol.pictures)
      files[picture.file] = cache / picture.file;
  }
  for (const auto& [name, path] : files) entries[name] = readFile(path);
  writeFile(output, archive::zipOf(entries));
}

}  // namespace packer
