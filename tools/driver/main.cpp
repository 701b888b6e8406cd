// tarnwick-drive: plays the game by commands from standard input (docs/driver.md).
#include <iostream>

#include "app/options.h"
#include "app/settings.h"
#include "platform/desktop/desktop_platform.h"
#include "tools/driver/protocol.h"

namespace {

void drive(const app::Options& options) {
  const platform::Path folder = app::programDirectory();
  const platform::Path packages = folder / "packages";
  platform::headless::HeadlessOptions device{
      .directories = options.home ? platform::Directories::under(*options.home, packages)
                                  : platform::desktop::userDirectories(packages),
      .permissionGranted = options.permissionGranted};
  // An option that was not given leaves the device's own default.
  device.seed = options.seed.value_or(device.seed);
  device.unixTimeAtStart = options.clock.value_or(device.unixTimeAtStart);

  driver::Driver driver(device, app::loadSettings(folder / "settings.toml", options.settings));
  for (std::string line; std::getline(std::cin, line);) {
    // std::endl flushes, so a program that waits for each answer before its next command gets it
    // at once through a pipe.
    std::cout << driver::answer(driver, line) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    drive(app::parseOptions(app::Program::kDriver, {argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& error) {
    // A command that fails with a runtime error is answered on standard output and the loop goes
    // on. What arrives here ends the run with status 1, such as an exception thrown while starting
    // up.
    std::cerr << "tarnwick-drive: " << error.what() << "\n";
    return 1;
  }
}
