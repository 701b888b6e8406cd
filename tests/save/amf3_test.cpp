// The codec against bytes worked out by hand from the published format, and against hostile input.
#include "save/amf3.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/random.h"

namespace save::amf3 {
namespace {

// Reads words of hex digits, separated by any number of spaces, until one cannot be read or the
// text ends.
std::string bytes(const std::string& hex) {
  std::istringstream words(hex);
  std::string result;
  for (int byte = 0; words >> std::hex >> byte;) result += static_cast<char>(byte);
  return result;
}

std::string repeated(const std::string& piece, int times) {
  std::string result;
  while (times-- > 0) result += piece;
  return result;
}

/// [{k: "v"}, {k: "v"}, the first again], with a trait, two string and an object reference.
constexpr const char* kReferences =
    "09 07 01  0A 0B 01 03 6B 06 03 76 01  0A 01 00 06 02 01  0A 02";

// The last test strings all nine together into one array, so an entry added here also changes the
// count in that array's header.
constexpr const char* kUnusedTypes[] = {
    "08 01 42 78 BC FE 56 80 00 00",     // A date.
    "0B 09 3C 61 2F 3E",                 // XML.
    "0C 07 00 FF 10",                    // A byte array.
    "0D 03 00 FF FF FF FE",              // A vector of integers.
    "0F 03 01 3F F8 00 00 00 00 00 00",  // A vector of doubles.
    "10 05 00 03 2A 02 03",              // A vector of objects.
    "11 03 00 04 01 06 03 76",           // A dictionary.
    "09 03 03 6B 03 01 04 07",           // An array with a named member.
    "0A 13 03 50 03 78 04 05",           // A sealed object of class P.
};

TEST(Amf3, WritesAndReadsEachValueType) {
  // Whole numbers take seven bits to a byte, and eight in a fourth byte: 128 is 81 00. They run
  // from -(1 << 28) to (1 << 28) - 1, and one more turns into a double. Lengths are doubled with
  // one added, so the two bytes of "é" are announced as 05.
  const std::pair<Value, const char*> cases[] = {
      {Value(), "00"},
      {Null{}, "01"},
      {false, "02"},
      {true, "03"},
      {127, "04 7F"},
      {128, "04 81 00"},
      {16384, "04 81 80 00"},
      {(1 << 21) - 1, "04 FF FF 7F"},
      {1 << 21, "04 80 C0 80 00"},
      {(1 << 28) - 1, "04 BF FF FF FF"},
      {-1, "04 FF FF FF FF"},
      {-(1 << 28), "04 C0 80 80 00"},
      {1 << 28, "05 41 B0 00 00 00 00 00 00"},
      {1.5, "05 3F F8 00 00 00 00 00 00"},
      {"", "06 01"},
      {"é", "06 05 C3 A9"},
      {List{1, "a"}, "09 05 01 04 01 06 03 61"},
      {Record{{"k", Record()}}, "0A 0B 01 03 6B 0A 0B 01 01 01"},
  };
  for (const auto& [value, hex] : cases) {
    EXPECT_EQ(encode(value), bytes(hex)) << hex;
    EXPECT_EQ(decode(bytes(hex)), value) << hex;
  }
  // Checked in one direction, since a whole 7 is written in the short form and not as a double.
  EXPECT_EQ(decode(bytes("05 40 1C 00 00 00 00 00 00")), Value(7));
}

TEST(Amf3, FollowsReferences) {
  const Record record{{"k", "v"}};
  // The second record names its trait, its key and its value by number (01, 00 and 06 02). The
  // third is 0A 02, object 1, because the array itself is object 0.
  const auto value = decode(bytes(kReferences));
  ASSERT_EQ(value, Value(List{record, record, record}));
  const auto items = value->as<List>()->items();
  // Equal content is not enough here: the first and third must be one shared record, so that a
  // change to one shows in the other, and the second a separate one.
  EXPECT_TRUE(items[0].as<Record>()->isSameAs(*items[2].as<Record>()));
  EXPECT_FALSE(items[0].as<Record>()->isSameAs(*items[1].as<Record>()));
}

TEST(Amf3, CarriesTypesThatTheGameDoesNotUse) {
  for (const char* hex : kUnusedTypes) {
    const auto value = decode(bytes(hex));
    ASSERT_TRUE(value) << hex;
    // Comparing bytes shows that nothing of the value was lost, even where the game has no use for
    // its type.
    EXPECT_EQ(encode(*value), bytes(hex)) << hex;
  }
}

TEST(Amf3, RefusesMalformedInput) {
  // The huge counts promise far more than the input holds. The dangling references point into
  // tables that are still empty. In the cycle, member k refers to the record that is being read.
  // "Deep through a reference" nests two chains of 40, and the second ends in object 1, the top of
  // the first, so the value is about 80 deep though the bytes nest half as far.
  const std::pair<const char*, std::string> cases[] = {
      {"unknown marker", bytes("12")},
      {"more after the value", bytes("03 03")},
      {"huge string", bytes("06 FF FF FF FF")},
      {"huge array", bytes("09 FF FF FF FF 01")},
      {"huge vector", bytes("0F FF FF FF FF 00")},
      {"huge sealed count", bytes("0A FF FF FF F3 01")},
      {"dangling string", bytes("06 00")},
      {"dangling traits", bytes("0A 01")},
      {"dangling object", bytes("0A 00")},
      {"cycle", bytes("0A 0B 01 03 6B 0A 00 01")},
      {"externalizable", bytes("0A 07 03 50")},
      {"deep", repeated(bytes("09 03 01"), 100'000) + bytes("01")},
      {"deep through a reference", bytes("09 05 01") + repeated(bytes("09 03 01"), 40) +
                                       bytes("01") + repeated(bytes("09 03 01"), 40) +
                                       bytes("09 02")},
      // 8 KB of text, named 4095 times more.
      {"string bomb",
       bytes("09 C0 01 01 06 FF 7F") + std::string(8191, 'x') + repeated(bytes("06 00"), 4095)},
  };
  // The string bomb is some 16 KB of input but would unfold to 4096 * 8191 characters, over 33
  // million, so a repeated string has to be counted each time it is named.
  for (const auto& [name, input] : cases) EXPECT_FALSE(decode(input)) << name;

  const std::string whole = bytes(kReferences);
  // Size 0 is included: empty input is not a value either.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(decode(whole.substr(0, size))) << size;
  }
}

TEST(Amf3, RefusesReferencesThatDoubleAtEveryStep) {
  // Array 0 is the outer one and array 1 is empty. Step n adds an array that names array n twice,
  // so the last one unfolds to 2 to the power of `steps` empty arrays from seven bytes a step. The
  // header and the references are single bytes, which holds for up to 62 steps.
  const auto doubling = [](int steps) {
    std::string input = bytes("09") + static_cast<char>(2 * steps + 3) + bytes("01  09 01 01");
    for (int step = 1; step <= steps; ++step) {
      input += bytes("09 05 01") + repeated(bytes("09") + static_cast<char>(2 * step), 2);
    }
    return input;
  };
  EXPECT_TRUE(decode(doubling(5)));
  EXPECT_FALSE(decode(doubling(50)));
}

TEST(Amf3, NeverWritesWhatItCouldNotRead) {
  const Record cycle;
  cycle.set("self", cycle);
  EXPECT_FALSE(encode(cycle));
  // Breaks the loop, so that the record no longer holds itself.
  cycle.members().clear();
  // The text alone fills the limit, and its marker and length come on top.
  EXPECT_FALSE(encode(std::string(kMaxBytes, 'x')));
  // An empty name marks the end of a record's members, so a member cannot have one.
  EXPECT_FALSE(encode(Record{{"", 1}}));
}

TEST(Amf3, WhateverDamagedInputDecodesToCanBeSavedAgain) {
  // The header 15 is 2 * 10 + 1: ten elements, kReferences and the nine of kUnusedTypes.
  std::string sample = bytes("09 15 01") + bytes(kReferences);
  for (const char* hex : kUnusedTypes) sample += bytes(hex);
  // The fixed seed makes a failure repeatable.
  platform::Random random(1);
  int decoded = 0;
  for (int round = 0; round < 20'000; ++round) {
    std::string damaged = sample;
    for (int hits = random.between(1, 3); hits > 0; --hits) {
      damaged[random.between(0, static_cast<int>(damaged.size()) - 1)] =
          static_cast<char>(random.between(0, 255));
    }
    const auto value = decode(damaged);
    // Refusing damaged input is a good outcome; the checks are for what gets through.
    if (!value) continue;
    ++decoded;
    const auto saved = encode(*value);
    ASSERT_TRUE(saved);
    ASSERT_EQ(encode(decode(*saved).value()), saved);
  }
  // Without this the test would also pass if the decoder refused everything.
  EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace save::amf3
