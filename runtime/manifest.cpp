/*
 * Turns a Library into JSON text and back, and refuses one that breaks the limits below. A
 * structure names its keys in a single fields() overload, which encode() and decode() both walk,
 * so writing and reading cannot disagree on a key. readManifest() counts brackets, parses,
 * decodes, and then runs check() over the result; writeManifest() adds the format number that
 * reading demands. Single symbols and lists of pictures go through the same two templates.
 */
#include "runtime/manifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/language.h"
#include "platform/utf8.h"

namespace runtime {
namespace {

using Json = nlohmann::json;

constexpr int kFormat = 1;
/// Ten times those of a level. Each costs far more memory than the two bytes that it is written in.
constexpr int kMaxJsonContainers = 250'000;
// A symbol without placements counts as 1, so at most 48 symbols lie one inside another.
constexpr int kMaxNesting = 48;
// A double, because a symbol's sum is compared only after all its placements are added: 100'000
// placements of a symbol that costs 200'000 make 2e10, which an int cannot hold.
constexpr double kMaxInstances = 200'000;
constexpr int kMaxFrames = 10'000;
// Below 2'147'483'647, so that a number that passes also fits a 32-bit int field.
constexpr double kMaxNumber = 1e9;
constexpr double kMaxTextSide = 2000;
constexpr double kMaxFontSize = 400;
constexpr std::size_t kMaxTextBytes = 4000;

void require(bool condition, const char* problem) {
  if (!condition) throw PackageError(problem);
}

// Each structure lists its fields once, for both directions.
// clang-format off
void fields(Point& p, auto&& f) { f("x", p.x); f("y", p.y); }
void fields(Rect& r, auto&& f) { f("x", r.x); f("y", r.y); f("w", r.width); f("h", r.height); }
void fields(FrameRange& r, auto&& f) { f("first", r.first); f("last", r.last); }
void fields(Area& a, auto&& f) { f("corners", a.corners); }
void fields(Keyframe& k, auto&& f) { f("frame", k.frame); f("pose", k.pose); f("ease", k.ease); }
void fields(Picture& p, auto&& f) {
  f("file", p.file); f("bounds", p.bounds); f("opaque", p.opaque); f("mask", p.mask);
}
void fields(Pose& p, auto&& f) {
  f("at", p.position); f("rotation", p.rotation); f("scaleX", p.scaleX); f("scaleY", p.scaleY);
  f("alpha", p.alpha);
}
void fields(Text& t, auto&& f) {
  f("kind", t.kind); f("contents", t.contents); f("language", t.languageTag); f("box", t.box);
  f("align", t.align); f("family", t.family); f("size", t.size); f("bold", t.bold);
  f("italic", t.italic); f("colour", t.colour); f("outlineColour", t.outlineColour);
  f("outlineWidth", t.outlineWidth);
}
void fields(Placement& p, auto&& f) {
  f("symbol", p.symbol); f("name", p.name); f("at", p.position); f("frames", p.frames);
  f("keys", p.keys);
}
void fields(Symbol& s, auto&& f) {
  f("class", s.className); f("frames", s.frames); f("labels", s.labels);
  f("localized", s.localized); f("playback", s.playback); f("touch", s.touch);
  f("button", s.button); f("hidden", s.hidden); f("window", s.window); f("pictures", s.pictures);
  f("text", s.text); f("placements", s.placements); f("areas", s.areas);
}
void fields(Library& l, auto&& f) {
  f("root", l.root); f("exports", l.exports); f("symbols", l.symbols);
}
// clang-format on

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
// A type that fits none of these four concepts is taken for a structure, and needs a fields()
// overload.
template <class T>
concept Optional = requires(T value) {
  value.has_value();
};
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = !Scalar<T> && requires(T list) {
  list.emplace_back();
};

/// Writes only the fields that differ from their defaults.
template <class T>
Json encode(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    // Three decimals are kept: 1.23456 becomes 1235 / 1000 = 1.235. Adding 0.0 turns a negative
    // zero into a plain one, so -0.0001 is written like 0.
    return std::round(value * 1000) / 1000 + 0.0;
  } else if constexpr (Scalar<T> || Map<T>) {
    return value;
  } else if constexpr (Optional<T>) {
    return value ? encode(*value) : Json();
  } else if constexpr (List<T>) {
    Json list = Json::array();
    for (const auto& element : value) list.push_back(encode(element));
    return list;
  } else {
    Json object = Json::object();
    // fields() serves reading too, so it cannot take a constant; nothing is changed here.
    fields(const_cast<T&>(value),
           [&](const char* key, auto& field) { object[key] = encode(field); });
    // Both sides are compared encoded, hence after rounding: 1.0002 is left out where the default
    // is 1. Reading leaves an absent key at its default, so changing a default also changes what
    // JSON already written means.
    T defaults;
    fields(defaults, [&](const char* key, const auto& field) {
      if (object[key] == encode(field)) object.erase(key);
    });
    return object;
  }
}

// Fills the value in place, choosing by its type. Keys that fields() does not name are ignored,
// and a field whose key is absent keeps what it held.
template <class T>
void decode(const Json& json, T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    json.get_to(value);
  } else if constexpr (Scalar<T>) {
    // Tested as a double, before the conversion to a narrower type can lose anything. Booleans are
    // let through first because get<double>() throws on them, as it does on strings and null.
    require(json.is_boolean() || std::abs(json.get<double>()) <= kMaxNumber, "number out of range");
    // Without this, -1 would wrap round to a huge value in an unsigned field, and 1.5 would be cut
    // to 1. The type bool counts as unsigned too, hence the exception for booleans.
    require(!std::is_unsigned_v<T> || json.is_boolean() || json.is_number_unsigned(), "bad number");
    json.get_to(value);
  } else if constexpr (Optional<T>) {
    decode(json, value.emplace());
  } else if constexpr (Map<T>) {
    require(json.is_object(), "expected an object");
    for (const auto& [key, element] : json.items()) decode(element, value[key]);
  } else if constexpr (List<T>) {
    require(json.is_array(), "expected a list");
    // Elements are added after whatever the list already holds.
    for (const Json& element : json) decode(element, value.emplace_back());
  } else {
    require(json.is_object(), "expected an object");
    fields(value, [&](const char* key, auto& field) {
      if (const auto found = json.find(key); found != json.end()) decode(*found, field);
    });
  }
}

