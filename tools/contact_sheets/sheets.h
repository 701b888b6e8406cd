// Snapshots of the screen, and the numbered PNG sheets that they are laid out on.
#pragma once

#include <string>
#include <vector>

#include "tools/driver/driver.h"

namespace contact_sheets {

/// The screen at one pixel to the stage unit.
struct Snapshot {
  /// Draws the game as it stands.
  Snapshot(driver::Driver& game, std::string caption);

  platform::Image image;
  std::string caption;
  std::vector<std::string> overflowingTexts;
};

/// Writes `stem`-01.png, `stem`-02.png and so on, and prints their paths. A snapshot with a text
/// that does not fit has a red caption, and the text is printed too.
void writeSheets(const platform::Path& stem, std::vector<Snapshot> snapshots);

/// A picture of some part of the screen, with what it shows written under it.
struct Cell {
  platform::Image image;
  std::string caption;
};

/// Pictures side by side under a title. A red title marks a row that is not as it should be.
struct Row {
  std::string title;
  std::vector<Cell> cells;
  bool warning = false;
};

/// The same as writeSheets(), for rows.
void writeSheets(const platform::Path& stem, std::vector<Row> rows);

}  // namespace contact_sheets
