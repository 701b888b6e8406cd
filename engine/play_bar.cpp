/*
 * Joins the bar's buttons to the clock, the sound panel and the pause overlay. The constructor
 * builds these parts, and interaction() and removel() then switch the clock and two of the buttons
 * on and off. Frame 2 of the overlay marks a pause on screen, while objCommon.pausevar is what the
 * clock reads at each tick.
 */
#include "engine/play_bar.h"

namespace engine {
namespace {

constexpr int kOverlayShown = 2;

Clip& addBar(Level& level) {
  Clip& bar = level.gameMc["mcGamePlayUiContainer"].add("fGamePlayUI", "mcGamePlayUI");
  bar.gotoAndStop(kTouchLayout);
  bar["GameMsg"].visible = false;
  return bar;
}

}  // namespace

// The order of the members matters: the bar's clip must exist before clock_ takes its `timeText`.
PlayBar::PlayBar(Level& level)
    : level_(level),
      mcGamePlayUI_(addBar(level)),
      pauseMc_(level.gameMc.add("PauseUI", "pauseMc")),
      soundmc_(level, [this] { SupFun(); }),
      clock_(level, mcGamePlayUI_["timeText"]) {
  // First what odd art can make throw: no listener may be left behind by a bar that never was.
  SupFun();
  soundmc_.Soundinit();
  // This listener and the overlay's are set here and not in interaction(), so removel() leaves
  // them in place.
  mcGamePlayUI_["coinT"].on(On::kClick, [this] { level_.objCommon.rootAccess->earnCoins(); });
  pauseMc_.on(On::kPress, [this] {
    // Back to frame 1 first, because unpause() does nothing while frame 2 shows.
    pauseMc_.gotoAndStop(1);
    unpause();
  });
}

void PlayBar::interaction() {
  clock_.start();
  mcGamePlayUI_["btnMute"].on(On::kClick, [this] { soundmc_.panel().visible = true; });
  mcGamePlayUI_["pausebut"].on(On::kPress, [this] { pauseGame(); });
}

void PlayBar::removel() {
  clock_.stop();
  mcGamePlayUI_["btnMute"].off(On::kClick);
  mcGamePlayUI_["pausebut"].off(On::kPress);
}

void PlayBar::pauseGame() {
  level_.objCommon.pausevar = true;
  pauseMc_.gotoAndStop(kOverlayShown);
  level_.stopAllSounds();
}

void PlayBar::unpause() {
  if (pauseMc_.frame() == kOverlayShown) return;
  level_.objCommon.funpausegame();
  if (level_.objCommon.bgsoundon()) soundmc_.Soundinit();
}

void PlayBar::removePanels() {
  if (pauseMc_.frame() == kOverlayShown) level_.objCommon.funpausegame();
  pauseMc_.remove();
  soundmc_.panel().remove();
}

void PlayBar::showItemName(int item) {
  const runtime::Symbol* names = mcGamePlayUI_.package().library().exported(itemNameSymbol(item));
  // A language index below 1 falls back to the first row, so `row - 1` cannot be negative.
  const int row = std::max(1, platform::languageIndex(level_.objCommon.languge));
  const bool named = level_.table.itemNames.contains(item);
  mcGamePlayUI_["txtObject"].setText(named ? names->text->contents[row - 1] : "");
}

void PlayBar::updatecoins() {
  mcGamePlayUI_["coinT.txtCoins"].setText(std::to_string(level_.objCommon.coins()));
}

void PlayBar::SupFun() {
  const bool silent = !level_.objCommon.effctsound() && !level_.objCommon.bgsoundon();
  mcGamePlayUI_["btnMute"].gotoAndStop(silent ? 2 : 1);
}

}  // namespace engine
