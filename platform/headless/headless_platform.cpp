#include "platform/headless/headless_platform.h"

namespace platform::headless {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : clock(options.unixTimeAtStart),
      random(options.seed),
      files(options.fileOperations ? *options.fileOperations : realFileOperations,
            options.directories),
      storagePermission(tasks, options.permissionGranted) {}

void HeadlessPlatform::settle() {
  constexpr std::chrono::milliseconds kLongestSleep{100};
  for (services.poll(); services.busy(); services.poll()) {
    if (tasks.empty()) http.waitForActivity(kLongestSleep);
  }
}

}  // namespace platform::headless
