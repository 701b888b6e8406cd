// The curves that tweens and keyframes follow.
#pragma once

#include <cmath>

namespace runtime {

enum class Ease { kQuadOut, kQuadIn, kSmooth, kExpoOut, kLinear, kHold };

/// How much of the way has been covered at time `t`; both run from 0 to 1.
inline double eased(Ease ease, double t) {
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kQuadOut:
      return t * (2 - t);
    case Ease::kQuadIn:
      return t * t;
    case Ease::kSmooth:
      return t * t * (3 - 2 * t);
    case Ease::kExpoOut:
      return 1 - std::exp2(-10 * t);
    case Ease::kHold:
      return 0;
    case Ease::kLinear:
      break;
  }
  return t;
}

}  // namespace runtime
