/*
 * Downloads an XML document within a size and a time limit, parses it and passes its root to the
 * caller. A fresh query on each address keeps caches from answering.
 */
#include "economy/feed.h"

#include <utility>

namespace economy {
namespace {

constexpr std::size_t kMaxFeedBytes = 64 << 10;
constexpr std::chrono::seconds kFeedTimeLimit{30};

}  // namespace

std::string uncached(const platform::Platform& platform, const std::string& url) {
  // At 1500 ms this appends "?1500", so `url` must not have a query of its own.
  return url + "?" + std::to_string(platform.clock.sinceStart().count());
}

platform::Subscription fetchFeed(platform::Platform& platform, const std::string& url,
                                 std::function<void(pugi::xml_node)> onFeed) {
  return platform.http.get({.url = uncached(platform, url),
                            .maxBytes = kMaxFeedBytes,
                            .timeLimit = kFeedTimeLimit,
                            .onComplete = [onFeed = std::move(onFeed)](platform::Bytes body) {
                              // The document ends with this callback and its nodes with it, so
                              // `onFeed` must copy whatever it wants to keep.
                              pugi::xml_document document;
                              if (document.load_buffer(body.data(), body.size())) {
                                onFeed(document.document_element());
                              }
                            }});
}

}  // namespace economy
