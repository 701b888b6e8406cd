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

}  // namespace contact_sheets
