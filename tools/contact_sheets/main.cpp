// tarnwick-contact-sheets DIR [LANGUAGE]: PNG sheets of all that the game shows.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "platform/language.h"
#include "tools/contact_sheets/tour.h"
#include "tools/player/solutions.h"

namespace {

contact_sheets::Order orderOf(const std::vector<std::string>& words) {
  // A word such as "--help" is refused, and not taken for the name of a folder to create.
  const bool anOption =
      std::ranges::any_of(words, [](const auto& word) { return word.starts_with('-'); });
  if (words.empty() || words.size() > 2 || anOption) {
    throw std::invalid_argument("expected DIR [LANGUAGE]");
  }
  const std::string language(words.size() == 2 ? words[1] : platform::kDefaultLanguage);
  // An index of 0 stands for an unknown language, so a misspelt one stops the run before any
  // folder is made.
  if (platform::languageIndex(language) == 0) {
    throw std::invalid_argument("there is no language called " + language);
  }
  return {words[0], language};
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const contact_sheets::Order order = orderOf({argv + 1, argv + argc});
    std::filesystem::create_directories(order.folder);
    contact_sheets::tourShell(order);
    contact_sheets::tourCollection(order);
    std::vector<std::string> missed;
    for (int level = 1; level <= player::kBuiltInLevels; ++level) {
      contact_sheets::tourLevel(order, level);
      // Complaints are gathered over all levels and printed at the end, so one of them does not
      // keep the later sheets from being written.
      std::ranges::move(contact_sheets::tourUses(order, level), std::back_inserter(missed));
    }
    for (const std::string& one : missed) std::cerr << "tarnwick-contact-sheets: " << one << "\n";
    // The exit code is 1 if anything was missed, even though the sheets are there.
    return missed.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "tarnwick-contact-sheets: " << error.what() << "\n";
    return 1;
  }
}
