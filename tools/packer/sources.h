// The SVG files of a package, and the references between them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace packer {

using Path = std::filesystem::path;
using Node = pugi::xml_node;

/// Something wrong with the sources. The message starts with the file and, where known, the line.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string readFile(const Path& path);
/// Replaces the file in one step, so that another packer never sees half of it.
void writeFile(const Path& path, std::string_view content);

class Sources {
 public:
  /// The file's <svg> element.
  Node open(const Path& path);
  /// What "#id" or "file.svg#id" means where `from` stands.
  Node resolve(Node from, const std::string& reference);
  /// What a <use> or a glimpse refers to.
  Node target(Node reference);

  /// "file:line"
  std::string where(Node node) const;
  [[noreturn]] void fail(Node node, const std::string& problem) const;
  std::vector<Path> filesRead() const;

 private:
  struct File {
    Path path;
    std::string content;
    pugi::xml_document document;
    std::map<std::string, Node> ids;
    std::vector<Node> includes;
  };

  const File& fileOf(Node node) const;
  Node lookUp(const File& file, const std::string& id, std::set<const File*>& seen);

  std::map<Path, std::unique_ptr<File>> files_;
};

/// Every element below `root`, in document order.
std::vector<Node> descendants(Node root);

}  // namespace packer
