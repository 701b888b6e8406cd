// The values that a save file holds. Lists and records are shared by reference.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace save {

class Value;
using Members = std::map<std::string, Value, std::less<>>;

struct Undefined {
  bool operator==(const Undefined&) const = default;
};
struct Null {
  bool operator==(const Null&) const = default;
};

/// A copy is the same list, and const-ness is the handle's, as with a pointer.
class List {
 public:
  List();
  List(std::initializer_list<Value> items);

  std::vector<Value>& items() const;
  /// An AMF3 array may also have named members. The game only carries them along.
  Members& namedMembers() const;

  bool operator==(const List& other) const;

 private:
  struct Data;
  std::shared_ptr<Data> data_;
};

/// The class of an AMF3 object. The game's own records are anonymous and dynamic.
struct Traits {
  std::string className;
  std::vector<std::string> sealedNames;
  bool dynamic = true;

  bool operator==(const Traits&) const = default;
};

/// A copy is the same record, and const-ness is the handle's, as with a pointer.
class Record {
 public:
  Record();
  Record(std::initializer_list<Members::value_type> members);

  bool has(std::string_view key) const;
  /// Undefined when the key is absent.
  Value get(std::string_view key) const;
  void set(std::string key, Value value) const;

  Members& members() const;
  Traits& traits() const;

  bool isSameAs(const Record& other) const { return data_ == other.data_; }
  bool operator==(const Record& other) const;

 private:
  struct Data;
  std::shared_ptr<Data> data_;
};

/// A value of an AMF3 type that the game has no use for (date, XML, byte array, vector or
/// dictionary), in the pieces needed to write it back.
class Foreign {
 public:
  struct Data;
  explicit Foreign(Data data);

  const Data& data() const { return *data_; }
  bool operator==(const Foreign& other) const;

 private:
  std::shared_ptr<const Data> data_;
};

class Value {
 public:
  using Variant = std::variant<Undefined, Null, bool, double, std::string, List, Record, Foreign>;

  Value() = default;
  Value(Null null) : variant_(null) {}
  Value(bool flag) : variant_(flag) {}
  Value(int number) : variant_(static_cast<double>(number)) {}
  Value(std::int64_t number) : variant_(static_cast<double>(number)) {}
  Value(double number) : variant_(number) {}
  Value(std::string text) : variant_(std::move(text)) {}
  Value(const char* text) : variant_(std::string(text)) {}
  Value(List list) : variant_(std::move(list)) {}
  Value(Record record) : variant_(std::move(record)) {}
  Value(Foreign foreign) : variant_(std::move(foreign)) {}

  /// Neither undefined nor null.
  bool isSet() const { return !as<Undefined>() && !as<Null>(); }

  /// The value if it is of exactly that type; every number is a double.
  template <class T>
  std::optional<T> as() const {
    const T* held = std::get_if<T>(&variant_);
    return held ? std::optional<T>(*held) : std::nullopt;
  }

  /// False for undefined, null, false, 0, NaN and ""; true for everything else.
  bool toBool() const;
  /// A finite number, or a text that spells one.
  std::optional<double> toNumber() const;
  /// The same, without its fraction, if it fits.
  std::optional<int> toInt() const;
  /// A text of valid UTF-8, or a whole number in digits.
  std::optional<std::string> toText() const;

  const Variant& variant() const { return variant_; }
  /// Compares contents, also of lists and records.
  bool operator==(const Value&) const = default;

 private:
  Variant variant_;
};

struct Foreign::Data {
  std::uint8_t marker = 0;
  std::uint32_t length = 0;
  std::string rawBytes;
  std::optional<std::string> elementType;
  std::vector<Value> elements;

  bool operator==(const Data&) const = default;
};

}  // namespace save
