// tarnwick-random-player: plays the game at random until something is found (docs/testing.md).
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "tests/random_player/finding.h"
#include "tests/random_player/random_player.h"

namespace {

using namespace tests::random_player;

/// Then the next seed starts on a new device: much of the game happens only once for each player.
constexpr std::int64_t kActionsPerSeed = 10'000;

struct Options {
  std::uint64_t seed = 1;
  std::int64_t actions = kActionsPerSeed;
  bool trace = false;
};

/// Throws std::logic_error.
Options parse(const std::vector<std::string>& words) {
  Options options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--seed") {
      options.seed = std::stoull(words.at(++i));
    } else if (words[i] == "--actions") {
      options.actions = std::stoll(words.at(++i));
    } else if (words[i] == "--trace") {
      options.trace = true;
    } else {
      throw std::invalid_argument(words[i]);
    }
  }
  return options;
}

void play(const Options& options) {
  Tally tally;
  for (std::uint64_t seed = options.seed; tally.actions < options.actions; ++seed) {
    // Flushed, because a crash leaves no other word of it.
    std::cout << "# seed " << seed << std::endl;
    const auto actions = std::min(options.actions - tally.actions, kActionsPerSeed);
    playAtRandom(seed, static_cast<int>(actions), tally, options.trace ? &std::cout : nullptr);
  }
  std::cout << tally.actions << " actions, " << tally.inputs << " inputs, no finding\n"
            << tally.coverage.summary() << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    play(parse({argv + 1, argv + argc}));
    return 0;
  } catch (const Finding& finding) {
    std::cout << finding.what() << std::endl;
    return 1;
  } catch (const std::logic_error&) {
    std::cerr << "usage: tarnwick-random-player [--seed N] [--actions N] [--trace]\n";
    return 2;
  }
}
