#include "app/class_table.h"

#include "engine/classes.h"
#include "levels/brenn_1/knob_rotor_puzzle.h"
#include "levels/brenn_1/twin_grid_flip_puzzle.h"
#include "pages/page_root_mc.h"

namespace app {

runtime::ClassTable classTable(const platform::Settings& /*settings*/) {
  runtime::ClassTable table;

  // The shell.

  // The level engine.
  table.merge(engine::classes());

  // Level 1.
  table["KnobRotorPuzzle"] = runtime::makeClip<levels::brenn_1::KnobRotorPuzzle>;
  table["TwinGridFlipPuzzle"] = runtime::makeClip<levels::brenn_1::TwinGridFlipPuzzle>;

  // Level 2.

  // Level 3.

  // Pages and the puzzle collection.
  table["PageRootMc"] = runtime::makeClip<pages::PageRootMc>;

  return table;
}

}  // namespace app
