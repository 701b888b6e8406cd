// The settings files and the command line, and what each says when it is wrong.
#include "app/settings.h"

#include <gmock/gmock.h>

#include "app/options.h"
#include "tools/player/scratch_folder.h"

namespace app {
namespace {

using namespace testing;

platform::Path builtIn() { return programDirectory().parent_path() / "settings.toml"; }

// Loads the text as an overlay on the build's own settings. The file's name matters, because the
// cases of bad files look for mine.toml in the messages.
Settings overlaidWith(const std::string& text) {
  const player::ScratchFolder folder;
  player::writeFile(folder.path() / "mine.toml", text);
  return loadSettings(builtIn(), folder.path() / "mine.toml");
}

// Matches a thrown runtime_error whose message has these words and no line break, so a message of
// two lines fails even if the words are right.
auto refusesWith(const std::string& words) {
  return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(words), Not(HasSubstr("\n"))));
}

TEST(Settings, TheBuildNamesNoServer) {
  const auto servers = loadSettings(builtIn(), {}).servers;
  // The joined text is empty only if all four addresses are, so one comparison covers them.
  EXPECT_EQ(servers.level + servers.promotion + servers.version + servers.walkthrough, "");
}

TEST(Settings, AnOverlayChangesOnlyItsOwnKeys) {
  // In TOML a key belongs to the last header above it, so the two top-level keys must stand before
  // [servers]. The two keys called version are therefore different settings.
  const Settings settings = overlaidWith(R"(
      version = "2.1"
      store.title = "Other"
      [servers]
      level = "http://example.com/levels"
      version = "http://example.com/"
      walkthrough = "https://example.org/"
      [level_digests]
      4 = ")" + std::string(64, 'A') + "\"");
  EXPECT_EQ(settings.version, "2.1");
  EXPECT_EQ(settings.store.title, "Other");
  // The overlay sets store.title alone, so the page beside it must still come from the build's
  // file.
  EXPECT_THAT(settings.store.page, StartsWith("https://"));
  // Loading evens out the addresses: level gains a closing slash, version keeps the one it has,
  // and walkthrough loses its own. The digest's capitals become small letters.
  EXPECT_EQ(settings.servers.level, "http://example.com/levels/");
  EXPECT_EQ(settings.servers.version, "http://example.com/");
  EXPECT_EQ(settings.servers.walkthrough, "https://example.org");
  EXPECT_THAT(settings.levelDigests, ElementsAre(Pair(4, std::string(64, 'a'))));
}

TEST(Settings, ABadFileGivesOneLineThatSaysWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nversion = ", "mine.toml:2: "},
      {"version = 2", "mine.toml:1: version must be a text"},
      {"[servers]\nlevle = ''", "mine.toml:2: there is no setting servers.levle"},
      {"servers = 1", "servers must be a table"},
      {"contact.copies = ['a']", "contact.copies must be a list of 3"},
      {"level_digests.four = ''", "must be level numbers"},
      {"level_digests.4 = 'abc'", "level_digests.4 must be 64 hex digits"},
      {"servers.level = 'ftp://example.com/'", "servers.level must be an http or https"},
      {"pages.feedback = 'javascript:alert(1)'", "pages.feedback must be an http or https"},
      {"store.other_game_pages = ['', '', '', 'example.com']", "store.other_game_pages must be"},
  };
  for (const auto& bad : cases)
    EXPECT_THAT([&] { overlaidWith(bad.first); }, refusesWith(bad.second));
  // An overlay that is named but absent is an error, while the empty path in the first test just
  // means no overlay.
  EXPECT_THAT([] { loadSettings(builtIn(), "absent.toml"); },
              refusesWith("absent.toml: cannot read"));
}

TEST(Options, TheDriverTakesThemAll) {
  const Options options =
      parseOptions(Program::kDriver, {"--home", "h", "--settings", "s", "--seed", "7", "--clock",
                                      "1700000000000", "--permission", "denied"});
  EXPECT_EQ(options.home, "h");
  EXPECT_EQ(options.settings, "s");
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.clock, std::chrono::milliseconds(1'700'000'000'000));
  EXPECT_FALSE(options.permissionGranted);
}

TEST(Options, ABadOneGivesOneLine) {
  // An option is not taken as the value of the one before it, and a number must be the whole text,
  // so 1x fails. The clock's value would fit an unsigned 64-bit number but is beyond the signed
  // limit of about 9.22e18, so it must be refused and not wrapped.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--fast"}, "unknown option '--fast'"},
      {{"--home"}, "--home needs a value"},
      {{"--home", "--seed", "1"}, "--home needs a value"},
      {{"--seed", "1x"}, "--seed cannot be '1x'"},
      {{"--clock", "18000000000000000000"}, "--clock cannot be"},
      {{"--permission", "maybe"}, "--permission cannot be 'maybe'"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { parseOptions(Program::kDriver, bad.first); }, refusesWith(bad.second));
  }
  // The driver accepts --seed, but to the game it is unknown.
  EXPECT_THAT([] { parseOptions(Program::kGame, {"--seed", "1"}); }, refusesWith("unknown option"));
}

}  // namespace
}  // namespace app
