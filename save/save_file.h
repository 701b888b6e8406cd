// The save file and its backup on shared storage. docs/saving.md tells what happens when.
#pragma once

#include <optional>

#include "platform/files.h"
#include "save/save_object.h"

namespace save {

enum class StartResult {
  kRead,       ///< The save file was usable.
  kRecovered,  ///< It was not, and the backup has taken its place.
  kDefaults,   ///< It was empty, or damaged with no backup; the first save rewrites it.
  kCreated,    ///< CreateNewFile has run, so start-up moves on at once.
  /// It lacked tcoin and the backup was out of reach. Its keys are written back, with tcoin, and
  /// start-up moves on at once, as after CreateNewFile.
  kKept,
};

enum class CopyResult {
  kCopied,
  kNothingToCopy,  ///< The source is missing, empty or no usable save.
  kFailed,         ///< The destination is as it was.
};

/// Every operation is complete when it returns, so no save can fall into the middle of a copy.
/// The copies touch shared storage: call them only with the storage permission.
class SaveFile {
 public:
  SaveFile(platform::Files& files, SaveObject& save);

  /// After a reinstall: copies the backup in if there is no save file, or an empty one. Call it
  /// before reading.
  CopyResult copyInBackup();
  /// Fills the save object. `permitted` tells whether the storage permission was granted.
  StartResult readAtStart(bool permitted);

  /// Rewrites the save file and tells whether it did. It does nothing before the file has been
  /// read, and nothing once a restore has completed.
  bool storeData1();
  /// The same, after filing `data` as the saved game of `level`.
  bool storeData1(int level, Record data);

  CopyResult backUp();
  /// The restored save takes effect at the next start; the save object is left as it is.
  CopyResult restore();
  /// The restore mark.
  bool restored() const { return state_ == State::kRestored; }

  const platform::Path& path() const { return path_; }
  const platform::Path& backupPath() const { return backupPath_; }

 private:
  enum class State { kUnread, kInUse, kRestored };

  StartResult CreateNewFile();
  /// Whether the save file is there and not empty. One that cannot be read counts as there.
  bool holdsAGame() const;
  /// Makes the backup the save object, if it is usable.
  bool CrashRecover();
  void adopt(Record usable);
  CopyResult copyUsable(const platform::Path& from, const platform::Path& to);
  std::optional<platform::Bytes> read(const platform::Path& path) const;

  platform::Files& files_;
  SaveObject& save_;
  platform::Path path_;
  platform::Path backupPath_;
  State state_ = State::kUnread;
  bool lastStoreFailed_ = false;
};

}  // namespace save
