// Raw bytes, as files and web requests carry them.
#pragma once

#include <string>
#include <string_view>

namespace platform {

using Bytes = std::string;
using ByteView = std::string_view;

}  // namespace platform
