/*
 * Passes file operations to the real file system and counts them down to the one that a test wants
 * to fail. nextFails does the counting and the deciding, and the operations ask it before they
 * touch the disk. A test arms the fault with failAt, then runs the code that uses the files.
 */
#include "tests/scratch/failing_file_operations.h"

namespace tests {

using platform::Path;

void FailingFileOperations::failAt(int number, Fault fault) {
  untilFault_ = number;
  fault_ = fault;
  hasFailed_ = false;
}

bool FailingFileOperations::nextFails() {
  // Armed with 1, the next call brings the counter to 0 and fails. Later calls take it below 0, so
  // kOnce fails a single time, and an object that was not armed starts at 0 and goes straight
  // past.
  if (--untilFault_ != 0) return killed();
  hasFailed_ = true;
  return true;
}

// A failing check answers that the path exists, whereas the other operations report failure.
bool FailingFileOperations::exists(const Path& path) { return nextFails() || real_.exists(path); }

std::optional<platform::Bytes> FailingFileOperations::read(const Path& path, std::size_t maxBytes) {
  return nextFails() ? std::nullopt : real_.read(path, maxBytes);
}

bool FailingFileOperations::createDirectories(const Path& directory) {
  return !nextFails() && real_.createDirectories(directory);
}

bool FailingFileOperations::write(const Path& path, platform::ByteView content) {
  // Once killed, not even half of the content may reach the disk.
  if (killed()) return false;
  if (!nextFails()) return real_.write(path, content);
  // Whatever the fault, the first half lands on the disk. Only kShortWrite then reports success,
  // so the caller can't tell from the result.
  real_.write(path, content.substr(0, content.size() / 2));
  return fault_ == Fault::kShortWrite;
}

bool FailingFileOperations::sync(const Path& path) { return !nextFails() && real_.sync(path); }

bool FailingFileOperations::rename(const Path& from, const Path& to) {
  return !nextFails() && real_.rename(from, to);
}

bool FailingFileOperations::remove(const Path& path) { return !nextFails() && real_.remove(path); }

}  // namespace tests
