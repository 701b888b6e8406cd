// The 21 interface languages.
#pragma once

#include <array>
#include <string_view>

namespace platform {

inline constexpr int kLanguageCount = 21;
inline constexpr std::string_view kDefaultLanguage = "english";

struct Language {
  std::string_view key;  ///< As saved, and as the frames of a localized clip are labelled.
  std::string_view tag;  ///< BCP 47.
};

/// Indexed from 1, as the saved index is; entry 0 is empty.
inline constexpr std::array<Language, kLanguageCount + 1> kLanguages{{
    {"", ""},
    {"english", "en"},
    {"arabic", "ar"},
    {"danish", "da"},
    {"french", "fr"},
    {"german", "de"},
    {"greek", "el"},
    {"italian", "it"},
    {"japanese", "ja"},
    {"korean", "ko"},
    {"malay", "ms"},
    {"polish", "pl"},
    {"portuguese", "pt"},
    {"russian", "ru"},
    {"spanish", "es"},
    {"swedish", "sv"},
    {"turkish", "tr"},
    {"vietnamese", "vi"},
    {"chineses", "zh-CN"},
    {"chineseT", "zh-TW"},
    {"dutch", "nl"},
    {"czech", "cs"},
}};

/// The language keys at index 1 to 21, and "" at index 0.
inline constexpr auto LanguageArray = [] {
  std::array<std::string_view, kLanguages.size()> keys;
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = kLanguages[i].key;
  return keys;
}();

/// 1 to 21, or 0 for a text that is no language key.
constexpr int languageIndex(std::string_view key) {
  for (int index = 1; index <= kLanguageCount; ++index) {
    if (LanguageArray[index] == key) return index;
  }
  return 0;
}

/// Empty for a text that is no language key.
constexpr std::string_view languageTag(std::string_view key) {
  return kLanguages[languageIndex(key)].tag;
}

}  // namespace platform
