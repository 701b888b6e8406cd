/*
 * Builds the table that maps a class name, as a string, to a function that makes an object of that
 * class. The shell's entry is a lambda because its constructor needs the settings, the engine's
 * entries are merged in as a block, and the others are instantiations of one template. The
 * function builds a new table on each call and keeps no state of its own.
 */
#include "app/class_table.h"

#include "economy/achievements_screen.h"
#include "economy/gift_box_clip.h"
#include "engine/classes.h"
#include "levels/brenn_1/knob_rotor_puzzle.h"
#include "levels/brenn_1/twin_grid_flip_puzzle.h"
#include "levels/brenn_2/neighbour_swap_puzzle.h"
#include "levels/brenn_2/piece_slot_puzzle.h"
#include "levels/brenn_3/pattern_swap_puzzle.h"
#include "levels/brenn_3/sequence_swap_puzzle.h"
#include "pages/page_root_mc.h"
#include "puzzles/graph_slide_puzzle.h"
#include "puzzles/grid_shift_puzzle.h"
#include "puzzles/hex_ring_puzzle.h"
#include "puzzles/link_lamps_puzzle.h"
#include "puzzles/pair_wheel_puzzle.h"
#include "puzzles/peg_solitaire_puzzle.h"
#include "puzzles/pocket_slide_puzzle.h"
#include "puzzles/puzzle_book_mc.h"
#include "puzzles/puzzle_list_clip.h"
#include "puzzles/rim_shift_puzzle.h"
#include "puzzles/triple_ring_puzzle.h"
#include "puzzles/twin_loop_puzzle.h"
#include "shell/shell_mc.h"

namespace app {

// The table keeps a reference to `settings`, not a copy, through the lambda for ShellMc. A
// temporary passed here would leave that entry dangling once the call has ended; Game passes its
// own member.
runtime::ClassTable classTable(const platform::Settings& settings) {
  // Assigning to a name replaces the entry it already has, so an entry set below the merge takes
  // the place of one of the same name from the engine.
  runtime::ClassTable table;

  // The shell.
  table["ShellMc"] = [&settings] { return std::make_unique<shell::ShellMc>(settings); };

  // The level engine.
  table.merge(engine::classes());

  // Level 1.
  table["KnobRotorPuzzle"] = runtime::makeClip<levels::brenn_1::KnobRotorPuzzle>;
  // The string and the template argument are not tied together by the compiler. A misspelt string
  // still builds, and the class is then filed under a name that nobody asks for.
  table["TwinGridFlipPuzzle"] = runtime::makeClip<levels::brenn_1::TwinGridFlipPuzzle>;

  // Level 2.
  table["NeighbourSwapPuzzle"] = runtime::makeClip<levels::brenn_2::NeighbourSwapPuzzle>;
  table["PieceSlotPuzzle"] = runtime::makeClip<levels::brenn_2::PieceSlotPuzzle>;

  // Level 3.
  table["PatternSwapPuzzle"] = runtime::makeClip<levels::brenn_3::PatternSwapPuzzle>;
  table["SequenceSwapPuzzle"] = runtime::makeClip<levels::brenn_3::SequenceSwapPuzzle>;

  // Coins and rewards.
  table["AchievementsScreen"] = runtime::makeClip<economy::AchievementsScreen>;
  table["GiftBoxClip"] = runtime::makeClip<economy::GiftBoxClip>;

  // Pages and the puzzle collection.
  table["PageRootMc"] = runtime::makeClip<pages::PageRootMc>;
  table["PuzzleListClip"] = runtime::makeClip<puzzles::PuzzleListClip>;
  table["PuzzleBookMc"] = runtime::makeClip<puzzles::PuzzleBookMc>;
  // PuzzleHostClip has no header named after it among the includes; its declaration arrives
  // through one of the other headers.
  table["PuzzleHostClip"] = runtime::makeClip<puzzles::PuzzleHostClip>;
  table["PocketSlidePuzzle"] = runtime::makeClip<puzzles::PocketSlidePuzzle>;
  table["TripleRingPuzzle"] = runtime::makeClip<puzzles::TripleRingPuzzle>;
  table["TwinLoopPuzzle"] = runtime::makeClip<puzzles::TwinLoopPuzzle>;
  table["PegSolitairePuzzle"] = runtime::makeClip<puzzles::PegSolitairePuzzle>;
  table["LinkLampsPuzzle"] = runtime::makeClip<puzzles::LinkLampsPuzzle>;
  table["RimShiftPuzzle"] = runtime::makeClip<puzzles::RimShiftPuzzle>;
  table["PairWheelPuzzle"] = runtime::makeClip<puzzles::PairWheelPuzzle>;
  table["HexRingPuzzle"] = runtime::makeClip<puzzles::HexRingPuzzle>;
  table["GraphSlidePuzzle"] = runtime::makeClip<puzzles::GraphSlidePuzzle>;
  table["GridShiftPuzzle"] = runtime::makeClip<puzzles::GridShiftPuzzle>;

  return table;
}

}  // namespace app
