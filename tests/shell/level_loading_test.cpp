// Levels from the app and from the level server, and every way in which a load can fail.
#include <gmock/gmock.h>
#include <zip.h>

#include <filesystem>

#include "engine/level_check.h"
#include "tests/shell/level_server.h"

namespace {

using namespace std::chrono_literals;
using player::Player;
using tests::LevelServer;
using tests::Reply;
using Delivery = Reply::Delivery;

// Waits for the load to fail, then checks that the error has replaced the loading text, that a
// retry is within reach and that nothing of the level was left in its container.
void expectLoadError(Player& player) {
  player->wait(1s);
  EXPECT_TRUE(player->shows("txtInfo1"));
  EXPECT_FALSE(player->shows("loadTxt"));
  EXPECT_TRUE(player->reaches("refresBtn"));
  EXPECT_THAT(player->thing("MC").clip->children(), testing::IsEmpty());
}

// Replaces the tables inside a genuine level package, so that the tables are the only thing wrong
// with it.
std::string smallLevelWithTables(const std::string& tables) {
  const player::ScratchFolder folder;
  const auto path = folder.path() / "level";
  player::writeFile(path, LevelServer::smallLevel());
  zip_t* zip = zip_open(path.c_str(), 0, nullptr);
  // The source refers to the caller's string without copying it. libzip reads it in zip_close, so
  // the string must live until then.
  zip_file_add(zip, engine::kLevelFile, zip_source_buffer(zip, tables.data(), tables.size(), 0),
               ZIP_FL_OVERWRITE);
  EXPECT_EQ(zip_close(zip), 0);
  return player::readFile(path).value();
}

TEST(LevelLoading, ALevelOfTheAppLoadsLateInItsAnimationAndIsEnteredOnce) {
  Player player;
  // The list is seeded empty because an absent one would be rebuilt with a 0 in it, and the check
  // at the end expects level 1 alone.
  player.seedSave({{"arrIsAlreadyEntered", save::List{}}});
  for (int visit = 1; visit <= 2; ++visit) {
    player.chooseLevel(1);
    // The level appears between 2.5 and 2.7 seconds after the choice, and no download bar is shown
    // for it.
    player->wait(2500ms);
    EXPECT_EQ(player->view(), std::nullopt);
    EXPECT_FALSE(player->shows("LoaderBar"));
    player->wait(200ms);
    EXPECT_EQ(player->view(), "start");
    player->tap("btnHome");
    EXPECT_EQ(player->screen(), "gameselection1");
  }
  EXPECT_EQ(player.saved().get("arrIsAlreadyEntered"), save::List{1});
}

TEST(LevelLoading, APackageMissingFromTheAppIsALoadError) {
  Player player;
  const player::ScratchFolder app;
  // Copies the shell alone, so the app starts as usual but has no package for level 3.
  std::filesystem::copy(player.options.directories.appDir / "shell", app.path());
  player.options.directories.appDir = app.path();
  player.chooseLevel(3);
  // A level of the app is loaded only late in the animation, so the error can't be expected
  // sooner.
  player->wait(3s);
  expectLoadError(player);
  player->tap("Homebtn");
  EXPECT_EQ(player->screen(), "gameselection1");
}

TEST(LevelLoading, TheBarFollowsTheDownload) {
  Player player;
  LevelServer server(player);
  server.publish(4);
  // Replaces the answer but keeps the digest set by publish. The server holds back part of the
  // body until release is called.
  server.answer(4, {.body = LevelServer::smallLevel(), .delivery = Delivery::kStalled});
  player.chooseLevel(4);
  const runtime::Clip& bar = *player->thing("LoaderBar").clip;
  while (bar.frame() < 49 && player->device().http.busy()) player->waitWithoutLoads(0ms);
  // The bar may come close to its end, but the level must not open while the body is incomplete.
  EXPECT_THAT(bar.frame(), testing::AnyOf(49, 50));
  EXPECT_EQ(player->view(), std::nullopt);
  server.http.release();
  player->wait(1s);
  EXPECT_EQ(player->view(), "start");
}

TEST(LevelLoading, AFailedDownloadChangesNothingAndCanBeRetried) {
  const std::string genuine = LevelServer::smallLevel();
  std::string changed = genuine;
  // Flips one bit. The size stays the same, but the digest of the genuine package no longer
  // matches.
  changed[changed.size() / 2] ^= 1;
  const std::pair<const char*, Reply> failures[] = {
      {"a changed byte", {.body = changed}},
      {"not found", {.status = 404}},
      {"a cut connection", {.body = genuine, .delivery = Delivery::kCutOff}},
  };

  Player player;
  LevelServer server(player);
  server.publish(4);
  server.answer(4, {.status = 500});
  player.chooseLevel(4);
  expectLoadError(player);
  // Taken after the first failure, so it covers whatever choosing the level has stored. The
  // retries must add nothing to it.
  const save::Record before = player.saved();
  for (const auto& [what, reply] : failures) {
    SCOPED_TRACE(what);
    server.answer(4, reply);
    player->tap("refresBtn");
    // The old error has to vanish at once. Otherwise the check after it could pass on the error of
    // the attempt before.
    EXPECT_TRUE(player->shows("loadTxt"));
    EXPECT_FALSE(player->shows("txtInfo1"));
    expectLoadError(player);
  }
  EXPECT_EQ(player.saved(), before);

  server.answer(4, {.body = genuine});
  player->tap("refresBtn");
  player->wait(1s);
  tests::playSmallLevel(player);
  // One request for each attempt: the first with status 500, the three failures in the table and
  // the one that succeeds, 5 in all. A hidden retry would raise the count.
  EXPECT_EQ(server.http.requests().size(), std::size(failures) + 2);
}

TEST(LevelLoading, ALevelWithoutADigestIsNeverLoaded) {
  Player player;
  LevelServer server(player);
  // Level 5 gives the player a digest, though not one for level 4, whose package is served and is
  // in order.
  server.publish(5);
  server.answer(4, {.body = LevelServer::smallLevel()});
  player.chooseLevel(4);
  expectLoadError(player);
}

TEST(LevelLoading, AMalformedPackageBehindAMatchingDigestIsALoadError) {
  Player player;
  // From outside to inside: no archive, an archive cut short, the shell's own package, tables that
  // do not parse, and tables that parse but do not describe a usable level.
  const std::string malformed[] = {
      "no zip at all",
      LevelServer::smallLevel().substr(0, 5000),
      player::readFile(player.options.directories.appDir / "shell").value(),
      smallLevelWithTables("number = "),
      smallLevelWithTables("number = 4\nhome_button = [0, 0]\n[view.main9]"),
  };
  LevelServer server(player);
  int level = 4;
  // Each package gets a digest of its own bytes, so the digest check passes and the fault has to
  // be found when the package is opened. They become levels 4 to 8.
  for (const std::string& package : malformed) server.publish(level++, package);
  // level stands at 9 after publishing, so this visits 8 down to 4.
  while (--level >= 4) {
    SCOPED_TRACE(level);
    player.chooseLevel(level);
    expectLoadError(player);
    // Pausing and continuing must also work when no level was loaded, and Home must still lead
    // out.
    player->deactivate();
    player->activate();
    player->tap("continu");
    player->tap("Homebtn");
  }
}

}  // namespace
