// Makes the zip that a package is.
#pragma once

#include <map>
#include <string>

#include "platform/bytes.h"

namespace archive {

using Entries = std::map<std::string, platform::Bytes>;

/// The same entries give the same bytes, whenever and wherever. Throws std::runtime_error.
platform::Bytes zipOf(const Entries& entries);

}  // namespace archive
