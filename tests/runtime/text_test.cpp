// Translated texts, typesetting and typing.
#include "tests/runtime/stage_test.h"

namespace tests {
namespace {

// A test about widths or gaps makes a text with field(), draws it with imageOf() and compares its
// inked columns, which keeps the exact pixels of the glyphs out of the expectation.
class Texts : public StageTest {
 protected:
  Clip& field(const std::string& attributes) {
    return show("<text tw:name='t' font-size='20' fill='#fff' " + attributes + ">x</text>")["t"];
  }
  platform::Image imageOf(Clip& clip, const std::string& text) {
    clip.setText(text);
    return renderer.typesetter().render(clip, false);
  }
  /// A '#' for each column of pixels with ink, from the first such to the last.
  static std::string inkedColumns(const platform::Image& image) {
    std::string columns(image.width, ' ');
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
      if (image.pixels[i] != 0) columns[i % image.width] = '#';
    }
    // The end is cut first, so the index of the first '#', taken from the uncut string, still
    // holds. Without ink, rfind gives npos, npos + 1 wraps to 0, and the second substr throws, so
    // a blank picture fails the test.
    return columns.substr(0, columns.rfind('#') + 1).substr(columns.find('#'));
  }
  void speak(const std::string& language) {
    stage.setLanguageSource([language] { return language; });
  }
};

TEST_F(Texts, StartInTheCurrentLanguageAndFollowTheirFrames) {
  const ArtFolder art(R"(<g tw:symbol='Root'><g tw:name='panel' tw:frames='languages'>
    <text tw:name='verb' tw:box='0 0 99 30' tw:context='verb'>Play</text></g>
    <text tw:name='noun' tw:box='0 0 99 30'>Play</text></g>)");
  // The context keeps the two texts apart though both read "Play", and the `$` comes out as the
  // name of the language.
  art.translate("msgctxt \"verb\" msgid \"Play\" msgstr \"to $\" msgid \"Play\" msgstr \"a $\"");
  speak("greek");
  Clip& root = show(art);
  EXPECT_EQ(root["panel.verb"].text(), "to greek");

  // The jump turns the text inside the panel to Czech and leaves the noun outside it in Greek.
  root["panel"].gotoAndStop("czech");
  EXPECT_EQ(root["panel"].frame(), 21);
  EXPECT_EQ(root["panel.verb"].text(), "to czech");
  EXPECT_EQ(root["noun"].text(), "a greek");
  root.showLanguage("english");
  EXPECT_EQ(root["noun"].text(), "Play");
}

TEST_F(Texts, WrapAndShrinkToTheirBoxOrSayThatTheyCannot) {
  Clip& text = field("tw:text='field' tw:box='0 0 100 50'");
  for (const char* fitting :
       {"Open", "Open the old door", "Einstellungen", "古い扉を開けてください"}) {
    // A unit is two pixels here, as in colourAt, so a box 100 wide allows 200 columns.
    EXPECT_LE(inkedColumns(imageOf(text, fitting)).size(), 200) << fitting;
    EXPECT_FALSE(renderer.typesetter().overflows(text)) << fitting;
  }
  // The last entry is a single private-use character: it is short, yet has to count as overflowing
  // too.
  for (const char* tooMuch : {"Donaudampfschifffahrtskapitän", "1\n2\n3\n4", "\U0010FFFD"}) {
    text.setText(tooMuch);
    EXPECT_TRUE(renderer.typesetter().overflows(text)) << tooMuch;
  }
}

TEST_F(Texts, WrappedLinesAreOfAboutOneLength) {
  Clip& text = field("tw:text='field' tw:box='0 0 200 80'");
  // Filling the first line as far as it goes could put four words on it and widen the ink; an even
  // split gives the same width as the break set by hand.
  const std::string half = "mm mm mm";
  EXPECT_EQ(inkedColumns(imageOf(text, half + " " + half)).size(),
            inkedColumns(imageOf(text, half + "\n" + half)).size());
}

TEST_F(Texts, ArabicIsJoinedAndRunsFromTheRightEvenAfterALatinName) {
  speak("arabic");
  Clip& text = field("tw:box='0 0 300 40'");
  EXPECT_EQ(inkedColumns(imageOf(text, "سلسلة")).find(' '), std::string::npos);

  // The word is one long stroke, and the letter a short one.
  const std::string columns = inkedColumns(imageOf(text, "I سلسلة"));
  EXPECT_GT(columns.find(' '), columns.size() / 2);
}

TEST_F(Texts, TheLanguagePicksTheRegionalFormOfACharacter) {
  Clip& text = field("tw:text='field' tw:box='0 0 99 40'");
  std::set<std::vector<std::uint32_t>> forms;
  for (const char* language : {"japanese", "chineses", "chineseT"}) {
    speak(language);
    forms.insert(imageOf(text, "骨直").pixels);
  }
  EXPECT_EQ(forms.size(), 3);
}

TEST_F(Texts, TypingCountsCharactersAndEndsWithTheField) {
  Clip& name = field("tw:text='input' tw:box='0 0 200 40'");
  name.maxChars = 4;
  name.on(On::kChange, [&] { log.push_back(name.text()); });
  const auto type = [&](const char* text) { stage.handle(platform::TextTyped{text}); };

  type("unfocused");
  tap({100, 20});
  EXPECT_TRUE(device.input.typing());
  type("é\n\xFF骨");
  type("𝄞z");
  type("full");
  for (int i = 0; i < 5; ++i) stage.handle(platform::Backspace{});
  // The field starts with "x". The newline and the broken byte are dropped, 𝄞 is the fourth
  // character, and "z" and "full" find no room and tell of no change. Four of the five backspaces
  // empty the field, and the fifth is silent.
  EXPECT_THAT(takeLog(), ElementsAre("xé骨", "xé骨𝄞", "xé骨", "xé", "x", ""));

  Clip& popup = show("<rect width='200' height='40'/>");
  type("covered");
  EXPECT_THAT(log, IsEmpty());
  // With the popup gone first, the missing field is what is left to end the typing.
  popup.remove();
  name.remove();
  stage.update();
  EXPECT_FALSE(device.input.typing());
}

}  // namespace
}  // namespace tests
