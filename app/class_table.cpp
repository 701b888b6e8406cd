#include "app/class_table.h"

#include "engine/classes.h"
#include "pages/page_root_mc.h"

namespace app {

runtime::ClassTable classTable(const platform::Settings& /*settings*/) {
  runtime::ClassTable table;

  // The shell.

  // The level engine.
  table.merge(engine::classes());

  // Level 1.

  // Level 2.

  // Level 3.

  // Pages and the puzzle collection.
  table["PageRootMc"] = runtime::makeClip<pages::PageRootMc>;

  return table;
}

}  // namespace app
