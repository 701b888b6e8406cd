/*
 * Carries out each file operation with system calls, and turns their errors into false or an empty
 * result. Opened files are held by a Descriptor, and reads and writes share one loop that finishes
 * partial transfers. Writing does not wait for the disk: a caller that needs this calls sync
 * afterwards, and before a rename that depends on it.
 */
#include "platform/file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace platform {
namespace {

// Owns one open descriptor until the end of its scope. The number is -1 when opening failed or
// close() has run. Copies are ruled out because two owners would close the same number twice.
class Descriptor {
 public:
  // O_NONBLOCK keeps a pipe that stands in a file's place from hanging the game.
  Descriptor(const Path& path, int flags)
      : number_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }
  // Gives the number up before the result is known, so the destructor cannot close it a second
  // time, when it may already belong to another file.
  bool close() { return *this && ::close(std::exchange(number_, -1)) == 0; }

 private:
  int number_;
};

/// Repeats a read or write, which takes the count of bytes done so far, until `size` are done.
template <class Step>
bool transferAll(std::size_t size, Step step) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t count = step(done);
    if (count < 0 && errno == EINTR) continue;
    // A read gives 0 at the end of the file, as when the file has shrunk since its size was taken.
    // Going on would loop for ever.
    if (count <= 0) return false;
    done += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

bool PosixFileOperations::exists(const Path& path) {
  // Any other error leaves the question open and counts as existing, such as EACCES from a folder
  // that may not be searched.
  return ::access(path.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<Bytes> PosixFileOperations::read(const Path& path, std::size_t maxBytes) {
  const Descriptor file(path, O_RDONLY);
  struct stat status {};
  // Asks the open descriptor rather than the path, so the file that is checked is the one that is
  // read. A directory can be opened for reading too, and is turned away here.
  if (!file || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size > maxBytes) return {};

  Bytes content(size, '\0');
  const auto step = [&](std::size_t done) {
    return ::read(file.number(), content.data() + done, size - done);
  };
  if (!transferAll(size, step)) return {};
  return content;
}

bool PosixFileOperations::createDirectories(const Path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  return !error;
}

bool PosixFileOperations::write(const Path& path, ByteView content) {
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
  Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  const auto step = [&](std::size_t done) {
    return ::write(file.number(), content.data() + done, content.size() - done);
  };
  // Closes by hand because some file systems report a failed write only then, and the destructor
  // would drop that result.
  return file && transferAll(content.size(), step) && file.close();
}

bool PosixFileOperations::sync(const Path& path) {
  // Opening for reading also works on a directory, which cannot be opened for writing.
  const Descriptor file(path, O_RDONLY);
  return file && ::fsync(file.number()) == 0;
}

bool PosixFileOperations::rename(const Path& from, const Path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileOperations::remove(const Path& path) {
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace platform
