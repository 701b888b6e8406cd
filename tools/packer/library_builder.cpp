/*
 * Numbers symbols by their written form and puts off baking: order() returns a picture that holds
 * only its job's key, and bake() replaces it in a copy of the library.
 */
#include "tools/packer/library_builder.h"

#include <utility>

#include "runtime/manifest.h"

namespace packer {

int LibraryBuilder::add(runtime::Symbol symbol) {
  // The size before insertion is the index that a new symbol is about to get.
  const auto [entry, isNew] =
      numbers_.emplace(runtime::writeSymbol(symbol), static_cast<int>(library_.symbols.size()));
  if (isNew) library_.symbols.push_back(std::move(symbol));
  return entry->second;
}

runtime::Picture LibraryBuilder::order(BakeJob job) {
  const std::string key = job.key();
  jobs_.emplace(key, std::move(job));
  return {.file = key};
}

runtime::Library LibraryBuilder::bake(const std::string& root, const Path& cache) const {
  const auto baked = bakeAll(jobs_, cache);
  runtime::Library library = library_;
  library.root = root;
  for (runtime::Symbol& symbol : library.symbols) {
    for (const runtime::Picture& standIn : std::exchange(symbol.pictures, {})) {
      const auto& pictures = baked.at(standIn.file);
      symbol.pictures.insert(symbol.pictures.end(), pictures.begin(), pictures.end());
    }
  }
  return library;
}

}  // namespace packer
