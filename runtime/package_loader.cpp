/*
 * Opens packages and hands their root clips to the caller's handlers. Loads from the app, from
 * bytes and from a URL all reach finishLater(), which posts a task that runs finish(); a download
 * must pass its integrity check first. One subscription holds whichever step is under way, the
 * request or the task.
 */
#include "runtime/package_loader.h"

#include "runtime/stage.h"

namespace runtime {

void PackageLoader::loadFromApp(const std::string& name, LoadHandlers handlers) {
  const auto path = stage_.platform().files.appDir() / name;
  finishLater([path] { return Package::open(path); }, std::move(handlers));
}

void PackageLoader::loadFromBytes(platform::Bytes bytes, LoadHandlers handlers) {
  // Moves the bytes out, so this opener can be called only once.
  finishLater([bytes = std::move(bytes)]() mutable { return Package::fromBytes(std::move(bytes)); },
              std::move(handlers));
}

void PackageLoader::loadFromUrl(const std::string& url, IntegrityCheck genuine,
                                const LoadHandlers& handlers) {
  platform::HttpRequest request{.url = url, .onProgress = handlers.onProgress};
  request.onComplete = [this, genuine = std::move(genuine), handlers](platform::Bytes body) {
    if (genuine(body)) return loadFromBytes(std::move(body), handlers);
    // A failure travels as an opener that throws, so that finish() reports it in the same way as a
    // package that does not open.
    finishLater([]() -> std::shared_ptr<const Package> { throw PackageError("not genuine"); },
                handlers);
  };
  request.onError = [this, handlers](const std::string& reason) {
    finishLater([reason]() -> std::shared_ptr<const Package> { throw PackageError(reason); },
                handlers);
  };
  loading_ = true;
  pending_ = stage_.platform().http.get(std::move(request));
}

void PackageLoader::cancel() {
  pending_.cancel();
  loading_ = false;
}

void PackageLoader::finishLater(Opener open, LoadHandlers handlers) {
  loading_ = true;
  pending_ = stage_.platform().tasks.post(
      [this, open = std::move(open), handlers = std::move(handlers)] { finish(open, handlers); });
}

void PackageLoader::finish(const Opener& open, const LoadHandlers& handlers) {
  // Cleared before the handlers run, so that one of them can start another load and loading() then
  // stays true.
  loading_ = false;
  try {
    handlers.onComplete(stage_.makeRoot(open()));
  } catch (const PackageError& error) {
    if (handlers.onError) handlers.onError(error.what());
  }
}

}  // namespace runtime
