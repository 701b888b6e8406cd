// A level's tables, as docs/levels.md describes them. Every row remembers its line, for messages.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/manifest.h"

namespace engine {

inline constexpr const char* kLevelFile = "level.toml";
inline constexpr const char* kFirstRoom = "main1";
inline constexpr int kMaxItem = 35;
/// The frame of the bar and of the completion panel that the game shows.
inline constexpr int kTouchLayout = 2;

/// A fault in a level's tables. The message starts with the line.
class LevelError : public runtime::PackageError {
 public:
  LevelError(int line, const std::string& problem)
      : PackageError(std::to_string(line) + ": " + problem) {}
};

/// Names of state flags. As a condition it holds when there is at least one, and all are set.
using Flags = std::vector<std::string>;

struct HintRule {
  std::string button;
  int page = 0;
  Flags shownOnce;
  Flags hiddenOnce;
};

struct Redirect {
  std::string flag;
  bool whenSet = true;
  std::string to;
};

struct PuzzleRule {
  std::string clip;
  std::string flag;
  std::string walkthrough;
  bool hidesBar = false;
};

struct ViewRule {
  enum class Kind { kRoom, kCloseView, kExamineView };
  static constexpr std::string_view kLastView = "last view";
  static constexpr std::string_view kLastRoom = "last room";

  int line = 0;
  std::string label;
  Kind kind = Kind::kRoom;
  std::string back;
  bool recorded = true;
  Flags closedOnce;
  Flags wayBackOnce;
  std::optional<HintRule> hint;
  std::optional<Redirect> redirect;
  std::optional<PuzzleRule> puzzle;
  // The ExamineRule of an examine view.
  std::vector<int> examines;
  Flags spentOnce;
};

struct Step {
  enum class Start { kDrop, kClick, kPress, kEntry };
  struct Lock {
    int from = 0;
    int until = 0;  ///< 0: the frame before the rest frame.
  };
  struct Spending {
    int item = 0;
    Flags once;
    int frame = 0;
  };

  Flags done;
  std::variant<std::monostate, int, std::string> rest;
  Start start = Start::kDrop;
  std::string on;
  std::optional<Lock> lock;
  bool hidesHint = false;
  bool opensWayBack = false;
  std::string then;
  std::optional<Spending> spends;
  std::optional<std::chrono::milliseconds> endsLevelAfter;
  bool stopsPlay = false;

  /// 0 when the symbol has no such frame.
  int restFrame(const runtime::Symbol& symbol) const;
};

struct Reward {
  int item = 0;
  std::string child;      ///< Empty: the clip itself.
  std::string twinChild;  ///< What a twin calls it, if not the same.
  int afterSteps = 0;
  std::vector<int> usesUp;
  bool wholeClip = false;
  bool opensWayBack = false;
};

/// A PickupSpot, TargetClip or PuzzleRewardClip, and its SceneTwins.
struct ClipRule {
  int line = 0;
  std::string key;
  std::string description;  ///< The key with the row's class and handler names.
  std::vector<std::string> views;
  std::string name;
  std::string twinName;
  Flags hiddenOnce;
  std::map<std::string, std::string> sockets;  ///< The flag of each child.
  std::vector<Step> steps;
  std::vector<Reward> rewards;

  /// The index of the step that the flag belongs to.
  std::optional<int> stepOf(const std::string& flag) const;
};

struct DropRule {
  int line = 0;
  std::string view;
  std::string target;
  std::vector<int> items;
  Flags flags;
  Flags needs;
  bool keepsItem = false;

  /// Several items, taken in any order: its flags, and so the target's sockets, fill in turn.
  bool isSet() const { return items.size() > 1; }
};

struct EyeRule {
  struct Piece {
    std::string name;
    std::string room;
    std::string flag;
    std::optional<std::uint32_t> glow;
  };

  int line = 0;
  std::string view;
  Flags hiddenOnce;
  bool partnerFolds = true;
  std::vector<Piece> pieces;
};

struct IntroRule {
  int line = 0;
  std::string view;
  std::string package;
  std::string flag;
};

struct LevelTable {
  struct ItemName {
    int line = 0;
    std::string english;
  };

  int number = 0;
  platform::Point homeButton;
  int moves = 0;
  std::optional<IntroRule> intro;
  std::map<int, ItemName> itemNames;
  std::optional<EyeRule> eye;
  std::map<std::string, ViewRule, std::less<>> views;
  std::map<std::string, ClipRule, std::less<>> clips;
  std::vector<DropRule> drops;

  const ViewRule* view(std::string_view label) const;
  /// The examine view that a press on the item opens.
  const ViewRule* viewExamining(int item) const;
};

/// Throws LevelError. Whether the names in it exist is for checkLevel() to say.
LevelTable readLevelTable(std::string_view toml);

/// The exported `LocalizedTextClip` that holds an item's name.
std::string itemNameSymbol(int item);
std::string takenFlag(int item);

}  // namespace engine
