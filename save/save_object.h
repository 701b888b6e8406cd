// The save object: all that the game remembers, each key declared once with its default.
#pragma once

#include <cstddef>
#include <limits>
#include <map>

#include "platform/language.h"
#include "save/fields.h"
#include "save/value.h"

namespace save {

inline constexpr int kLevelsOnMap = 50;
inline constexpr int kCollectionPuzzles = 10;
inline constexpr int kAchievementSlots = 10;
inline constexpr int kPromotionSlots = 4;
inline constexpr int kGiftWaitSeconds = 86401;
inline constexpr std::size_t kMaxNameCharacters = 10;

/// Assigning to a field changes the record in memory; SaveFile::storeData1 writes it to the disk.
class SaveObject {
  // Declared before the fields, which are views onto it.
  Record sharedobj3_{{"data", Record()}};

  static bool isLanguageKey(const std::string& text);
  static bool isLanguageIndex(const std::string& text);
  static bool isPlayerName(const std::string& text);

 public:
  /// Whether a record read from a file is a usable save: it holds `tcoin`.
  static bool isUsable(const Record& record);

  /// Makes a usable record the save object, and brings an old one's lists up to date.
  void retriveDatas1(Record record);
  /// Keeps the keys of a record that is not usable for the next save. No field sees them.
  void carryAlong(const Record& record);
  /// Sets `tcoin` and gives the record that a save writes.
  Record recordToStore();

  /// The saved game of a level. A level without one gets an empty record, the same on each call,
  /// that is not saved until it is filed with setGame().
  Record Game(int level);
  void setGame(int level, Record record);

  // Progress.
  CompletionMap completed{sharedobj3_, "completed"};
  /// The number of completed levels, as the screens show it.
  Number<int> gCount1{sharedobj3_, "gCount1", {.max = kLevelsOnMap}};
  /// The same number, as the leaderboard gets it.
  Number<int> levels_completed_totally{
      sharedobj3_, "levels_completed_totally", {.max = kLevelsOnMap, .storedAsText = true}};
  /// The levels that are open on the map.
  LevelList isWaitingTimeArr{sharedobj3_, "isWaitingTimeArr", kLevelsOnMap};
  LevelList arrIsAlreadyEntered{sharedobj3_, "arrIsAlreadyEntered"};
  LevelList arrWalkthroughEnabled{sharedobj3_, "arrWalkthroughEnabled"};
  /// A puzzle of the collection is solved, and its coins are paid.
  FlagFamily isPzzleFinish_level{sharedobj3_, "isPzzleFinish_level_", kCollectionPuzzles};

  // The player's choices.
  Text languge{sharedobj3_, "languge", platform::kDefaultLanguage, isLanguageKey};
  /// The chosen language's index in LanguageArray, as text; empty until one is chosen.
  Text str3{sharedobj3_, "str3", "", isLanguageIndex};
  /// The language page has been passed once.
  Flag LangEnter{sharedobj3_, "LangEnter"};
  Text nameStr{sharedobj3_, "nameStr", "", isPlayerName};
  /// A name has been entered.
  Flag ProfileEnter{sharedobj3_, "ProfileEnter"};
  Flag effctsound{sharedobj3_, "effctsound", true};
  Flag bgsoundon{sharedobj3_, "bgsoundon", true};

  // Handed to each level that is loaded.
  Flag dontshow_hintvar{sharedobj3_, "dontshow_hintvar"};
  Flag dontshow_videovar{sharedobj3_, "dontshow_videovar"};
  Flag dontshow_skipvar{sharedobj3_, "dontshow_skipvar"};

  // Coins and rewards.
  Number<int> totalCoins{sharedobj3_, kCoinsKey};
  Flag isGiftBoxAvaiable{sharedobj3_, "isGiftBoxAvaiable", true};
  /// The wait for the next gift is running.
  Flag GofferTimeFinish{sharedobj3_, "GofferTimeFinish", true};
  /// When that wait began, in milliseconds since the Unix epoch; 0 before it has.
  Number<std::int64_t> GsaveTime{sharedobj3_, "GsaveTime", {.max = kLargestExactNumber}};
  /// The seconds that are left of it.
  Number<int> GtaotalRtime{sharedobj3_,
                           "GtaotalRtime",
                           {.fallback = kGiftWaitSeconds, .min = std::numeric_limits<int>::min()}};
  /// An update has been offered, and its reward is pending.
  Flag IsUpdateClicked{sharedobj3_, "IsUpdateClicked"};
  Flag isFacebookAvaiable{sharedobj3_, "isFacebookAvaiable", true};
  Flag isTwitterAvaiable{sharedobj3_, "isTwitterAvaiable", true};

  // The promotion banner.
  /// The slot shown last; 0 before any.
  Number<int> LastClickProm{sharedobj3_, "LastClickProm", {.max = kPromotionSlots}};
  /// The change number of the cached banner.
  Text CurChange{sharedobj3_, "CurChange", "1"};
  Flag BlockPromotion{sharedobj3_, "BlockPromotion"};
  Number<int> PromoCount{sharedobj3_, "PromoCount", {.fallback = 1}};

  // Achievements: the conditions met and their counters, then what is reached and what is claimed.
  Flag achieveFin1{sharedobj3_, "achieveFin1"};
  Flag achieveFin25{sharedobj3_, "achieveFin25"};
  Flag achieveFin26{sharedobj3_, "achieveFin26"};
  Flag achieveFin28{sharedobj3_, "achieveFin28"};
  Flag achieveFin29{sharedobj3_, "achieveFin29"};
  Flag timeAchieve{sharedobj3_, "timeAchieve"};
  Number<int> skipPuzz{sharedobj3_, "skipPuzz"};
  Number<int> hintPuzz{sharedobj3_, "hintPuzz"};
  /// How many of the levels 6 to 10 are completed.
  Number<int> skipPuzz1{sharedobj3_, "skipPuzz1", {.max = 5}};
  /// How many of the levels 6 to 8 are completed.
  Number<int> hintPuzz1{sharedobj3_, "hintPuzz1", {.max = 3}};
  FlagFamily isAchieve{sharedobj3_, "isAchieve_", kAchievementSlots};
  FlagFamily isAchieveGet{sharedobj3_, "isAchieveGet_", kAchievementSlots};

 private:
  static constexpr const char* kCoinsKey = "tcoin";
  static constexpr std::int64_t kLargestExactNumber = std::int64_t{1} << 53;

  void rebuildFromOldKeys(LevelList& list, const std::string& oldKeyPrefix);

  Record carried_;
  std::map<int, Record> unfiledGames_;
};

}  // namespace save
