// The hub's banner: fetched, checked, cached and shown.
#include <sodium.h>

#include <array>
#include <set>

#include "tests/economy/economy_test.h"

namespace tests {
namespace {

constexpr const char* kFeed = "/assets/NewReleaseAlert.xml";
constexpr const char* kBanner = "/assets/NewReleaseBanner";

/// Somebody who signs banners with a key of their own.
class Publisher {
 public:
  // sodium_init() returns 1 when the library is already set up, so a second Publisher in the same
  // process passes this check too.
  Publisher() {
    EXPECT_GE(sodium_init(), 0);
    crypto_sign_keypair(publicKey_.data(), secretKey_.data());
  }

  std::string publicKeyHex() const {
    // Each key byte becomes two hex digits, and the extra char holds the terminating zero that
    // sodium_bin2hex() writes.
    std::array<char, 2 * crypto_sign_PUBLICKEYBYTES + 1> hex;
    return sodium_bin2hex(hex.data(), hex.size(), publicKey_.data(), publicKey_.size());
  }

  // The signature covers the package alone and is appended behind it, so a served banner is the
  // package followed by crypto_sign_BYTES bytes of signature.
  std::string sign(const std::string& package = readFile(SAMPLE_BANNER).value()) const {
    std::array<unsigned char, crypto_sign_BYTES> signature;
    crypto_sign_detached(signature.data(), nullptr,
                         reinterpret_cast<const unsigned char*>(package.data()), package.size(),
                         secretKey_.data());
    return package + std::string(signature.begin(), signature.end());
  }

 private:
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey_;
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey_;
};

std::string feed(const std::string& change, const std::string& link = "https://games.example/",
                 const std::string& appIds = "") {
  std::string links;
  for (const std::string slot : {"1", "2", "3", "4"}) {
    links += " id" + slot + "='" + link + slot + "'";
  }
  return "<Feed><NewLink" + links + "/><Changed id='" + change + "'/><PromoID " + appIds +
         "/></Feed>";
}

class Promotion : public EconomyTest {
 protected:
  // By default the feed's change number is 4 and the banner is signed with the key that the
  // settings name. Tests replace single replies or settings before the next start.
  Promotion() {
    player.settings.servers.promotion = server.url();
    player.settings.promotionPublicKey = publisher.publicKeyHex();
    player.seedSave();
    server.serve(kFeed, {feed("4")});
    server.serve(kBanner, {publisher.sign()});
  }

  /// Starts the game anew, and gives the slot that the hub's banner shows, or 0.
  int slotAtNextStart() {
    player.restart();
    player.toHub();
    return player->shows("newRelease") ? player->thing("newRelease").clip->frame() : 0;
  }

  // The count covers the server's whole life, so expectations are running totals rather than
  // downloads per start.
  int downloads() const {
    return std::ranges::count_if(server.requests(),
                                 [](const std::string& path) { return path.starts_with(kBanner); });
  }

  std::vector<std::string> follow(std::string_view button) {
    player->tap(button);
    player->tap("askpanel.yes");
    return player.openedUrls();
  }

  platform::Path cache() const {
    return player.options.directories.privateDir / "NewReleaseBanner";
  }

  Publisher publisher;
  LoopbackServer server;
};

TEST_F(Promotion, TheBannerLeadsToItsSlotsGameAndShowsOnTheHubAlone) {
  // The slot is drawn at the start, so the expected link is built from the frame that the banner
  // shows.
  const std::string link = "https://games.example/" + std::to_string(slotAtNextStart());
  EXPECT_FALSE(player->shows("NewDummy"));
  EXPECT_THAT(follow("newRelease"), ElementsAre(link));

  player->tap("newReleaseButton");
  EXPECT_THAT(player.take<AnalyticsEvent>(),
              ElementsAre(AnalyticsEvent{"Tarnwick1-Title New Release", "New Release1",
                                         "New Release 1", std::nullopt}));
  player->tap("askpanel.yes");
  // The same link was opened a moment ago through the banner itself, yet one is expected here:
  // openedUrls() gives only what was opened since it was last asked.
  EXPECT_THAT(player.openedUrls(), ElementsAre(link));
  player.toTitle();
  EXPECT_FALSE(player->shows("newRelease"));
}

TEST_F(Promotion, TheCacheServesUntilTheChangeNumberRises) {
  // Change 4 is fetched once and then served from the cache. An empty or non-numeric change
  // fetches nothing and leaves the banner showing. Then 10 must beat 4, which holds for numbers
  // but not for text, and brings the total to 2.
  const std::pair<const char*, int> changes[] = {{"4", 1}, {"4", 1},  {"", 1},  {"x", 1},
                                                 {"4", 1}, {"10", 2}, {"10", 2}};
  for (const auto& [change, expectedDownloads] : changes) {
    server.serve(kFeed, {feed(change)});
    EXPECT_NE(slotAtNextStart(), 0);
    EXPECT_EQ(downloads(), expectedDownloads) << change;
  }
  EXPECT_EQ(player.saved().get("CurChange"), save::Value("10"));
}

TEST_F(Promotion, TheSlotIsNeverTheLastOneAndNeverThisApp) {
  std::set<int> seen;
  int last = 0;
  // The seed is raised before each restart so that the draws differ. As last begins at 0, the
  // first comparison also demands that a banner shows at all.
  for (player.options.seed = 1; player.options.seed <= 16; ++player.options.seed) {
    const int slot = slotAtNextStart();
    EXPECT_NE(slot, last);
    last = slot;
    seen.insert(slot);
  }
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4));

