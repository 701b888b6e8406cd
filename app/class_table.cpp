#include "app/class_table.h"

namespace app {

runtime::ClassTable classTable(const platform::Settings& /*settings*/) {
  runtime::ClassTable table;

  // The shell.

  // The level engine.

  // Level 1.

  // Level 2.

  // Level 3.

  // Pages and the puzzle collection.

  return table;
}

}  // namespace app
