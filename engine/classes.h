// The classes that every level package may name.
#pragma once

#include "runtime/stage.h"

namespace engine {

runtime::ClassTable classes();

}  // namespace engine
