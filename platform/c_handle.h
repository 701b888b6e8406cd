// Ownership of a C library's objects.
#pragma once

#include <memory>

namespace platform {

template <auto destroy>
struct CDeleter {
  void operator()(auto* object) const { destroy(object); }
};

template <class Object, auto destroy>
using CHandle = std::unique_ptr<Object, CDeleter<destroy>>;

}  // namespace platform
