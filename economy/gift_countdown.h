// The wait between two daily gifts, and the gift box and the timer that show it.
#pragma once

#include "economy/context.h"

namespace economy {

class GiftCountdown {
 public:
  explicit GiftCountdown(const Context& context);

  /// Begins the wait now. The caller stores it, together with the coins.
  void beginWait();
  /// Works out from the wall clock what is left of the wait, and counts that down.
  void Gifttimer();
  void stop() { ticking_.cancel(); }
  void showAvailability();

 private:
  void startTicking();
  /// One second passes.
  void GstimerT();
  void showRemainder(int seconds);
  void endWait();

  const Context& context_;
  Clip& mcGiftBox_;
  Clip& GiftTimer_;
  runtime::Timer ticking_;
};

}  // namespace economy
