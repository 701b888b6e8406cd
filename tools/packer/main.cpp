// tarnwick-pack: makes packages from SVG sources (docs/symbols.md).
#include <algorithm>
#include <iostream>
#include <optional>

#include "tools/packer/packing.h"
#include "tools/packer/preview.h"

namespace {

using packer::Path;
using Words = std::vector<std::string>;

constexpr const char* kUsage =
    "usage: tarnwick-pack pack FOLDER PACKAGE [--allow-untranslated] [--depfile FILE]\n"
    "       tarnwick-pack preview FILE.svg[#id] PNG [SHOT...] [--guides]\n"
    "       tarnwick-pack messages TEMPLATE.pot FOLDER...\n";

// Removes each occurrence, so that the words left over can be counted and read by position.
bool takeFlag(Words& words, const std::string& flag) { return std::erase(words, flag) > 0; }

std::optional<std::string> takeOption(Words& words, const std::string& option) {
  const auto found = std::ranges::find(words, option);
  // The distance is 0 if the option is absent and 1 if it comes last without a value. In the
  // second case it stays among the words, and "pack" then fails its count and prints the usage.
  if (words.end() - found < 2) return std::nullopt;
  std::string value = found[1];
  words.erase(found, found + 2);
  return value;
}

void writeDepfile(const Path& path, const std::string& output, const std::vector<Path>& inputs) {
  // Make separates names at spaces, so "my art.svg" needs a backslash before its space.
  const auto escaped = [](const std::string& file) {
    std::string text;
    for (const char c : file) text += c == ' ' ? "\\ " : std::string{c};
    return text;
  };
  std::string rule = escaped(output) + ":";
  for (const Path& input : inputs) rule += " " + escaped(input);
  packer::writeFile(path, rule + "\n");
}

int run(Words words) {
  const bool allowUntranslated = takeFlag(words, "--allow-untranslated");
  const bool guides = takeFlag(words, "--guides");
  const auto depfile = takeOption(words, "--depfile");
  // Each command needs at least two arguments. With fewer words the command stays empty and falls
  // through to the usage, so the branches may read words[1] and words[2].
  const std::string command = words.size() >= 3 ? words[0] : "";

  // The program lies in the build folder, and that in the checkout.
  const Path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const Path cache = build / "bake-cache";
  packer::Catalogues catalogues(build.parent_path() / "po", allowUntranslated || command != "pack");

  if (command == "pack" && words.size() == 3) {
    const packer::PackageSource source(words[1], catalogues);
    source.write(words[2], cache);
    // Comes after write(), so a failed pack, which leaves by an exception, writes no new depfile.
    if (depfile) writeDepfile(*depfile, words[2], source.inputs());
  } else if (command == "preview") {
    packer::writePreview({words[1], {words.begin() + 3, words.end()}, guides}, words[2], catalogues,
                         cache);
  } else if (command == "messages") {
    // Constructing the source is enough, since compiling passes its translated texts through the
    // catalogues. The template has to wait until all folders are through.
    for (std::size_t i = 2; i < words.size(); ++i) packer::PackageSource(words[i], catalogues);
    catalogues.writeTemplate(words[1]);
  } else {
    std::cerr << kUsage;
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Skips the program's own name. The exit status is 0 for success, 1 for an error and 2 for
    // wrong usage.
    return run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
