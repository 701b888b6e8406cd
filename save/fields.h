// Typed views onto the keys of a record. A view holds no value of its own: reading it reads the
// record, and a value that is absent or unfit reads as the default.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "save/value.h"

namespace save {

/// One key of whichever record `record` refers to at the time. That handle must outlive the view.
class Key {
 public:
  Key(const Record& record, std::string name) : record_(record), name_(std::move(name)) {}
  Key(Record&&, std::string) = delete;
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  /// Whether the record holds the key, whatever its value.
  bool present() const { return record_.has(name_); }

 protected:
  Value stored() const { return record_.get(name_); }
  void store(Value value) { record_.set(name_, std::move(value)); }

 private:
  const Record& record_;
  std::string name_;
};

class Flag : public Key {
 public:
  Flag(const Record& record, std::string name, bool fallback = false)
      : Key(record, std::move(name)), fallback_(fallback) {}

  bool get() const;
  operator bool() const { return get(); }
  void operator=(bool value) { store(value); }

 private:
  bool fallback_;
};

/// The flags `prefix`1 to `prefix``count`, each false by default.
class FlagFamily {
 public:
  FlagFamily(const Record& record, const std::string& prefix, int count);

  /// Numbered from 1.
  Flag& operator[](int number) { return flags_.at(number - 1); }
  const Flag& operator[](int number) const { return flags_.at(number - 1); }

 private:
  std::deque<Flag> flags_;
};

template <class T>
struct NumberRule {
  T fallback = 0;
  T min = 0;
  T max = std::numeric_limits<T>::max();
  bool storedAsText = false;
};

template <class T>
class Number : public Key {
 public:
  Number(const Record& record, std::string name, NumberRule<T> rule = {})
      : Key(record, std::move(name)), rule_(rule) {}

  T get() const {
    const auto number = stored().toNumber();
    const bool fits = number && *number >= rule_.min && *number <= rule_.max;
    return fits ? static_cast<T>(*number) : rule_.fallback;
  }
  operator T() const { return get(); }

  // These stop at the ends of the range, so that a full purse never reads as an empty one.
  void operator=(T value) { assign(value); }
  void operator+=(T amount) { assign(static_cast<double>(get()) + amount); }
  void operator-=(T amount) { assign(static_cast<double>(get()) - amount); }

 private:
  void assign(double wanted) {
    const auto value = static_cast<T>(std::clamp<double>(wanted, rule_.min, rule_.max));
    store(rule_.storedAsText ? Value(std::to_string(value)) : Value(value));
  }

  NumberRule<T> rule_;
};

class Text : public Key {
 public:
  using Check = bool (*)(const std::string&);

  Text(const Record& record, std::string name, std::string_view fallback, Check check = nullptr)
      : Key(record, std::move(name)), fallback_(fallback), check_(check) {}

  std::string get() const;
  operator std::string() const { return get(); }
  void operator=(std::string_view value) { store(std::string(value)); }

 private:
  std::string fallback_;
  Check check_;
};

/// A list of level numbers; by default, 1 to `defaultLevels`.
class LevelList : public Key {
 public:
  LevelList(const Record& record, std::string name, int defaultLevels = 0)
      : Key(record, std::move(name)), defaultLevels_(defaultLevels) {}

  /// Leaves out the entries that are no numbers.
  std::vector<int> get() const;
  bool contains(int level) const;
  void append(int level);
  void appendIfMissing(int level);

 private:
  List list() const;

  int defaultLevels_;
};

/// The key of a level, in the save object and in the completion map.
std::string levelKey(int level);

/// A record that maps the key of each completed level to true.
class CompletionMap : public Key {
 public:
  using Key::Key;

  bool contains(int level) const;
  void add(int level);
  /// How many of the levels 1 to `lastLevel` are completed.
  int countUpTo(int lastLevel) const;

 private:
  Record map() const { return stored().as<Record>().value_or(Record()); }
};

}  // namespace save
