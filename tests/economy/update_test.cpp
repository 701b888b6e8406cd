// The update offer and its reward, against a version server on the loopback interface.
#include "economy/version.h"
#include "tests/economy/economy_test.h"

namespace tests {
namespace {

std::string feedFor(const std::string& version) {
  return "<Versions><New id='" + version + "'/></Versions>";
}

class Update : public EconomyTest {
 protected:
  Update() { player.settings.servers.version = server.url(); }

  // The version changes while no game runs, so the next start sees it as a newly installed one.
  // What the earlier run saved carries over, which the reward depends on.
  void runVersion(const std::string& version) {
    player.kill();
    player.settings.version = version;
    player.toTitle();
    player->wait(0ms);
  }

  LoopbackServer server;
};

TEST(Version, IsComparedPartByPartAsNumbers) {
  // Each pair is checked both ways. Missing parts count as zero, leading zeros do not matter (010
  // is ten, below 11), and the last number is too large for 64 bits.
  const std::pair<const char*, const char*> rising[] = {{"1.2.9", "1.2.10"},
                                                        {"1.9", "1.10"},
                                                        {"1.2", "1.2.1"},
                                                        {"1.9.9", "2"},
                                                        {"1.010", "1.11"},
                                                        {"0", "0.0.1"},
                                                        {"9", "99999999999999999999999"}};
  for (const auto& [lower, higher] : rising) {
    EXPECT_TRUE(economy::isHigherVersion(higher, lower)) << higher;
    EXPECT_FALSE(economy::isHigherVersion(lower, higher)) << lower;
  }
  // The first two equal 1.0, so they are not higher. The others are malformed and must be refused
  // although most would start with a 2.
  for (const char* version : {"1", "1.0.0", "", "2.", ".2", "2..1", "2a", "-2", " 2"}) {
    EXPECT_FALSE(economy::isHigherVersion(version, "1.0")) << version;
  }
}

TEST_F(Update, IsOfferedAndOnceInstalledRewardedOnce) {
  server.serve("/Tarnwick.xml", {feedFor("1.2.10")});
  runVersion("1.2.9");
  // One start makes exactly one request, with a number as its query. The server looks up replies
  // by path alone, so the query does not hinder the match.
  EXPECT_THAT(server.requests(), ElementsAre(testing::MatchesRegex("/Tarnwick.xml\\?[0-9]+")));
  player->tap("goStoreBtn");
  player->tap("closeBtn");
  EXPECT_THAT(player.openedUrls(), ElementsAre(player.settings.store.page));
  // The store has been visited, but 1.2.9 still runs, so nothing is due yet.
  EXPECT_FALSE(player->shows("rewardPanel"));

  // The feed still says 1.2.10, which now equals the installed version: the offer is gone and the
  // reward is due.
  runVersion("1.2.10");
  EXPECT_FALSE(player->shows("UpdateCheckPopup"));
  player->tap("claim");
  EXPECT_EQ(storedCoins(), 50);
  EXPECT_EQ(text("earnbtn.txtCoins"), "50");
  runVersion("1.2.10");
  EXPECT_FALSE(player->shows("rewardPanel"));
}

TEST_F(Update, ABadAnswerShowsAndChangesNothing) {
  player.seedSave();
  // The installed version is 1, so a sound answer of 2 would have brought up the offer.
  for (const Reply& reply : badAnswers(feedFor("2"))) {
    server.serve("/Tarnwick.xml", reply);
    runVersion("1");
    EXPECT_FALSE(player->shows("UpdateCheckPopup"));
    EXPECT_FALSE(player.saved().has("IsUpdateClicked"));
  }
}

TEST_F(Update, ASlowAnswerHoldsNothingUpAndWaitsForTheNextTitle) {
  // A stored click and a feed that names the installed version make the reward due, so only the
  // late answer holds it back. Arriving during play, it must not open the panel there, and the
  // next title shows it.
  player.seedSave({{"IsUpdateClicked", true}});
  server.serve("/Tarnwick.xml",
               {.body = feedFor(player.settings.version), .delivery = Reply::Delivery::kStalled});
  player.toTitle();
  player->waitWithoutLoads(1s);
  player->tap("start_mc");
  server.release();
  player->wait(1s);
  EXPECT_FALSE(player->shows("rewardPanel"));
  player->tap("Homebtn");
  EXPECT_TRUE(player->reaches("claim"));
}

}  // namespace
}  // namespace tests
