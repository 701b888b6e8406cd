// The driver's line protocol: on a few shapes in place of the shell, and on the game itself.
#include "tools/driver/protocol.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "tests/fixture/art_folder.h"
#include "tools/player/player.h"

namespace tests {
namespace {

using namespace player;

using Json = nlohmann::json;
using runtime::On;
using testing::ElementsAre;
using testing::HasSubstr;

// The whole reply to a command that succeeds and has nothing more to tell. Comparing with it also
// fails on any extra key.
const Json kOk{{"ok", true}};

class Protocol : public testing::Test {
 protected:
  // Takes the same path as a line from the input. A reply that is not valid JSON makes parse
  // throw, which fails the test.
  Json say(const std::string& line) { return Json::parse(driver::answer(*player, line)); }

  // Looks afresh on each call, so two calls may see different states. A path that is not listed
  // gives a null value, and `.at("touch")` on that throws; a test that reads a null touch
  // therefore also proves that the thing is listed.
  Json thing(const std::string& path) {
    const Json look = say("look");
    for (const Json& thing : look.at("things")) {
      if (thing.at("path") == path) return thing;
    }
    return {};
  }

  Player player;
};

class ProtocolOnShapes : public Protocol {
 protected:
  // Puts the small drawing where the player looks for the shell's art. It has to happen before a
  // test first uses the player, and art_ is ready by then although it is declared further down.
  ProtocolOnShapes() {
    std::filesystem::rename(art_.pack(), art_.path("shell"));
    player.options.directories.appDir = art_.path("");
  }
  runtime::Clip& shapes() { return *player->game().stage().root().children().front(); }

 private:
  // Later siblings lie on top. The cover spans x 200 to 300 and y 0 to 100, so it hides all of
  // "under" (200 to 250) but leaves the last 10 units of "peeping" (200 to 310) free. "clipped"
  // starts at x 400, far outside its 9 by 9 window.
  const ArtFolder art_{R"(<g tw:symbol='Root' tw:frames='2' tw:labels='shapes=1'>
    <g tw:name='left'><g tw:touch='children'>
      <tw:area tw:name='knob' tw:frames='99' tw:play='once' x='10' y='20' width='40' height='60'/>
    </g></g>
    <g tw:name='right'><tw:area tw:name='knob' x='700' y='20' width='40' height='60'/></g>
    <tw:area tw:name='under' x='200' y='0' width='50' height='50'/>
    <tw:area tw:name='peeping' x='200' y='60' width='110' height='40'/>
    <tw:area tw:name='cover' x='200' y='0' width='100' height='100'/>
    <g tw:window='0 0 9 9'><tw:area tw:name='clipped' x='400' y='0' width='50' height='50'/></g>
    <g tw:hidden=''><tw:area tw:name='unseen' x='500' y='0' width='50' height='50'/></g>
    <text tw:name='field' tw:text='input' tw:box='0 200 100 20'/></g>)"};
};

TEST_F(ProtocolOnShapes, LookTellsWhatCanBeSeenAndWhereItCanBeTouched) {
  EXPECT_EQ(say("wait 1000"), kOk);
  EXPECT_EQ(say("look").at("screen"), "shapes");
  EXPECT_EQ(say("look").at("view"), nullptr);
  // One second at 24 frames a second takes the knob 24 steps on from frame 1. The touch point is
  // the middle of the bounds: 10 + 40/2 = 30 and 20 + 60/2 = 50.
  EXPECT_EQ(thing("left.knob"), R"({"path":"left.knob", "frame":25, "bounds":[10,20,40,60],
                                    "touch":[30,50]})"_json);
  // The middle of this area, x 255, is under the cover, so the point has to come from the free
  // strip that begins at x 300.
  EXPECT_GE(thing("peeping").at("touch").at(0), 300);
  // A hidden thing is left out of the list altogether, while the covered, clipped and locked ones
  // below stay listed with a null touch.
  EXPECT_EQ(thing("unseen"), nullptr);
  shapes()["right"].lockInput(shapes());
  for (const char* path : {"under", "clipped", "right.knob"}) {
    EXPECT_EQ(thing(path).at("touch"), nullptr) << path;
  }
}

TEST_F(ProtocolOnShapes, ANameMustMeanOneReachableThing) {
  std::vector<std::string> touched;
  for (const On event : {On::kPress, On::kRelease}) {
    // Records the name and the whole part of x for each press and release, in the order they
    // arrive.
    shapes().on(event, [&](const runtime::Touch& touch) {
      touched.push_back(touch.target.name() + "@" + std::to_string(int(touch.position.x)));
    });
  }
  // Two things are called knob, "under" is covered, "over" is only the tail of a name, and the
  // drag has no end point. None of them may send even a press: the list checked below starts with
  // the first good command.
  for (const char* line : {"tap knob", "tap under", "tap over", "drag cover nothing"}) {
    EXPECT_EQ(say(line).at("ok"), false) << line;
  }
  for (const char* line : {"tap right.knob", "drag left.knob cover", "down 210.5 9", "up 11 21"}) {
    EXPECT_EQ(say(line), kOk) << line;
  }
  // The tap gives a press and a release at 700 + 40/2 = 720. The drag presses at 30 and releases
  // over the cover at 250. The bare coordinates land on whatever lies there: 210.5 is cut to 210
  // on the cover, and (11, 21) is just inside the left knob.
  EXPECT_THAT(touched,
              ElementsAre("knob@720", "knob@720", "knob@30", "cover@250", "cover@210", "knob@11"));
}

TEST_F(ProtocolOnShapes, TypesTheRestOfTheLineAndTellsOfAnOverflow) {
  say("tap field");
  // Everything after the first space is typed, quotes and spaces included. The backspace takes the
  // x away again, and the carriage return leaves no character in the field.
  say("type Å \"b\"x\b\r");
  EXPECT_EQ(thing("field").at("text"), "Å \"b\"");
  EXPECT_FALSE(thing("field").contains("overflows"));
  // Forty wide letters cannot fit the box, which is 100 wide. The key is present only when the
  // text overflows, so the check before this one asks for its absence and not for false.
  say("type " + std::string(40, 'W'));
  EXPECT_EQ(thing("field").at("overflows"), true);
}

TEST_F(ProtocolOnShapes, AnswersABadCommandWithAnError) {
  // Covers a missing, negative, non-numeric and huge number, too few and too many arguments, and a
  // file that cannot be written. The byte FF is not valid UTF-8, yet the reply must still parse as
  // JSON.
  for (const char* line : {"", "jump", "\xFF", "wait", "wait -1", "wait soon", "wait 1e99",
                           "down 1", "move 1 2 3", "tap", "look closely", "shot /no/such/a.png"}) {
    const Json reply = say(line);
    EXPECT_EQ(reply.at("ok"), false) << line;
    EXPECT_TRUE(reply.at("error").is_string()) << line;
  }
}

// The events come from four parts of the device but are told in the order they happened. Telling
// them empties the list, and an empty list is still an array.
TEST_F(ProtocolOnShapes, EventsTellOnceWhatHasLeftTheApp) {
  platform::headless::HeadlessPlatform& device = player->device();
  device.links.open("https://example.org/");
  device.outbox.add(platform::AnalyticsEvent{"c", "a", "l", 3});
  device.outbox.add(platform::headless::ScoreSubmitted{2});
  device.audio.playEffect("click", "", 1);
  device.app.quit();
  EXPECT_EQ(say("events").at("events"), R"([{"kind":"url", "url":"https://example.org/"},
      {"kind":"analytics", "category":"c", "action":"a", "label":"l", "value":3},
      {"kind":"score", "score":2}, {"kind":"sound", "name":"click"}, {"kind":"quit"}])"_json);
  EXPECT_EQ(say("events").at("events"), Json::array());
}

