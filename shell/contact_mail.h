// The mail that a player sends to the maker.
#pragma once

#include <string>

#include "platform/device.h"
#include "platform/settings.h"

namespace shell {

/// A mailto address with the subject filled in, and a body that names the device and the version.
std::string contactMail(const platform::Settings& settings, const platform::Device& device);

}  // namespace shell
