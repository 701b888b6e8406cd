// A new, empty folder that is removed with all it holds when the test ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace player {

class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Makes the file's folders too.
void writeFile(const std::filesystem::path& path, const std::string& content);
/// Nothing when there is no such file.
std::optional<std::string> readFile(const std::filesystem::path& path);

}  // namespace player