TEST_F(Protocol, LookTellsTheViewOfARunningLevel) {
  player.toLevel(2);
  EXPECT_EQ(say("look").at("view"), "start");
  for (const char* line : {"tap playbtn1", "tap btnnext", "wait 100"}) EXPECT_EQ(say(line), kOk);
  EXPECT_EQ(say("look").at("view"), "main1");

  const std::string control = "MC.gameMc.mcGamePlayUiContainer";
  // The control can be touched while the level runs. After the app has gone to the background and
  // come back it is still listed, but the popup lies over every point of it.
  EXPECT_NE(thing(control).at("touch"), nullptr);
  for (const char* line : {"deactivate", "activate"}) EXPECT_EQ(say(line), kOk);
  EXPECT_EQ(thing(control).at("touch"), nullptr) << "the pause popup covers it";
}

// Runs the built program as its own process, so that its options, its streams and its exit code
// are tested too.
TEST(DriverProgram, AnswersLineByLineUntilItsInputEnds) {
  const ScratchFolder home;
  const auto run = [&](const std::string& options) {
    // Changes into the scratch folder first, so the three redirected files and the relative paths
    // in the commands all land there.
    return std::system(("cd '" + home.path().string() + "' && '" TARNWICK_DRIVE "' " + options +
                        " <commands >replies 2>errors")
                           .c_str());
  };
  // A bad command must not end the run, a file name may contain a space, and the last line has to
  // be answered although no newline ends it.
  writeFile(home.path() / "commands", "wait 20000\nnonsense\nshot a b.png\nlook");
  ASSERT_EQ(run("--home . --seed 5 --clock 1800000000000 --permission denied"), 0);

  std::istringstream replies(readFile(home.path() / "replies").value());
  std::vector<Json> lines;
  for (std::string line; std::getline(replies, line);) lines.push_back(Json::parse(line));
  // Exactly one reply for each of the four commands, in their order.
  ASSERT_THAT(lines, ElementsAre(kOk, testing::Ne(kOk), kOk, testing::_));
  EXPECT_EQ(lines.back().at("screen"), "lang");
  EXPECT_THAT(readFile(home.path() / "a b.png").value(), testing::StartsWith("\x89PNG"));
  EXPECT_TRUE(std::filesystem::exists(home.path() / "private/Tarnwick.conf"));

  // An option value that cannot be read gives a failing exit code, and the message names the
  // option.
  EXPECT_NE(run("--home . --seed many"), 0);
  EXPECT_THAT(readFile(home.path() / "errors").value(), HasSubstr("--seed"));
}

}  // namespace
}  // namespace tests
