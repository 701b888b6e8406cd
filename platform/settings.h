// The settings of the build. settings.toml holds their values and says what each is for.
#pragma once

#include <array>
#include <map>
#include <string>

namespace platform {

struct Settings {
  std::string version;
  std::string appId;

  /// Base addresses. An empty one is a server that cannot be reached. Otherwise `walkthrough` never
  /// ends in a slash, and the others always do.
  struct Servers {
    std::string level;
    std::string promotion;
    std::string version;
    std::string walkthrough;
  } servers;

  /// The SHA-256 of each level package on the level server, in lower-case hex, by level number.
  std::map<int, std::string> levelDigests;
  /// The Ed25519 key that the promotion banner is signed with, in hex. No key, no banner.
  std::string promotionPublicKey;

  struct Store {
    std::string title;
    std::string appId;
    std::string page;
    std::string searchPage;
    std::string newReleasePage;
    std::array<std::string, 4> otherGamePages;
  } store;

  struct ExitGame {
    std::string tag;
    std::string page;
  };
  /// The games on the exit panel's six pictures.
  std::array<ExitGame, 6> exitGames;

  struct Pages {
    std::string feedback;
    std::string promoCode;
    std::string twitter;
    std::string google;
    std::string facebook;
  } pages;

  struct Contact {
    std::string address;
    std::array<std::string, 3> copies;
  } contact;

  struct Services {
    std::string analyticsTrackingId;
    std::string adAppUnitId;
    std::string adRewardedUnitId;
    std::string leaderboardId;
  } services;
};

}  // namespace platform
