// Loading packages, sound and unsound.
#include "runtime/package_loader.h"
#include "tests/loopback/loopback_server.h"
#include "tests/runtime/stage_test.h"
#include "tools/archive/archive.h"

namespace tests {
namespace {

using testing::HasSubstr;

/// A package whose root is the last of these symbols.
std::string packageOf(const std::vector<std::string>& symbols) {
  // At least one symbol is needed, as the root's index is the count less one: two symbols give
  // "R":1.
  std::string list;
  for (const std::string& symbol : symbols) list += (list.empty() ? "" : ",") + symbol;
  return archive::zipOf({{runtime::kManifestFile, R"({"format":1,"root":"R","exports":{"R":)" +
                                                      std::to_string(symbols.size() - 1) +
                                                      R"(},"symbols":[)" + list + "]}"},
                         {"tune.ogg", "la la la"}});
}

/// Symbols that each place the one before so many times.
std::vector<std::string> tower(int height, int copies) {
  // tower(2, 2) gives three symbols: an empty one, one that places it twice, and a root that
  // places that one twice, so 4 copies of the first. Any number of copies other than 2 counts as
  // 1.
  std::vector<std::string> symbols{"{}"};
  for (int below = 0; below < height; ++below) {
    const std::string one = R"({"symbol":)" + std::to_string(below) + "}";
    symbols.push_back(R"({"placements":[)" + one + (copies == 2 ? "," + one : "") + "]}");
  }
  return symbols;
}

class Loading : public StageTest {
 protected:
  /// How the load under way ends.
  std::string outcome() {
    // The handlers may run only once the device settles, never within the load call, and exactly
    // one of them must report. The log has to be empty at the start, so each load needs its own
    // call of outcome() before the next begins.
    EXPECT_THAT(log, IsEmpty()) << "it ended inside the call that started it";
    device.settle();
    EXPECT_FALSE(loader.loading());
    EXPECT_EQ(log.size(), 1);
    return log.empty() ? "" : takeLog().front();
  }

  const std::string sound = packageOf({"{}"});
  std::size_t progress = 0;
  runtime::LoadHandlers handlers{
      .onComplete = [this](auto) { log.push_back("loaded"); },
      .onError = [this](const std::string& reason) { log.push_back("error: " + reason); },
      .onProgress = [this](std::size_t loaded, std::size_t) { progress = loaded; }};
  runtime::PackageLoader loader{stage};
};

TEST_F(Loading, TakesAPackageFromTheAppOrAServer) {
  writeFile(home.path() / "page", sound);
  loader.loadFromApp("page", handlers);
  EXPECT_EQ(outcome(), "loaded");
  loader.loadFromApp("missing", handlers);
  EXPECT_THAT(outcome(), HasSubstr("error"));

  LoopbackServer server;
  server.serve("/whole", {.body = sound});
  // A well-formed package, but not the expected bytes, so the check of the caller must turn it
  // down. The next reply breaks off early, and "/missing" is not served at all.
  server.serve("/other", {.body = packageOf({"{}", "{}"})});
  server.serve("/cut", {.body = sound, .delivery = Reply::Delivery::kCutOff});
  const auto genuine = [this](platform::ByteView bytes) { return bytes == sound; };
  loader.loadFromUrl(server.url("/whole"), genuine, handlers);
  EXPECT_EQ(outcome(), "loaded");
  // The last report of progress covers the whole body.
  EXPECT_EQ(progress, sound.size());
  for (const char* path : {"/other", "/cut", "/missing"}) {
    loader.loadFromUrl(server.url(path), genuine, handlers);
    EXPECT_THAT(outcome(), HasSubstr("error")) << path;
  }
}

TEST_F(Loading, DropsALoadThatIsReplacedCancelledOrOrphaned) {
  // The second load replaces the first before the device settles, so the error that the junk would
  // cause is never reported.
  loader.loadFromBytes("junk", handlers);
  loader.loadFromBytes(sound, handlers);
  EXPECT_EQ(outcome(), "loaded");

  loader.loadFromBytes(sound, handlers);
  loader.cancel();
  // This loader is a temporary that is destroyed at the end of the statement, while its load is
  // still under way. Neither it nor the cancelled load may call a handler.
  runtime::PackageLoader(stage).loadFromBytes(sound, handlers);
  device.settle();
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Loading, ARootThatLacksAPartIsALoadError) {
  // The root of this package has no children, so the lookup throws inside the handler. The loader
  // must pass that on to onError; the handler logs nothing itself, so the error is the only entry.
  handlers.onComplete = [](std::unique_ptr<Clip> root) { (*root)["gameMc"]; };
  loader.loadFromBytes(sound, handlers);
  EXPECT_THAT(outcome(), HasSubstr("no 'gameMc'"));
}

TEST_F(Loading, RefusesWhatItCannotSafelyMake) {
  // Some cases are small but would grow or nest without measure. tower(40, 2) has only 41 symbols
  // but stands for 2^40 copies of the lowest, and tower(5000, 1) nests 5000 deep. The 200,000
  // brackets would strain a parser that recurses, and a symbol that places itself would never end.
  // The class "Unheard" is refused although the root does not place that symbol. The label stands
  // at frame 3 of 2, and 21 localized frames come with one text.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "error"},
      {sound.substr(0, sound.size() / 2), "not a package"},
      {archive::zipOf({{"readme", "hello"}}), "no manifest"},
      {archive::zipOf({{runtime::kManifestFile, R"({"format":2})"}}), "format"},
      {packageOf({std::string(200'000, '[') + std::string(200'000, ']')}), "expected an object"},
      {packageOf(std::vector<std::string>(300'000, "{}")), "too large"},
      {packageOf({R"({"class":"Unheard"})", "{}"}), "unknown class Unheard"},
      {packageOf({R"({"placements":[{"symbol":0}]})"}), "bad placement"},
      {packageOf(tower(40, 2)), "too large"},
      {packageOf(tower(5000, 1)), "too large"},
      {packageOf({R"({"frames":1e30})"}), "out of range"},
      {packageOf({R"({"frames":2,"labels":{"end":3}})"}), "label"},
      {packageOf({R"({"pictures":[{"file":"../secret"}]})"}), "lacks the picture"},
      {packageOf({R"({"localized":true,"frames":21,"text":{"contents":["a"]}})"}), "missing text"},
      {packageOf({R"({"text":{"contents":["a"],"box":{"w":1e6,"h":1e6}}})"}), "text box"}};
  // One loader takes all the cases in turn, so a refused package must also leave it able to load
  // the next.
  for (const auto& [bytes, problem] : cases) {
    loader.loadFromBytes(bytes, handlers);
    EXPECT_THAT(outcome(), HasSubstr(problem));
  }
}

TEST_F(Loading, ADamagedFileOfAPackageIsNotHandedOut) {
  EXPECT_EQ(runtime::Package::fromBytes(sound)->sound("tune"), "la la la");
  std::string damaged = sound;
  // The search works because the archive holds this text uncompressed. One changed byte leaves the
  // length and the directory as they were, so the package still opens, but the sound no longer
  // fits its checksum and is withheld.
  damaged[damaged.find("la la la")] = 'f';
  EXPECT_EQ(runtime::Package::fromBytes(damaged)->sound("tune"), std::nullopt);
}

}  // namespace
}  // namespace tests
