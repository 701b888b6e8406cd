#include "platform/files.h"

namespace platform {

bool Files::replace(const Path& path, ByteView content) {
  // A fixed name, so that what a kill leaves behind is reused rather than piled up.
  const Path draft = Path(path) += ".tmp";
  const bool replaced = operations_.createDirectories(path.parent_path()) &&
                        operations_.write(draft, content) &&
                        operations_.read(draft, content.size()) == content &&
                        operations_.sync(draft) && operations_.rename(draft, path);
  if (!replaced) {
    operations_.remove(draft);
    return false;
  }
  // Some file systems cannot sync a directory. The new file is in place either way.
  operations_.sync(path.parent_path());
  return true;
}

}  // namespace platform
