#include "tools/contact_sheets/sheets.h"

#include <iostream>
#include <span>

#include "runtime/raster.h"

namespace contact_sheets {
namespace {

constexpr int kColumns = 3;
constexpr std::size_t kPerSheet = 9;
constexpr int kWidth = static_cast<int>(platform::kStageWidth);
constexpr int kHeight = static_cast<int>(platform::kStageHeight);
constexpr int kGap = 8;
constexpr int kCaptionHeight = 32;
constexpr double kCaptionSize = 20;
constexpr std::uint32_t kPaper = 0x202024;
constexpr std::uint32_t kInk = 0xF0F0F0;
constexpr std::uint32_t kWarningInk = 0xFF6060;

void draw(cairo_t* cairo, Snapshot& snapshot) {
  runtime::paint(cairo, snapshot.image, {});
  runtime::setColour(cairo, snapshot.overflowingTexts.empty() ? kInk : kWarningInk);
  cairo_set_font_size(cairo, kCaptionSize);
  cairo_move_to(cairo, 0, kHeight + kCaptionSize);
  cairo_show_text(cairo, snapshot.caption.c_str());
}

void writeSheet(const std::string& png, std::span<Snapshot> snapshots) {
  const int rows = (static_cast<int>(snapshots.size()) + kColumns - 1) / kColumns;
  platform::Image sheet = runtime::blankImage(kGap + kColumns * (kWidth + kGap),
                                              kGap + rows * (kHeight + kCaptionHeight));
  const runtime::Cairo paper = runtime::cairoOn(sheet);
  runtime::setColour(paper.get(), kPaper);
  cairo_paint(paper.get());

  std::cout << png << "\n";
  for (int index = 0; Snapshot & snapshot : snapshots) {
    const auto [row, column] = std::div(index++, kColumns);
    const runtime::Cairo cell = runtime::cairoOn(sheet);
    cairo_translate(cell.get(), kGap + column * (kWidth + kGap),
                    kGap + row * (kHeight + kCaptionHeight));
    draw(cell.get(), snapshot);
    for (const std::string& text : snapshot.overflowingTexts) {
      std::cout << "  " << snapshot.caption << ": \"" << text << "\" does not fit\n";
    }
  }
  if (cairo_surface_write_to_png(runtime::surfaceOn(sheet).get(), png.c_str()) !=
      CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + png);
  }
}

}  // namespace

Snapshot::Snapshot(driver::Driver& game, std::string caption)
    : image(runtime::blankImage(kWidth, kHeight)),
      caption(std::move(caption)),
      overflowingTexts(game.overflowingTexts()) {
  game.game().renderer().render(game.game().stage());
  platform::Image screen = game.device().canvas.screen();
  const double toUnits = 1 / runtime::kPixelsPerUnit;
  runtime::paint(runtime::cairoOn(image).get(), screen,
                 platform::Matrix::scaling(toUnits, toUnits));
}

void writeSheets(const platform::Path& stem, std::vector<Snapshot> snapshots) {
  std::span<Snapshot> rest(snapshots);
  for (int number = 1; !rest.empty(); ++number) {
    const std::size_t count = std::min(kPerSheet, rest.size());
    writeSheet(stem.string() + (number < 10 ? "-0" : "-") + std::to_string(number) + ".png",
               rest.first(count));
    rest = rest.subspan(count);
  }
}

}  // namespace contact_sheets