void checkText(const Text& text, bool localized) {
  // A localized text has one string for each language, any other exactly one.
  require(text.contents.size() == (localized ? platform::kLanguageCount : 1U), "missing text");
  require(text.box.width <= kMaxTextSide && text.box.height <= kMaxTextSide && !text.box.empty(),
          "bad text box");
  require(text.size >= 1 && text.size <= kMaxFontSize, "bad font size");
  require(text.outlineWidth >= 0 && text.outlineWidth <= text.size, "bad outline");
  for (const std::string& content : text.contents) {
    require(content.size() <= kMaxTextBytes && platform::isUtf8(content), "bad text");
  }
}

// Takes the symbols in order and lets each place only symbols that come before it. That rules out
// cycles, and makes every cost that is looked up final.
void check(const Library& library) {
  // What making each symbol costs. A few symbols that place each other twice would otherwise do.
  struct Cost {
    int nesting = 1;
    double instances = 1;
  };
  std::vector<Cost> costs;
  for (const Symbol& symbol : library.symbols) {
    require(symbol.frames >= 0 && symbol.frames <= kMaxFrames, "bad frame count");
    require(!symbol.localized || symbol.frames == platform::kLanguageCount, "bad language frames");
    for (const auto& [label, frame] : symbol.labels) {
      // Frames count from 1, so a symbol with no frames can have no labels.
      require(frame >= 1 && frame <= symbol.frames, "label outside its timeline");
    }
    if (symbol.text) checkText(*symbol.text, symbol.localized);
    Cost cost;
    for (const Placement& placement : symbol.placements) {
      require(placement.symbol >= 0 && placement.symbol < std::ssize(costs), "bad placement");
      cost.nesting = std::max(cost.nesting, costs[placement.symbol].nesting + 1);
      // Costs add up along every path. If symbol 0 costs 1 and each later one places its
      // predecessor twice, the costs run 1, 3, 7 and so on; symbol 17 would reach 262'143 and is
      // refused.
      cost.instances += costs[placement.symbol].instances;
    }
    require(cost.nesting <= kMaxNesting && cost.instances <= kMaxInstances, "symbol too large");
    costs.push_back(cost);
  }
  for (const auto& [name, index] : library.exports) {
    require(index >= 0 && index < std::ssize(library.symbols), "bad export");
  }
  require(library.exported(library.root) != nullptr, "no root symbol");
}

}  // namespace

Library readManifest(std::string_view json) {
  const auto opens = [](char c) { return c == '{' || c == '['; };
  // Counted in the raw text, since parsing is what takes the memory. Brackets inside strings count
  // as well, so the figure may be too high but never too low.
  require(std::ranges::count_if(json, opens) <= kMaxJsonContainers, "manifest too large");
  Library library;
  try {
    // Neither the parser nor decode() goes down the stack as deep as the text is nested.
    const Json parsed = Json::parse(json);
    // at() throws a JSON exception when the key is absent, which the handler below turns into a
    // PackageError.
    require(parsed.at("format") == kFormat, "unknown package format");
    decode(parsed, library);
  } catch (const Json::exception& error) {
    throw PackageError(error.what());
  }
  check(library);
  return library;
}

std::string writeManifest(const Library& library) {
  Json json = encode(library);
  json["format"] = kFormat;
  return json.dump();
}

// Json sorts the keys of an object and defaults are left out, so symbols with equal fields give
// equal text.
std::string writeSymbol(const Symbol& symbol) { return encode(symbol).dump(); }

std::string writePictures(const std::vector<Picture>& pictures) { return encode(pictures).dump(); }

std::vector<Picture> readPictures(std::string_view json) {
  std::vector<Picture> pictures;
  decode(Json::parse(json), pictures);
  return pictures;
}

}  // namespace runtime
