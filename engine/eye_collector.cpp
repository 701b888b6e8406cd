/*
 * Keeps the Eye in step with the level's flags, which are the one record of the pieces found.
 * enter() places the room's pieces and CountFun() redraws the Eye from the flags. Collecting a
 * piece sets its flag, lets it fly to the Eye and then enters the view again.
 */
#include "engine/eye_collector.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::chrono::milliseconds kFlightTime{500};
constexpr double kScaleOnArrival = 0.5;
constexpr int kFolded = 2;
constexpr int kActive = 2;

}  // namespace

void EyeCollector::enter(const ViewRule& room) {
  if (!level_.table.eye) {
    for (const char* name : {"Eye", "finobj"}) {
      if (Clip* unused = level_.gameMc.find(name)) unused->visible = false;
    }
    // Without an Eye rule CountFun() must not run, since it reads that rule.
    return;
  }
  for (const EyeRule::Piece& rule : level_.table.eye->pieces) {
    if (rule.room != room.label) continue;
    Clip& piece = level_.gameMc[rule.name];
    piece.visible = !level_.state.isSet(rule.flag);
    piece.on(On::kPress, [this, &piece, &rule] { collect(piece, rule); });
  }
  level_.gameMc["glo"].visible = false;
  level_.gameMc["Eye"].glow.reset();
  CountFun();
}

void EyeCollector::CountFun() {
  const EyeRule& rule = *level_.table.eye;
  Clip& eye = level_.gameMc["Eye"];
  Clip& partner = level_.gameMc["finobj"];
  const bool welded = level_.state.checkvariables(rule.hiddenOnce);
  // Each of the two is hidden while the other is folded, so folding one away leaves the other's
  // place free until a second click.
  eye.visible = !welded && partner.frame() != kFolded;
  partner.visible = !welded && rule.partnerFolds && eye.frame() != kFolded;
  partner.on(On::kClick, [this, &partner] { finobjfun(partner); });

  eye["txt"].setText(std::to_string(count()));
  eye["E1"].gotoAndStop(complete() ? kActive : 1);
  if (complete()) {
    // A complete Eye no longer folds on a click, as a press on it now leads to the rule's view.
    eye.off(On::kClick);
    eye["E1"].on(On::kPress, [this, &rule] {
      beckon(false);
      level_.show(rule.view);
    });
  } else {
    eye.on(On::kClick, [this, &eye] { finobjfun(eye); });
  }
  beckon(complete() && eye.visible);
}

void EyeCollector::beckon(bool beckons) {
  Clip* loop = level_.gameMc.find("Eye.E1.beckon");
  if (!loop) return;
  if (!beckons) {
    loop->gotoAndStop(1);
  } else if (!loop->playing()) {
    loop->gotoAndPlay(1);
  }
}

void EyeCollector::finobjfun(Clip& clicked) {
  clicked.gotoAndStop(clicked.frame() == kFolded ? 1 : kFolded);
  CountFun();
}

void EyeCollector::collect(Clip& piece, const EyeRule::Piece& rule) {
  // The flag is set and stored before the flight starts, so the piece counts even if the flight
  // never ends. complete() below already includes it.
  level_.state.set(rule.flag);
  if (complete()) level_.state.set("open5");
  level_.store();

  Clip& eye = level_.gameMc["Eye"];
  if (rule.glow) {
    eye.glow = runtime::Glow{.colour = *rule.glow, .inner = true};
  } else {
    level_.gameMc["glo"].visible = true;
  }
  level_.enablefalse(piece);
  piece.lifted = true;
  piece.tween(kFlightTime, {.position = piece.positionOf(eye), .scale = kScaleOnArrival}, [this] {
    level_.enabletrue();
    // Entering again hides the collected piece, clears the glow and updates the count.
    enter(*level_.view());
  });
}

int EyeCollector::count() const {
  return static_cast<int>(std::ranges::count_if(
      level_.table.eye->pieces, [this](auto& piece) { return level_.state.isSet(piece.flag); }));
}

}  // namespace engine
