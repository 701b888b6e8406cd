// Typed access to one table of a level's TOML. Every fault is a LevelError with its line.
#pragma once

#include <toml++/toml.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/level_table.h"

namespace engine {

class TableRow {
 public:
  explicit TableRow(const toml::node& node) : table_(node.as_table()), line_(lineOf(node)) {
    if (!table_) fail("expected a table");
  }

  static int lineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }
  int line() const { return line_; }
  const toml::table& table() const { return *table_; }
  [[noreturn]] void fail(const std::string& problem) const { throw LevelError(line_, problem); }

  /// Also notes the key as one that this kind of row may have.
  const toml::node* find(const std::string& key) {
    known_.insert(key);
    return table_->get(key);
  }

  template <class T>
  std::optional<T> optional(const std::string& key) {
    const toml::node* node = find(key);
    return node ? std::optional(valueOf<T>(*node, key)) : std::nullopt;
  }

  template <class T>
  T required(const std::string& key) {
    if (auto value = optional<T>(key)) return *value;
    fail("'" + key + "' is missing");
  }

  std::string text(const std::string& key) { return optional<std::string>(key).value_or(""); }
  bool flag(const std::string& key) { return optional<bool>(key).value_or(false); }

  /// A list, or a single value in place of one.
  template <class T>
  std::vector<T> list(const std::string& key) {
    std::vector<T> values;
    for (const toml::node* node : elements(key)) values.push_back(valueOf<T>(*node, key));
    return values;
  }

  /// What `read` makes of the table at the key, or of each in a list of them.
  template <class Read>
  auto rows(const std::string& key, Read read) {
    std::vector<decltype(read(*this))> values;
    for (const toml::node* node : elements(key)) values.push_back(readWhole(*node, read));
    return values;
  }

  template <class Read>
  auto row(const std::string& key, Read read) {
    const toml::node* node = find(key);
    return node ? std::optional(readWhole(*node, read)) : std::nullopt;
  }

  /// Reads a table, and refuses the keys that `read` did not ask for.
  template <class Read>
  static auto readWhole(const toml::node& node, Read read) {
    TableRow row(node);
    auto value = read(row);
    for (const auto& [key, entry] : row.table()) {
      const std::string name(key.str());
      if (!row.known_.contains(name)) throw LevelError(lineOf(entry), "unknown key '" + name + "'");
    }
    return value;
  }

  /// The keys of a table whose keys are names.
  std::vector<std::string> keys() const {
    std::vector<std::string> names;
    for (const auto& entry : *table_) names.emplace_back(entry.first.str());
    return names;
  }

 private:
  template <class T>
  static T valueOf(const toml::node& node, const std::string& key) {
    const bool fits = std::is_same_v<T, bool> == node.is_boolean() &&
                      (!std::is_integral_v<T> || !node.is_floating_point());
    if (const auto value = fits ? node.value<T>() : std::nullopt) return *value;
    throw LevelError(lineOf(node), "'" + key + "' has a value of the wrong kind");
  }

  std::vector<const toml::node*> elements(const std::string& key) {
    std::vector<const toml::node*> nodes;
    const toml::node* node = find(key);
    if (node && !node->is_array()) return {node};
    if (node) {
      for (const toml::node& element : *node->as_array()) nodes.push_back(&element);
    }
    return nodes;
  }

  const toml::table* table_;
  int line_;
  std::set<std::string> known_;
};

}  // namespace engine
