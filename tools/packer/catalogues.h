// The translations of every text, from the gettext catalogues.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/packer/sources.h"

namespace packer {

struct Message {
  std::string context;
  std::string english;

  auto operator<=>(const Message&) const = default;
};

class Catalogues {
 public:
  /// Reads `<language key>.po` for every language but English.
  Catalogues(const Path& folder, bool allowUntranslated);

  /// The message in each language, in the order of `LanguageArray`. `source` is "file:line".
  std::vector<std::string> translate(const Message& message, const std::string& source,
                                     const std::string& note = {});
  /// Writes every message asked for so far as a catalogue template.
  void writeTemplate(const Path& path) const;

 private:
  struct Use {
    std::set<std::string> files;
    std::set<std::string> notes;
  };

  bool allowUntranslated_;
  std::map<std::string, std::map<Message, std::string>> languages_;
  std::map<Message, Use> uses_;
};

}  // namespace packer
