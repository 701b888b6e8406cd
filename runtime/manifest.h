// The manifest of a package: its library as JSON.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/symbol.h"

namespace runtime {

inline constexpr const char* kManifestFile = "manifest.json";

/// A package that cannot be read, or that lacks what is asked of it.
class PackageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws PackageError unless the library is safe to make clips from, whoever wrote it.
Library readManifest(std::string_view json);
std::string writeManifest(const Library& library);

// The packer tells equal symbols by their text, and keeps pictures between builds.
std::string writeSymbol(const Symbol& symbol);
std::string writePictures(const std::vector<Picture>& pictures);
std::vector<Picture> readPictures(std::string_view json);

}  // namespace runtime
