// Every translated text of every package fits its box, and has its glyphs, in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/language.h"
#include "runtime/package.h"
#include "runtime/typesetter.h"

namespace {

using runtime::Library;
using runtime::Symbol;
using runtime::Text;

constexpr std::string_view kItemNamePrefix = "strInventoryObject.";
/// The field of the play bar that shows the name of the chosen item.
constexpr std::string_view kItemNameField = "txtObject";

// Collects addresses inside the library's own symbol list, so the set is valid only as long as
// that library is, and a symbol is recognised by its address.
std::set<const Symbol*> itemNames(const Library& library) {
  std::set<const Symbol*> names;
  for (const auto& [name, number] : library.exports) {
    if (name.starts_with(kItemNamePrefix)) names.insert(&library.symbols[number]);
  }
  return names;
}

// Takes the first symbol that contains the field; null means that the package has none.
const Symbol* itemNameField(const Library& library) {
  for (const Symbol& symbol : library.symbols) {
    if (const Symbol* field = library.instance(symbol, kItemNameField)) return field;
  }
  return nullptr;
}

void expectFitInEveryLanguage(runtime::Typesetter& typesetter, const Text& message,
                              const Text& shownIn) {
  for (int index = 1; index <= platform::kLanguageCount; ++index) {
    // The language table is read from entry 1, while the contents start at 0: language 1 has
    // contents entry 0.
    const auto& [key, tag] = platform::kLanguages[index];
    const std::string& content = message.contents.at(index - 1);
    EXPECT_FALSE(typesetter.overflows(shownIn, content, std::string(tag)))
        << key << ": \"" << content << "\" for \"" << message.contents.front() << "\" in "
        << shownIn.box.width << " x " << shownIn.box.height << " at size " << shownIn.size;
  }
}

TEST(Translations, FitTheirBoxesAndLackNoGlyph) {
  runtime::Typesetter typesetter;
  int messages = 0;
  int items = 0;
  for (const auto& file : std::filesystem::directory_iterator(TARNWICK_BUILD_DIR "/packages")) {
    SCOPED_TRACE(file.path().filename().string());
    const auto package = runtime::Package::open(file.path());
    const Library& library = package->library();
    const auto names = itemNames(library);
    const Symbol* field = itemNameField(library);
    for (const Symbol& symbol : library.symbols) {
      if (!symbol.text || symbol.text->kind != Text::Kind::kTranslated) continue;
      const bool isItemName = names.contains(&symbol);
      // The name of an item is shown in the play bar, so it must fit that field and not the box it
      // was defined with.
      const Symbol* shownIn = isItemName ? field : &symbol;
      // A package without the field passes as long as it names no items.
      ASSERT_TRUE(shownIn && shownIn->text) << "there is no field for the names of items";
      expectFitInEveryLanguage(typesetter, *symbol.text, *shownIn->text);
      ++(isItemName ? items : messages);
    }
  }
  // Without these two checks the test would also pass if it had found no text at all.
  EXPECT_GT(messages, 0);
  EXPECT_GT(items, 0);
}

}  // namespace
