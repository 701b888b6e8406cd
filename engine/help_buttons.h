// The help that a view offers, all of it free: its hint, and a puzzle's skip and walkthrough.
#pragma once

#include <functional>

#include "engine/level.h"

namespace engine {

class HelpButtons {
 public:
  /// `onSkip` plays the solved run of the view's puzzle.
  HelpButtons(Level& level, runtime::Action onSkip) : level_(level), onSkip_(std::move(onSkip)) {}

  /// Takes the last view's buttons and panels away, and puts this one's up.
  void enter(const ViewRule& view);
  void clear();
  void refreshHint(bool hide);
  void hideWalkthrough();

 private:
  void addPuzzleButtons(const PuzzleRule& puzzle);
  void showHint(int page);
  void askToSkip(const PuzzleRule& puzzle);
  /// Adds a clip that goes with the view.
  Clip& addTo(Clip& holder, const char* symbol, std::string name);

  Level& level_;
  runtime::Action onSkip_;
  const ViewRule* view_ = nullptr;
  std::vector<runtime::Ref<Clip>> added_;
  runtime::Ref<Clip> hintButton_;
  runtime::Ref<Clip> skipButton_;
  runtime::Ref<Clip> walkthroughButton_;
};

}  // namespace engine
