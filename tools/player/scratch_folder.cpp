/*
 * Gives a test its own temporary folder and reads and writes whole files as raw bytes.
 */
#include "tools/player/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace player {

ScratchFolder::ScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX";
  // mkdtemp replaces the six X's in place, so `name` then holds the real path.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  // Flushing inside the condition also catches errors that only appear when buffered bytes are
  // written.
  if (!(std::ofstream(path, std::ios::binary) << content << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace player
