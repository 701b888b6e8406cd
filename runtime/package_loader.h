// Loads a package in the background and makes its root clip.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/bytes.h"
#include "platform/subscription.h"
#include "runtime/clip.h"

namespace runtime {

/// A load ends with exactly one call of `onComplete` or `onError`, never from inside the call that
/// started it. Only `onComplete` is required.
struct LoadHandlers {
  /// The root's scripts run when it is added to a parent. A PackageError thrown from here, as by a
  /// root that finds its package incomplete, goes to `onError`.
  std::function<void(std::unique_ptr<Clip> root)> onComplete;
  std::function<void(const std::string& reason)> onError;
  std::function<void(std::size_t loaded, std::size_t total)> onProgress;
};

/// One load at a time: starting another, cancel() and destruction drop the one under way.
class PackageLoader {
 public:
  /// Tells whether downloaded bytes are genuine.
  using IntegrityCheck = std::function<bool(platform::ByteView)>;

  explicit PackageLoader(Stage& stage) : stage_(stage) {}

  void loadFromApp(const std::string& name, LoadHandlers handlers);
  void loadFromUrl(const std::string& url, IntegrityCheck genuine, const LoadHandlers& handlers);
  void loadFromBytes(platform::Bytes bytes, LoadHandlers handlers);
  void cancel();
  bool loading() const { return loading_; }

 private:
  using Opener = std::function<std::shared_ptr<const Package>()>;

  void finishLater(Opener open, LoadHandlers handlers);
  void finish(const Opener& open, const LoadHandlers& handlers);

  Stage& stage_;
  platform::Subscription pending_;
  bool loading_ = false;
};

}  // namespace runtime
