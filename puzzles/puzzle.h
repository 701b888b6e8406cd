// What the ten puzzles share: places, the input lock, moves, the win test and the win delay.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.h"

namespace puzzles {

using namespace std::chrono_literals;
using runtime::Action;
using runtime::Duration;
using runtime::On;
using runtime::Point;

/// What each place shows, from place 1 on.
using Frames = std::vector<int>;
/// Places in a ring: a turn moves each picture to the next place, and the last to the first.
using Cycle = std::vector<int>;

/// The frames 1, 2, ... `count`.
Frames inOrder(int count);

/// A board of places, numbered from 1. Its state is the frame that each place's clip shows: a move
/// slides the clips, then puts them back home and changes their frames.
class Puzzle : public runtime::Clip {
 protected:
  struct Board {
    /// The path of a place's clip, without its number.
    std::string_view places = "i";
    Frames start;
    /// The places after its end may show anything.
    Frames target;
    Duration winDelay = 0ms;
  };

  /// The way of one place's clip in a move: a leg to each of the points.
  struct Journey {
    int place;
    std::vector<Point> stops;
  };

  static constexpr Duration kMoveTime = 500ms;

  explicit Puzzle(Board board) : board_(std::move(board)) {}

  /// Wires the controls, once the start layout shows.
  virtual void start() = 0;
  virtual bool isSolved() const;
  /// What the puzzle does at the beginning of its win delay.
  virtual void onSolved() {}

  int placeCount() const { return static_cast<int>(board_.start.size()); }
  Clip& place(int number) const { return numbered(board_.places, number); }
  Clip& numbered(std::string_view prefix, int number) const;
  Point home(int number) const { return homes_.at(number - 1); }
  void showStartLayout();
  void clearGlows();

  /// Wires a control that stops answering when the puzzle is solved.
  void control(Clip& clip, On event, Action action);
  /// The input lock.
  void enablefalse() { lockInput(*this); }
  void enabletrue() { unlockInput(); }

  /// Locks input while the clips travel. Then they are home again, `relabel` changes their frames,
  /// input is unlocked and the win test runs.
  void move(const std::vector<Journey>& journeys, Duration legTime, Action relabel);
  /// The cycle turn. The last place's clip goes by way of `detour`, if there is one.
  void turn(const Cycle& cycle, std::vector<Point> detour = {});
  /// What a turn does to the frames.
  void relabel(const Cycle& cycle);
  void checkWin();

 private:
  void onAdded() final;
  void travel(Journey journey, Duration legTime, const Action& onArrival);

  const Board board_;
  std::vector<Point> homes_;
  int journeysUnderWay_ = 0;
  bool solved_ = false;
};

}  // namespace puzzles
