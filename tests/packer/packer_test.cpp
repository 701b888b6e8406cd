// What the packer refuses, what it bakes again, and what it makes of scenes.
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "runtime/package.h"
#include "tests/fixture/art_folder.h"
#include "tools/packer/packing.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// Feeds small art folders to the packer and checks the text of its errors, the contents of the
// package or the files that it leaves in its cache. Both forms of errorOf() turn a
// packer::SourceError into its message and a run without one into "no error", so that success and
// failure can be compared as strings. An exception of another type passes through and fails the
// test. The tables of mistakes start from art that is otherwise valid, so that the expected
// message can only come from the one mistake added.
std::string errorOf(const std::function<void()>& packing) {
  try {
    packing();
    return "no error";
  } catch (const packer::SourceError& error) {
    return error.what();
  }
}

std::string errorOf(const ArtFolder& art) {
  return errorOf([&] { art.pack(); });
}

/// A room with a desk on the left and a clock on the right, each with its close view.
std::string room(const std::string& clockColour) {
  return R"(<g tw:symbol='Root' tw:frames='3' tw:labels='main1=1 zoom1..2=2'>
    <g tw:scene='main1' tw:detail='0.1'>
      <rect width='800' height='480' fill='grey'/>
      <g id='desk'><rect x='100' y='300' width='60' height='40' fill='brown'/></g>
      <g id='clock'><circle cx='700' cy='100' r='20' fill=')" +
         clockColour + R"('/></g>
      <tw:area tw:name='key' x='120' y='310' width='20' height='20'/>
      <tw:camera on='zoom1' at='130 320' zoom='4' button='100 300 60 40'/>
      <tw:camera on='zoom2' at='700 100' zoom='4'/>
    </g></g>)";
}

TEST(Packer, NamesTheFileAndLineOfAMistake) {
  // The frame cases lean on the three frames of the Root that gets wrapped around each mistake: 4
  // is a number but past the end, while 99999999999 does not even fit into 32 bits and gets
  // another message. In 's1..3=1' the labels s1, s2 and s3 start at frame 1, so s3 would need a
  // third frame where there are two.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"<rect tw:nmae='a'/>", "no attribute tw:nmae"},
      {"<use href='#nowhere'/>", "no #nowhere"},
      {"<rect width='9' height='9' fill='url(#nowhere)'/>", "no #nowhere"},
      {"<g id='me' tw:name='a'><g><use href='#me'/></g></g>", "inside itself"},
      {"<g tw:on='shut'/>", "'shut' is not a label"},
      {"<g tw:on='4'/>", "one of the 3 frames"},
      {"<g tw:on='99999999999'/>", "not a frame number"},
      {"<g tw:frames='-2'/>", "not a frame number"},
      {"<g tw:frames='2' tw:labels='s1..3=1'/>", "not on the timeline"},
      {"<g tw:keys='3: x 1; 2: x 2'/>", "later than the key before"},
      {"<g tw:keys='2: wobble 1'/>", "wobble"},
      {"<g tw:touch='maybe'/>", "tw:touch cannot be maybe"},
      {"<tw:area width='9'/>", "area is empty"},
      {"<text>Hello</text>", "needs a tw:box"},
      {"<image href='photo.png'/>", "cannot be packed"},
      {"<g tw:symbol='Root'/>", "exported twice"},
      {"<g></rect>", "mismatch"}};
  for (const auto& [mistake, problem] : cases) {
    EXPECT_THAT(errorOf(ArtFolder("<g tw:symbol='Root' tw:frames='3'>\n" + mistake + "\n</g>")),
                AllOf(HasSubstr("art.svg:3: "), HasSubstr(problem)));
  }
  // A missing root has no place in the art, so no line number is expected here.
  EXPECT_THAT(errorOf(ArtFolder("<g tw:symbol='Other'/>")), HasSubstr("the root 'Root'"));
}

TEST(Packer, FailsOnATextThatAnyLanguageLacks) {
  const ArtFolder art("<g tw:symbol='Root'>\n<text tw:box='0 0 99 30'>Play</text></g>");
  art.translate(R"(msgid "Play" msgstr "$")");
  // The art has to pack with a full set of translations first, or the failures below would prove
  // nothing about the catalogue.
  EXPECT_EQ(errorOf(art), "no error");
  // Four ways to lack a text: no entry, an entry without a translation, one marked fuzzy, and one
  // that belongs to another context. Only czech.po is rewritten, so a gap in a single language
  // must be enough to fail.
  for (const char* catalogue :
       {"", R"(msgid "Play" msgstr "")", "#, fuzzy\nmsgid \"Play\" msgstr \"Hra\"",
        R"(msgctxt "noun" msgid "Play" msgstr "Hra")"}) {
    writeFile(art.path("po/czech.po"), catalogue);
    EXPECT_THAT(errorOf(art), HasSubstr("art.svg:3: po/czech.po lacks \"Play\"")) << catalogue;
  }
}

