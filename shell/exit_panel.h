// What the back key opens: quit, stay, back up now, or look at another game.
#pragma once

#include "shell/backup.h"
#include "shell/context.h"
#include "shell/leave_app_question.h"
#include "shell/level_host.h"

namespace shell {

class ExitPanel {
 public:
  /// `storeProgress` writes the save file with all that is still only in memory.
  ExitPanel(const Context& context, const LevelHost& host, Backup& backup,
            LeaveAppQuestion& question, runtime::Action storeProgress);

  /// From now on the back key opens and closes the panel.
  void listen();

 private:
  void hide() { panel_.visible = false; }
  void buttonPressed();
  void drawPicture();
  void quitFun();
  void backUpNow();
  /// The picture of another game was pressed.
  void onclickeeFF();

  const Context& context_;
  const LevelHost& host_;
  Backup& backup_;
  LeaveAppQuestion& question_;
  runtime::Action storeProgress_;
  runtime::Clip& panel_;
  platform::Subscription backKey_;
};

}  // namespace shell
