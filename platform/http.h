// Web requests that never block a frame.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/bytes.h"
#include "platform/subscription.h"

namespace platform {

/// A GET. It ends with exactly one call of `onComplete` or `onError`; any callback may be empty.
struct HttpRequest {
  /// Anything but an absolute http or https address is an error, and nothing is sent.
  std::string url;
  std::size_t maxBytes = 64 << 20;
  std::chrono::milliseconds timeLimit = std::chrono::minutes(5);

  /// `total` is 0 when the server does not tell.
  std::function<void(std::size_t loaded, std::size_t total)> onProgress;
  std::function<void(Bytes body)> onComplete;
  std::function<void(const std::string& reason)> onError;
};

class Http {
 public:
  virtual ~Http() = default;

  /// Dropping the subscription cancels the request.
  virtual Subscription get(HttpRequest request) = 0;
  /// Moves the requests on without waiting. Every callback is called from here.
  virtual void poll() = 0;
  virtual bool busy() const = 0;
};

}  // namespace platform
