// The more-games buttons: the maker's store page, and the achievement for the first look at it.
#pragma once

#include "shell/context.h"
#include "shell/leave_app_question.h"
#include "shell/level_host.h"

namespace shell {

/// It outlives the title, because the banner goes on sliding when the title is left.
class MoreGamesOffer {
 public:
  MoreGamesOffer(const Context& context, LeaveAppQuestion& question, const LevelHost& host);

  /// The title's button. Its first use announces the achievement before it asks.
  void onclickmoreGames();
  /// The level map's button, which announces nothing.
  void offerAtOnce();
  /// Drops a question that waits behind the banner, and puts the banner away.
  void cancel() { context_.economy.banner.cutShort(); }

 private:
  /// Sends the analytics event.
  void report();
  void reachAchievement();
  void ask() { question_.askFun1(context_.settings.store.searchPage); }

  const Context& context_;
  LeaveAppQuestion& question_;
  const LevelHost& host_;
};

}  // namespace shell
