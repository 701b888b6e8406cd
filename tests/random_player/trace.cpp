/*
 * Turns input, waits and remarks into lines of text and keeps the latest 120 for the text of a
 * finding. Lines pass through add(), which first writes out a pending wait so that the order
 * holds. Without an echo, waits in a row are summed; with one, each is written at once.
 */
#include "tests/random_player/trace.h"

#include <cmath>
#include <utility>

namespace tests::random_player {
namespace {

constexpr std::size_t kLinesKept = 120;

std::string at(platform::Point point) {
  return " " + std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
}

struct Command {
  std::string operator()(const platform::FingerDown& down) { return "down" + at(down.position); }
  std::string operator()(const platform::FingerMove& move) { return "move" + at(move.position); }
  std::string operator()(const platform::FingerUp& up) { return "up" + at(up.position); }
  std::string operator()(const platform::TextTyped& typed) { return "type " + typed.text; }
  std::string operator()(const platform::Backspace&) { return "type \b"; }
  std::string operator()(const platform::BackKey&) { return "back"; }
  std::string operator()(const platform::Activate&) { return "activate"; }
  std::string operator()(const platform::Deactivate&) { return "deactivate"; }
  // Takes the kinds of event without an overload of their own, and gives them a remark instead of
  // a command.
  std::string operator()(const auto&) { return "# an event of the window"; }
};

}  // namespace

void Trace::input(const platform::InputEvent& event) {
  ++inputs_;
  add(std::visit(Command(), event));
}

void Trace::wait(std::chrono::milliseconds duration) {
  waiting_ = true;
  waited_ += duration;
  if (echo_) endWait();
}

void Trace::endWait() {
  // The flag must be cleared before add(), which calls endWait() again and would otherwise recurse
  // without end. Being separate from the sum, it also lets a wait of 0 leave a line.
  if (!std::exchange(waiting_, false)) return;
  // Without an echo, waits of 5 and 250 ms become "wait 255".
  add("wait " + std::to_string(std::exchange(waited_, {}).count()));
}

void Trace::add(std::string line) {
  endWait();
  if (echo_) *echo_ << line << std::endl;
  lines_.push_back(std::move(line));
  if (lines_.size() > kLinesKept) lines_.pop_front();
}

std::string Trace::lastLines() {
  endWait();
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

}  // namespace tests::random_player
