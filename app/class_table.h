// The classes that the symbols of packages may name.
#pragma once

#include "platform/settings.h"
#include "runtime/stage.h"

namespace app {

/// `settings` must outlive the clips.
runtime::ClassTable classTable(const platform::Settings& settings);

}  // namespace app
