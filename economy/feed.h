// Fetches the small XML files that announce updates and promotions.
#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>

#include "platform/platform.h"

namespace economy {

/// The address with a query that no cache has seen: the milliseconds since the app started.
std::string uncached(const platform::Platform& platform, const std::string& url);

/// Calls `onFeed` with the root element. An answer that fails, is too long or is no well-formed XML
/// is ignored.
platform::Subscription fetchFeed(platform::Platform& platform, const std::string& url,
                                 std::function<void(pugi::xml_node root)> onFeed);

}  // namespace economy
