/*
 * Joins the members into the one Platform that the game gets, and runs pending work to its end on
 * request. A file system, canvas or sound output given in the options takes the place of the
 * built-in one.
 */
#include "platform/headless/headless_platform.h"

namespace platform::headless {

// Members are built in the order of their declaration, so realFileOperations exists before files,
// and `services` comes last, after all that it is given.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : clock(options.unixTimeAtStart),
      random(options.seed),
      files(options.fileOperations ? *options.fileOperations : realFileOperations,
            options.directories),
      storagePermission(tasks, options.permissionGranted),
      services{clock,
               random,
               options.canvas ? *options.canvas : canvas,
               input,
               options.audio ? *options.audio : audio,
               files,
               storagePermission,
               http,
               links,
               app,
               device,
               tasks,
               nullptr,
               &analytics,
               &gameServices} {}

void HeadlessPlatform::settle() {
  constexpr std::chrono::milliseconds kLongestSleep{100};
  for (services.poll(); services.busy(); services.poll()) {
    // Sleeps only when no task is queued, since a wait for the network would just hold a task up.
    if (tasks.empty()) http.waitForActivity(kLongestSleep);
  }
}

}  // namespace platform::headless
