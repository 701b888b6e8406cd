// What the fields make of stored values, and what they store.
#include "save/save_object.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

namespace save {
namespace {

using ::testing::ElementsAre;

std::vector<int> allLevels() {
  std::vector<int> levels(kLevelsOnMap);
  std::iota(levels.begin(), levels.end(), 1);
  return levels;
}

// A fresh save already yields two entries, data and tcoin. Each other field turns up in the record
// once it has been written, so an exact match also catches a default that slips into the store.
TEST(SaveObject, StoresOnlyWhatWasWrittenAndInItsStoredForm) {
  SaveObject save;
  EXPECT_EQ(save.recordToStore(), (Record{{"data", Record()}, {"tcoin", 0}}));

  save.totalCoins += 25;
  // An int in memory, but kept as text: 7 is stored as "7".
  save.levels_completed_totally = 7;
  save.completed.add(3);
  // Each flag has a key of its own, made of the field's name and the index, rather than a place in
  // a list.
  save.isAchieveGet[10] = true;
  save.arrIsAlreadyEntered.appendIfMissing(3);
  save.arrIsAlreadyEntered.appendIfMissing(3);
  // Too large for a 32-bit int. It is stored as a double, which holds whole numbers of this size
  // exactly.
  save.GsaveTime = 1'700'000'000'123;
  EXPECT_EQ(save.recordToStore(), (Record{{"data", Record()},
                                          {"tcoin", 25},
                                          {"levels_completed_totally", "7"},
                                          {"completed", Record{{"Game3", true}}},
                                          {"isAchieveGet_10", true},
                                          {"arrIsAlreadyEntered", List{3}},
                                          {"GsaveTime", 1'700'000'000'123.0}}));
}

TEST(SaveObject, ConvertsValuesOfAnotherType) {
  SaveObject save;
  // Numbers in text are parsed, fractions are cut off (3.9 gives 3), and numbers and text serve as
  // booleans. In a list, an element that does not convert is dropped and the rest keep their
  // order.
  save.retriveDatas1({{"tcoin", "40"},
                      {"levels_completed_totally", "12"},
                      {"gCount1", 3.9},
                      {"LangEnter", 1},
                      {"effctsound", ""},
                      {"str3", 19},
                      {"nameStr", "ÅÅÅÅÅ名名名名🔑"},
                      {"arrWalkthroughEnabled", List{"2", Record(), 5}},
                      {"completed", Record{{"Game1", 1}, {"Game2", false}, {"Game51", true}}}});
  EXPECT_EQ(save.totalCoins, 40);
  EXPECT_EQ(save.levels_completed_totally, 12);
  EXPECT_EQ(save.gCount1, 3);
  EXPECT_TRUE(save.LangEnter);
  EXPECT_FALSE(save.effctsound);
  EXPECT_EQ(save.str3.get(), "19");
  // Ten characters fit, although they take many more bytes and the key alone needs two UTF-16
  // units. The eleven plain letters tried in the next test do not fit.
  EXPECT_EQ(save.nameStr.get(), "ÅÅÅÅÅ名名名名🔑");
  EXPECT_THAT(save.arrWalkthroughEnabled.get(), ElementsAre(2, 5));
  // Game1 counts because 1 converts to true. Game2 is false, and Game51 lies beyond the bound.
  EXPECT_EQ(save.completed.countUpTo(kLevelsOnMap), 1);
}

TEST(SaveObject, UnfitValuesReadAsDefaults) {
  // Each value is put under all the keys below at once, so a value added here has to be unfit for
  // every one of them.
  const Value unfit[] = {Null{}, -1, 1e300, std::nan(""), "klingon", "22x", true};
  for (const Value& value : unfit) {
    Record record;
    for (const char* key : {"tcoin", "GsaveTime", "languge", "str3", "LastClickProm", "completed",
                            "isWaitingTimeArr", "arrIsAlreadyEntered", "Game1"}) {
      record.set(key, value);
    }
    SaveObject save;
    save.retriveDatas1(record);
    EXPECT_EQ(save.totalCoins, 0);
    EXPECT_EQ(save.GsaveTime, 0);
    EXPECT_EQ(save.languge.get(), "english");
    EXPECT_EQ(save.str3.get(), "");
    EXPECT_EQ(save.LastClickProm, 0);
    EXPECT_EQ(save.isWaitingTimeArr.get(), allLevels());
    EXPECT_EQ(save.Game(1), Record());
    // Reading as a default is not enough: the list and the set must also accept new entries after
    // an unfit value.
    save.arrIsAlreadyEntered.append(2);
    EXPECT_THAT(save.arrIsAlreadyEntered.get(), ElementsAre(2));
    save.completed.add(2);
    EXPECT_TRUE(save.completed.contains(2));
  }

  // The first name is one character too long. The others are not valid UTF-8: a lead byte with
  // nothing after it, an overlong form, a surrogate and a lone continuation byte.
  for (const char* name : {"elevenchars", "cut\xC3", "\xC0\x80", "\xED\xA0\x80", "\x80"}) {
    SaveObject save;
    save.retriveDatas1({{"nameStr", name}, {"str3", "22"}, {"bgsoundon", Null{}}});
    EXPECT_EQ(save.nameStr.get(), "");
    EXPECT_EQ(save.str3.get(), "");
    EXPECT_TRUE(save.bgsoundon);
  }
}

TEST(SaveObject, AFullPurseStaysFull) {
  constexpr int kMost = std::numeric_limits<int>::max();
  SaveObject save;
  save.totalCoins = kMost - 1;
  // A plain int addition would overflow here, so the sum has to stop at the largest int.
  save.totalCoins += 5;
  EXPECT_EQ(save.totalCoins, kMost);
}

TEST(SaveObject, RebuildsAbsentListsFromTheOldKeys) {
  SaveObject save;
  save.retriveDatas1({{"isAllreadyEnter_level_7", false},
                      {"isAllreadyEnter_level_3", true},
                      {"isWaitingTimeRemove_level_51", true},
                      {"isWalkthroughEnabled_level_id_9", true},
                      {"arrWalkthroughEnabled", List{4}}});
  // The presence of an old key counts, not its value: level 7 is listed although it holds false.
  // The rebuilt list also gains 0 and is in ascending order.
  EXPECT_EQ(save.recordToStore().get("arrIsAlreadyEntered"), Value(List{0, 3, 7}));
  // A stored list wins over the old keys, so level 9 is not added to it.
  EXPECT_THAT(save.arrWalkthroughEnabled.get(), ElementsAre(4));
  auto open = allLevels();
  open.insert(open.end(), {0, 51});
  EXPECT_EQ(save.isWaitingTimeArr.get(), open);

  // Reading again replaces the earlier state, so 0 and 51 are gone, and map levels missing from
  // the stored list are filled in.
  save.retriveDatas1({{"isWaitingTimeArr", List{1, 2, 3}}});
  EXPECT_EQ(save.isWaitingTimeArr.get(), allLevels());
}

TEST(SaveObject, ALevelsRecordIsSavedOnceFiledAndThenInItsCurrentState) {
  SaveObject save;
  const Record game = save.Game(52);
  // Both calls hand out the same record, yet asking for it does not put it in the save. Only
  // setGame does that.
  EXPECT_TRUE(game.isSameAs(save.Game(52)));
  EXPECT_FALSE(save.recordToStore().has("Game52"));

  save.setGame(52, game);
  // Copies of a Record share their content, so this change through the test's copy reaches the
  // save without another setGame.
  game.set("open1", true);
  EXPECT_EQ(save.recordToStore().get("Game52"), Value(Record{{"open1", true}}));
}

}  // namespace
}  // namespace save
