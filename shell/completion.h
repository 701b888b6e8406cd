// The bookkeeping when a level has been finished.
#pragma once

#include "shell/backup.h"
#include "shell/context.h"

namespace shell {

class Completion {
 public:
  Completion(const Context& context, Backup& backup) : context_(context), backup_(backup) {}

  /// `timeValue` is the seconds that the level took. `mccs` is the place for the badge in its
  /// completion panel; a level without one does not open the next.
  void shared_object(int level, int timeValue, runtime::Clip* mccs);
  void Calc_total_levels();

 private:
  void More_object(int level, int timeValue, runtime::Clip* mccs);

  const Context& context_;
  Backup& backup_;
};

}  // namespace shell
