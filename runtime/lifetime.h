// Who a timer, a tween, a listener or a lock belongs to, and references that notice an end.
#pragma once

#include <memory>

namespace runtime {

/// Expires when its owner ends.
using Lease = std::weak_ptr<const void>;

/// Whatever was started for an owner ends with it. A clip is one; any other class can hold one.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  bool alive() const { return token_ != nullptr; }
  Lease lease() const { return token_; }

 protected:
  void end() { token_.reset(); }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// A pointer to a clip that becomes null once the clip has been removed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object), lease_(object ? object->lease() : Lease()) {}

  T* get() const { return lease_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  Lease lease_;
};

}  // namespace runtime
