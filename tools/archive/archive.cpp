#include "tools/archive/archive.h"

#include <zip.h>

#include <stdexcept>

#include "platform/c_handle.h"

namespace archive {
namespace {

// Noon on 1 January 2020 as a zip stores it. A Unix time would be stored in the local time zone.
constexpr zip_uint16_t kEntryTime = 12 << 11;
constexpr zip_uint16_t kEntryDate = 40 << 9 | 1 << 5 | 1;

void require(bool done) {
  if (!done) throw std::runtime_error("the zip cannot be made");
}

void add(zip_t* zip, const std::string& name, const platform::Bytes& content) {
  const zip_int64_t index =
      zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
  require(index >= 0);
  const bool compressed = name.ends_with(".webp") || name.ends_with(".ogg");
  zip_set_file_compression(zip, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  zip_file_set_dostime(zip, index, kEntryTime, kEntryDate, 0);
}

}  // namespace

platform::Bytes zipOf(const Entries& entries) {
  const platform::CHandle<zip_source_t, zip_source_free> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr));
  platform::CHandle<zip_t, zip_discard> zip(
      zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
  require(zip != nullptr);
  zip_source_keep(buffer.get());
  for (const auto& [name, content] : entries) add(zip.get(), name, content);
  // Closing writes the buffer, and frees the archive if it succeeds.
  require(zip_close(zip.get()) == 0);
  std::ignore = zip.release();

  zip_stat_t status;
  require(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0);
  platform::Bytes bytes(status.size, '\0');
  require(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  return bytes;
}

}  // namespace archive
