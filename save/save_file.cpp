#include "save/save_file.h"

#include <tuple>
#include <utility>

#include "save/amf3.h"

namespace save {
namespace {

constexpr const char* kFileName = "Tarnwick.conf";
constexpr const char* kBackupFolder = "Android/data/com.SQN.lumbrisk";

std::optional<Record> decodeRecord(const std::optional<platform::Bytes>& bytes) {
  const auto value = bytes ? amf3::decode(*bytes) : std::nullopt;
  return value ? value->as<Record>() : std::nullopt;
}

bool isUsable(const std::optional<Record>& record) {
  return record && SaveObject::isUsable(*record);
}

}  // namespace

SaveFile::SaveFile(platform::Files& files, SaveObject& save)
    : files_(files),
      save_(save),
      path_(files.privateDir() / kFileName),
      backupPath_(files.sharedDir() / kBackupFolder / kFileName) {}

// An empty save file holds no game: left by CreateNewFile, or by an older version of the game that
// emptied a damaged one. A usable backup is worth more.
CopyResult SaveFile::copyInBackup() {
  return holdsAGame() ? CopyResult::kNothingToCopy : copyUsable(backupPath_, path_);
}

bool SaveFile::holdsAGame() const {
  if (!files_.exists(path_)) return false;
  const auto bytes = read(path_);
  return !bytes || !bytes->empty();
}

StartResult SaveFile::readAtStart(bool permitted) {
  state_ = State::kInUse;
  if (!files_.exists(path_)) {
    // With a backup at hand the copy-in has failed. Starting afresh would soon overwrite it.
    return permitted && CrashRecover() ? StartResult::kRecovered : CreateNewFile();
  }

  const auto bytes = read(path_);
  if (bytes && bytes->empty()) {
    return permitted && CrashRecover() ? StartResult::kRecovered : StartResult::kDefaults;
  }
  const auto record = decodeRecord(bytes);
  if (isUsable(record)) {
    adopt(*record);
    return StartResult::kRead;
  }

  if (record) save_.carryAlong(*record);
  if (permitted) return CrashRecover() ? StartResult::kRecovered : StartResult::kDefaults;
  if (!record) return CreateNewFile();
  // The backup is out of reach, and the record read is all there is of the game: it is written back
  // at once, now with tcoin, rather than kept only in memory.
  storeData1();
  return StartResult::kKept;
}

StartResult SaveFile::CreateNewFile() {
  // If this fails the game plays on, and its first save tries again.
  std::ignore = files_.replace(path_, "");
  return StartResult::kCreated;
}

// The backup is taken into memory first, so that even if the save file cannot be written now, every
// later save holds the recovered game rather than a new one.
bool SaveFile::CrashRecover() {
  const auto backup = decodeRecord(read(backupPath_));
  if (!isUsable(backup)) return false;
  adopt(*backup);
  return true;
}

void SaveFile::adopt(Record usable) {
  save_.retriveDatas1(std::move(usable));
  storeData1();
}

bool SaveFile::storeData1() {
  if (state_ != State::kInUse) return false;
  const auto bytes = amf3::encode(save_.recordToStore());
  lastStoreFailed_ = !bytes || !files_.replace(path_, *bytes);
  return !lastStoreFailed_;
}

bool SaveFile::storeData1(int level, Record data) {
  if (state_ == State::kInUse) save_.setGame(level, std::move(data));
  return storeData1();
}

CopyResult SaveFile::backUp() {
  // A copy of a file that lags behind the game would be a failure reported as a success.
  if (lastStoreFailed_ && !restored() && !storeData1()) return CopyResult::kFailed;
  return copyUsable(path_, backupPath_);
}

CopyResult SaveFile::restore() {
  const CopyResult result = copyUsable(backupPath_, path_);
  if (result == CopyResult::kCopied) state_ = State::kRestored;
  return result;
}

CopyResult SaveFile::copyUsable(const platform::Path& from, const platform::Path& to) {
  const auto bytes = read(from);
  if (!isUsable(decodeRecord(bytes))) return CopyResult::kNothingToCopy;
  return files_.replace(to, *bytes) ? CopyResult::kCopied : CopyResult::kFailed;
}

// A file that cannot be read counts as damaged and gets replaced, so one failure is not believed.
std::optional<platform::Bytes> SaveFile::read(const platform::Path& path) const {
  if (auto bytes = files_.read(path, amf3::kMaxBytes)) return bytes;
  return files_.read(path, amf3::kMaxBytes);
}

}  // namespace save