  const std::string own = "='air." + player.settings.appId + "'";
  // With this app named under id1 and id3, only slots 2 and 4 remain, hence the even result. Once
  // all four name it, no slot is left and no banner shows.
  server.serve(kFeed, {feed("4", "", "id1" + own + " id3" + own)});
  for (int run = 0; run < 4; ++run, ++player.options.seed) EXPECT_EQ(slotAtNextStart() % 2, 0);
  server.serve(kFeed, {feed("4", "", "id1" + own + " id2" + own + " id3" + own + " id4" + own)});
  EXPECT_EQ(slotAtNextStart(), 0);
}

TEST_F(Promotion, OnlyAGenuineBannerIsShownOrKept) {
  std::vector<Reply> replies = badAnswers(publisher.sign());
  // A new Publisher has its own key pair, so this banner is correctly signed, but not by the key
  // in the settings. The next reply is shorter than a signature.
  replies.push_back({Publisher().sign()});
  replies.push_back({"short"});
  for (const Reply& reply : replies) {
    server.serve(kBanner, reply);
    EXPECT_EQ(slotAtNextStart(), 0);
    EXPECT_FALSE(readFile(cache()));
  }
  EXPECT_THAT(follow("newReleaseButton"), ElementsAre(player.settings.store.newReleasePage));

  server.serve(kBanner, {publisher.sign()});
  // Changing the first byte breaks the signature of the cached copy. That costs one start without
  // a banner, and the start after it shows one again.
  writeFile(cache(), "X" + publisher.sign().substr(1));
  EXPECT_EQ(slotAtNextStart(), 0);
  EXPECT_NE(slotAtNextStart(), 0);

  player.settings.promotionPublicKey = "";
  EXPECT_EQ(slotAtNextStart(), 0);
}

TEST_F(Promotion, ASignedFileThatIsNoBannerIsIgnored) {
  const auto otherPackage = readFile(player.options.directories.appDir / "puzzleMovepage");
  // Both files carry a valid signature, so it is their content that must be refused: the first is
  // no package, the second is a package of something else.
  for (const std::string& content : {std::string("no package"), otherPackage.value()}) {
    writeFile(cache(), publisher.sign(content));
    // The stored change equals the feed's, so the start relies on the cached file, and the
    // download count stays at 0.
    player.seedSave({{"CurChange", "4"}});
    EXPECT_EQ(slotAtNextStart(), 0);
    EXPECT_TRUE(player->shows("NewDummy"));
    EXPECT_EQ(downloads(), 0);
  }
}

TEST_F(Promotion, ABadFeedChangesNothing) {
  for (const Reply& reply : badAnswers(feed("4"))) {
    server.serve(kFeed, reply);
    EXPECT_EQ(slotAtNextStart(), 0);
    // Had the change number been stored, a later sound feed with the same number would not count
    // as a rise.
    EXPECT_FALSE(player.saved().has("CurChange"));
  }
}

TEST_F(Promotion, ASlowBannerDoesNotHoldUpTheStart) {
  // Half of the body is sent and the rest waits for release(). The hub must work meanwhile, and
  // the banner must then appear without another start.
  server.serve(kBanner, {.body = publisher.sign(), .delivery = Reply::Delivery::kStalled});
  player->waitWithoutLoads(20s);
  player->tap("GiftIntro.close_btn");
  EXPECT_FALSE(player->shows("newRelease"));
  server.release();
  player->wait(0ms);
  EXPECT_TRUE(player->reaches("newRelease"));
}

TEST_F(Promotion, ALinkThatIsNoWebAddressIsNotOpened) {
  // The feed appends the slot's number, so the second link ends in "subject=1" or the like. All
  // four slots share the scheme, so the slot drawn does not matter.
  for (const char* link : {"file:///etc/hosts", "mailto:someone@example.com?subject="}) {
    server.serve(kFeed, {feed("4", link)});
    slotAtNextStart();
    EXPECT_THAT(follow("newRelease"), IsEmpty());
  }
}

}  // namespace
}  // namespace tests
