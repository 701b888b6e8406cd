// What the random player throws when the game breaks one of its promises.
#pragma once

#include <stdexcept>

namespace tests::random_player {

class Finding : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tests::random_player
