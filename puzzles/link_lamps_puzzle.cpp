/*
 * Switches every lamp listed for the tapped button and then checks for the win. Lamp state lives
 * in the frames of the places, kOff or kOn, and nowhere else. Buttons and lamps count from 1 while
 * the tables are indexed from 0, hence the subtractions.
 */
#include "puzzles/link_lamps_puzzle.h"

#include <array>

namespace puzzles {
namespace {

constexpr int kOff = 1;
constexpr int kOn = 2;
constexpr int kLamps = 19;
constexpr int kButtons = 12;
constexpr int kFinishedLook = 2;

Frames lit(std::initializer_list<int> lamps) {
  Frames frames(kLamps, kOff);
  for (const int lamp : lamps) frames[lamp - 1] = kOn;
  return frames;
}

const Frames kStart = lit({3, 6, 8, 9, 18, 19});
/// The target.
const Frames finarr13 = lit({1, 4, 7, 9, 10, 11, 12, 13, 14, 15});
const std::array<std::vector<int>, kButtons> kLampsOfButton{{
    {1, 3},
    {5, 7},
    {1, 2, 8},
    {3, 2, 19, 4},
    {4, 5, 10, 6},
    {7, 6, 13},
    {8, 9, 14},
    {19, 11, 9, 15},
    {10, 12, 17, 11},
    {13, 12, 18},
    {14, 15, 16},
    {17, 18, 16},
}};

/// Two switchings give button 2 its finished look early. It goes on answering taps.
bool finishesButton2(int button, int lamp, int newFrame) {
  // The frame is the one after switching. Lamp 9 starts lit, so a first tap on button 7 puts it
  // out and changes nothing here, while a second lights it and matches.
  return (button == 6 && lamp == 7 && newFrame == kOff) ||
         (button == 7 && lamp == 9 && newFrame == kOn);
}

}  // namespace

LinkLampsPuzzle::LinkLampsPuzzle()
    : Puzzle({.places = "n", .start = kStart, .target = finarr13, .winDelay = 300ms}) {}

void LinkLampsPuzzle::start() {
  for (int button = 1; button <= kButtons; ++button) {
    control(numbered("b", button), On::kClick, [this, button] { hfun(button); });
  }
}

void LinkLampsPuzzle::hfun(int button) {
  for (const int lamp : kLampsOfButton[button - 1]) {
    // From the start, button 1 lights lamp 1 and puts out lamp 3; a second tap restores both.
    const int frame = place(lamp).frame() == kOn ? kOff : kOn;
    place(lamp).gotoAndStop(frame);
    if (finishesButton2(button, lamp, frame)) (*this)["b2"].gotoAndStop(kFinishedLook);
  }
  // Checked after the loop, so a half-switched set of lamps is never judged.
  checkWin();
}

void LinkLampsPuzzle::onSolved() {
  for (int button = 1; button <= kButtons; ++button)
    numbered("b", button).gotoAndStop(kFinishedLook);
}

}  // namespace puzzles
