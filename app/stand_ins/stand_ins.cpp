/*
 * Swaps the platform's three client pointers for local ones and puts the old ones back on
 * destruction.
 */
#include "app/stand_ins/stand_ins.h"

namespace app::stand_ins {

StandIns::StandIns(runtime::Stage& stage)
    : platform_(stage.platform()),
      before_(platform_),
      overlay_(stage),
      advertising_(stage, overlay_),
      analytics_(platform_),
      gameServices_(platform_, overlay_) {
  platform_.advertising = &advertising_;
  platform_.analytics = &analytics_;
  platform_.gameServices = &gameServices_;
}

StandIns::~StandIns() {
  platform_.advertising = before_.advertising;
  platform_.analytics = before_.analytics;
  platform_.gameServices = before_.gameServices;
}

bool StandIns::takeBackKey() {
  const bool taken = overlay_.shown();
  overlay_.close();
  return taken;
}

}  // namespace app::stand_ins
