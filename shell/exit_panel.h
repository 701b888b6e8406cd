// What the back key opens: quit, stay, back up now, or look at another game.
#pragma once

#include "shell/backup.h"
#include "shell/context.h"
#include "shell/leave_app_question.h"
#include "shell/level_host.h"

namespace shell {

class ExitPanel {
 public:
  ExitPanel(const Context& context, LevelHost& host, Backup& backup, LeaveAppQuestion& question);

  /// From now on the back key opens and closes the panel.
  void listen();
  void hide() { context_.hide("exit_panel"); }

 private:
  void buttonPressed();
  void drawPicture();
  void quitFun();
  void backUpNow();
  /// The picture of another game was pressed.
  void onclickeeFF();

  const Context& context_;
  LevelHost& host_;
  Backup& backup_;
  LeaveAppQuestion& question_;
  runtime::Clip& panel_;
  platform::Subscription backKey_;
};

}  // namespace shell