TEST(Packer, RefusesALevelTableThatNamesWhatTheArtLacks) {
  const fs::path source = TARNWICK_SOURCE_DIR;
  // Holds just what a valid row needs: a view main1 with a clip box, whose frames include the
  // label s2 but no s3, and a tweenMc1 with two frames. The literal is broken off inside the href
  // to insert the path of the source tree.
  const ArtFolder art(R"(<g tw:symbol='Root'/><g tw:symbol='tweenMc1' tw:frames='2'/>
    <g tw:symbol='LevelRootMc'><g tw:name='gameMc' tw:class='GameMc' tw:frames='12'
        tw:labels='empty=2 start=3 inst=4 game=5 main1=6 zoom1=7 iner1=8 cong=9'>
      <g tw:scene='main1'><g tw:name='box' tw:frames='3' tw:labels='s2=2'/></g>
      <use href=')" + (source / "assets/level_kit/interface.svg").string() +
                      "#interface'/></g></g>");
  art.write("package.toml", "root = 'Root'\nlevel = 'level.toml'\ninclude = ['" +
                                (source / "assets/level_kit").string() + "']");
  const auto errorWith = [&](const std::string& row) {
    art.write("level.toml", "number = 4\nhome_button = [0, 0]\nview.main1 = {}\n" + row);
    packer::Catalogues catalogues(art.path("po"), true);
    return errorOf([&] { packer::PackageSource(art.path("art"), catalogues); });
  };
  // The same row with 's3' fails below, so this one shows that the label alone makes the
  // difference.
  EXPECT_EQ(errorWith("clip.box = {view = 'main1', steps = [{rest = 's2'}]}"), "no error");

  const std::vector<std::pair<std::string, std::string>> cases{
      {"view.zoom9 = {back = 'main1'}", "no label 'zoom9'"},
      {"clip.chest = {view = 'main1'}", "no instance 'chest'"},
      {"clip.box = {view = 'main1', steps = [{rest = 's3'}]}", "a frame that the art lacks"},
      {"clip.box = {view = 'main1', rewards = [{item = 1}]}", "item 1 has no name"},
      {"items.3 = 'Key'", "tweenMc1 has no frame"},
      {"clip.box = {veiw = 'main1'}", "unknown key 'veiw'"}};
  for (const auto& [row, problem] : cases) {
    EXPECT_THAT(errorWith(row), AllOf(HasSubstr("level.toml:4: "), HasSubstr(problem)));
  }

  // Builds a key of 300,001 nested parts, about 600,000 characters on one line. It must end in an
  // ordinary error and not exhaust the stack of whatever walks the nesting.
  std::string deepKey;
  for (int i = 0; i < 300'000; ++i) deepKey += "a.";
  EXPECT_THAT(errorWith(deepKey + "a = 1"), HasSubstr("too large"));
}

TEST(Packer, GivesEachCameraWhatItSees) {
  const auto package = runtime::Package::open(ArtFolder(room("gold")).pack());
  const runtime::Library& library = package->library();
  // Looks up an instance of Root by name on the frame with that label. The result tests as false
  // when nothing of that name is there.
  const auto on = [&](const char* label, const char* name) {
    const runtime::Symbol& root = *library.exported("Root");
    return library.instance(root, name, root.frameOf(label));
  };
  // Fatal on failure, because the next check dereferences one of these results.
  ASSERT_TRUE(on("main1", "key") && on("zoom1", "key") && on("main1", "zoom1"));
  // The area is 20 wide and the camera enlarges it four times, which makes 80.
  EXPECT_EQ(on("zoom1", "key")->areas.at(0).bounds().width, 80);
  // Zoom 4 shows 200 by 120 of the 800 by 480 background. Around (700, 100) that is x from 600 to
  // 800, far from the key at 120 to 140.
  EXPECT_FALSE(on("zoom2", "key"));
  // The button that leads into the close view belongs to main1 and must not appear in the view
  // itself.
  EXPECT_FALSE(on("zoom1", "zoom1"));
}

TEST(Packer, BakesAgainOnlyTheViewsThatSeeAChange) {
  const ArtFolder art(room("gold"));
  // A whole hour, one day back, is a time that file systems with coarse time stamps can store
  // exactly. It therefore compares equal when read back, and differs from that of a file written
  // now.
  const auto marked = std::chrono::floor<std::chrono::hours>(fs::file_time_type::clock::now()) -
                      std::chrono::hours(24);
  const auto picturesBaked = [&] {
    art.pack();
    int count = 0;
    for (const fs::path& file : fs::directory_iterator(art.path("cache"))) {
      // A picture counts as baked if its time is not the mark, whether it was rewritten or is new.
      // Every file is then marked, so the next call counts only what was written after this one.
      count += file.extension() == ".webp" && fs::last_write_time(file) != marked;
      fs::last_write_time(file, marked);
    }
    return count;
  };
  // One picture for each view: main1, zoom1 and zoom2.
  EXPECT_EQ(picturesBaked(), 3);
  art.write("art.svg", "<!-- A remark. -->\n" + room("gold"));
  // The remark moves every line of the art down by one without changing a picture, so all three
  // must come from the cache.
  EXPECT_EQ(picturesBaked(), 0);
  art.write("art.svg", room("silver"));
  // The clock reaches from 680 to 720 across, inside main1 and zoom2. The view zoom1 spans 30 to
  // 230 and keeps its picture.
  EXPECT_EQ(picturesBaked(), 2);
}

TEST(Packer, GivesTheSameBytesInAnyFolderAndTimeZone) {
  std::set<std::string> packages;
  for (const char* zone : {"JST-9", "UTC0"}) {
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again, so that local times really differ by nine hours between
    // the two rounds.
    tzset();
    const ArtFolder art(room("gold"));
    art.write("tune.ogg", "la la la");
    // The second pack of each round runs in a folder that already has its cache, so baked and
    // cached pictures must give the same bytes. A failed read throws in value() and cannot pass
    // for an equal package.
    packages.insert(readFile(art.pack()).value());
    packages.insert(readFile(art.pack()).value());
  }
  // Four packages went into the set, and equal ones collapse into a single entry.
  EXPECT_EQ(packages.size(), 1);
}

}  // namespace
}  // namespace tests
