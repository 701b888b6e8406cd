// tarnwick-fuzz: libFuzzer's way into the target that FUZZ_TARGET names. tools/fuzz/run starts it.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "tools/fuzz/targets.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::array kAwkwardNumbers{"0",   "1",    "2",     "-1",        "21",     "36",
                                     "400", "2000", "10000", "999999999", "1e-300", "-1e9"};

std::string setting(const char* name) {
  if (const char* value = std::getenv(name)) return value;
  throw std::invalid_argument(std::string(name) + " is not set");
}

/// The word or number around a random place of the text; it may be empty.
std::string_view anyWord(std::string_view text, std::minstd_rand& random) {
  const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  std::size_t start = random() % text.size();
  std::size_t end = start;
  while (start > 0 && inWord(text[start - 1])) --start;
  while (end < text.size() && inWord(text[end])) ++end;
  return text.substr(start, end - start);
}

/// Replaces a number by an awkward one, or a word by another of the text with the same initial.
std::string withOtherWord(std::string_view text, std::minstd_rand& random) {
  constexpr int kTries = 200;
  const std::string_view word = anyWord(text, random);
  for (int i = 0; i < kTries && !word.empty(); ++i) {
    const bool number = std::isdigit(static_cast<unsigned char>(word[0])) != 0;
    const std::string_view other =
        number ? kAwkwardNumbers[random() % kAwkwardNumbers.size()] : anyWord(text, random);
    if (other == word || !(number || other.starts_with(word[0]))) continue;
    return std::string(text).replace(word.data() - text.data(), word.size(), other);
  }
  return {};
}

}  // namespace

/// Changed bytes mostly end in a syntax error. Changed words reach what lies behind the parser.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  std::minstd_rand random(seed);
  const std::string changed =
      size > 0 && seed % 4 != 0 ? withOtherWord({reinterpret_cast<char*>(data), size}, random) : "";
  if (changed.empty() || changed.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::ranges::copy(changed, data);
  return changed.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Target kTarget = fuzz::targets().at(setting("FUZZ_TARGET"));
  static fuzz::Rig rig(setting("FUZZ_PACKAGES"));
  kTarget(rig, {reinterpret_cast<const char*>(data), size});
  return 0;
}
