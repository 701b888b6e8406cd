/*
 * Reads TOML files into a Settings object through small Reader functions, each bound to the field
 * it fills. Readers for tables and lists are composed of simpler ones, so wholeFile mirrors the
 * layout of the file as one nested expression. A reader runs only for a key that is present, which
 * is why a second file can be laid over the first. A problem is thrown as one line that names the
 * file and the line in it.
 */
#include "app/settings.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/number_text.h"
#include "platform/url.h"

namespace app {
namespace {

// 1,048,576 bytes, passed as the limit when a settings file is read.
constexpr std::size_t kMaxFileBytes = 1 << 20;
/// A SHA-256 digest and an Ed25519 public key are both this long.
constexpr std::size_t kHexDigits = 64;

// Dereferences the path of the region, so the document must have been parsed with a file name, as
// layOver does.
[[noreturn]] void refuse(const toml::source_region& where, const std::string& problem) {
  std::string line = *where.path + ":" + std::to_string(where.begin.line) + ": " + problem;
  // A quoted key can contain a line break, and the message must stay on one line.
  std::ranges::replace(line, '\n', ' ');
  throw std::runtime_error(line);
}

/// Takes the value of one key, named in full for the messages, into its place.
using Reader = std::function<void(const toml::node&, const std::string& name)>;

// The reader holds a reference to `place`, so it must not be run after the Settings object is
// gone. The same goes for the readers below.
Reader text(std::string& place) {
  return [&place](const toml::node& node, const std::string& name) {
    if (!node.is_string()) refuse(node.source(), name + " must be a text in quotes");
    place = node.as_string()->get();
  };
}

Reader hexOrEmpty(std::string& place) {
  return [&place](const toml::node& node, const std::string& name) {
    // The field is written before it is checked. A refused value does stay in it, but the
    // exception then discards the whole Settings object.
    text(place)(node, name);
    // The parameter is unsigned because std::isxdigit is undefined for a negative char, which a
    // byte outside ASCII can be.
    const bool hex = std::ranges::all_of(place, [](unsigned char c) { return std::isxdigit(c); });
    if (!place.empty() && (!hex || place.size() != kHexDigits)) {
      refuse(node.source(), name + " must be " + std::to_string(kHexDigits) + " hex digits");
    }
    // Lower case gives one spelling to each value, so "AB" and "ab" end up equal.
    for (char& digit : place) digit = static_cast<char>(std::tolower(digit));
  };
}

/// An empty one leads nowhere; any other that is not a web address could never be reached.
Reader webAddressOrEmpty(std::string& place) {
  return [&place](const toml::node& node, const std::string& name) {
    text(place)(node, name);
    if (!place.empty() && !platform::isWebAddress(place)) {
      refuse(node.source(), name + " must be an http or https address, or empty");
    }
  };
}

/// An address that paths are appended to, given `ending` whether or not it was written with a
/// slash.
Reader baseAddress(std::string& place, const char* ending) {
  // With the ending "/", both "host/api" and "host/api/" become "host/api/"; with the ending ""
  // both become "host/api". An empty address stays empty, so it cannot turn into a bare "/".
  return [&place, ending](const toml::node& node, const std::string& name) {
    webAddressOrEmpty(place)(node, name);
    if (place.ends_with('/')) place.pop_back();
    if (!place.empty()) place += ending;
  };
}

const toml::table& asTable(const toml::node& node, const std::string& name) {
  if (!node.is_table()) refuse(node.source(), name + " must be a table");
  return *node.as_table();
}

// Walks the keys of the file, not those of the map. A key that the file leaves out keeps its
// earlier value without complaint, while a key that the map lacks is refused, which catches
// misspelt settings.
Reader table(std::map<std::string, Reader> readers) {
  return [readers = std::move(readers)](const toml::node& node, const std::string& name) {
    for (const auto& [key, value] : asTable(node, name)) {
      const std::string keyText(key.str());
      // The top level has an empty name, so its keys get no leading dot: "servers", then
      // "servers.level".
      const std::string fullName = name.empty() ? keyText : name + "." + keyText;
      const auto reader = readers.find(keyText);
      if (reader == readers.end()) refuse(key.source(), "there is no setting " + fullName);
      reader->second(value, fullName);
    }
  };
}

// `entry` makes the reader for one place, and the array's type fixes the length. A list must be
// given in full, so an overlay cannot change one text alone. Where the entries are tables, as in
// exit_games, a key left out of an entry keeps the earlier value at that position.
template <class Entry, std::size_t count>
Reader list(std::array<Entry, count>& places, Reader (*entry)(Entry&)) {
  return [&places, entry](const toml::node& node, const std::string& name) {
    const toml::array* entries = node.as_array();
    if (!entries || entries->size() != count) {
      refuse(node.source(), name + " must be a list of " + std::to_string(count));
    }
    // Entries share the name of the list; the line number in a message tells them apart.
    for (std::size_t i = 0; i < count; ++i) entry(places[i])((*entries)[i], name);
  };
}

Reader levelDigests(std::map<int, std::string>& digests) {
  return [&digests](const toml::node& node, const std::string& name) {
    for (const auto& [key, value] : asTable(node, name)) {
      // A key that is not a number becomes 0 and is refused along with 0 and negative numbers.
      const int level = platform::numberIn<int>(key.str()).value_or(0);
      if (level < 1) {
        refuse(key.source(), "the keys of " + name + " must be level numbers");
      }
      // Indexing creates the entry or finds the earlier one. An overlay that names level 3 alone
      // replaces that digest and leaves the other levels as they were.
      hexOrEmpty(digests[level])(value, name + "." + std::to_string(level));
    }
  };
}

Reader exitGame(Settings::ExitGame& game) {
  return table({{"tag", text(game.tag)}, {"page", webAddressOrEmpty(game.page)}});
}

// The map from keys in the file to fields. A new setting needs its line here, or a file that uses
// it is refused.
Reader wholeFile(Settings& s) {
  return table({
      {"version", text(s.version)},
      {"app_id", text(s.appId)},
      {"promotion_public_key", hexOrEmpty(s.promotionPublicKey)},
      {"exit_games", list(s.exitGames, exitGame)},
      {"level_digests", levelDigests(s.levelDigests)},
      {"servers", table({
                      {"level", baseAddress(s.servers.level, "/")},
                      {"promotion", baseAddress(s.servers.promotion, "/")},
                      {"version", baseAddress(s.servers.version, "/")},
                      {"walkthrough", baseAddress(s.servers.walkthrough, "")},
                  })},
      {"store", table({
                    {"title", text(s.store.title)},
                    {"app_id", text(s.store.appId)},
                    {"page", webAddressOrEmpty(s.store.page)},
                    {"search_page", webAddressOrEmpty(s.store.searchPage)},
                    {"new_release_page", webAddressOrEmpty(s.store.newReleasePage)},
                    {"other_game_pages", list(s.store.otherGamePages, webAddressOrEmpty)},
                })},
      {"pages", table({
                    {"feedback", webAddressOrEmpty(s.pages.feedback)},
                    {"promo_code", webAddressOrEmpty(s.pages.promoCode)},
                    {"twitter", webAddressOrEmpty(s.pages.twitter)},
                    {"google", webAddressOrEmpty(s.pages.google)},
                    {"facebook", webAddressOrEmpty(s.pages.facebook)},
                })},
      {"contact", table({
                      {"address", text(s.contact.address)},
                      {"copies", list(s.contact.copies, text)},
                  })},
      {"services", table({
                       {"analytics_tracking_id", text(s.services.analyticsTrackingId)},
                       {"ad_app_unit_id", text(s.services.adAppUnitId)},
                       {"ad_rewarded_unit_id", text(s.services.adRewardedUnitId)},
                       {"leaderboard_id", text(s.services.leaderboardId)},
                   })},
  });
}

void layOver(Settings& settings, const platform::Path& file) {
  const auto content = platform::PosixFileOperations().read(file, kMaxFileBytes);
  // An overlay that was asked for but cannot be read is an error too, not skipped.
  if (!content) throw std::runtime_error(file.string() + ": cannot read this settings file");
  try {
    // The file name handed to the parser is what later messages take their path from.
    wholeFile(settings)(toml::parse(*content, file.string()), "");
  } catch (const toml::parse_error& error) {
    // Only errors of syntax are caught here. Those from the readers are plain std::runtime_error
    // and already have their place in the file, so they pass through.
    refuse(error.source(), std::string(error.description()));
  }
}

}  // namespace

// Each file is checked as it is read, so a bad value in the built-in file is refused even if the
// overlay would replace it.
Settings loadSettings(const platform::Path& builtIn, const std::optional<platform::Path>& overlay) {
  Settings settings;
  layOver(settings, builtIn);
  if (overlay) layOver(settings, *overlay);
  return settings;
}

}  // namespace app
