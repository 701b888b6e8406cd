/*
 * Reads and writes files, and keeps opened SVG documents parsed so that references can be followed
 * between them. open() parses and indexes a file, resolve() and target() turn a reference into an
 * element, and lookUp() carries the search into included files. Nodes are handles into the stored
 * documents, so they are valid only as long as the Sources that gave them out.
 */
#include "tools/packer/sources.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace packer {
namespace {

std::string location(const Path& path, const std::string& content, std::ptrdiff_t offset) {
  const auto end = content.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(content));
  return path.string() + ":" + std::to_string(1 + std::count(content.begin(), end, '\n'));
}

void collect(Node parent, std::vector<Node>& found) {
  for (const Node child : parent.children()) {
    if (child.type() != pugi::node_element) continue;
    found.push_back(child);
    collect(child, found);
  }
}

}  // namespace

std::string readFile(const Path& path) {
  const std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path.string() + ": cannot be read");
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeFile(const Path& path, std::string_view content) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // The temporary file lies beside the target because a rename replaces in one step only within
  // one filesystem. The thread id in its name keeps two writing threads apart.
  const Path temporary = path.string() + "." + std::to_string(gettid());
  std::ofstream out(temporary, std::ios::binary);
  out << content;
  // Closing flushes the buffer, so the check below also catches a write that fails late, such as
  // on a full disk.
  out.close();
  if (!out) throw SourceError(path.string() + ": cannot be written");
  std::filesystem::rename(temporary, path);
}

std::vector<Node> descendants(Node root) {
  std::vector<Node> found;
  collect(root, found);
  return found;
}

Node Sources::open(const Path& path) {
  // Two spellings of one path get the same key, so the file is parsed once.
  const Path key = std::filesystem::weakly_canonical(path);
  if (const auto known = files_.find(key); known != files_.end()) {
    return known->second->document.document_element();
  }
  auto file = std::make_unique<File>();
  file->path = key;
  file->content = readFile(key);
  if (const auto parsed = file->document.load_buffer(file->content.data(), file->content.size());
      !parsed) {
    throw SourceError(location(key, file->content, parsed.offset) + ": " + parsed.description());
  }
  for (const Node node : descendants(file->document)) {
    // emplace keeps the first entry, so a repeated id means its first element in document order.
    if (const auto id = node.attribute("id")) file->ids.emplace(id.value(), node);
    if (std::string_view(node.name()) == "xi:include") file->includes.push_back(node);
  }
  return files_.emplace(key, std::move(file)).first->second->document.document_element();
}

Node Sources::resolve(Node from, const std::string& reference) {
  const auto hash = reference.find('#');
  if (hash == std::string::npos) fail(from, "'" + reference + "' names no element");
  // "#b" starts in the file of `from`; "a.svg#b" starts in a.svg, looked for beside that file and
  // not in the working directory.
  const File* file = &fileOf(from);
  if (hash > 0) file = &fileOf(open(file->path.parent_path() / reference.substr(0, hash)));
  std::set<const File*> seen;
  const Node found = lookUp(*file, reference.substr(hash + 1), seen);
  if (!found) fail(from, "there is no " + reference);
  return found;
}

Node Sources::target(Node reference) {
  const auto href = reference.attribute("href");
  return resolve(reference, (href ? href : reference.attribute("xlink:href")).value());
}

Node Sources::lookUp(const File& file, const std::string& id, std::set<const File*>& seen) {
  // Files that include each other would recurse for ever without this. A null node tells the
  // caller to try its next include.
  if (!seen.insert(&file).second) return {};
  if (const auto found = file.ids.find(id); found != file.ids.end()) return found->second;
  for (const Node include : file.includes) {
    const Node included = open(file.path.parent_path() / include.attribute("href").value());
    if (const Node found = lookUp(fileOf(included), id, seen)) return found;
  }
  return {};
}

// Matches by document root, so the node must belong to a file that this object has opened.
const Sources::File& Sources::fileOf(Node node) const {
  const Node root = node.root();
  return *std::ranges::find_if(files_, [&](const auto& entry) {
            return entry.second->document.root() == root;
          })->second;
}

std::string Sources::where(Node node) const {
  const File& file = fileOf(node);
  return location(file.path, file.content, node.offset_debug());
}

void Sources::fail(Node node, const std::string& problem) const {
  throw SourceError(where(node) + ": " + problem);
}

std::vector<Path> Sources::filesRead() const {
  std::vector<Path> paths;
  paths.reserve(files_.size());
  for (const auto& [path, file] : files_) paths.push_back(path);
  return paths;
}

}  // namespace packer
