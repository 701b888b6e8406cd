/*
 * Copies the game's screen into pictures and lays them out with captions on numbered PNG files. A
 * Snapshot renders the stage when it is constructed and keeps its own image, so the game can move
 * on before the sheets are written. Both forms of writeSheets() go through writeAll(), which cuts
 * the list into portions; the writeSheet() for that type then sizes a blank image to fit, paints
 * the paper, draws each entry and saves the file.
 */
#include "tools/contact_sheets/sheets.h"

#include <iostream>
#include <span>

#include "runtime/raster.h"

namespace contact_sheets {
namespace {

constexpr int kColumns = 3;
// Three full rows of kColumns.
constexpr std::size_t kPerSheet = 9;
constexpr int kWidth = static_cast<int>(platform::kStageWidth);
constexpr int kHeight = static_cast<int>(platform::kStageHeight);
constexpr int kGap = 8;
constexpr int kCaptionHeight = 32;
constexpr double kCaptionSize = 20;
constexpr std::uint32_t kPaper = 0x202024;
constexpr std::uint32_t kInk = 0xF0F0F0;
constexpr std::uint32_t kWarningInk = 0xFF6060;
constexpr std::size_t kRowsPerSheet = 8;
constexpr int kCellCaptionHeight = 26;
constexpr double kCellCaptionSize = 16;

// Draws at the origin, so the caller must first move the context to the cell.
void draw(cairo_t* cairo, Snapshot& snapshot) {
  runtime::paint(cairo, snapshot.image, {});
  runtime::setColour(cairo, snapshot.overflowingTexts.empty() ? kInk : kWarningInk);
  cairo_set_font_size(cairo, kCaptionSize);
  // The y given to cairo is the text's baseline: 20 below the picture, which leaves 12 of the
  // caption's 32 for the tails of letters.
  cairo_move_to(cairo, 0, kHeight + kCaptionSize);
  cairo_show_text(cairo, snapshot.caption.c_str());
}

void write(platform::Image& sheet, const std::string& png) {
  if (cairo_surface_write_to_png(runtime::surfaceOn(sheet).get(), png.c_str()) !=
      CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + png);
  }
}

// Pads to two digits, so that names sort in order up to 99: 7 gives "-07" and 12 gives "-12".
std::string numbered(const platform::Path& stem, int number) {
  return stem.string() + (number < 10 ? "-0" : "-") + std::to_string(number) + ".png";
}

void writeSheet(const std::string& png, std::span<Snapshot> snapshots) {
  // Rounds up, so that a part-filled row has its place: 7 snapshots give (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(snapshots.size()) + kColumns - 1) / kColumns;
  platform::Image sheet = runtime::blankImage(kGap + kColumns * (kWidth + kGap),
                                              kGap + rows * (kHeight + kCaptionHeight));
  const runtime::Cairo paper = runtime::cairoOn(sheet);
  runtime::setColour(paper.get(), kPaper);
  cairo_paint(paper.get());

  std::cout << png << "\n";
  for (int index = 0; Snapshot & snapshot : snapshots) {
    // Fills row by row: index 4 is row 1, column 1, both counted from 0.
    const auto [row, column] = std::div(index++, kColumns);
    // A fresh context for each cell, so that the translations do not add up.
    const runtime::Cairo cell = runtime::cairoOn(sheet);
    cairo_translate(cell.get(), kGap + column * (kWidth + kGap),
                    kGap + row * (kHeight + kCaptionHeight));
    draw(cell.get(), snapshot);
    for (const std::string& text : snapshot.overflowingTexts) {
      std::cout << "  " << snapshot.caption << ": \"" << text << "\" does not fit\n";
    }
  }
  write(sheet, png);
}

// One gap before the first picture and one after each: two pictures 100 wide give 8 + 108 + 108 =
// 224.
int widthOf(const Row& row) {
  int width = kGap;
  for (const Cell& cell : row.cells) width += cell.image.width + kGap;
  return width;
}

// The tallest picture decides: at 100 high, the row takes 32 + 100 + 26 = 158.
int heightOf(const Row& row) {
  int height = 0;
  for (const Cell& cell : row.cells) height = std::max(height, cell.image.height);
  return kCaptionHeight + height + kCellCaptionHeight;
}

void writeSheet(const std::string& png, std::span<Row> rows) {
  int width = 0;
  int height = kGap;
  // A first pass only measures, because the image needs its full size before anything is drawn.
  for (const Row& row : rows) {
    width = std::max(width, widthOf(row));
    height += heightOf(row) + kGap;
  }
  platform::Image sheet = runtime::blankImage(width, height);
  const runtime::Cairo paper = runtime::cairoOn(sheet);
  runtime::setColour(paper.get(), kPaper);
  cairo_paint(paper.get());

  std::cout << png << "\n";
  int top = kGap;
  for (Row& row : rows) {
    runtime::setColour(paper.get(), row.warning ? kWarningInk : kInk);
    cairo_set_font_size(paper.get(), kCaptionSize);
    cairo_move_to(paper.get(), kGap, top + kCaptionSize);
    cairo_show_text(paper.get(), row.title.c_str());
    int left = kGap;
    for (Cell& cell : row.cells) {
      runtime::paint(paper.get(), cell.image,
                     platform::Matrix::translation({1.0 * left, 1.0 * top + kCaptionHeight}));
      // The title may have left the warning colour set.
      runtime::setColour(paper.get(), kInk);
      cairo_set_font_size(paper.get(), kCellCaptionSize);
      // Pictures line up at the top, and each caption sits under its own picture, not under the
      // tallest.
      cairo_move_to(paper.get(), left, top + kCaptionHeight + cell.image.height + kCellCaptionSize);
      cairo_show_text(paper.get(), cell.caption.c_str());
      left += cell.image.width + kGap;
    }
    // Must advance by the same sum as the measuring pass, or the rows would not fit the image.
    top += heightOf(row) + kGap;
  }
  write(sheet, png);
}

template <class Shown>
void writeAll(const platform::Path& stem, std::vector<Shown> shown, std::size_t perSheet) {
  // The spans point into `shown`, which this function owns until the last sheet is written. At 9
  // to a sheet, 20 snapshots give sheets of 9, 9 and 2; an empty list writes no file.
  std::span<Shown> rest(shown);
  for (int number = 1; !rest.empty(); ++number) {
    const std::size_t count = std::min(perSheet, rest.size());
    writeSheet(numbered(stem, number), rest.first(count));
    rest = rest.subspan(count);
  }
}

}  // namespace

Snapshot::Snapshot(driver::Driver& game, std::string caption)
    : image(runtime::blankImage(kWidth, kHeight)),
      caption(std::move(caption)),
      overflowingTexts(game.overflowingTexts()) {
  // Drawn now, so that the canvas read on the next line shows the game's present state and not its
  // last drawn frame.
  game.game().renderer().render(game.game().stage());
  platform::Image screen = game.device().canvas.screen();
  // The canvas has kPixelsPerUnit pixels to a unit, so its picture is scaled by the inverse: at 2,
  // by a half.
  const double toUnits = 1 / runtime::kPixelsPerUnit;
  runtime::paint(runtime::cairoOn(image).get(), screen,
                 platform::Matrix::scaling(toUnits, toUnits));
}

void writeSheets(const platform::Path& stem, std::vector<Snapshot> snapshots) {
  writeAll(stem, std::move(snapshots), kPerSheet);
}

void writeSheets(const platform::Path& stem, std::vector<Row> rows) {
  writeAll(stem, std::move(rows), kRowsPerSheet);
}

}  // namespace contact_sheets
