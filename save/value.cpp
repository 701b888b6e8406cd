/*
 * Holds the storage behind lists, records and foreign values, and converts a value to the type a
 * reader wants. Copies of a list or record point to the same Data, so a change through one shows
 * in the others, while == compares contents. The conversions build on each other, toText() on
 * toInt() and that on toNumber(), and give nothing where the value does not fit.
 */
#include "save/value.h"

#include <cmath>
#include <limits>

#include "platform/number_text.h"
#include "platform/utf8.h"

namespace save {

struct List::Data {
  std::vector<Value> items;
  Members namedMembers;

  bool operator==(const Data&) const = default;
};

List::List() : data_(std::make_shared<Data>()) {}
List::List(std::initializer_list<Value> items) : List() { data_->items = items; }
std::vector<Value>& List::items() const { return data_->items; }
Members& List::namedMembers() const { return data_->namedMembers; }
bool List::operator==(const List& other) const { return *data_ == *other.data_; }

struct Record::Data {
  Members members;
  Traits traits;

  bool operator==(const Data&) const = default;
};

Record::Record() : data_(std::make_shared<Data>()) {}
Record::Record(std::initializer_list<Members::value_type> members) : Record() {
  data_->members = members;
}
bool Record::has(std::string_view key) const { return members().contains(key); }
Members& Record::members() const { return data_->members; }
Traits& Record::traits() const { return data_->traits; }
bool Record::operator==(const Record& other) const { return *data_ == *other.data_; }

Value Record::get(std::string_view key) const {
  const auto found = members().find(key);
  return found == members().end() ? Value() : found->second;
}

void Record::set(std::string key, Value value) const {
  // Replaces the value of a key that exists, for all who hold this record.
  members().insert_or_assign(std::move(key), std::move(value));
}

Foreign::Foreign(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}
bool Foreign::operator==(const Foreign& other) const { return *data_ == *other.data_; }

bool Value::toBool() const {
  if (const auto flag = as<bool>()) return *flag;
  if (const auto number = as<double>()) return *number != 0 && !std::isnan(*number);
  // Only the empty text is false; "0" and "false" are true.
  if (const auto text = as<std::string>()) return !text->empty();
  // Lists, records and foreign values are true even when they are empty.
  return isSet();
}

std::optional<double> Value::toNumber() const {
  const auto text = as<std::string>();
  // A flag is not taken for a number: true gives nothing, not 1.
  const auto number = text ? platform::numberIn<double>(*text) : as<double>();
  if (number && !std::isfinite(*number)) return {};
  return number;
}

std::optional<int> Value::toInt() const {
  using Limits = std::numeric_limits<int>;
  const auto number = toNumber();
  // The range is checked before the cast, which is undefined for a double that int cannot hold.
  // Within it the fraction is cut off towards zero, so -3.9 gives -3.
  if (!number || *number < Limits::min() || *number > Limits::max()) return {};
  return static_cast<int>(*number);
}

std::optional<std::string> Value::toText() const {
  if (auto text = as<std::string>()) return platform::isUtf8(*text) ? text : std::nullopt;
  const auto whole = toInt();
  // 3.0 gives "3", but 3.5 is cut to 3, no longer equals it, and gives nothing.
  if (whole && as<double>() == *whole) return std::to_string(*whole);
  return {};
}

}  // namespace save
