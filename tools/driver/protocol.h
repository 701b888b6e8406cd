// The driver's line protocol (docs/driver.md).
#pragma once

#include <string>

#include "tools/driver/driver.h"

namespace driver {

/// Carries out one command, and gives its one line of JSON.
std::string answer(Driver& driver, std::string line);

}  // namespace driver
