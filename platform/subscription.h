// Ties a callback to its owner's lifetime.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// The only owner of a callback that a service will call later; the service holds it weakly.
/// Destroying or replacing the subscription cancels the call, also from inside the callback.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<void> callback) : callback_(std::move(callback)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void cancel() { callback_.reset(); }

 private:
  std::shared_ptr<void> callback_;
};

/// The listeners of one kind of report.
template <class... Args>
class Listeners {
 public:
  using Listener = std::function<void(Args...)>;

  Subscription add(Listener listener) {
    std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
    auto owned = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(owned);
    return Subscription(std::move(owned));
  }

  void notify(Args... args) const {
    // A copy, because a listener may add another.
    for (const auto& weak : std::vector(listeners_)) {
      if (const auto listener = weak.lock()) (*listener)(args...);
    }
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace platform
