/*
 * Opens a zip archive from a file or from memory, and reads single files from it on demand. Both
 * ways of opening end in readLibrary(), which throws unless the archive opened, its manifest was
 * accepted and the pictures that its symbols name are present.
 */
#include "runtime/package.h"

#include <zip.h>

#include "platform/c_handle.h"

namespace runtime {
namespace {

// 16'777'216 bytes, compared with the unpacked size that the archive states, before memory is set
// aside for the content.
constexpr zip_uint64_t kMaxFileBytes = 16 << 20;

}  // namespace

void Package::Close::operator()(zip* archive) const { zip_discard(archive); }

std::shared_ptr<const Package> Package::open(const std::filesystem::path& path) {
  std::shared_ptr<Package> package(new Package);
  package->archive_.reset(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
  package->readLibrary();
  return package;
}

std::shared_ptr<const Package> Package::fromBytes(platform::Bytes bytes) {
  // The bytes must be in their member before the source is made, because the source points into
  // them without a copy. The member is declared ahead of the archive, and so is destroyed after
  // it.
  std::shared_ptr<Package> package(new Package);
  package->bytes_ = std::move(bytes);
  platform::CHandle<zip_source_t, zip_source_free> source(
      zip_source_buffer_create(package->bytes_.data(), package->bytes_.size(), 0, nullptr));
  if (source) package->archive_.reset(zip_open_from_source(source.get(), ZIP_RDONLY, nullptr));
  // An archive that has opened frees its source itself.
  if (package->archive_) std::ignore = source.release();
  package->readLibrary();
  return package;
}

void Package::readLibrary() {
  if (!archive_) throw PackageError("not a package");
  const auto manifest = read(kManifestFile);
  if (!manifest) throw PackageError("the package has no manifest");
  library_ = readManifest(*manifest);
  for (const Symbol& symbol : library_.symbols) {
    for (const Picture& picture : symbol.pictures) {
      // Looks up the name only; damaged content shows later, in read().
      if (zip_name_locate(archive_.get(), picture.file.c_str(), 0) < 0) {
        throw PackageError("the package lacks the picture " + picture.file);
      }
    }
  }
}

std::optional<platform::Bytes> Package::read(const std::string& file) const {
  zip_stat_t status;
  if (zip_stat(archive_.get(), file.c_str(), 0, &status) != 0 || status.size > kMaxFileBytes) {
    return std::nullopt;
  }
  const platform::CHandle<zip_file_t, zip_fclose> opened(
      zip_fopen_index(archive_.get(), status.index, 0));
  if (!opened) return std::nullopt;
  platform::Bytes content(status.size, '\0');
  // The checksum is compared only on an attempt to read past the end.
  char beyond = 0;
  if (zip_fread(opened.get(), content.data(), content.size()) != std::ssize(content) ||
      zip_fread(opened.get(), &beyond, 1) != 0) {
    return std::nullopt;
  }
  return content;
}

}  // namespace runtime
